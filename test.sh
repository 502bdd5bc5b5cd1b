#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo book and runs every test headless; then builds
# the same tests with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/) and runs
# them, failing on any report, and fuzzes every reader of outside files for a fixed time.
# Stops at the first failure with a non-zero status. EBOOK_JOBS overrides the number of jobs.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
scripts/build

export QT_QPA_PLATFORM=offscreen
jobs=${EBOOK_JOBS:-$(nproc 2>/dev/null || echo 4)}
(cd build && ctest -j "$jobs" --output-on-failure --timeout 300)

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
scripts/build-sanitize
# The real program's own runs stay with the normal build: under the sanitizers its intro goes
# through the software GL stack on Xvfb and does not finish in any reasonable time.
(source scripts/sanitizer-options && cd build-sanitize && ctest -j "$jobs" --output-on-failure --timeout 600 -E '^RealProgramTest\.')

echo "== Fuzzing every reader of outside files, 20 seconds each"
scripts/fuzz --all 20
