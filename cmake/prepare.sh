# Shared by play.sh and test.sh, which source it from the project's root.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the counterparts of packages.txt yourself." >&2
        return
    fi
    local missing=() package as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    # An upgraded package brings headers with old dates, which Ninja overlooks and a precompiled header does not survive.
    [[ ! -f /var/lib/dpkg/status ]] || find "build/$preset" -name '*.pch' ! -newer /var/lib/dpkg/status -delete
    cmake --build --preset "$preset" --target "${@:-all}"
}
