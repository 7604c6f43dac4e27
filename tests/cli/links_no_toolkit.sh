#!/usr/bin/env bash
# zq-levels links no library of the window toolkit: starting one would cost more than most commands'
# own work. Checks the program's direct needs and every library they bring in.
set -euo pipefail
program=$1
direct=$(readelf -d "$program" | grep NEEDED || true)
if grep -i 'libQt' <<<"$direct"; then
  echo "zq-levels names a toolkit library among its needs" >&2
  exit 1
fi
if ldd "$program" | grep -i 'libQt'; then
  echo "zq-levels brings in a toolkit library" >&2
  exit 1
fi
echo "$direct"
