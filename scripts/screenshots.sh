#!/usr/bin/env bash
# Plays the game in a window (on a private X server) with the input bot and scripted shots, and writes the
# README's pictures into docs/screenshots/: the main menu, a room in a fight, the complete page, the upgrade
# pages, a boss fight and the game-over page.
# Usage: scripts/screenshots.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$1" && pwd)
game=$build_dir/bin/ironpact
save_tool=$build_dir/bin/ironpact-save
out=$root/docs/screenshots
work=$(mktemp -d "${TMPDIR:-/tmp}/ironpact-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$out"

# SHOTS names the runs to make (all by default), e.g. SHOTS="boss over".
shots=${SHOTS:-first pages boss over}

# run NAME [GAME OPTIONS...] < STEPS: one windowed run at the fixed step, data in a folder of its own.
run() {
  local name=$1; shift
  if [[ " $shots " != *" $name "* ]]; then cat > /dev/null; return; fi
  local dir=$work/$name
  mkdir -p "$dir"
  cat > "$dir/steps.txt"
  if [ -f "$work/$name.save" ]; then cp "$work/$name.save" "$dir/save"; fi
  echo "screenshots: $name"
  if ! xvfb-run -a -s "-screen 0 1280x720x24" "$game" --fixed-step --window 1280x720 --data-dir "$dir" \
      --input "$dir/steps.txt" "$@" > "$dir/out.log" 2> "$dir/err.log"; then
    trap - EXIT
    echo "screenshots: the $name run failed; its logs are in $dir; the last steps:" >&2
    grep -h '^\[Input\]\|^\[Bot\]' "$dir/err.log" "$dir/out.log" | tail -n 8 >&2
    exit 1
  fi
}

# prepare NAME OBJECT JSON: a save object of the run NAME's prepared save.
prepare() {
  "$save_tool" set "$work/$1.save" "$2" "$3" > /dev/null
}

# From a fresh save: the menu, the first room's fight under the tutorial's line, the complete page.
run first --autoplay <<STEPS
wait-page UIMainMenu 30
wait 4
shot $out/main_menu.png
tap Tap To Play
wait-page UIGame 30
wait 5
shot $out/fight.png
wait-page UIComplete 120
wait 1.5
shot $out/complete.png
quit
STEPS

# The two upgrade pages of a third-level player whose upgrade tutorials are over, with coins to spend.
prepare pages level '{"WorldIndex":0,"LevelIndex":2,"LastCompletedLevelCoinBalance":0}'
prepare pages currency:0 '{"amount":300}'
prepare pages TUTORIAL:CharacterUpgrade '{"isActive":false,"isFinished":true,"progress":0}'
prepare pages TUTORIAL:WeaponUpgrade '{"isActive":false,"isFinished":true,"progress":0}'
run pages <<STEPS
wait-page UIMainMenu 30
wait 4
tap Weapon Tab
wait-page UIWeaponPage 30
wait 1
shot $out/weapon_page.png
tap Back Button
wait-page UIMainMenu 30
wait 1
tap Character Tab
wait-page UICharactersPanel 30
wait 1
shot $out/character_page.png
tap Back Button
wait-page UIMainMenu 30
quit
STEPS

# The bomber boss of world 1's fifth level, fought by the first character and the tesla gun, both bought up.
prepare boss level '{"WorldIndex":0,"LevelIndex":4,"LastCompletedLevelCoinBalance":0}'
prepare boss CharacterCharacter_01 '{"UpgradeLevel":6}'
prepare boss upgrades:Tesla '{"upgradeLevel":6}'
prepare boss weapon_save '{"selectedWeaponIndex":7}'
run boss --autoplay <<STEPS
wait-page UIMainMenu 30
wait 3
tap Tap To Play
wait-object BossBomber(Clone) 300
wait 10
shot $out/boss.png
quit
STEPS

# A character that walks without firing falls in world 1's second level.
prepare over level '{"WorldIndex":0,"LevelIndex":1,"LastCompletedLevelCoinBalance":0}'
walk=""
for turn in 1 2 3 4 5 6 7 8; do walk+=$'key W 2.5\nkey S 2.5\n'; done
run over <<STEPS
wait-page UIMainMenu 30
wait 3
tap Tap To Play
wait-page UIGame 30
wait 1
${walk}wait-page UIGameOver 30
wait 3.5
shot $out/game_over.png
quit
STEPS

echo "screenshots: written to $out"
ls -l "$out"
