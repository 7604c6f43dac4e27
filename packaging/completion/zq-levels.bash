# bash completion for zq-levels, the command-line companion of the Zq_Edit level editor: its commands,
# the options each command takes, level numbers and file names (game files, disk images, PC64 files,
# tape archives and their gzipped forms alike).

# The completion of what zq-levels expects at argument place $1 (counted from 1 after the command
# name) of command $2, into COMPREPLY. Fails when the command takes no argument there.
_zq_levels_argument()
{
    local kind
    case $2:$1 in
        show:1 | export:1 | import:1 | import:2 | render:1 | lives:1 | copy:1 | copy:3 | move:1 | \
            insert:1 | diff:1 | diff:2 | sheet:1 | testcopy:1 | list:1 | check:1)
            kind=file ;;
        show:2 | render:2 | copy:2 | copy:4 | move:2 | move:3 | insert:2 | diff:3 | testcopy:2)
            kind=level ;;
        lives:2)
            kind=switch ;;
        *)
            return 1 ;;
    esac
    case $kind in
        file)
            _filedir
            # The level text of import may come from standard input.
            [[ $2:$1 == import:2 && $cur == "" ]] && COMPREPLY+=(-)
            ;;
        level) COMPREPLY=($(compgen -W "{1..32}" -- "$cur")) ;;
        switch) COMPREPLY=($(compgen -W "on off" -- "$cur")) ;;
    esac
    return 0
}

# The options that command $1 takes that write or draw (none before a command is given).
_zq_levels_output_options()
{
    case $1 in
        export | import) echo "-o --output" ;;
        render | sheet) echo "-o --output --tiles" ;;
        testcopy) echo "-o --output --lives" ;;
    esac
}

_zq_levels()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        -o | --output)
            _filedir
            return ;;
        --tiles)
            _filedir -d
            return ;;
        --lives)
            COMPREPLY=($(compgen -W "on off" -- "$cur"))
            return ;;
        --entry)
            # The name of a program in the image named before it, as zq-levels list prints them.
            local i image=""
            for ((i = 1; i < cword; i++)); do
                [[ ${words[i]} == @(list|show|export|import|render|lives|copy|move|diff|sheet|check|testcopy) ]] &&
                    image=${words[i + 1]}
            done
            if [[ -n $image && -f $image ]]; then
                local IFS=$'\n' names
                names=$(zq-levels list "$image" 2>/dev/null | sed -n 's/^[0-9]* *"\(.*\)"$/\1/p')
                COMPREPLY=($(compgen -W "$names" -- "$cur"))
                COMPREPLY=("${COMPREPLY[@]// /\\ }")
            fi
            return ;;
        -h | --help | -v | --version)
            return ;;
    esac
    $split && return

    # The command and the number of its arguments before the word being completed.
    local command="" given=0 i word options_end=false seen=" "
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if ! $options_end; then
            case $word in
                --) options_end=true; continue ;;
                -o | --output | --tiles | --lives | --entry)
                    seen+="$word "
                    i=$((i + 1))
                    continue ;;
                --output=* | --tiles=* | --lives=* | --entry=*)
                    seen+="${word%%=*} "
                    continue ;;
                -*) continue ;;
            esac
        fi
        if [[ -z $command ]]; then
            command=$word
        else
            given=$((given + 1))
        fi
    done

    # The options of the command not given yet; -o and --output are one option.
    local options=() option
    for option in $(_zq_levels_output_options "$command"); do
        case $option in
            -o | --output) [[ $seen == *" -o "* || $seen == *" --output "* ]] && continue ;;
            *) [[ $seen == *" $option "* ]] && continue ;;
        esac
        options+=("$option")
    done

    if [[ $cur == -* ]] && ! $options_end; then
        # --entry, the game's entry in a disk image, for every command that reads a game; offered only
        # to a dash typed, as most games are program files.
        [[ -n $command && $command != list && $seen != *" --entry "* ]] && options+=(--entry)
        COMPREPLY=($(compgen -W "-h --help ${options[*]}" -- "$cur"))
        [[ -z $command ]] && COMPREPLY+=($(compgen -W "-v --version" -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "show export import render lives copy move insert diff sheet testcopy list check" -- "$cur"))
        return
    fi
    _zq_levels_argument $((given + 1)) "$command" && return
    # Every argument is there: what is left are the options of the command, -o where it is needed.
    $options_end || COMPREPLY=($(compgen -W "${options[*]}" -- "$cur"))
} &&
    complete -F _zq_levels zq-levels
