# Shared by ./play and ./check: installs what is missing and configures build/.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        # A bare Debian has no sudo until someone installs it.
        if ! command -v sudo >/dev/null; then
            echo "Installing these needs root, and there is no sudo here: run this once as root." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

set_up() {
    install_missing_packages
    [[ -f build/build.ninja ]] || cmake --preset default
}
