# Shared by the bench scripts that run the real program on a virtual screen; sourced, not run.
# The sourcing script sets `script` (its name for messages), `build` and `program_dir` first.

# Exits with what to install where a tool or header the script needs is missing. The X
# headers are only needed by scripts that watch frames (frame-watch).
need() {
    for tool in "$@"; do
        case $tool in
        x-headers)
            if [ ! -f /usr/include/X11/extensions/XTest.h ] || [ ! -f /usr/include/X11/extensions/XShm.h ]; then
                echo "$script needs the X headers with XTest and XShm: apt-get install libxtst-dev" >&2
                exit 1
            fi
            ;;
        *) command -v "$tool" >/dev/null || { echo "$script needs $tool" >&2; exit 1; } ;;
        esac
    done
}

# Runs the script again under its own Xvfb with a screen of the stage's size (the stage fills it
# at scale 1, so stage points are pixels), unless it runs there already. There, makes the run's
# folder, $work, removed at the end with the program, if one was started.
run_under_x() {
    if [ -z "${UNDER_X_INSIDE:-}" ]; then
        UNDER_X_INSIDE=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
    fi
    work=$(mktemp -d)
    pid=
    trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
}

# Builds bench/frame-watch into the run's folder: $watcher.
build_frame_watch() {
    watcher="$work/frame-watch"
    c++ -std=c++20 -O2 -o "$watcher" "$(dirname "$0")/frame-watch/main.cpp" -lX11 -lXext -lXtst
}

# Starts the program offline on a fresh home folder of the run, its console lines in $log.
start_program() {
    log="$work/log"
    mkdir -m 700 "$work/home"
    (cd "$program_dir" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home" exec ./ebook offline) >"$log" 2>&1 &
    pid=$!
}

# The console names each screen shown: how often it named this one.
screens_seen() { grep -c -F "Current Screen ID : $1 " "$log" || true; }

# Waits until the console has named the screen `count` times, then lets the fades end.
wait_for() {
    tries=0
    while [ "$(screens_seen "$1")" -lt "$2" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
            echo "the program did not reach screen $1 (time $2); its last lines:" >&2
            tail -5 "$log" >&2
            exit 1
        fi
        sleep 0.1
    done
    sleep 1.5
}
