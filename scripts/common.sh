# Shared by the scripts beside it: leaves the shell at the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# On a system without Debian's packages: names what the build cannot find, and stops if anything.
missing_elsewhere() {
    local tool module font found='' missing=()
    for tool in c++ clang++ cmake ninja clang-format openssl sqlite3; do
        command -v "$tool" >/dev/null || missing+=("the command $tool")
    done
    if command -v pkg-config >/dev/null; then
        for module in Qt6Quick Qt6QuickControls2 Qt6QuickLayouts Qt6Sql Qt6Network Qt6Xml; do
            pkg-config --atleast-version=6.4 "$module" || missing+=("$module 6.4 or later")
        done
        for module in sqlite3 gtest gmock benchmark; do
            pkg-config --exists "$module" || missing+=("$module")
        done
    else
        missing+=("pkg-config, to look for Qt 6.4, GoogleTest and Google Benchmark")
    fi
    for font in /usr/{,local/}share/fonts/{opentype/,}inter/Inter-Regular.otf; do
        [[ -e $font ]] && found=yes
    done
    [[ $found ]] || missing+=("the Inter typeface, in /usr/share/fonts/opentype/inter")
    # The tests start the system's own Python, which is where a packaged Spyne goes.
    /usr/bin/python3 -c 'import lxml, spyne' 2>/dev/null ||
        missing+=("/usr/bin/python3 with the modules lxml and spyne")

    ((${#missing[@]} == 0)) && return
    echo "Missing, under whatever names this system gives them (scripts/packages.txt has Debian's):" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
}

# Installs whatever scripts/packages.txt lists and this machine lacks.
install_packages() {
    local wanted package missing=() sudo=()
    mapfile -t wanted < <(grep -vE '^(#|$)' scripts/packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you." >&2
        missing_elsewhere
        return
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
