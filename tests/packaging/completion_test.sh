#!/usr/bin/env bash
# Tab completion of zq-levels and of the editor as bash-completion runs it: each line below is completed
# in a folder with a few files and a folder, and the words offered are compared with the expected ones.
# Usage: completion_test.sh COMPLETION_FILE...
set -uo pipefail
completions=()
for file do completions+=("$(realpath "$file")"); done
framework=/usr/share/bash-completion/bash_completion
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
[ -f "$framework" ] || { echo "SKIP: bash-completion is not installed"; exit 77; }

cd "$tmp" || exit 1
mkdir tiles
touch game.prg levels.txt
# A disk image whose programs --entry completes (zq-levels list prints them).
zq-levels() { printf '%s\n' '2    "LOADER"' '49   "ZELMO"'; }
touch zelmo.d64

# shellcheck disable=SC1090
source "$framework"
for completion in "${completions[@]}"; do
    # shellcheck disable=SC1090
    source "$completion" || exit 1
done

# Completes the line as typed up to its end; prints the words offered, sorted, on one line.
offered() {
    local line=$1
    # bash splits the words at = too, as at the other characters of COMP_WORDBREAKS in an option.
    read -r -a COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    # The function that complete -F gave the command.
    local function
    function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

levels=$(seq 32 | sort | xargs)
files="game.prg levels.txt tiles zelmo.d64"
# line typed | words offered
while IFS='|' read -r line expected; do
    # The table pads with blanks; a _ at the end stands for a blank typed last.
    line=$(sed 's/ *$//; s/_$/ /' <<<"$line")
    expected=$(xargs <<<"${expected//\$levels/$levels}")
    expected=${expected//\$files/$files}
    actual=$(offered "$line")
    if [ "$actual" != "$expected" ]; then
        fail "'$line' offers '$actual', expected '$expected'"
    fi
done <<'CASES'
zq-levels_                                  | check copy diff export import insert list lives move render sheet show testcopy
zq-levels s                                 | sheet show
zq-levels -                                 | --help --version -h -v
zq-levels show_                             | $files
zq-levels show g                            | game.prg
zq-levels show game.prg_                    | $levels
zq-levels show game.prg 3                   | 3 30 31 32
zq-levels show game.prg 3_                  |
zq-levels export game.prg_                  | --output -o
zq-levels export game.prg -o_               | $files
zq-levels export -                          | --entry --help --output -h -o
zq-levels import game.prg_                  | - $files
zq-levels import game.prg l                 | levels.txt
zq-levels import game.prg levels.txt -o x_  |
zq-levels render game.prg_                  | $levels
zq-levels render game.prg 5_                | --output --tiles -o
zq-levels render game.prg 5 -o a.png_       | --tiles
zq-levels render game.prg 5 --output=a.png_ | --tiles
zq-levels render game.prg 5 --tiles_        | tiles
zq-levels render game.prg 5 --tiles=t       | tiles
zq-levels lives game.prg_                   | off on
zq-levels lives game.prg o                  | off on
zq-levels copy game.prg 1_                  | $files
zq-levels copy game.prg 1 game.prg_         | $levels
zq-levels copy game.prg 1 game.prg 2_       |
zq-levels move game.prg 10_                 | $levels
zq-levels move game.prg 10 3_               |
zq-levels i                                 | import insert
zq-levels insert_                           | $files
zq-levels insert game.prg_                  | $levels
zq-levels insert game.prg 6_                |
zq-levels diff game.prg_                    | $files
zq-levels diff game.prg game.prg_           | $levels
zq-levels diff game.prg game.prg 1_         |
zq-levels sheet game.prg_                   | --output --tiles -o
zq-levels -o out.txt export_                | $files
zq-levels --tiles tiles sheet game.prg_     | --output -o
zq-levels -- show -                         |
zq-levels t                                 | testcopy
zq-levels testcopy_                         | $files
zq-levels testcopy game.prg_                | $levels
zq-levels testcopy game.prg 7_              | --lives --output -o
zq-levels testcopy game.prg 7 -o c.prg_     | --lives
zq-levels testcopy game.prg 7 --lives_      | off on
zq-levels testcopy game.prg 7 --lives o     | off on
zq-levels testcopy game.prg 7 --lives=o     | off on
zq-levels testcopy game.prg 7 --lives on_   | --output -o
zq-levels list_                             | $files
zq-levels list game.prg -                   | --help -h
zq-levels check game.prg -                  | --entry --help -h
zq-levels lives game.prg on --entry ZELMO -  | --help -h
zq-levels lives zelmo.d64 on --entry_       | LOADER ZELMO
Zq_Edit -                                    | --compare --entry --help --version -h
Zq_Edit_                                     | $files
Zq_Edit --compare_                           | $files
Zq_Edit --compare g                          | game.prg
Zq_Edit --compare=g                          | game.prg
Zq_Edit --compare game.prg -                 | --entry --help --version -h
Zq_Edit --compare game.prg zelmo.d64 --entry_ | LOADER ZELMO
Zq_Edit zelmo.d64 --compare game.prg --entry_ | LOADER ZELMO
Zq_Edit --entry_                             |
zq-edit --compare game.prg g                 | game.prg
zq-edit -- -                                 |
CASES

zq_verdict "completion test"
