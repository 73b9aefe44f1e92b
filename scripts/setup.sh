# Sourced by ./play and ./check, which have set $root.

# install_packages play|check: installs what scripts/packages.txt lists and is missing.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(cat "$root/scripts/packages.txt")
    [ "$1" = check ] || wanted=${wanted%%# ----*}
    wanted=$(sed 's/#.*//' <<<"$wanted")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Vossel needs what these Debian packages provide:" $wanted
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() (
    cd "$root"
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
)
