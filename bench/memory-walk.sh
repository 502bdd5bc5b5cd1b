#!/bin/sh
# Walks the real program as a class would, over a page of every family, ROUNDS times, by pointer
# clicks on a virtual screen: unit 1's karaoke page (with its video notice) and a drawing on it
# with the toolbar's pencil, its song page and its memory game; the activity book's first page;
# the first grammar video; the first song of the songs section; a game of the games section.
# Prints the program's resident memory after each round, its peak (VmHWM), the growth from the
# first round to the last, and which FFmpeg libraries the program mapped, if any.
#
#   bench/memory-walk.sh [build folder] [rounds]      (defaults: build, 5)
#
# Needs Xvfb and xdotool, and the demo book beside the program (the README's build makes it).
# Extra environment (MALLOC_ARENA_MAX=2, say) reaches the program unchanged.
set -eu

script=bench/memory-walk.sh
build=$(cd "${1:-build}" && pwd)
rounds=${2:-5}
program_dir="$build/ebook"
. "$(dirname "$0")/under-x.sh"
need Xvfb xdotool
run_under_x "$0" "$build" "$rounds"
start_program

# Clicks and waits until the console names the screen once more.
go() {
    seen=$(screens_seen "$3")
    xdotool mousemove "$1" "$2" click 1
    wait_for "$3" $((seen + 1))
}
home() { go 35 679 "0|1"; }      # the navigation bar's home button
back() { go 872 679 "$1"; }      # its back button, to the screen named
# A few strokes of the toolbar's pencil over the page, then the pointer tool again.
draw() {
    xdotool mousemove 138 740 click 1
    sleep 1.5                            # the page's notice fades out; the pencil's bar opens
    for row in 200 300 400; do
        xdotool mousemove 300 $row mousedown 1
        sleep 0.05
        step=1
        while [ $step -le 30 ]; do
            xdotool mousemove $((300 + step * 15)) $((row + (step % 5) * 12))
            sleep 0.01
            step=$((step + 1))
        done
        xdotool mouseup 1
    done
    sleep 0.3
    xdotool mousemove 85 740 click 1
    sleep 0.5
}

status() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' /proc/$pid/status; }
threads() { awk '/^Threads:/ { print $2 }' /proc/$pid/status; }
ffmpeg_libraries() {
    awk '{ print $6 }' /proc/$pid/maps | grep -E '/lib(avcodec|avformat|avutil|avfilter|avdevice|swresample|swscale|postproc)[.]so' |
        xargs -r -n1 basename | sort -u | tr '\n' ' '
}

wait_for "0|1" 1
echo "book menu: $(status VmRSS) MiB, $(threads) threads"

round=1
while [ $round -le "$rounds" ]; do
    go 525 170 "0|1|2|unit|1"            # the book menu's button of section 2
    go 512 243 "0|1|2|unit|1|1"          # part 1
    go 326 193 "0|1|2|unit|1|1|1"        # the karaoke page
    draw
    back "0|1|2|unit|1|1"
    go 905 191 "0|1|2|unit|1|1|4"        # the song page
    back "0|1|2|unit|1|1"
    go 905 370 "0|1|2|unit|1|1|5"        # the memory game
    back "0|1|2|unit|1|1"
    back "0|1|2|unit|1"
    go 368 679 "0|1|10|work|1"           # the bar's button to the activity book
    go 512 243 "0|1|10|work|1|1"
    go 326 193 "0|1|10|work|1|1|1"       # its first page
    home
    go 658 481 "0|1|22"                  # the grammar videos
    sleep 1                              # its buttons fade in
    go 303 206 "0|1|22|grammarVideo|1|1|1"
    sleep 2                              # it plays
    home
    go 432 481 "0|1|20"                  # the songs
    sleep 1                              # its buttons fade in
    go 417 231 "0|1|20|song|1|1|1"
    sleep 2
    home
    go 658 585 "0|1|19"                  # the games
    sleep 1                              # its buttons fade in
    go 417 231 "0|1|19|game|1"
    go 512 445 "0|1|19|game|1|3|1"       # the third part's game, which opens at once
    home
    resident=$(status VmRSS)
    [ $round -eq 1 ] && first=$resident
    echo "after round $round: $resident MiB, peak $(status VmHWM) MiB, $(threads) threads"
    round=$((round + 1))
done
echo "peak: $(status VmHWM) MiB"
awk -v a="$first" -v b="$resident" 'BEGIN { printf "growth from round 1: %+.1f%%\n", 100 * (b / a - 1) }'
libraries=$(ffmpeg_libraries)
echo "FFmpeg libraries mapped: ${libraries:-none}"
