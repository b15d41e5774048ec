#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, as root.
# Packages already present are left alone, so a second run is quick.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev
  # Qt Charts finds Qt OpenGL at configure time, but its package does not
  # pull that in.
  libqt6opengl6-dev
  # The window's translations: lrelease and lupdate, Qt 6's CMake for them,
  # and Qt's own translations of its dialogs.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libabsl-dev nlohmann-json3-dev libicu-dev libboost-math-dev nettle-dev
  libjemalloc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-liberation
  xvfb xauth x11-utils openbox
  # The accessibility bus, and the Python binding the window's AT-SPI check
  # reads it with.
  dbus at-spi2-core python3-pyatspi
  time hyperfine mawk
  desktop-file-utils appstream dpkg-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  # The page (scripts/web.sh): the core in WebAssembly, and a browser for its tests.
  emscripten chromium
)
# Node.js and npm, for the page's bundle and tests, unless a Node.js that
# brings its own npm is installed already.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
