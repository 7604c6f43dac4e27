#!/usr/bin/env bash
# The Debian package installed for real, as a user installs it: scripts/package.sh makes it from the
# build folder (checked by lintian), apt-get installs it, and the installed programs are checked from
# outside: both run from PATH, man finds both pages, the desktop entry and the AppStream data validate
# where they were installed, bash-completion loads the completions of zq-levels and the editor, and the
# launcher starts the editor on the shipped sample in a working folder of the test's own user. Then the
# package is removed again, and none of its files may be left, also when a check failed on the way.
#
# Installing needs root; a package zq-edit already installed is left alone, unless an interrupted run of
# this test left it (the mark below says so), in which case it is removed first. Either skip is said and
# ends the stage successfully. Runs on one machine take turns.
# Usage: deb_install_test.sh [BUILD_DIR]
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# An absolute path: apt-get takes a package file for a package name unless its path says it is a file.
ZQ_BUILD=$(realpath -m "${1:-${ZQ_BUILD:-$source_dir/build}}")
export ZQ_BUILD
package=zq-edit
mark=/var/tmp/zq-edit-install-test.installed

say() { echo "deb install test: $*"; }
fail() { echo "deb install test: FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  say "SKIPPED: installing a package needs root; run the tests as root to include this stage"
  exit 0
fi

# The package's state in dpkg's database: empty or not-installed when it is not there at all.
package_state() { dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true; }
is_present() { local state; state=$(package_state); [ -n "$state" ] && [ "$state" != not-installed ]; }

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" </dev/null
}

# Purges the package, also one that dpkg left half installed.
remove_package() {
  apt_get purge "$package" >"$tmp/remove.log" 2>&1 ||
    dpkg --purge --force-remove-reinstreq "$package" >>"$tmp/remove.log" 2>&1 || true
  if is_present; then
    cat "$tmp/remove.log" >&2
    return 1
  fi
}

# One run at a time on a machine: a second one waits for the first to finish, so that the mark
# below always belongs to a run that has ended. The programs started in the background do not hold
# the lock (9>&-): one that outlived a killed run would keep it.
exec 9>/var/tmp/zq-edit-install-test.lock
if ! flock -n 9; then
  say "waiting for another run of this test to finish"
  flock -w 1200 9 || fail "another run of this test holds the machine's package for more than 20 minutes"
fi

tmp=$(mktemp -d)
if is_present; then
  if [ ! -f "$mark" ]; then
    say "SKIPPED: a package $package is installed on this machine ($(package_state)); this test leaves it alone"
    rm -rf "$tmp"
    exit 0
  fi
  say "removing the package $package that an interrupted run of this test left installed"
  remove_package || fail "could not remove the package left by an earlier run"
  rm -f "$mark"
fi

started=$SECONDS
editor_pid=
xvfb_pid=
installed=false
cleanup() {
  local status=$?
  set +e
  [ -n "$editor_pid" ] && kill -KILL "$editor_pid" 2>/dev/null && wait "$editor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if $installed; then
    if ! remove_package; then
      echo "deb install test: FAIL: the package could not be removed" >&2
      status=1
    else
      rm -f "$mark"
      # Every file the package had installed is gone, and so are the folders that were its own.
      local path left=0
      while IFS= read -r path; do
        if [ -e "$path" ] || [ -L "$path" ]; then
          echo "deb install test: FAIL: $path is left after the package was removed" >&2
          left=1
        fi
      done < <(sort -u "$tmp/files")
      [ "$left" -eq 0 ] || status=1
    fi
  fi
  rm -rf "$tmp"
  [ "$status" -eq 0 ] && say "passed in $((SECONDS - started)) s"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

bash "$source_dir/scripts/package.sh" >"$tmp/package.log" 2>&1 || { cat "$tmp/package.log" >&2; fail "scripts/package.sh"; }
debs=("$ZQ_BUILD"/package/"$package"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $ZQ_BUILD/package: ${debs[*]}"
say "made ${debs[0]##*/} in $((SECONDS - started)) s; installing it"

# The files that must go with the package: those it holds, before it is installed (so that an
# installation that fails half way is checked too), then those dpkg lists for it once installed; not
# the folders it shares with others, but the two that are its own.
dpkg-deb --fsys-tarfile "${debs[0]}" | tar -t | sed -n 's:^\./:/:; /[^/]$/p' >"$tmp/files"
printf '%s\n' /usr/share/zq-edit /usr/share/doc/zq-edit >>"$tmp/files"

: >"$mark"
installed=true
apt_get install --no-install-recommends "${debs[0]}" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log" >&2; fail "apt-get install"; }
[ "$(package_state)" = installed ] || fail "the package is $(package_state) after apt-get install"
dpkg -L "$package" | while IFS= read -r path; do
  [ -d "$path" ] && [ ! -L "$path" ] || echo "$path"
done >>"$tmp/files"
version=$(dpkg-query -W -f='${Version}' "$package")

# Both programs run from PATH, and say the package's version.
for program in zq-levels Zq_Edit zq-edit; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program on PATH is '$(command -v "$program")', not the package's"
done
[ "$(zq-levels --version)" = "zq-levels $version" ] || fail "zq-levels --version says '$(zq-levels --version)', the package is $version"
[ "$(Zq_Edit --version)" = "Zq_Edit $version" ] || fail "Zq_Edit --version says '$(Zq_Edit --version)', the package is $version"

# man finds the pages (the launcher's too), and reads them without a warning.
for page in Zq_Edit zq-levels zq-edit; do
  where=$(man -w "$page" 2>&1) || fail "man -w $page: $where"
  # The launcher's page is a link to the editor's, which man names instead.
  case $page:$where in
    *:/usr/share/man/man1/$page.1.gz | zq-edit:/usr/share/man/man1/Zq_Edit.1.gz) ;;
    *) fail "man -w $page finds $where" ;;
  esac
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings "$page" >/dev/null 2>"$tmp/man.log" || fail "man $page"
  [ ! -s "$tmp/man.log" ] || { cat "$tmp/man.log" >&2; fail "man $page gives warnings"; }
done

# The desktop entry and the AppStream data, where they were installed: each valid, and the AppStream
# data valid together with the entry it launches (a tree of the installed files).
entry=/usr/share/applications/zq-edit.desktop
desktop-file-validate "$entry" >"$tmp/validate.log" 2>&1 && [ ! -s "$tmp/validate.log" ] ||
  { cat "$tmp/validate.log" >&2; fail "$entry does not validate"; }
grep -qx "Exec=/usr/bin/zq-edit %f" "$entry" || fail "$entry does not start the installed launcher"
metainfo=/usr/share/metainfo/org.zqedit.ZqEdit.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$tmp/validate.log" 2>&1 || { cat "$tmp/validate.log" >&2; fail "$metainfo does not validate"; }
mkdir -p "$tmp/tree/usr/share/metainfo" "$tmp/tree/usr/share/applications"
ln -s "$metainfo" "$tmp/tree/usr/share/metainfo/"
ln -s "$entry" "$tmp/tree/usr/share/applications/"
appstreamcli validate-tree --no-net "$tmp/tree" >"$tmp/validate.log" 2>&1 ||
  { cat "$tmp/validate.log" >&2; fail "$metainfo does not validate with the installed desktop entry"; }

# bash-completion finds the completion of zq-levels by itself, and it completes a level number.
completion=$(bash -c 'source /usr/share/bash-completion/bash_completion
  __load_completion zq-levels || exit 1
  complete -p zq-levels
  COMP_WORDS=(zq-levels show ZELMO.PRG 3) COMP_CWORD=3 COMP_LINE="zq-levels show ZELMO.PRG 3" COMP_POINT=26
  _zq_levels zq-levels 3 ZELMO.PRG
  echo "${COMPREPLY[*]}"' 2>&1) || fail "bash-completion does not load the completion of zq-levels: $completion"
[ "$completion" = $'complete -F _zq_levels zq-levels\n3 30 31 32' ] || fail "the installed completion answers: $completion"
# And that of the editor, under the editor's name and the launcher's.
for name in Zq_Edit zq-edit; do
  loaded=$(bash -c "source /usr/share/bash-completion/bash_completion
    __load_completion $name || exit 1
    complete -p $name" 2>&1) || fail "bash-completion does not load the completion of $name: $loaded"
  [ "$loaded" = "complete -F _zq_edit $name" ] || fail "the installed completion of $name is: $loaded"
done

# The launcher from the menu: a user of the test's own, no settings, started from some other folder.
export HOME=$tmp/home XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$HOME" "$tmp/elsewhere"
mkdir -m 700 "$XDG_RUNTIME_DIR"
work=$XDG_DATA_HOME/zq-edit/work
# A real X server shows the caption, which names the game file opened; without one, the offscreen
# platform shows that the editor starts and stays up.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 9>&- >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 150); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb
else
  say "no Xvfb with xdotool: the editor runs on the offscreen platform, its caption unchecked"
  export QT_QPA_PLATFORM=offscreen
fi
(cd "$tmp/elsewhere" && exec zq-edit) 9>&- >"$tmp/editor.log" 2>&1 &
editor_pid=$!
for _ in $(seq 300); do
  kill -0 "$editor_pid" 2>/dev/null || { cat "$tmp/editor.log" >&2; fail "the editor ended at once"; }
  [ "$(readlink "/proc/$editor_pid/exe")" = /usr/bin/Zq_Edit ] && break
  sleep 0.1
done
[ "$(readlink "/proc/$editor_pid/exe")" = /usr/bin/Zq_Edit ] || fail "the launcher did not start the installed editor"
[ "$(readlink "/proc/$editor_pid/cwd")" = "$work" ] || fail "the editor runs in $(readlink "/proc/$editor_pid/cwd"), not in $work"
# The shipped files are copied; the translations stay where the editor finds them beside its bin/.
for file in /usr/share/zq-edit/*; do
  [ -d "$file" ] && continue
  cmp -s "$file" "$work/${file##*/}" || fail "${file##*/} was not copied into the working folder"
done
[ ! -e "$work/translations" ] || fail "the translations were copied into the working folder"
for language in hu de; do
  [ -s "/usr/share/zq-edit/translations/zq-edit_$language.qm" ] || fail "no translation zq-edit_$language.qm installed"
done
# The editor shows its window with the caption naming the game file, and stays up: no failure ended it,
# and no report of one is shown (a report's caption is the application title, "Zq_edit").
reported_failure() { [ -n "$xvfb_pid" ] && xdotool search --onlyvisible --name '^Zq_edit$' >/dev/null 2>&1; }
if [ -n "$xvfb_pid" ]; then
  caption="Zelmo Quab leveleditor : ZELMO.PRG"
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 && break
    kill -0 "$editor_pid" 2>/dev/null || { cat "$tmp/editor.log" >&2; fail "the editor ended before it showed its window"; }
    reported_failure && fail "the editor reported a failure at start"
    sleep 0.1
  done
  xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 ||
    { xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null; fail "no window '$caption'"; }
fi
sleep 1
kill -0 "$editor_pid" 2>/dev/null || { cat "$tmp/editor.log" >&2; fail "the editor ended by itself"; }
reported_failure && fail "the editor reported a failure at start"
kill -TERM "$editor_pid"
wait "$editor_pid" 2>/dev/null || true
editor_pid=
