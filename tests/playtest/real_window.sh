#!/usr/bin/env bash
# real_window.sh GAME: in a real window, drags the joystick with the mouse until something is eaten, ends the game
# with each of the signals, and looks for the save, in each edition. Run it under xvfb-run.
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

wander() { # PROOF...
    xdotool mousemove --window "$window" $((190 + RANDOM % 160)) $((520 + RANDOM % 160))
    sleep 0.5
    "$@"
}

# The count of an eaten kind, in the pivot edition; the cargo filled for the first time, in the classic.
pivot_ate() { grep -qsE '"garden-[a-z]+"' "$data/saves/prefs.json"; }
classic_ate() { grep -q 'FirstEnterTutorial is Done!' "$data/log"; }

play() { # EDITION SIGNAL SAVE [PROOF]
    rm -rf "$data/saves"
    SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "$game" --edition "$1" --data-dir "$data/saves" >"$data/log" 2>&1 &
    local pid=$!
    await grep -q level-started "$data/log"
    if [ $# -gt 3 ]; then
        sleep 2
        window=$(xdotool search --name Vossel | tail -n 1)
        xdotool mousemove --window "$window" 270 600 mousedown 1
        await wander "$4"
        xdotool mouseup 1
    fi
    # The demo writes its phase as each level loads, and nothing more at the end.
    [ "$1" = demo ] || rm -f "$data/saves/$3"
    kill -"$2" $pid
    wait $pid && [ -s "$data/saves/$3" ] && ! grep -E '^\[(error|exception)\]' "$data/log" && return
    echo "$1: SIG$2 did not end the game cleanly with a save"
    exit 1
}

game=$1
if DISPLAY= SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "$game" --data-dir "$data/saves" 2>"$data/log" ||
    ! grep -q "no display" "$data/log"; then
    echo "Without a display the game must say so, and fail"
    exit 1
fi

play pivot TERM data.s pivot_ate
play pivot INT data.s
play classic INT data.s classic_ate
play classic TERM data.s
# A shell started deaf to SIGHUP starts the game so too, and then the game goes on.
(($(awk '/^SigIgn:/ { print "0x" $2 }' /proc/$$/status) & 1)) || play classic HUP data.s
play demo TERM Save/phaseData
