#!/bin/sh
# Plays 100 short sounds 250 ms apart over a long sound through the program's sound engine into
# a PulseAudio null sink, records the sink with parec and prints how many were heard and how
# late they started (BM_ShortSoundsStartWhileALongSoundPlays).
#
#   bench/sound-starts.sh [build folder]      (default: build)
#
# Needs a PulseAudio server and parec (Debian: pulseaudio, pulseaudio-utils); the tests do not.
# The server is a private one for the run, with the null sink as its only sink.
set -eu

build=${1:-build}
runtime=$(mktemp -d)
pulseaudio --daemonize=no --exit-idle-time=-1 -n --log-target=stderr --log-level=error \
    --load="module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
    --load="module-null-sink sink_name=bench rate=44100" 2>"$runtime/server.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$runtime"' EXIT

export PULSE_SERVER="unix:$runtime/native"
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 50 ] || ! kill -0 $server 2>/dev/null; then
        echo "the PulseAudio server did not start:" >&2
        cat "$runtime/server.log" >&2
        exit 1
    fi
    sleep 0.1
done

EBOOK_BENCH_MONITOR=bench.monitor "$build/bench/ebook_bench" \
    --benchmark_filter='^BM_ShortSoundsStartWhileALongSoundPlays'
