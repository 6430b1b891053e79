#!/usr/bin/env bash
# The soak: the input bot plays SOAK_LEVELS levels headless (split over SOAK_PROCESSES games, each with a
# data folder of its own), buying upgrades between levels, while the save's kill test kills a saving child
# SOAK_SAVE_KILLS times. Fails on a crash, a stuck bot, an error line in a game's log, memory that grows
# by more than 5 % from a tenth of a game's levels to its last, or a kill that left a bad save.
# Usage: scripts/soak.sh BUILD_DIR
set -uo pipefail
build_dir=$(cd "$1" && pwd)
levels=${SOAK_LEVELS:-1000}
processes=${SOAK_PROCESSES:-4}
kills=${SOAK_SAVE_KILLS:-1000}
work=${SOAK_DIR:-$build_dir/soak}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

rm -rf "$work"
mkdir -p "$work"
per_game=$(( (levels + processes - 1) / processes ))
started=$(date +%s)

echo "Soak: $levels levels over $processes game(s) of $per_game, $kills kills of the save writer; logs in $work"
pids=()
for game in $(seq 1 "$processes"); do
  dir=$work/game-$game
  mkdir -p "$dir/data"
  "$build_dir/bin/ironpact" --headless --autoplay-levels "$per_game" --autoplay-upgrades --seed "$game" \
    --data-dir "$dir/data" > "$dir/bot.log" 2> "$dir/stderr.log" &
  pids+=($!)
done
IRONPACT_SAVE_KILLS=$kills "$build_dir/bin/test_core_save" \
  --gtest_filter='SaveDurabilityTest.EveryKillLeavesThePreviousOrTheNewSave' > "$work/save-kills.log" 2>&1 &
kill_pid=$!

failed=0
crashes=0
stuck=0
errors=0
played=0
for game in $(seq 1 "$processes"); do
  dir=$work/game-$game
  wait "${pids[$((game - 1))]}"
  code=$?
  case $code in
    0) ;;
    3) stuck=$((stuck + 1)); echo "game $game: stuck: $(grep '^\[Bot\] stuck' "$dir/bot.log" | tail -1)" ;;
    *) crashes=$((crashes + 1)); echo "game $game: ended with exit code $code (see $dir)" ;;
  esac
  reports=$(find "$dir/data/crashes" -type f 2>/dev/null | wc -l)
  if [ "$reports" -gt 0 ] && [ "$code" -eq 0 ]; then
    crashes=$((crashes + 1)); echo "game $game: $reports crash report(s) in $dir/data/crashes"
  fi
  game_errors=$(grep -c '^Error: ' "$dir/stderr.log")
  if [ "$game_errors" -gt 0 ]; then
    errors=$((errors + game_errors))
    echo "game $game: $game_errors error line(s), the first: $(grep -m1 '^Error: ' "$dir/stderr.log")"
  fi
  game_played=$(grep -c '^\[Autoplay\] level ' "$dir/bot.log")
  played=$((played + game_played))
  # Memory of the game at a tenth of its levels and at its last.
  early=$(( per_game / 10 > 0 ? per_game / 10 : 1 ))
  read -r early_kb last_kb <<< "$(awk -v early="$early" -v last="$per_game" '
    /^\[Autoplay\] level / {
      for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
      if (f["played"] == early) e = f["rss_kb"]; if (f["played"] == last) l = f["rss_kb"]
    } END { print (e == "" ? 0 : e), (l == "" ? 0 : l) }' "$dir/bot.log")"
  growth=$(awk -v e="$early_kb" -v l="$last_kb" 'BEGIN { if (e > 0 && l > 0) printf "%.1f", (l - e) * 100 / e; else print "n/a" }')
  echo "game $game: $game_played levels, memory $early_kb KiB at level $early, $last_kb KiB at level $per_game ($growth %)"
  if [ "$growth" = "n/a" ] || awk -v g="$growth" 'BEGIN { exit !(g > 5) }'; then
    echo "game $game: memory keeps growing or was not measured"; failed=1
  fi
  grep '^\[Bot\] \(done\|stuck\)' "$dir/bot.log" | tail -1 | sed "s/^/game $game: /"
done

wait "$kill_pid"
kill_code=$?
kill_line=$(grep '^\[Save kills\]' "$work/save-kills.log" | tail -1)
echo "save writer: ${kill_line:-no figures} (test exit code $kill_code)"

[ "$played" -ge "$levels" ] || failed=1
[ "$crashes" -eq 0 ] && [ "$stuck" -eq 0 ] && [ "$errors" -eq 0 ] && [ "$kill_code" -eq 0 ] || failed=1
elapsed=$(( $(date +%s) - started ))
echo "Soak figures: levels $played of $levels, crashes $crashes, stuck $stuck, errors $errors, wall time ${elapsed} s"
if [ "$failed" -ne 0 ]; then
  echo "Soak FAILED"
  exit 1
fi
echo "Soak passed"
