#!/usr/bin/env bash
# real_window.sh GAME: in a real window, drags the joystick with the mouse until something is eaten, ends the game
# with each of the signals, and looks for the save. Run it under xvfb-run.
set -u
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
set -m # or the shell would start the game deaf to SIGINT

await() { # COMMAND...
    for _ in $(seq 600); do "$@" && return; sleep 0.2; done
    echo "Gave up on: $*"
    tail -n 20 "$data/log"
    exit 1
}

wander() {
    xdotool mousemove --window "$window" $((190 + RANDOM % 160)) $((520 + RANDOM % 160))
    sleep 0.5
    grep -qsE '"garden-[a-z]+"' "$data/saves/prefs.json" # the count of an eaten kind
}

if DISPLAY= SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "$1" --data-dir "$data/saves" 2>"$data/log" ||
    ! grep -q "no display" "$data/log"; then
    echo "Without a display the game must say so, and fail"
    exit 1
fi

for signal in TERM INT; do
    rm -rf "$data/saves"
    SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "$1" --data-dir "$data/saves" >"$data/log" 2>&1 &
    game=$!
    await grep -q level-started "$data/log"
    if [ $signal = TERM ]; then
        sleep 2
        window=$(xdotool search --name Vossel | tail -n 1)
        xdotool mousemove --window "$window" 270 600 mousedown 1
        await wander
        xdotool mouseup 1
    fi
    rm -f "$data/saves/data.s"
    kill -$signal $game
    wait $game && [ -s "$data/saves/data.s" ] && ! grep -E '^\[(error|exception)\]' "$data/log" && continue
    echo "SIG$signal did not end the game cleanly with a save"
    exit 1
done
