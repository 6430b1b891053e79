#!/usr/bin/env bash
# The soak: the input bot plays SOAK_LEVELS levels headless, buying upgrades between levels, split over
# SOAK_PROCESSES games that each keep a data folder of their own, while the save's kill test kills a saving
# child SOAK_SAVE_KILLS times. A game that ends early (stuck or crashed) is counted and started again on
# its own save, so the levels still get played. Fails on a crash, a stuck bot, an error line in a game's
# log, resident memory that grows by more than 5 % from a tenth of a run's levels to its last (runs of
# 20 levels or more), or a kill that left a bad save; prints the figures at the end.
# Usage: scripts/soak.sh BUILD_DIR
set -uo pipefail
build_dir=$(cd "$1" && pwd)
levels=${SOAK_LEVELS:-1000}
processes=${SOAK_PROCESSES:-5}
kills=${SOAK_SAVE_KILLS:-1000}
work=${SOAK_DIR:-$build_dir/soak}
max_runs=${SOAK_MAX_RUNS:-60}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

rm -rf "$work"
mkdir -p "$work"
per_game=$(( (levels + processes - 1) / processes ))
started=$(date +%s)

# Memory of one run's log at a tenth of its levels and at its last: "LEVELS EARLY_LEVEL EARLY_KB LAST_KB".
memory_of() {
  awk '/^\[Autoplay\] level / {
      n++; for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
      rss[n] = f["rss_kb"]
    } END { e = int(n / 10); if (e < 1) e = 1; print n + 0, e, (n ? rss[e] : 0), (n ? rss[n] : 0) }' "$1"
}

# One game slot: runs the game until it has played its share, one line per run in runs.txt:
# "EXIT_CODE LEVELS EARLY_LEVEL EARLY_KB LAST_KB".
play_slot() {
  local dir=$1 seed=$2 played=0 run=0
  mkdir -p "$dir/data"
  while [ "$played" -lt "$per_game" ] && [ "$run" -lt "$max_runs" ]; do
    run=$((run + 1))
    "$build_dir/bin/ironpact" --headless --autoplay-levels $((per_game - played)) --autoplay-upgrades \
      --seed $((seed * 1000 + run)) --data-dir "$dir/data" > "$dir/bot-$run.log" 2> "$dir/stderr-$run.log"
    local code=$?
    read -r run_levels early early_kb last_kb <<< "$(memory_of "$dir/bot-$run.log")"
    played=$((played + run_levels))
    echo "$code $run_levels $early $early_kb $last_kb" >> "$dir/runs.txt"
  done
}

echo "Soak: $levels levels over $processes game(s) of $per_game, $kills kills of the save writer; logs in $work"
slots=()
for game in $(seq 1 "$processes"); do
  play_slot "$work/game-$game" "$game" &
  slots+=($!)
done
IRONPACT_SAVE_KILLS=$kills "$build_dir/bin/test_core_save" \
  --gtest_filter='SaveDurabilityTest.EveryKillLeavesThePreviousOrTheNewSave' > "$work/save-kills.log" 2>&1 &
kill_pid=$!

failed=0 crashes=0 stuck=0 errors=0 played=0 runs=0 longest=0 memory_line="no run of 20 levels or more"
for game in $(seq 1 "$processes"); do
  dir=$work/game-$game
  wait "${slots[$((game - 1))]}"
  run=0
  while read -r code run_levels early early_kb last_kb; do
    run=$((run + 1)) runs=$((runs + 1)) played=$((played + run_levels))
    case $code in
      0) ;;
      3) stuck=$((stuck + 1)); echo "game $game run $run: $(grep '^\[Bot\] stuck' "$dir/bot-$run.log" | tail -1)"
         grep '^\[Bot\] \(room\|died\)' "$dir/bot-$run.log" | tail -1 | sed "s/^/    last: /" ;;
      *) crashes=$((crashes + 1)); echo "game $game run $run: ended with exit code $code after $run_levels levels" ;;
    esac
    run_errors=$(grep -c '^Error: ' "$dir/stderr-$run.log")
    if [ "$run_errors" -gt 0 ]; then
      errors=$((errors + run_errors))
      echo "game $game run $run: $run_errors error line(s), the first: $(grep -m1 '^Error: ' "$dir/stderr-$run.log")"
    fi
    if [ "$run_levels" -ge 20 ]; then
      growth=$(awk -v e="$early_kb" -v l="$last_kb" 'BEGIN { if (e > 0 && l > 0) printf "%.1f", (l - e) * 100 / e; else print "n/a" }')
      if [ "$growth" = "n/a" ] || awk -v g="$growth" 'BEGIN { exit !(g > 5) }'; then
        echo "game $game run $run: memory grew from $early_kb KiB to $last_kb KiB ($growth %)"; failed=1
      fi
      if [ "$run_levels" -gt "$longest" ]; then
        longest=$run_levels
        memory_line="$early_kb KiB at level $early and $last_kb KiB at level $run_levels of its longest run ($growth %)"
      fi
    fi
  done < "$dir/runs.txt"
  reports=$(find "$dir/data/crashes" -type f 2>/dev/null | wc -l)
  if [ "$reports" -gt 0 ]; then
    crashes=$((crashes + reports)); echo "game $game: $reports crash report(s) in $dir/data/crashes"
  fi
done

wait "$kill_pid"
kill_code=$?
kill_line=$(grep '^\[Save kills\]' "$work/save-kills.log" | tail -1)

[ "$played" -ge "$levels" ] || failed=1
[ "$crashes" -eq 0 ] && [ "$stuck" -eq 0 ] && [ "$errors" -eq 0 ] && [ "$kill_code" -eq 0 ] || failed=1
elapsed=$(( $(date +%s) - started ))
echo "Soak figures: levels $played of $levels in $runs runs, crashes $crashes, stuck runs $stuck, error lines $errors"
echo "Memory: $memory_line"
echo "Save writer: ${kill_line:-no figures} (test exit code $kill_code)"
echo "Wall time: ${elapsed} s"
if [ "$failed" -ne 0 ]; then
  echo "Soak FAILED"
  exit 1
fi
echo "Soak passed"
