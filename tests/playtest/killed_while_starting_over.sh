#!/usr/bin/env bash
# killed_while_starting_over.sh RUNNER KILLER: finishes the last stage and kills the game right after each change that
# it makes to its files in turn, through the progress reset that follows. Whatever step a kill cut short, the next
# start counts the levels as a clean reset does.
set -u
runner=$1
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*"
    exit 1
}

# The last level completed in this folder, by the number reported for it; a stage is completed to find it out.
last_completed() {
    "$runner" --data-dir "$1" - <<<$'wait 8\nkey ctrl+plus\nplay 3' >"$work/log" || fail "a step failed"
    ! grep -E '^\[(error|exception)\]' "$work/log" || fail "an error was logged"
    grep -o 'publisher level-completed [0-9-]*' "$work/log" | tail -n 1 | grep -o '[0-9-]*$'
}

# Eleven stages on, each with the debug key; the twelfth and last is being played.
{
    echo "wait 3"
    for _ in $(seq 11); do printf 'key ctrl+plus\nplay 2\n'; done
    printf 'focus off\nwait 0.1\n'
} >"$work/to_the_last"
"$runner" --data-dir "$work/last" "$work/to_the_last" >"$work/log" || fail "it did not reach the last stage"
grep -q 'publisher level-started 12' "$work/log" || fail "it did not reach the last stage"

# What a reset that nothing cut short leaves behind.
cp -r "$work/last" "$work/clean"
"$runner" --data-dir "$work/clean" - <<<$'wait 3\nkey ctrl+plus\nplay 12' >/dev/null || fail "the clean reset failed"
expected=$(last_completed "$work/clean")
[ "$expected" = 13 ] || fail "after a clean reset the first stage was reported as level $expected"

for step in $(seq 100); do
    rm -rf "$work/cut"
    cp -r "$work/last" "$work/cut"
    # In the background, so that the shell does not report the kill.
    VOSSEL_KILL_IN="$work/cut" VOSSEL_KILL_AFTER=$step LD_PRELOAD=$2 \
        "$runner" --data-dir "$work/cut" - <<<$'wait 3\nkey ctrl+plus\nplay 12' >/dev/null 2>&1 &
    wait $! 2>/dev/null
    status=$?
    reported=$(last_completed "$work/cut")
    # A kill before the last stage was saved as finished costs that stage, and it is finished once more.
    [ "$reported" = "$expected" ] || [ "$reported" = 12 ] || fail "killed after change $step: level $reported, not $expected"
    [ "$status" = 137 ] || exit 0
done
fail "the reset never ended"
