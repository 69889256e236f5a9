# Sourced by the other scripts: moves to the top of the checkout and gives them two commands.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# require PACKAGE...: installs those of the Debian packages that are missing.
require() {
    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query -Wf '${db:Status-Status} ' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then
        as_root dpkg --add-architecture i386
    fi
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTION...]: configures a preset and builds it in build/PRESET.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" "${@:2}"
}
