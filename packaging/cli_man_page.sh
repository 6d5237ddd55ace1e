#!/usr/bin/env bash
# Writes the zorvane-cli(1) page from the program's own help: help2man turns "zorvane-cli --help"
# into the page, and each command's "--help" becomes a section of its own, so the page lists
# whatever commands and options the program has.
#
# Usage: cli_man_page.sh HELP2MAN CLI OUTPUT TEMPLATE_DIR
# TEMPLATE_DIR is the folder the installed program reads its pictures from; the page names it.
set -euo pipefail

if (($# != 4)); then
    echo "usage: $0 HELP2MAN CLI OUTPUT TEMPLATE_DIR" >&2
    exit 2
fi
help2man=$1 cli=$2 output=$3
export ZORVANE_TEMPLATES=$4

include=$(mktemp)
trap 'rm -f "$include"' EXIT

# Help text as troff: a backslash is written "\e", and a line may not start with "." or "'".
as_troff() {
    sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
}

commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
{
    echo "[COMMANDS]"
    for command in $commands; do
        echo ".SS $command"
        echo ".nf"
        # The template folders stand once, in the program's own section.
        "$cli" "$command" --help | sed '/^Template pictures/,/^$/d' | as_troff
        echo ".fi"
    done
    echo "[SEE ALSO]"
    echo ".BR zorvane (1)"
} >"$include"

"$help2man" --no-info --section=1 --include="$include" \
    --name="draw, decode and look up resistor colour codes, and read them from photos" \
    --output="$output" "$cli"
