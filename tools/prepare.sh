# Shared by ./play and ./check, which source it from the project's root.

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
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" ${1:+--target "$@"}
}
