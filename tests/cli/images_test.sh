#!/usr/bin/env bash
# zq-levels on the game kept inside disk images, PC64 files, tape archives and gzip, checked from
# outside with Debian's C64 tools: cc1541 builds the images (the game among a small loader, a text file
# and, for the choice, a second large program), the companion edits them, cbmconvert takes the game
# out again. The game taken out must be what the same command makes of the bare program file, and the
# image must be the one cc1541 builds around that game: every other byte as it was.
# Usage: images_test.sh ZQ_LEVELS DATA_DIR
set -euo pipefail
zq=$1
data=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cc1541 cbmconvert gzip; do
  command -v $tool >/dev/null || fail "$tool is missing (packages cc1541, cbmconvert, gzip)"
done

# The game with bytes after its first 12,288, which a save inside an image keeps.
cat "$data/ZELMO.PRG" > zelmo.prg
head -c 1000 "$data/ZELMO.PRG" >> zelmo.prg
head -c 300 "$data/ZELMO.PRG" > loader.prg
printf 'HIGH SCORES\r' > scores.seq
tail -c 13000 zelmo.prg > other.prg

# image GAME_FILE IMAGE [extra cc1541 file arguments...]: the image cc1541 builds around a game file;
# with image_options=-4, one of 40 tracks.
image_options=
image() {
  local game=$1 target=$2; shift 2
  rm -f "$target"
  # shellcheck disable=SC2086
  cc1541 $image_options -n zelmo -f loader -w loader.prg -f zelmo -w "$game" -f scores -T SEQ -w scores.seq "$@" "$target" >/dev/null
}

# take_out IMAGE: the game as cbmconvert takes it out of the image, into out/zelmo.prg.
take_out() {
  rm -rf out && mkdir out
  (cd out && cbmconvert "$@" >../cbmconvert.log 2>&1) || true
  [ -f out/zelmo.prg ] || fail "cbmconvert $* gave no zelmo.prg: $(cat cbmconvert.log)"
}

# run FILE ARGS...: zq-levels with ARGS, each word GAME in them replaced by FILE.
run() {
  local file=$1 args=() word; shift
  for word in "$@"; do [ "$word" = GAME ] && args+=("$file") || args+=("$word"); done
  "$zq" "${args[@]}"
}

# edit_image SUFFIX ERROR_BYTES ARGS...: the command on a cc1541 image (with error bytes appended) and
# on the bare program file, compared.
edit_image() {
  local suffix=$1 errors=$2; shift 2
  image zelmo.prg "GAME.$suffix"
  head -c "$errors" /dev/zero | tr '\0' '\1' >> "GAME.$suffix"
  run "GAME.$suffix" "$@" || fail "$* on GAME.$suffix"
  cp zelmo.prg expected.prg
  run expected.prg "$@"
  # cbmconvert takes no error bytes: it reads the sectors without them (compared below with the rest).
  head -c $(($(stat -c %s "GAME.$suffix") - errors)) "GAME.$suffix" > "sectors.$suffix"
  take_out -d "../sectors.$suffix"
  cmp -s out/zelmo.prg expected.prg || fail "$* on GAME.$suffix: the game taken out differs from the rules' bytes"
  image expected.prg "want.$suffix"   # cc1541 takes the kind of image from the suffix
  head -c "$errors" /dev/zero | tr '\0' '\1' >> "want.$suffix"
  cmp -s "GAME.$suffix" "want.$suffix" || fail "$* on GAME.$suffix changed bytes outside the game's first 12,288"
}

edit_image d64 0 lives GAME on
edit_image d64 683 move GAME 1 5
edit_image d71 0 lives GAME on
edit_image d71 1366 move GAME 2 3
edit_image d81 0 move GAME 32 1
edit_image d64 0 insert GAME 6
edit_image d81 3200 lives GAME on

# 40 tracks, with their 768 error bytes: cbmconvert reads no such image, so the whole image is compared
# with the one cc1541 builds around the game the rules give.
image_options=-4
image zelmo.prg GAME40.d64
head -c 768 /dev/zero | tr '\0' '\1' >> GAME40.d64
"$zq" lives GAME40.d64 on
cp zelmo.prg expected.prg
"$zq" lives expected.prg on
image expected.prg want40.d64
head -c 768 /dev/zero | tr '\0' '\1' >> want40.d64
[ "$(stat -c %s GAME40.d64)" -eq $((768 * 257)) ] || fail "GAME40.d64 is no 40-track image with error bytes"
cmp -s GAME40.d64 want40.d64 || fail "lives on a 40-track image differs from the image cc1541 builds"
image_options=

# import and copy, through a disk image; the level text comes from the program file's export.
"$zq" export zelmo.prg -o levels.txt
sed -i '0,/^name: .*/s//name: "HELLO"/' levels.txt
edit_image d64 0 import GAME levels.txt
"$zq" show GAME.d64 1 | grep -q '^name: "HELLO"' || fail "import into GAME.d64: level 1 is not HELLO"
cp "$data/ZELMO.PRG" source.prg
"$zq" move source.prg 1 7
edit_image d81 0 copy source.prg 7 GAME 1

# The choice: with two large programs none is taken; --entry names one, in any case.
image zelmo.prg CHOICE.D64 -f "other game" -w other.prg
cp CHOICE.D64 before.d64
if "$zq" lives CHOICE.D64 on 2>err.txt; then fail "lives on an image with two large programs succeeded"; fi
grep -qF 'zq-levels: CHOICE.D64: it holds 2 programs that may be the game (ZELMO, OTHER GAME); name one with --entry' err.txt ||
  fail "the choice's message: $(cat err.txt)"
cmp -s CHOICE.D64 before.d64 || fail "a refused lives changed the image"
printf '%s\n' '2    "LOADER"' '53   "ZELMO"' '52   "OTHER GAME"' > want.txt
"$zq" list CHOICE.D64 > list.txt
cmp -s list.txt want.txt || fail "list: $(cat list.txt)"
"$zq" lives CHOICE.D64 on --entry zelmo
cp zelmo.prg expected.prg
"$zq" lives expected.prg on
take_out -d ../CHOICE.D64
cmp -s out/zelmo.prg expected.prg || fail "lives --entry zelmo: the game taken out differs"
cmp -s "out/other game.prg" other.prg || fail "lives --entry zelmo changed OTHER GAME"

# A PC64 file made by cbmconvert; the game taken out again by cbmconvert.
rm -rf pc && mkdir pc && (cd pc && cbmconvert -P ../zelmo.prg >/dev/null 2>&1)
cp pc/zelmo.p00 game.p00   # cbmconvert knows the suffix in small letters only
"$zq" lives game.p00 on
cp zelmo.prg expected.prg
"$zq" lives expected.prg on
take_out -p ../game.p00
cmp -s out/zelmo.prg expected.prg || fail "lives on game.p00: the game taken out differs"
cmp -s <(head -c 26 game.p00) <(head -c 26 pc/zelmo.p00) || fail "lives on game.p00 changed its header"

# A tape archive written from fixture bytes (no Debian tool writes one), the game's end address wrong
# (0) as tools are known to write it: read, and refused for writing.
{
  printf 'C64 tape image file\0\0\0\0\0\0\0\0\0\0\0\0\0'   # signature, 32 bytes
  printf '\0\1\1\0\1\0\0\0ZELMO TAPE              '          # version, 1 entry, used 1, name
  printf '\1\202'; head -c 2 zelmo.prg; printf '\0\0\0\0\140\0\0\0\0\0\0\0'   # end address 0, data at 96
  printf 'ZELMO           '
  tail -c +3 zelmo.prg
} > GAME.T64
take_out -t ../GAME.T64
cmp -s out/zelmo.prg zelmo.prg || fail "cbmconvert reads another game out of GAME.T64"
"$zq" export GAME.T64 > tape.txt
"$zq" export zelmo.prg > prg.txt
cmp -s tape.txt prg.txt || fail "export of GAME.T64 differs from that of the program file"
cp GAME.T64 before.t64
if "$zq" lives GAME.T64 on 2>err.txt; then fail "lives on a .t64 succeeded"; fi
grep -qF 'GAME.T64: a tape archive (.t64) is not written' err.txt || fail "lives on GAME.T64: $(cat err.txt)"
cmp -s GAME.T64 before.t64 || fail "a refused lives changed GAME.T64"

# gzip: a gzipped image is written back gzipped.
image zelmo.prg plain.d64
gzip -c plain.d64 > GAME.D64.GZ
"$zq" lives GAME.D64.GZ on
cp zelmo.prg expected.prg
"$zq" lives expected.prg on
image expected.prg want.d64
gzip -dc GAME.D64.GZ | cmp -s - want.d64 || fail "lives on GAME.D64.GZ: the unpacked image differs"

# A damaged image is refused with the file and the fault, and nothing changes.
image zelmo.prg BROKEN.D64
# The link of the game's first sector, as the directory names it, leads to track 41.
python3 - BROKEN.D64 <<'PY'
import sys
path = sys.argv[1]
d = bytearray(open(path, 'rb').read())
def offset(t, s):
    zones = [21] * 17 + [19] * 7 + [18] * 6 + [17] * 5
    return (sum(zones[:t - 1]) + s) * 256
directory = offset(18, 1)
for slot in range(8):
    entry = d[directory + 32 * slot: directory + 32 * slot + 32]
    if entry[5:10] == b'ZELMO':
        first = offset(entry[3], entry[4])
        d[first] = 41
open(path, 'wb').write(d)
PY
cp BROKEN.D64 before.d64
if "$zq" lives BROKEN.D64 on 2>err.txt; then fail "lives on a broken image succeeded"; fi
grep -qxF 'zq-levels: BROKEN.D64: the chain of ZELMO leaves the disk at track 41' err.txt || fail "broken: $(cat err.txt)"
cmp -s BROKEN.D64 before.d64 || fail "a refused lives changed BROKEN.D64"

# check: 0 for the game, 1 for a file that does not look like it, 2 for trouble.
"$zq" check GAME.d64 > check.txt || fail "check of GAME.d64 did not give 0"
head -1 check.txt | grep -qx 'This looks like the game.' || fail "check: $(head -1 check.txt)"
for i in $(seq 300); do echo "Dear diary, today I edited the levels once more."; done > diary.txt
set +e
"$zq" check diary.txt > check.txt; status=$?
"$zq" check missing.prg 2>/dev/null; missing=$?
set -e
[ $status -eq 1 ] || fail "check of a text gave $status"
head -1 check.txt | grep -q '^This does not look like the game: the lives code.s place holds .*; its bytes look like text$' ||
  fail "check of a text: $(head -1 check.txt)"
[ $missing -eq 2 ] || fail "check of a missing file gave $missing"
echo "all image cases pass"
