#!/bin/sh
# Usage: command_line_test.sh ZQ_EDIT VERSION
# --help and --version print and exit 0 with no display at all (a display that cannot be reached would
# end the program if it tried one); an unknown option or an --entry without a file ends it with status 2
# and a message.
set -u
editor=$1 version=$2
failed=0
fail() { echo "FAILED: $*"; failed=1; }

help=$(DISPLAY=:9999 QT_QPA_PLATFORM=xcb "$editor" --help) || fail "--help exited with $?"
case $help in
  "Usage: Zq_Edit [--compare OTHER] [[--entry NAME] FILE]..."*) ;;
  *) fail "--help printed: $help" ;;
esac
# Typed after installing, the editor runs where the user is; --help names the launcher.
case $help in
  *"Start zq-edit to use the"*"shipped files"*) ;;
  *) fail "--help does not name the launcher: $help" ;;
esac
out=$(DISPLAY=:9999 QT_QPA_PLATFORM=xcb "$editor" --version) || fail "--version exited with $?"
[ "$out" = "Zq_Edit $version" ] || fail "--version printed: $out"

for arguments in "--bogus" "--entry NAME"; do
  # shellcheck disable=SC2086
  err=$(QT_QPA_PLATFORM=offscreen "$editor" $arguments 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "'$arguments' exited with $status"
  case $err in
    *"Zq_Edit: "*"Try 'Zq_Edit --help'.") ;;
    *) fail "'$arguments' printed: $err" ;;
  esac
done
[ "$failed" -eq 0 ] && echo "command line: all cases passed"
exit "$failed"
