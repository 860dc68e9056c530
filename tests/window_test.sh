#!/usr/bin/env bash
# Plays the built game in its real window, with a real mouse button, and sees that the coins are saved.
# It needs a display: xvfb-run tests/window_test.sh
set -euo pipefail
programs=$(dirname "$0")/../build/release
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "window test: $1" >&2
    tail -n 20 "$scratch/log" >&2
    exit 1
}

# What a restart shows on the coin counter. It runs on a copy, so the game can go on meanwhile.
saved_coins() {
    rm -rf "$scratch/copy"
    cp -r "$scratch/data" "$scratch/copy" 2>/dev/null || true
    printf 'until gameObj\nstep 2\nget coinNum\n' |
        "$programs/tumblor-drive" --data "$scratch/copy" --config "$scratch/config.json" 2>/dev/null |
        sed -n 's/.*"text":"\([0-9]*\)".*/\1/p'
}

# With the rewards off, no first-run screens stand before the tower.
echo '{"sdk": {"rewardSwitch": false}}' >"$scratch/config.json"
game=("$programs/tumblor" --data "$scratch/data" --config "$scratch/config.json")

if env -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" 2>"$scratch/log"; then
    fail "the game claims to run without a display"
fi
[[ $(<"$scratch/log") == "tumblor: there is no display"* && $(wc -l <"$scratch/log") == 1 ]] ||
    fail "a missing display is not reported in one line"

"${game[@]}" >"$scratch/log" 2>&1 &
player=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tumblor$') || fail "no window opened"
xdotool mousemove --window "$window" 270 600

# Presses on the loading screen do nothing, so it takes a few.
for _ in {1..60}; do
    xdotool mousedown 1 sleep 0.5 mouseup 1
    (($(saved_coins) + 0 > 0)) && break
done

kill -TERM "$player"
wait "$player" || fail "the game did not close cleanly"
coins=$(saved_coins)
((coins > 0)) || fail "holding the mouse button saved no coins"
echo "window test: $coins coins were earned and saved"
