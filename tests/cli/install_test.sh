#!/usr/bin/env bash
# Installs the build into temporary prefixes and checks what lands there: both programs, the launcher,
# the shipped files, the desktop entry (valid by desktop-file-validate), the icons, the manual pages,
# the software centre's data, the completion and the copyright file; that the launcher prepares the
# working folder once and starts the editor in it; and that the installed zq-levels draws with the
# installed tiles.
# Usage: install_test.sh BUILD_DIR DATA_DIR
set -euo pipefail
build=$1
data=$2

tmp=$(mktemp -d)
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (package desktop-file-utils)"

# A prefix with a blank in it, so that the desktop entry must quote the launcher's path.
prefix="$tmp/install root"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }

for program in Zq_Edit zq-levels zq-edit; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"
done
share="$prefix/share/zq-edit"
shipped=(URES.BMP SZURKE.BMP SARGA.BMP ZOLD.BMP PIROS.BMP KEK.BMP ALFAL.BMP ZELMO.PRG ZQ_EDIT.RTF)
for file in "${shipped[@]}"; do
  cmp -s "$data/$file" "$share/$file" || fail "share/zq-edit/$file differs from data/$file"
done
# The window's texts in Hungarian and German, where the editor looks for them beside its bin/.
for language in hu de; do
  cmp -s "$build/share/zq-edit/translations/zq-edit_$language.qm" "$share/translations/zq-edit_$language.qm" ||
    fail "share/zq-edit/translations/zq-edit_$language.qm is not the built translation"
done
for size in 16 22 24 32 48 64 128 256; do
  cmp -s "$data/icons/zq_edit-$size.png" "$prefix/share/icons/hicolor/${size}x$size/apps/zq-edit.png" || fail "${size}x$size icon"
done
cmp -s "$data/icons/zq_edit.svg" "$prefix/share/icons/hicolor/scalable/apps/zq-edit.svg" || fail "scalable icon"

# The manual pages (the launcher's is the editor's), the software centre's data, the completions of
# zq-levels and of the editor under both its names where bash-completion looks under this prefix, the
# copyright file and the change log.
for file in share/man/man1/Zq_Edit.1.gz share/man/man1/zq-levels.1.gz share/man/man1/zq-edit.1.gz \
    share/metainfo/org.zqedit.ZqEdit.metainfo.xml share/bash-completion/completions/zq-levels \
    share/bash-completion/completions/Zq_Edit share/bash-completion/completions/zq-edit \
    share/doc/zq-edit/copyright share/doc/zq-edit/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

entry="$prefix/share/applications/zq-edit.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" >"$tmp/validate.log" 2>&1 || { cat "$tmp/validate.log"; fail "desktop entry not valid"; }
grep -qiE 'error|warning' "$tmp/validate.log" && { cat "$tmp/validate.log"; fail "desktop entry has warnings"; }
grep -qxF "Exec=\"$prefix/bin/zq-edit\" %f" "$entry" || { grep Exec "$entry"; fail "Exec does not start the installed launcher with the chosen file"; }
grep -qxF "Icon=zq-edit" "$entry" || fail "Icon is not the installed icon's name"
grep -qxF "Name[hu]=Zelmo Quab pályaszerkesztő" "$entry" || fail "no Hungarian name in the desktop entry"
grep -qxF "Name[de]=Zelmo-Quab-Level-Editor" "$entry" || fail "no German name in the desktop entry"
for language in hu de; do
  grep -q "^Comment\[$language\]=." "$entry" || fail "no comment in language $language in the desktop entry"
done

# The installed zq-levels draws with the installed tiles: change one and the picture follows it.
cp "$share/KEK.BMP" "$share/URES.BMP"
"$prefix/bin/zq-levels" --version | grep -qx "zq-levels 1.0.0" || fail "installed zq-levels --version"
(cd "$tmp" && "$prefix/bin/zq-levels" render "$share/ZELMO.PRG" 2 -o installed.png \
  && "$prefix/bin/zq-levels" render "$share/ZELMO.PRG" 2 --tiles "$share" -o given.png \
  && "$prefix/bin/zq-levels" render "$share/ZELMO.PRG" 2 --tiles "$data" -o source.png) || fail "render"
cmp -s "$tmp/installed.png" "$tmp/given.png" || fail "installed zq-levels does not use the installed tiles"
cmp -s "$tmp/installed.png" "$tmp/source.png" && fail "the changed installed tile made no difference"
cp "$data/URES.BMP" "$share/URES.BMP"

# Starts the launcher with the arguments given and waits until the editor runs; prints nothing, sets
# editor_pid. The editor runs on Qt's offscreen platform unless the caller chose one.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
start_editor() {
  "$prefix/bin/zq-edit" "$@" >"$tmp/editor.log" 2>&1 &
  editor_pid=$!
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$editor_pid/exe" 2>/dev/null)" = "$prefix/bin/Zq_Edit" ] && return 0
    kill -0 "$editor_pid" 2>/dev/null || { cat "$tmp/editor.log"; fail "the editor ended at once"; }
    sleep 0.1
  done
  fail "the launcher did not start the editor"
}

stop_editor() {
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=
}

export HOME="$tmp/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME
work="$HOME/.local/share/zq-edit/work"

start_editor
[ "$(readlink "/proc/$editor_pid/cwd")" = "$work" ] || fail "the editor does not run in $work"
stop_editor
for file in "${shipped[@]}"; do
  cmp -s "$share/$file" "$work/$file" || fail "$file was not copied into the working folder"
  [ -w "$work/$file" ] || fail "the copy of $file is not writable"
done

# Later starts keep what the user saved and bring back only what is missing.
printf 'saved by the user' >"$work/ZELMO.PRG"
rm "$work/KEK.BMP"
XDG_DATA_HOME=relative/is/ignored start_editor
stop_editor
[ "$(cat "$work/ZELMO.PRG")" = "saved by the user" ] || fail "a later start overwrote the user's game file"
cmp -s "$share/KEK.BMP" "$work/KEK.BMP" || fail "a missing file was not copied again"

# An absolute XDG_DATA_HOME holds the working folder.
XDG_DATA_HOME="$tmp/xdg" start_editor
[ "$(readlink "/proc/$editor_pid/cwd")" = "$tmp/xdg/zq-edit/work" ] || fail "XDG_DATA_HOME is not used"
stop_editor

# A file named on the launcher's command line reaches the editor, named from the folder the launcher
# was started in (the editor itself runs in its working folder).
mkdir -p "$tmp/elsewhere"
cp "$share/ZELMO.PRG" "$tmp/elsewhere/mine.prg"
cd "$tmp/elsewhere"
start_editor mine.prg
tr '\0' '\n' <"/proc/$editor_pid/cmdline" | tail -n +2 >"$tmp/arguments"
[ "$(cat "$tmp/arguments")" = "$tmp/elsewhere/mine.prg" ] || { cat "$tmp/arguments"; fail "the launcher did not forward the file"; }
stop_editor
start_editor "$tmp/elsewhere/mine.prg"
[ "$(tr '\0' '\n' <"/proc/$editor_pid/cmdline" | tail -n +2)" = "$tmp/elsewhere/mine.prg" ] || fail "the launcher changed an absolute file name"
stop_editor
# The name after --entry is an entry of the image, passed on as it is.
start_editor --entry ZELMO mine.d64
[ "$(tr '\0' '\n' <"/proc/$editor_pid/cmdline" | tail -n +2 | tr '\n' ' ')" = "--entry ZELMO $tmp/elsewhere/mine.d64 " ] ||
  fail "the launcher changed the entry's name: $(tr '\0' ' ' <"/proc/$editor_pid/cmdline")"
stop_editor
# The file compared with is named from the launcher's folder too, in both forms of --compare.
start_editor --compare mine.prg --compare=mine.prg mine.prg
[ "$(tr '\0' '\n' <"/proc/$editor_pid/cmdline" | tail -n +2 | tr '\n' ' ')" = \
  "--compare $tmp/elsewhere/mine.prg --compare=$tmp/elsewhere/mine.prg $tmp/elsewhere/mine.prg " ] ||
  fail "the launcher did not forward the file compared with: $(tr '\0' ' ' <"/proc/$editor_pid/cmdline")"
stop_editor
"$prefix/bin/zq-edit" --version | grep -qx "Zq_Edit 1.0.0" || fail "the launcher does not forward --version"

echo "install test passed"
