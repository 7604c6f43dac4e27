#!/usr/bin/env bash
# Time from starting Zq_Edit to its first painted window under Xvfb, the processor time its threads used
# until then, and its peak memory, against two
# programs measured in the same run: a minimal Qt Widgets window (the floor for any Qt program here) and
# the editor's widgets alone (editor_widgets: what the editor's start-up adds beyond building its
# windows). The programs take turns, so that a busy machine slows all alike; the medians are compared.
# Where the tile map editor Tiled is installed it takes its turns too, with bench/level1.tmx (level 1 of
# the sample as a 16 by 24 map of the same tiles); BEFORE_BUILD names the build of another version of
# the editor to measure beside this one. ZQ_STARTUP_PEER=0 leaves Tiled out: it keeps one instance per
# user, so a second run at the same time hands its file to the first and never shows a window of its own.
#
# Usage: [BEFORE_BUILD=DIR] [ZQ_STARTUP_PEER=0] bench/startup.sh [BUILD_DIR] [ROUNDS]   (BUILD_DIR configured with -DZQ_BENCHMARKS=ON)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-21}
cmake --build "$build" --target Zq_Edit minimal_window editor_widgets startup_probe >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cp "$root"/data/*.BMP "$root"/data/ZELMO.PRG "$root"/data/ZQ_EDIT.RTF "$work"/
mkdir "$work/bench" && cp "$root/bench/level1.tmx" "$work/bench/"
mkdir -m 700 "$work/runtime"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -br -dpi 96 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 15 display_number < "$work/display"
# The editor starts with no settings of the user but what its earlier starts of this run kept (the window
# font's stretch is found on the first and kept, as on a user's every start after the first).
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  HOME="$work"

measure() {   # name program [args] -> appends "ms kib cpu_ms" to $work/<name>
  local name=$1
  shift
  (cd "$work" && "$build/bin/startup_probe" "$@") |
    sed -E 's/first_paint_ms=([0-9.]+) peak_kib=([0-9]+) cpu_ms=([0-9.]+)/\1 \2 \3/' >> "$work/$name"
}
programs=(minimal_window editor_widgets Zq_Edit)
[ -n "${BEFORE_BUILD:-}" ] && programs+=(Zq_Edit_before)
[ "${ZQ_STARTUP_PEER:-1}" != 0 ] && command -v tiled >/dev/null && programs+=(tiled)
measure minimal_window "$build/bin/minimal_window"   # a first start warms the caches for all
: > "$work/minimal_window"
for _ in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    case $program in
      Zq_Edit_before) measure "$program" "$BEFORE_BUILD/bin/Zq_Edit" ;;
      tiled) measure tiled tiled bench/level1.tmx ;;
      *) measure "$program" "$build/bin/$program" ;;
    esac
  done
done

median() {   # column file
  cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf "%-16s %17s %17s %17s %26s\n" "" "first paint (ms)" "processor (ms)" "peak memory (MiB)" "Zq_Edit against it"
for program in "${programs[@]}"; do
  ms=$(median 1 "$work/$program"); kib=$(median 2 "$work/$program"); cpu=$(median 3 "$work/$program")
  printf "%-16s %17.1f %17.1f %17.1f" "$program" "$ms" "$cpu" "$(awk -v k="$kib" 'BEGIN { print k / 1024 }')"
  [ "$program" = Zq_Edit ] || awk -v a="$ms" -v b="$cpu" -v c="$kib" -v d="$(median 1 "$work/Zq_Edit")" \
    -v e="$(median 3 "$work/Zq_Edit")" -v f="$(median 2 "$work/Zq_Edit")" 'BEGIN { printf "%12.2f / %.2f / %.2f", d / a, e / b, f / c }'
  echo
done
echo "medians of $rounds starts each, taking turns; ratios: first paint / processor / peak memory"
