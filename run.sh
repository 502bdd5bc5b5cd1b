#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo book and starts the program full screen on it.
# Arguments are the start-up words, e.g. ./run.sh offline skipUpdate
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
scripts/build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run it on a desktop, or under Xvfb: xvfb-run -s '-screen 0 1280x800x24' ./run.sh $*" >&2
  exit 1
fi
exec build/ebook/ebook "$@"
