#!/usr/bin/env bash
# The manual pages as the build makes them: man reads them without a warning, they carry the programs'
# version, and each names every option and command that the program's --help lists, and the files
# and variables it reads.
# Usage: manual_pages_test.sh MAN_DIR ZQ_EDIT ZQ_LEVELS
set -uo pipefail
man_dir=$1
zq_edit=$2
zq_levels=$3
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
zq_needs man man-db

# The page as text, one paragraph a line (no line breaks, so no hyphenation), ASCII hyphens.
rendered() { MANWIDTH=1000 LC_ALL=C.UTF-8 man -E ascii -l "$1" 2>/dev/null | col -b; }

# page program [word...]: checks the page of program; the words must appear in it besides what --help
# lists.
check_page() {
    local name=$1 program=$2 word
    local page=$man_dir/$name.1.gz
    shift 2
    [ -f "$page" ] || { fail "$page was not made"; return; }
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >/dev/null 2>"$tmp/warnings"
    [ -s "$tmp/warnings" ] && fail "$name(1) gives warnings: $(cat "$tmp/warnings")"
    rendered "$page" >"$tmp/page"
    local version
    version=$("$program" --version | awk '{print $2}')
    grep -q "Zq_Edit $version" "$tmp/page" || fail "$name(1) does not name version $version"
    for word in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES ENVIRONMENT EXAMPLES "SEE ALSO"; do
        grep -qx "$word" "$tmp/page" || fail "$name(1) has no section $word"
    done
    # The options --help lists, and the commands of its command list (two-blank indent, a word).
    # --help-all, the toolkit's option for its own options, is none of the programs' options.
    "$program" --help >"$tmp/help"
    local listed
    listed=$( (grep -oE '(^|[ ,])--?[a-z][a-z-]*' "$tmp/help" | tr -d ' ,' | grep -vx -- --help-all
              sed -n '/^Commands:/,/^$/p' "$tmp/help" | grep -oE '^  [a-z]+' | tr -d ' ') | sort -u)
    [ -n "$listed" ] || fail "no options found in the --help of $program"
    for word in $listed "$@"; do
        grep -qE -- "(^|[^A-Za-z_-])$word([^A-Za-z_-]|$)" "$tmp/page" || fail "$name(1) does not name $word"
    done
}

check_page Zq_Edit "$zq_edit" -h zq-edit ZELMO.PRG ZQ_EDIT.RTF URES.BMP ALFAL.BMP Zq_Edit.conf recovery \
    HOME XDG_CONFIG_HOME XDG_DATA_HOME TMPDIR QT_QPA_PLATFORM 0 2 SIGTERM
check_page zq-levels "$zq_levels" show export import render lives copy move insert diff sheet testcopy \
    ZELMO.PRG URES.BMP TMPDIR 0 1 2

# The launcher has the editor's page under its own name.
[ "$(readlink "$man_dir/zq-edit.1.gz")" = Zq_Edit.1.gz ] || fail "zq-edit(1) is not the page of Zq_Edit(1)"

zq_verdict "manual pages test"
