#!/usr/bin/env bash
# Random use of the real program on the demo book under the sanitizer build: 10,000 taps, double
# taps and drags shared by every section of the book (every page family), each section checked
# afterwards for answering the navigation bar. The tests run 1,200 events with a new seed each
# time; this is the long run. EBOOK_MONKEY_SEED repeats a run, EBOOK_MONKEY_EVENTS changes the
# count. Usage: bench/monkey.sh [build folder, default build-sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
export EBOOK_MONKEY_EVENTS=${EBOOK_MONKEY_EVENTS:-10000}
export EBOOK_MONKEY_SEED=${EBOOK_MONKEY_SEED:-$(date +%s)}
echo "monkey: ${EBOOK_MONKEY_EVENTS} events, seed ${EBOOK_MONKEY_SEED}"
if [[ "$build" == *sanitize* ]]; then
  source scripts/sanitizer-options
fi
QT_QPA_PLATFORM=offscreen "$build/tests/system_tests" --gtest_filter='*MonkeyTest*'
