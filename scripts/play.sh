#!/usr/bin/env bash
# Starts the game in a window, or headless when this session has no display.
set -euo pipefail
game=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running Ironpact headless (--headless). Set DISPLAY to play in a window."
  exec "$game" --headless "$@"
fi
exec "$game" "$@"
