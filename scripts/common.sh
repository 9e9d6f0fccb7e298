# Shared by the scripts beside it: leaves the shell at the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs whatever scripts/packages.txt lists and this machine lacks.
install_packages() {
    local wanted package missing=() sudo=()
    mapfile -t wanted < <(grep -vE '^(#|$)' scripts/packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the equivalents of:"
        printf '  %s\n' "${wanted[@]}"
        for tool in c++ cmake ninja; do
            command -v "$tool" >/dev/null || missing+=("$tool")
        done
        ((${#missing[@]} == 0)) && return
        echo "Missing for certain: ${missing[*]}" >&2
        exit 1
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} == 0)) && return

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
