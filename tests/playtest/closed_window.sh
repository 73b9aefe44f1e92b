#!/usr/bin/env bash
# closed_window.sh GAME CLOSER: closes the real window as its close button would, and looks for the save that this
# must leave. Run it under xvfb-run.
set -u
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT

await() { # COMMAND...
    for _ in $(seq 600); do "$@" && return; sleep 0.2; done
    echo "Gave up on: $*"
    tail -n 20 "$data/log"
    exit 1
}

SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "$1" --data-dir "$data/saves" >"$data/log" 2>&1 &
game=$!
await grep -q level-started "$data/log"
shown() { xdotool search --name Vossel >/dev/null; }
await shown
sleep 2
rm -f "$data/saves/data.s"
for window in $(xdotool search --name Vossel); do "$2" "$window" || exit 1; done

ended() { ! kill -0 $game 2>/dev/null; }
await ended
wait $game && [ -s "$data/saves/data.s" ] && ! grep -E '^\[(error|exception)\]' "$data/log" && exit 0
echo "Closing the window did not end the game cleanly with a save"
tail -n 20 "$data/log"
exit 1
