#!/bin/sh
# Tap to page in the real program: a tap on a part screen's object button, sent through X, to the
# first frame that shows the page, watched from outside the program (bench/frame-watch), with
# any frame of an empty stage in between counted. Beside it, the time the page's object folder
# takes to decode (BM_PageFolderAlone). The busiest page (forty lines of a song, each with its
# sound), a game and an ordinary page, ROUNDS taps each; the page should be drawn within two
# frames (33 ms) of its folder.
#
#   bench/page-tap.sh [build folder] [rounds]      (defaults: build, 5)
#
# Needs Xvfb, xdotool, a C++ compiler and the X headers with XTest and XShm (Debian:
# libxtst-dev), and the demo book beside the program (the README's build makes it).
set -eu

script=bench/page-tap.sh
build=$(cd "${1:-build}" && pwd)
rounds=${2:-5}
program_dir="$build/ebook"
. "$(dirname "$0")/under-x.sh"
need x-headers Xvfb xdotool c++
run_under_x "$0" "$build" "$rounds"
build_frame_watch

decode=$(QT_QPA_PLATFORM=offscreen "$build/bench/ebook_bench" --benchmark_filter='BM_PageFolderAlone' \
    --benchmark_format=csv 2>/dev/null | grep '^"BM_PageFolderAlone')
decode_ms() { echo "$decode" | grep "/$1/" | cut -d, -f3; }

start_program
click() { xdotool mousemove "$1" "$2" click 1; }

# The stage's page area: between the top bar and the navigation bar.
page_area="0 72 1024 578"

# Taps the object button `rounds` times from its part screen, back to it after each.
measure() {
    name=$1 x=$2 y=$3 part_screen=$4 page=$5
    shown_total=0 empty_total=0 worst=0
    round=1
    while [ $round -le "$rounds" ]; do
        # shellcheck disable=SC2086
        "$watcher" tap "$x" "$y" 1500 $page_area >"$work/frames"
        shown=$(awk '/^page shown:/ { print $3 }' "$work/frames")
        empty=$(awk '/^empty frames/ { print $NF }' "$work/frames")
        wait_for "$page" "$round"
        click 872 679    # the navigation bar's back button
        wait_for "$part_screen" $((round + 1))
        shown_total=$(awk -v a="$shown_total" -v b="$shown" 'BEGIN { print a + b }')
        worst=$(awk -v a="$worst" -v b="$shown" 'BEGIN { print (b > a ? b : a) }')
        empty_total=$((empty_total + empty))
        round=$((round + 1))
    done
    folder=$(decode_ms "$name")
    awk -v n="$name" -v s="$shown_total" -v r="$rounds" -v w="$worst" -v f="$folder" -v e="$empty_total" 'BEGIN {
        mean = s / r
        printf "%-8s tap to page %.1f ms (worst %.1f), folder %.1f ms: %+.1f ms over the folder, %d empty frames%s\n",
               n, mean, w, f, mean - f, e, (w - f <= 33 && e == 0) ? "" : "  OVER"
    }'
}

wait_for "0|1" 1
click 525 170    # the book menu's button of section 2, unit 1
wait_for "0|1|2|unit|1" 1
click 741 463    # part 3
wait_for "0|1|2|unit|1|3" 1
measure game 905 370 "0|1|2|unit|1|3" "0|1|2|unit|1|3|4"
click 872 679    # back to the unit screen
wait_for "0|1|2|unit|1" 2
click 512 243    # part 1
wait_for "0|1|2|unit|1|1" 1
measure ordinary 326 193 "0|1|2|unit|1|1" "0|1|2|unit|1|1|1"
click 35 679     # home
wait_for "0|1" 2
click 229 535    # section 18, the sing-and-make songs
wait_for "0|1|18" 1
click 724 483    # the fourth: its page writes forty lines
wait_for "0|1|18|singMake|4|1" 1
measure busiest 151 192 "0|1|18|singMake|4|1" "0|1|18|singMake|4|1|1"
