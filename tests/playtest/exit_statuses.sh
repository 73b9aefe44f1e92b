#!/usr/bin/env bash
# exit_statuses.sh RUNNER: bad input gives one message and status 2, and a failed step or an exception status 1.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir "$data/content" && echo 'components: [Nonsense]' >"$data/content/Bad.yaml"
echo "layers: []" >"$data/content/project.yaml"
mkdir "$data/throws" && echo 'editions: {pivot: Main}' >"$data/throws/project.yaml"
echo '{scene: Main, objects: [{name: Loose, components: [FixedJoint]}]}' >"$data/throws/Main.yaml"
mkdir "$data/unnamed" && echo '{scene: Main, objects: [{name: Stone, layer: Enemy}]}' >"$data/unnamed/Main.yaml"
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
