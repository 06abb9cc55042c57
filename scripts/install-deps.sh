#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those, so a second run does nothing and prints
# nothing.
#   install-deps.sh game   what building and running the game needs;
#   install-deps.sh        the same and the test tools on top: the test programs, the end-to-end tests
#                          under a bare X server, the benchmarks, the fuzz targets and the package checks.
set -euo pipefail

game=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-multimedia-dev
    qt6-qpa-plugins libgl-dev qt6-translations-l10n
    libzip-dev zlib1g-dev
    fonts-liberation2 fontconfig
    kdegames-card-data-kf5
)
tests=(
    zip
    libbenchmark-dev
    xvfb xauth
    xdotool imagemagick x11-xkb-utils
    dbus at-spi2-core python3-pyatspi
    orca procps speech-dispatcher espeak-ng dbus-x11 openbox gsettings-desktop-schemas
    libx11-dev libxdamage-dev
    clang libclang-rt-dev
    desktop-file-utils appstream
    dpkg-dev fakeroot lintian
    clang-format
    openbox
)

case "${1:-test}" in
    game) packages=("${game[@]}") ;;
    test) packages=("${game[@]}" "${tests[@]}") ;;
    *)
        echo "usage: install-deps.sh [game|test]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" >/dev/null 2>&1; then
        missing+=("$package")
    fi
done

if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
else
    sudo_cmd=()
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
