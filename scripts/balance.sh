#!/usr/bin/env bash
# The balance report: the input bot plays both worlds once from a fresh save, buying upgrades between
# levels, and the balance tool turns its log into docs/balance/world_N.csv and world_N.svg.
# Usage: scripts/balance.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$1" && pwd)
out=$root/docs/balance
levels=${BALANCE_LEVELS:-20}
work=$(mktemp -d "${TMPDIR:-/tmp}/ironpact-balance.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$out"

echo "balance: the bot plays $levels levels from a fresh save"
if ! "$build_dir/bin/ironpact" --headless --autoplay-levels "$levels" --autoplay-upgrades --data-dir "$work" \
    > "$out/autoplay.log" 2> "$work/game.log"; then
  echo "balance: the run failed; the end of its log:" >&2
  tail -n 20 "$work/game.log" >&2
  exit 1
fi
"$build_dir/bin/balance-report" "$out/autoplay.log" "$out"
