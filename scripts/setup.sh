#!/usr/bin/env bash
# Prepares a Debian 12 machine and the build folder: installs the Debian packages that are missing,
# configures once, and builds what changed. Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

ZQ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZQ_BUILD=${ZQ_BUILD:-$ZQ_ROOT/build}

zq_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils imagemagick xclip
  clang libclang-rt-14-dev libbenchmark-dev
  desktop-file-utils
)

zq_install_missing_packages() {
  local missing=() p
  for p in "${zq_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

zq_configure_and_build() {
  local build=$1; shift
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$ZQ_ROOT" -B "$build" -G Ninja "$@"
  fi
  cmake --build "$build"
}

zq_install_missing_packages
zq_configure_and_build "$ZQ_BUILD"
