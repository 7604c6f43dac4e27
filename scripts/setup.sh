#!/usr/bin/env bash
# What run.sh and test.sh share: the Debian packages each needs, their installation when missing (through
# sudo when not root), and the configure-once-then-build step. Sourced; safe to run again.
set -euo pipefail

ZQ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZQ_BUILD=${ZQ_BUILD:-$ZQ_ROOT/build}

# Building and running the editor: the compiler, CMake with Ninja, Qt's widgets (with the X and
# offscreen platforms), libpng, which writes the pictures of the level without the toolkit, and zlib
# for the gzipped game files; Qt's translation tools (lupdate and lrelease, and their CMake functions),
# which make the window's Hungarian and German texts, and Qt's own translations of its standard buttons.
zq_run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libpng-dev zlib1g-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

# Making and checking the Debian package: dpkg-shlibdeps and file (for the dependencies and the
# stripping), lintian, the checkers of the manual pages, the software centre's data and the desktop
# entry, and bash-completion (where the completion goes).
zq_package_packages=(
  "${zq_run_packages[@]}"
  dpkg-dev file lintian man-db appstream desktop-file-utils bash-completion
)

# Everything else the tests use (the package's tools included): GoogleTest, a virtual X server with its
# input and screenshot tools for the real-input tests, a headless Wayland compositor with Qt's Wayland
# platform, its screenshot, clipboard and virtual keyboard tools for the editor as a Wayland client, the
# accessibility bus and its Python binding for reading the window as a screen reader does, clang for the
# fuzz programs, the benchmark library, the symbolizer that makes a sanitizer's or a fuzz program's stack
# readable (llvm), the desktop entry checker, and Debian's C64 file tools, which check from outside the
# disk images and PC64 files the editor writes.
zq_test_packages=(
  "${zq_package_packages[@]}"
  libgtest-dev libgmock-dev python3
  xvfb xauth xdotool x11-utils imagemagick xclip
  qt6-wayland sway grim wl-clipboard wtype
  dbus-daemon at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev libbenchmark-dev llvm
  desktop-file-utils
  cc1541 cbmconvert
)

# zq_install_missing_packages PACKAGE...
zq_install_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  # sudo resets the environment: the frontend setting goes through env, or debconf would fall back to
  # asking on the terminal.
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}; installing them needs root: run as root, or install sudo" >&2
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing: ${missing[*]}"
  "${apt[@]}" update -qq </dev/null
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# zq_configure BUILD [CMAKE_OPTION...]: configures a build folder the first time only.
zq_configure() {
  local build=$1; shift
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$ZQ_ROOT" -B "$build" -G Ninja "$@"
  fi
}

# zq_configure_and_build BUILD [-DNAME=VALUE...]: configures the first time, builds everything. A folder
# configured before without the tests (as run.sh does) or without one of the options gets them now.
zq_configure_and_build() {
  local build=$1; shift
  zq_configure "$build" "$@"
  local option name missing=()
  for option in -DBUILD_TESTING=ON "$@"; do
    name=${option#-D}; name=${name%%=*}
    grep -q "^$name:[A-Z]*=${option#*=}\$" "$build/CMakeCache.txt" || missing+=("$option")
  done
  if ((${#missing[@]})); then
    cmake -S "$ZQ_ROOT" -B "$build" "${missing[@]}"
  fi
  cmake --build "$build"
}
