# Shared by ./play and ./check: installs what is missing and configures build/.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

set_up() {
    install_missing_packages
    [[ -f build/build.ninja ]] || cmake --preset default
}
