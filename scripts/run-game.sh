#!/usr/bin/env bash
# Starts the game from a build directory: in a window when there is a display,
# otherwise a short headless run that prints its report.
set -euo pipefail
build="${1:-build}"
shift || true
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && "${SDL_VIDEODRIVER:-}" != "offscreen" ]]; then
  echo "run-game: no display; playing ten seconds headless (build/zorvik --help for more)" >&2
  exec "$build/zorvik" --headless --seconds 10 "$@"
fi
exec "$build/zorvik" "$@"
