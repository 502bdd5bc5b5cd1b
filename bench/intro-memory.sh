#!/bin/sh
# What the intro video leaves behind in the real program: its resident memory, its threads and
# whether a software GL renderer was loaded, once the book menu shows after the intro has played,
# beside the same program started with the intro skipped (its description hidden). A third run
# taps the screen while the intro is still loading and prints how long the tap took to reach the
# book menu. Last, the intro's first picture on a fresh home folder, where GStreamer has no
# registry yet, beside a second start on the same home folder.
#
#   bench/intro-memory.sh [build folder] [runs]      (defaults: build, 3)
#
# Needs Xvfb and xdotool, and the demo book beside the program (the README's build makes it).
set -eu

script=bench/intro-memory.sh
build=${1:-build}
runs=${2:-3}
program_dir=$(cd "$build/ebook" && pwd)
. "$(dirname "$0")/under-x.sh"

if [ -z "${INTRO_MEMORY_INSIDE:-}" ]; then
    INTRO_MEMORY_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program without its intro: its own copy beside links to the book's files, all but the
# intro's description.
skipped="$work/skipped"
mkdir -p "$skipped/assets/books"
cp "$program_dir/ebook" "$skipped/ebook"
for entry in "$program_dir"/*; do
    [ "$(basename "$entry")" = ebook ] || [ "$(basename "$entry")" = assets ] || ln -s "$entry" "$skipped/"
done
for entry in "$program_dir"/assets/*; do
    [ "$(basename "$entry")" = books ] || ln -s "$entry" "$skipped/assets/"
done
for entry in "$program_dir"/assets/books/*; do
    [ "$(basename "$entry")" = intro.xml ] || ln -s "$entry" "$skipped/assets/books/"
done

log="$work/log"
pid=

resident_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' /proc/$pid/status; }
threads() { awk '/^Threads:/ { print $2 }' /proc/$pid/status; }
gl_loaded() { if grep -q -E 'libGLX?_|libgallium|swrast|llvmpipe|libLLVM' /proc/$pid/maps; then echo yes; else echo no; fi; }
now_ms() { date +%s%3N; }

# Starts the program in the folder and waits for the book menu, then for the fades to end.
start_until_menu() {
    (cd "$1" && exec ./ebook offline) >"$log" 2>&1 &
    pid=$!
    wait_for "0|1" 1
}

stop_program() {
    kill $pid
    wait $pid 2>/dev/null || true
}

measure() {
    start_until_menu "$2"
    sleep 1.5
    echo "$1: $(resident_mib) MiB, $(threads) threads, GL loaded: $(gl_loaded)"
    stop_program
}

run=1
while [ $run -le "$runs" ]; do
    measure "intro played " "$program_dir"
    measure "intro skipped" "$skipped"
    run=$((run + 1))
done

# A tap while the intro is still loading (a moment after the layers are built): the time from the
# tap to the book menu's line, which includes loading the book. Beside it, the same stretch for the
# program without its intro: from the layers built to the book menu, which is loading the book alone.
(cd "$skipped" && exec ./ebook offline) >"$log" 2>&1 &
pid=$!
until grep -q -F "ToolbarMain" "$log" 2>/dev/null; do sleep 0.01; done
built=$(now_ms)
until grep -q -F "Current Screen ID : 0|1" "$log"; do sleep 0.01; done
echo "intro skipped, layers built to the book menu: $(( $(now_ms) - built )) ms"
stop_program

(cd "$program_dir" && exec ./ebook offline) >"$log" 2>&1 &
pid=$!
until grep -q -F "ToolbarMain" "$log" 2>/dev/null; do sleep 0.01; done
sleep 0.15
tapped=$(now_ms)
xdotool mousemove 640 400 click 1
until grep -q -F "Current Screen ID : 0|1" "$log"; do sleep 0.01; done
echo "tap during the intro to the book menu: $(( $(now_ms) - tapped )) ms"
stop_program

# The video sink takes its first caps as the first picture reaches it; GStreamer's log times it
# from GStreamer's start, which is at the start of main.
first_picture_ms() {
    (cd "$program_dir" && HOME="$1" GST_DEBUG=appsink:6 GST_DEBUG_NO_COLOR=1 exec ./ebook offline) >"$log" 2>&1 &
    pid=$!
    tries=0
    until grep -q -m1 "gst_app_sink_set_caps" "$log" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 500 ] || ! kill -0 $pid 2>/dev/null; then
            break
        fi
        sleep 0.01
    done
    stop_program
    grep -m1 "gst_app_sink_set_caps" "$log" | awk '{ split($1, t, ":"); printf "%d", (t[1] * 3600 + t[2] * 60 + t[3]) * 1000 }'
}
home="$work/home"
mkdir -p "$home"
echo "intro's first picture, fresh home folder: $(first_picture_ms "$home") ms"
echo "intro's first picture, second start: $(first_picture_ms "$home") ms"
