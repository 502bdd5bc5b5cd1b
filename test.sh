#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo book and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
scripts/build

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 4)
cd build
ctest -j "$jobs" --output-on-failure --timeout 300
