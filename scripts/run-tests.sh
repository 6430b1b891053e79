#!/usr/bin/env bash
# Runs every test through ctest; the end-to-end ones need an X server, so the run goes under Xvfb.
set -euo pipefail
build_dir=$1
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-x11}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/sanitizers/lsan.supp}
jobs=$(nproc)
if [ -n "${DISPLAY:-}" ]; then
  exec ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 600
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 600
