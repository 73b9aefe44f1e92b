#!/usr/bin/env bash
# run_script.sh RUNNER EDITION SCRIPT: plays a script in a fresh data folder. An [error] line fails it too, unless the
# script expects it with a comment: `# expect: TEXT`.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$1" --edition "$2" --data-dir "$data/saves" --seed 1 "$3" >"$data/log" 2>&1 &&
    ! grep '^\[error\]' "$data/log" | grep -vFf <(sed -n 's/^# expect: //p' "$3") && exit 0
grep '^\[exception\]' "$data/log" | head -n 20
tail -n 40 "$data/log"
exit 1
