#!/usr/bin/env bash
# exit_statuses.sh RUNNER: bad input gives one message and status 2, and a failed step or an exception status 1.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir "$data/content" && echo 'components: [Nonsense]' >"$data/content/Bad.yaml"
echo "layers: []" >"$data/content/project.yaml"
mkdir "$data/throws" && echo 'editions: {pivot: Main}' >"$data/throws/project.yaml"
echo '{scene: Main, objects: [{name: Loose, components: [FixedJoint]}]}' >"$data/throws/Main.yaml"
mkdir "$data/unnamed" && echo '{scene: Main, objects: [{name: Stone, layer: Enemy}]}' >"$data/unnamed/Main.yaml"
# Content files that are no plain file: a link loop, a dangling link, a pipe, a device; and one that fails to read.
for odd in loop dangling pipe device failing; do mkdir "$data/$odd" && echo "layers: []" >"$data/$odd/project.yaml"; done
ln -s B.yaml "$data/loop/A.yaml" && ln -s A.yaml "$data/loop/B.yaml"
ln -s Gone.yaml "$data/dangling/Ghost.yaml"
mkfifo "$data/pipe/Pipe.yaml"
ln -s /dev/null "$data/device/Null.yaml"
ln -s /proc/self/mem "$data/failing/Memory.yaml"
mkdir "$data/ring" && echo 'editions: {pivot: Main}' >"$data/ring/project.yaml"
cat >"$data/ring/Main.yaml" <<'EOF'
scene: Main
objects:
  - {name: A, components: [LESAggregator: {onActiveteAddComponentsList: ["B:LESAggregator"]}]}
  - {name: B, components: [LESAggregator: {onActiveteAddComponentsList: ["A:LESAggregator"]}]}
EOF
mkdir "$data/unphased" && echo 'editions: {pivot: Main}' >"$data/unphased/project.yaml"
echo '{scene: Main, objects: [{name: Master, components: [Master]}]}' >"$data/unphased/Main.yaml"
runner=$1

expect() { # STATUS MESSAGE SCRIPT [OPTIONS...]
    output=$("$runner" --data-dir "$data/saves" "${@:4}" - <<<"$3" 2>&1)
    status=$?
    [ $status = "$1" ] && grep -qF -- "$2" <<<"$output" && return
    echo "Expected status $1 and \"$2\", but got $status: $output"
    exit 1
}

expect 0 "Quit app" "wait 1" --edition demo
expect 1 "no widget" "tap Nothing" --edition demo
expect 1 "(in FixedJoint of Loose)" "wait 1" --content "$data/throws"
expect 2 "line 2 (jump): unknown step" $'wait 1\njump'
expect 2 "--edition" "" --edition deluxe
expect 2 "cannot be read" "" --content "$data/missing"
expect 2 "Bad.yaml:1: unknown component type" "" --content "$data/content"
expect 2 "project.yaml: the content folder $data/unnamed has none" "" --content "$data/unnamed"
expect 2 "$data/loop/A.yaml: the file cannot be read: Too many levels of symbolic links" "" --content "$data/loop"
expect 2 "$data/dangling/Ghost.yaml: the link leads to no file" "" --content "$data/dangling"
expect 2 "$data/pipe/Pipe.yaml: not a plain file" "" --content "$data/pipe"
expect 2 "$data/device/Null.yaml: not a plain file" "" --content "$data/device"
expect 2 "$data/failing/Memory.yaml: the file cannot be read" "" --content "$data/failing"
expect 2 'Main.yaml:1: there is no template "Phaser" with a PhaserObj' "wait 1" --content "$data/unphased"
expect 2 "Main.yaml:3: hubs in a ring: LESAggregator of Main/A lists LESAggregator of Main/B" "" --content "$data/ring"

# The log is printed and awaited as it reads, without the colour tags of its texts.
output=$("$runner" --data-dir "$data/tags" --edition demo - <<<"await DataManager: PhaseProgrss SAVED" 2>&1)
if [ $? != 0 ] || grep -q '<color' <<<"$output" || ! grep -qx '\[info\] DataManager: PhaseProgrss SAVED' <<<"$output"; then
    echo "Expected the log without tags, but got: $output"
    exit 1
fi

# Told to stop, it quits as the game does: it saves, and ends with status 0. A shell started deaf to SIGHUP starts the
# game so too, and then the game goes on.
hangups=HUP
(($(awk '/^SigIgn:/ { print "0x" $2 }' /proc/$$/status) & 1)) && hangups=
for signal in TERM INT $hangups; do
    log=$data/$signal.log
    "$runner" --data-dir "$data/stopped" - <<<"wait 600" >"$log" 2>&1 &
    until grep -q 'Loaded!' "$log" 2>/dev/null; do kill -0 $! 2>/dev/null || break; sleep 0.05; done
    kill -$signal $!
    wait $!
    status=$?
    if [ $status != 0 ] || ! grep -q 'Saved!' "$log"; then
        echo "SIG$signal: expected status 0 and a save, but got $status: $(tail -n 5 "$log")"
        exit 1
    fi
done

# Started to outlive its terminal, it is not stopped by the terminal's closing.
log=$data/nohup.log
(trap '' HUP && exec "$runner" --data-dir "$data/stopped" - <<<"wait 600" >"$log" 2>&1) &
until grep -q 'Loaded!' "$log" 2>/dev/null; do kill -0 $! 2>/dev/null || break; sleep 0.05; done
kill -HUP $!
sleep 0.5
if ! kill -0 $! 2>/dev/null; then
    echo "SIGHUP ignored at the start: expected the game to go on, but it ended: $(tail -n 5 "$log")"
    exit 1
fi
kill -TERM $!
wait $!
status=$?
if [ $status != 0 ] || ! grep -q 'Saved!' "$log"; then
    echo "SIGTERM after an ignored SIGHUP: expected status 0 and a save, but got $status: $(tail -n 5 "$log")"
    exit 1
fi
