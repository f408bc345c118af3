# Sourced by ./play and ./check: the Debian packages that each needs, and how to get them.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libgles-dev libegl1 libgl1-mesa-dri libfreetype-dev fonts-nanum libstb-dev libglm-dev
    # The desktop's message box at a stopped launch draws with the X server's own fonts, Latin and Korean.
    xfonts-base xfonts-baekmuk
    libfmt-dev libspdlog-dev nlohmann-json3-dev libcli11-dev libtomlplusplus-dev
    libsqlite3-dev libpq-dev libcurl4-openssl-dev libsodium-dev
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-format clang libclang-rt-dev postgresql pgbouncer xvfb xauth xdotool
    strace
    # xwd keeps a picture of a window; mkfontdir makes a server of the Korean fonts alone.
    x11-apps xfonts-utils
)

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Install your system's equivalents of: $*" >&2
        return 0
    fi
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
