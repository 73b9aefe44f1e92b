#!/usr/bin/env bash
# Lets the bot play, and takes the README's pictures. Run ./check first; ImageMagick makes them small.
set -euo pipefail
cd "$(dirname "$0")/.."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() { SDL_VIDEODRIVER=offscreen build/release/vossel-playtest --edition "$1" --data-dir "$data/$1" --seed 1 - >/dev/null; }

play pivot <<STEPS
play-until level-started 2
play 21
shot $data/garden.png
play-until level-started 7
play 21
shot $data/village.png
play-until level-started 12
play 21
shot $data/city.png
STEPS
play classic <<STEPS
play 74
shot $data/classic.png
STEPS

mkdir -p docs/screenshots
mogrify -path docs/screenshots -resize 200x -strip "$data"/*.png
