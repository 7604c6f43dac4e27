#!/usr/bin/env bash
# Builds the editor and starts it in its own working folder. Installs only what building and running the
# editor needs, and builds only the editor (test.sh adds the rest). The editor reads its files from the
# current directory; the shipped files are copied there the first time only, so saved edits survive
# rebuilds and the committed sample stays as it is. A game file given as argument is opened instead of
# ZELMO.PRG.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zq_install_missing_packages "${zq_run_packages[@]}"
zq_configure "$ZQ_BUILD" -DBUILD_TESTING=OFF
cmake --build "$ZQ_BUILD" --target Zq_Edit

# Files named relative to the caller's folder keep naming the same files from the working folder.
arguments=()
for argument in "$@"; do
  case $argument in
    /* | -*) arguments+=("$argument") ;;
    *) arguments+=("$PWD/$argument") ;;
  esac
done

workdir=$ZQ_BUILD/run
mkdir -p "$workdir"
for f in "$ZQ_ROOT"/data/*; do
  [ -f "$f" ] && [ ! -e "$workdir/$(basename "$f")" ] && cp "$f" "$workdir/"
done
cd "$workdir"
exec "$ZQ_BUILD/bin/Zq_Edit" "${arguments[@]}"
