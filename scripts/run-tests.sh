#!/usr/bin/env bash
# Runs every test through ctest. The end-to-end tests start an X server of their own for each run of
# the game, so no X server is shared and any DISPLAY of the caller is left alone.
set -euo pipefail
build_dir=$1
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/sanitizers/lsan.supp}
exec ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 600
