#!/usr/bin/env bash
# Starts the game from a build directory. Without a window front end (or without
# a display) it plays a short headless run and prints its report.
set -euo pipefail
build="${1:-build}"
shift || true
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$build/zorvik" --headless --seconds 10 "$@"
fi
exec "$build/zorvik" "$@"
