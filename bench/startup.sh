#!/usr/bin/env bash
# Time from starting Zq_Edit to its first painted window under Xvfb, and its peak memory, against a
# minimal Qt Widgets window measured in the same run (the floor for any Qt program here). The two
# programs take turns, so that a busy machine slows both alike; the medians are compared.
#
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]   (BUILD_DIR configured with -DZQ_BENCHMARKS=ON)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-21}
cmake --build "$build" --target Zq_Edit minimal_window startup_probe >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cp "$root"/data/*.BMP "$root"/data/ZELMO.PRG "$root"/data/ZQ_EDIT.RTF "$work"/
mkdir -m 700 "$work/runtime"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -br -dpi 96 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 15 display_number < "$work/display"
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

measure() {   # program -> appends "ms kib" to $work/<name>
  (cd "$work" && "$build/bin/startup_probe" "$1") | sed -E 's/first_paint_ms=([0-9.]+) peak_kib=([0-9]+)/\1 \2/' >> "$work/$(basename "$1")"
}
measure "$build/bin/minimal_window"   # a first start warms the caches for both
: > "$work/minimal_window"
for _ in $(seq "$rounds"); do
  measure "$build/bin/minimal_window"
  measure "$build/bin/Zq_Edit"
done

median() {   # column file
  cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
min_ms=$(median 1 "$work/minimal_window"); min_kib=$(median 2 "$work/minimal_window")
zq_ms=$(median 1 "$work/Zq_Edit"); zq_kib=$(median 2 "$work/Zq_Edit")
awk -v a="$min_ms" -v b="$min_kib" -v c="$zq_ms" -v d="$zq_kib" 'BEGIN {
  printf "%-16s %18s %18s\n", "", "first paint (ms)", "peak memory (MiB)"
  printf "%-16s %18.1f %18.1f\n", "minimal window", a, b / 1024
  printf "%-16s %18.1f %18.1f\n", "Zq_Edit", c, d / 1024
  printf "%-16s %18.2f %18.2f\n", "ratio", c / a, d / b
}'
echo "medians of $rounds starts each, taking turns"
