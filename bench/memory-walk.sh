#!/bin/sh
# Walks the real program as a class would: from the book menu into section 2's first exercise
# page and home again, ROUNDS times, by pointer clicks on a virtual screen, and prints the
# program's resident memory after the first round and after the last.
#
#   bench/memory-walk.sh [build folder] [rounds]      (defaults: build, 30)
#
# Needs Xvfb and xdotool, and the demo book beside the program (the README's build makes it).
# Extra environment (MALLOC_ARENA_MAX=2, say) reaches the program unchanged.
set -eu

build=${1:-build}
rounds=${2:-30}
program_dir=$(cd "$build/ebook" && pwd)

if [ -z "${MEMORY_WALK_INSIDE:-}" ]; then
    MEMORY_WALK_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$rounds"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cd "$program_dir"
./ebook offline >"$log" 2>&1 &
pid=$!

# The stage is 1024 by 768 points, shown 800 pixels high and centred on the 1280-pixel width.
click() {
    xdotool mousemove "$(awk -v x="$1" 'BEGIN { printf "%d", 1280 / 2 - 1024 * 800 / 768 / 2 + x * 800 / 768 }')" \
        "$(awk -v y="$2" 'BEGIN { printf "%d", y * 800 / 768 }')" click 1
}

# Waits until the log holds the screen's line `count` times (the console names each screen shown),
# then lets the fades end.
screens_seen() { grep -c -F "Current Screen ID : $1 " "$log" || true; }
wait_for() {
    tries=0
    while [ "$(screens_seen "$1")" -lt "$2" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 300 ] || ! kill -0 $pid 2>/dev/null; then
            echo "the program did not reach screen $1 (time $2); its last lines:" >&2
            tail -5 "$log" >&2
            kill $pid 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
    sleep 1.2
}

resident_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' /proc/$pid/status; }
threads() { awk '/^Threads:/ { print $2 }' /proc/$pid/status; }

wait_for "0|1" 1
echo "book menu: $(resident_mib) MiB, $(threads) threads"
round=1
while [ $round -le "$rounds" ]; do
    click 525 170    # the book menu's button of section 2
    wait_for "0|1|2|unit|1" $round
    click 512 243    # the unit's first part
    wait_for "0|1|2|unit|1|1" $round
    click 326 193    # the part's first exercise
    wait_for "0|1|2|unit|1|1|1" $round
    click 35 679     # the navigation bar's home button
    wait_for "0|1" $((round + 1))
    if [ $round -eq 1 ]; then
        first=$(resident_mib)
        echo "after round 1: $first MiB, $(threads) threads"
    fi
    round=$((round + 1))
done
last=$(resident_mib)
echo "after round $rounds: $last MiB, $(threads) threads"
awk -v a="$first" -v b="$last" 'BEGIN { printf "growth: %+.1f%%\n", 100 * (b / a - 1) }'
kill $pid
wait $pid 2>/dev/null || true
