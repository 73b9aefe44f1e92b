#!/usr/bin/env bash
# full_disk.sh RUNNER: plays each edition on a disk with no room left. Every save must end in a warning and no
# "Saved!", leave the old files as they were, and let play go on; once there is room again the next launch loads them
# and saves. It mounts a small memory disk in a mount namespace of its own: as root, or else inside a user namespace
# where the system allows one; where neither can be had, it skips.
set -u
skipped=77

if [ "${2:-}" != --inside ]; then
    for namespaces in "--mount" "--user --map-root-user --mount"; do
        # shellcheck disable=SC2086 # the options are meant to split
        unshare $namespaces --propagation private true 2>/dev/null &&
            exec unshare $namespaces --propagation private "$0" "$1" --inside
    done
    echo "Skipped: neither root nor a user namespace can have a private mount namespace here"
    exit $skipped
fi

runner=$1
disk=$(mktemp -d)
# The log stays off the full disk: emptying it at each launch would free room for a save.
log=$(mktemp)
trap 'umount "$disk" 2>/dev/null; rm -rf "$disk" "$log"' EXIT
if ! mount -t tmpfs -o size=8m tmpfs "$disk"; then
    echo "Skipped: cannot mount a memory disk here"
    exit $skipped
fi
saves=$disk/saves

fail() {
    echo "$edition: $*"
    tail -n 30 "$log"
    exit 1
}

launch() { # SCRIPT
    "$runner" --edition "$edition" --data-dir "$saves" --seed 1 - <<<"$1" >"$log" 2>&1 || fail "a step failed"
    ! grep -E '^\[(error|exception)\]' "$log" || fail "an error was logged"
}

fingerprints() {
    (cd "$saves" && find . -type f | sort | xargs sha256sum)
}

play() { # EDITION FILES FIRST-SCRIPT FULL-DISK-SCRIPT
    edition=$1
    rm -rf "$saves"
    launch "$3"
    for file in $2; do [ -s "$saves/$file" ] || fail "$file was not written"; done
    local before
    before=$(fingerprints)

    dd if=/dev/zero of="$disk/filler" bs=64k 2>/dev/null
    launch "$4"
    for file in $2; do
        grep -q "^\[warning\].*Cannot write $saves/$file: No space left on device" "$log" || fail "no warning for $file"
    done
    ! grep -q 'Saved!' "$log" || fail "it said Saved! on a full disk"
    [ "$(fingerprints)" = "$before" ] || fail "the files changed on a full disk"

    rm "$disk/filler"
    launch $'wait 5\nfocus off\nwait 0.1'
    ! grep -q 'Cannot write' "$log" && grep -q 'SAVED' "$log" || fail "it did not save once there was room"
    ! find "$saves" -name '*.unreadable' -o -name '*.tmp' | grep . || fail "files were left over"
}

# The first save of the preferences happens within a second of play, and the framework writes its phase at every launch.
play pivot "data.s VisualFlags.s prefs.json Save/phaseData" \
    $'play-until level-started 1\nplay 5\nfocus off\nwait 0.1' \
    $'play 5\nfocus off\nwait 0.1\nfocus on\nplay-until level-completed 1'
grep -q 'INVENTORY LOADED' "$log" || fail "the progress was not loaded once there was room"

play classic "data.s Save/phaseData" \
    $'play-until level-started 2\nfocus off\nwait 0.1' \
    $'focus off\nwait 0.1\nfocus on\nplay-until level-started 3'

# The demo keeps only the framework's files: the phase at each level, the user record at each win.
play demo "Save/phaseData Save/userData" \
    $'await level-started 0\nwait 1\ntap Win\nawait level-completed 0\nwait 2\ntap Continue\nawait level-started 1' \
    $'await level-started 1\nwait 1\ntap Win\nawait level-completed 1\nwait 2\ntap Continue\nawait level-started 2'
