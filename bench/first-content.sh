#!/bin/sh
# The program's first content (the intro's first picture) on a fresh home folder, where
# GStreamer has no registry yet, beside the bare Qt floor (bench/bare-window: a Qt 6 program
# that shows one picture of the book full screen) in the same run, both watched from outside
# through X (bench/frame-watch), and the ratio. Then the program again on the home folder the
# first start left, with its registry.
#
#   bench/first-content.sh [build folder] [runs]      (defaults: build, 5)
#
# Needs Xvfb, a C++ compiler and the X headers with XTest and XShm (Debian: libxtst-dev), and
# the demo book beside the program (the README's build makes it).
set -eu

script=bench/first-content.sh
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
program_dir="$build/ebook"
. "$(dirname "$0")/under-x.sh"
need x-headers Xvfb c++
run_under_x "$0" "$build" "$runs"
build_frame_watch

# Milliseconds from the start to the first content, in the folder, on the home folder.
first_content() {
    home=$1 folder=$2
    shift 2
    (cd "$folder" && HOME="$home" XDG_RUNTIME_DIR="$home" "$watcher" start 10000 -- "$@" 2>/dev/null) |
        awk '/^first content:/ { print $3 }'
}
fresh_home() {
    rm -rf "$work/home"
    mkdir -m 700 "$work/home"
    echo "$work/home"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run=1
: >"$work/program" ; : >"$work/floor" ; : >"$work/again"
while [ $run -le "$runs" ]; do
    first_content "$(fresh_home)" "$program_dir" ./ebook offline >>"$work/program"
    first_content "$work/home" "$program_dir" ./ebook offline >>"$work/again"
    first_content "$(fresh_home)" "$program_dir" "$build/bench/bare-window" assets/books/placeholder.png >>"$work/floor"
    run=$((run + 1))
done
program=$(median <"$work/program")
floor=$(median <"$work/floor")
again=$(median <"$work/again")
echo "first content, medians of $runs (ms): intro on a fresh home folder $program ($(tr '\n' ' ' <"$work/program")), second start $again ($(tr '\n' ' ' <"$work/again")), bare Qt floor $floor ($(tr '\n' ' ' <"$work/floor"))"
awk -v p="$program" -v a="$again" -v f="$floor" 'BEGIN { printf "ratio to the floor: fresh home %.2fx, second start %.2fx\n", p / f, a / f }'
