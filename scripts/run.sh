#!/usr/bin/env bash
# Sets everything up, then starts the editor in its own working folder. The editor reads its files from
# the current directory; the shipped files are copied there the first time only, so saved edits survive
# rebuilds and the committed sample stays as it is.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

workdir=$ZQ_BUILD/run
mkdir -p "$workdir"
for f in "$ZQ_ROOT"/data/*; do
  [ -f "$f" ] && [ ! -e "$workdir/$(basename "$f")" ] && cp "$f" "$workdir/"
done
cd "$workdir"
exec "$ZQ_BUILD/bin/Zq_Edit"
