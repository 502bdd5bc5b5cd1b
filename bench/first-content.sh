#!/bin/sh
# The program's first content (the intro's first picture) on a fresh home folder, where
# GStreamer has no registry yet, beside two bare Qt floors in the same run (bench/bare-window):
# a Qt 6 program that decodes ten of the book's page pictures and then shows the first full
# screen, and a leaner one that shows one picture. All are watched from outside through X
# (bench/frame-watch), with the ratio to each floor. Then the program again on the home folder
# the first start left, with its registry.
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
# Ten page pictures of the demo book (the page backgrounds, in name order), relative to the program.
pages=$(cd "$program_dir" && find assets/books -path '*/obj*/background.png' | sort | head -10)
if [ "$(echo "$pages" | wc -l)" -ne 10 ]; then
    echo "$script needs ten page backgrounds in the demo book under $program_dir" >&2
    exit 1
fi
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run=1
: >"$work/program" ; : >"$work/floor" ; : >"$work/again" ; : >"$work/pages"
while [ $run -le "$runs" ]; do
    first_content "$(fresh_home)" "$program_dir" ./ebook offline >>"$work/program"
    first_content "$work/home" "$program_dir" ./ebook offline >>"$work/again"
    # shellcheck disable=SC2086 # one argument per page
    first_content "$(fresh_home)" "$program_dir" "$build/bench/bare-window" $pages >>"$work/pages"
    first_content "$(fresh_home)" "$program_dir" "$build/bench/bare-window" assets/books/placeholder.png >>"$work/floor"
    run=$((run + 1))
done
program=$(median <"$work/program")
floor=$(median <"$work/floor")
pages_floor=$(median <"$work/pages")
again=$(median <"$work/again")
echo "first content, medians of $runs (ms): intro on a fresh home folder $program ($(tr '\n' ' ' <"$work/program")), second start $again ($(tr '\n' ' ' <"$work/again"))"
echo "bare Qt floors, medians of $runs (ms): ten pages decoded $pages_floor ($(tr '\n' ' ' <"$work/pages")), one picture $floor ($(tr '\n' ' ' <"$work/floor"))"
awk -v p="$program" -v a="$again" -v f="$pages_floor" 'BEGIN { printf "ratio to the ten-page floor: fresh home %.2fx, second start %.2fx\n", p / f, a / f }'
awk -v p="$program" -v a="$again" -v f="$floor" 'BEGIN { printf "ratio to the one-picture floor: fresh home %.2fx, second start %.2fx\n", p / f, a / f }'
