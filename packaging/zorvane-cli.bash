# bash completion for zorvane-cli. The commands and options are read from the program's own help,
# so they follow whatever the installed program offers; option values come from the names in the
# help ("--bands 4|5", "--format bmp|png"), files and folders from FILE, OUT.png and DIR, and the
# photos of the photo command from the files.

_zorvane_cli_colours="black brown red orange yellow green blue violet grey gray white gold silver pink"

# Prints the commands of the program's help, one a line.
_zorvane_cli_commands() {
    "$1" --help 2>/dev/null | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }'
}

# Prints the options of a command's help, one "NAME VALUE-NAME" line each.
_zorvane_cli_options() {
    "$1" "$2" --help 2>/dev/null |
        sed -n 's/^  \(-[A-Za-z0-9],\)\{0,1\}\(--\{0,1\}[A-Za-z0-9][A-Za-z0-9-]*\)\( \([^ ]*\)\)\{0,1\}\(  .*\)\{0,1\}$/\2 \4/p'
}

_zorvane_cli() {
    local program=$1 current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
    local command="" word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word != -* ]]; then
            command=$word
            break
        fi
    done

    if [[ -z $command ]]; then
        local commands
        commands=$(_zorvane_cli_commands "$program")
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$current"))
        return
    fi

    local options name value values=""
    options=$(_zorvane_cli_options "$program" "$command")
    while read -r name value; do
        if [[ $name == "$previous" && -n $value ]]; then
            case $value in
                FILE | OUT.png) COMPREPLY=($(compgen -f -- "$current")) ;;
                DIR) COMPREPLY=($(compgen -d -- "$current")) ;;
                *'|'*) COMPREPLY=($(compgen -W "${value//|/ }" -- "$current")) ;;
                *) COMPREPLY=() ;;
            esac
            return
        fi
        values+=" $name"
    done <<<"$options"

    if [[ $current == -* ]]; then
        COMPREPLY=($(compgen -W "$values" -- "$current"))
    elif [[ $command == photo ]]; then
        COMPREPLY=($(compgen -f -- "$current"))
    elif [[ $command == decode ]]; then
        COMPREPLY=($(compgen -W "$_zorvane_cli_colours" -- "$current"))
    elif [[ $command == help ]]; then
        COMPREPLY=($(compgen -W "$(_zorvane_cli_commands "$program")" -- "$current"))
    fi
}

complete -F _zorvane_cli zorvane-cli
