# Shared by ./play, ./check and ./benchmark, which source it from the project's root.

# install_missing_packages [FURTHER_PACKAGE...]
install_missing_packages() {
    local packages missing=() package
    mapfile -t packages < <(grep -v -e '^#' -e '^$' tools/packages.txt)
    packages+=("$@")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. The build needs what Debian 12 calls: ${packages[*]}" >&2
        return
    fi

    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get) by_hand="apt-get install --no-install-recommends ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and sudo is not installed. As root, run: $by_hand" >&2
            return 1
        fi
        apt=(sudo -p "[sudo] password for %p, to install them: " "${apt[@]}")
    fi
    if ! "${apt[@]}" update -qq || ! "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "They could not be installed. As root, run: $by_hand" >&2
        return 1
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" ${1:+--target "$@"}
}
