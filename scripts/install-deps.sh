#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Only what is missing is installed, so a second run does nothing and prints nothing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
    qt6-qpa-plugins libgl-dev
    libzip-dev zlib1g-dev zip
    libbenchmark-dev
    fonts-liberation2 fontconfig
    kdegames-card-data-kf5
    xvfb xauth
    xdotool imagemagick x11-xkb-utils
    dbus at-spi2-core python3-pyatspi
    libx11-dev libxdamage-dev
    clang libclang-rt-dev
    desktop-file-utils appstream
)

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
