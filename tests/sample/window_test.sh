#!/usr/bin/env bash
# Plays the built game in a real window with real key presses: from the title into a fight, back,
# and out. Usage: xvfb-run window_test.sh <game folder> [<command that runs the game>...]
set -euo pipefail

# What runs the game: nothing, or an emulator if it was built for another processor.
built=$1
runner=("${@:2}")

readonly SCREENSHOT_BYTES=$((54 + 320 * 240 * 3))
readonly PATIENCE=50

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/output" >&2
  exit 1
}

# A sanitizer would otherwise report with the status of a normal quit. Xlib leaks a few bytes, so
# leaks are left to the headless tests.
export ASAN_OPTIONS=exitcode=99:detect_leaks=0 UBSAN_OPTIONS=exitcode=99
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

start_game() {
  "${runner[@]}" "$PWD/Velmora" >"$scratch/output" 2>&1 &
  game=$!
}

is_running() { kill -0 "$game" 2>/dev/null; }

# expect_exit <status> <what it means>
expect_exit() {
  local status=0
  wait "$game" || status=$?
  ((status == $1)) || fail "$2 gave status $status, not $1"
}

# Has the game save a screenshot, and names it in $shot. That also proves that a frame has seen the
# keys as they are now, however slow the machine is.
take_screenshot() {
  rm -f capture/*
  for _ in $(seq $PATIENCE); do
    xdotool keydown q sleep 0.1 keyup q sleep 0.1
    shot=$(find capture -name 'cap?????.bmp' -size ${SCREENSHOT_BYTES}c -print -quit)
    if [[ -n $shot ]] || ! is_running; then return; fi
  done
  fail "no screenshot was saved"
}

press() {
  xdotool keydown "$1"
  take_screenshot
  xdotool keyup "$1"
  take_screenshot
}

# pixel_at <x> <y>: blue, green and red of the last screenshot, whose rows run upwards.
pixel_at() { od -An -tu1 -N3 -j$((54 + ((239 - $2) * 320 + $1) * 3)) "$shot"; }

shows_life_bar() {
  local blue green red
  read -r blue green red < <(pixel_at 180 15)
  ((green > red + 30 && green > blue + 30))
}

folder="$scratch/ゲーム あ"
cp -r "$built" "$folder"
cd "$folder"
xdotool mousemove 160 120

start_game
take_screenshot
logo=$(pixel_at 60 40)
! shows_life_bar || fail "the title shows a life bar"

press x
[[ $(pixel_at 60 40) != "$logo" ]] || fail "Arcade did not leave the title"
for _ in $(seq $PATIENCE); do
  shows_life_bar || press x
done
shows_life_bar || fail "the fight did not start"

press Escape
[[ $(pixel_at 60 40) == "$logo" ]] || fail "Esc did not lead back to the title"
press Up
press x
! is_running || fail "Exit did not quit"
expect_exit 1 "quitting"
[[ ! -s $scratch/output ]] || fail "the game complained"

start_game
take_screenshot
kill -TERM "$game"
expect_exit 143 "SIGTERM"

SDL_AUDIODRIVER=none start_game
expect_exit 255 "a start without sound"

rm data/system.def
start_game
expect_exit 255 "a start without a screen pack"
