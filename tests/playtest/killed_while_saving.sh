#!/usr/bin/env bash
# killed_while_saving.sh RUNNER [TIMES]: kills a game that saves at every other frame; each next launch must load.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
{ echo "wait 4"; for _ in $(seq 20000); do printf 'focus off\nwait 0.02\nfocus on\nplay 0.02\n'; done; } >"$data/saving"

"$1" --data-dir "$data/saves" - <<<"play 15" >/dev/null || exit 1
for i in $(seq "${2:-5}"); do
    "$1" --data-dir "$data/saves" "$data/saving" >"$data/log" &
    until grep -q 'Saved!' "$data/log"; do kill -0 $! || exit 1; sleep 0.02; done
    sleep "0.0$((RANDOM % 100))"
    kill -KILL $!
    wait $! 2>/dev/null
    # The inventory logs this line only when it has been given its record.
    if ! grep -q 'INVENTORY LOADED' "$data/log" || grep -E '^\[(error|exception)\]' "$data/log"; then
        echo "Launch $i did not load the progress"
        exit 1
    fi
    : >"$data/log"
done
! find "$data/saves" -name '*.unreadable' | grep .
