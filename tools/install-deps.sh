#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the editor,
# and nothing when they are all there already.
set -euo pipefail

packages=(
    cmake g++ make pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-damage0-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev zlib1g-dev hyperfine
    fonts-dejavu-core fonts-liberation2
    xvfb xdotool x11-utils xauth
    clang libclang-rt-14-dev
    help2man desktop-file-utils appstream lintian dpkg-dev file
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine
    ninja-build nsis unzip xclip
    qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
    fceux
    emscripten chromium
    firefox-esr webkit2gtk-driver
)
# Node.js and npm for the web page: the machine's own where it has them
# (a newer Node.js brings its npm), else Debian's.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
