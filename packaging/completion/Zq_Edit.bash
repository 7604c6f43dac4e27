# bash completion for Zq_Edit, the level editor, and zq-edit, its launcher: the options, game files
# (disk images, PC64 files, tape archives and their gzipped forms alike) for FILE and after --compare,
# and after --entry the programs of the image named before it, as zq-levels list prints them.

_zq_edit()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --compare)
            _filedir
            return ;;
        --entry)
            # A file named on the line, not as the value of an option.
            local i image=""
            for ((i = 1; i < cword; i++)); do
                [[ ${words[i - 1]} == @(--compare|--entry|=) || ${words[i]} == @(-*|=) ]] && continue
                [[ -f ${words[i]} ]] && image=${words[i]}
            done
            if [[ -n $image ]]; then
                local IFS=$'\n' names
                names=$(zq-levels list "$image" 2>/dev/null | sed -n 's/^[0-9]* *"\(.*\)"$/\1/p')
                COMPREPLY=($(compgen -W "$names" -- "$cur"))
                COMPREPLY=("${COMPREPLY[@]// /\\ }")
            fi
            return ;;
        -h | --help | --version)
            return ;;
    esac
    $split && return

    local i options_end=false seen=" "
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && options_end=true
        [[ ${words[i]} == --* ]] && seen+="${words[i]%%=*} "
    done
    if [[ $cur == -* ]] && ! $options_end; then
        local options=() option
        for option in --entry --compare; do
            [[ $seen == *" $option "* ]] || options+=("$option")
        done
        COMPREPLY=($(compgen -W "-h --help --version ${options[*]}" -- "$cur"))
        return
    fi
    _filedir
} &&
    complete -F _zq_edit Zq_Edit zq-edit
