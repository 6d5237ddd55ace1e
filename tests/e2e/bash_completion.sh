#!/usr/bin/env bash
# Loads the bash completion for zorvane-cli and completes command lines as a user's TAB would:
# commands, options, option values named in the help, colours and files.
#
# Usage: bash_completion.sh COMPLETION_FILE CLI_FOLDER
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 COMPLETION_FILE CLI_FOLDER" >&2
    exit 2
fi
# shellcheck source=/dev/null
source "$1"
PATH=$2:$PATH

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
touch picture.png notes.txt stock.txt
mkdir out

failures=0
# complete WORD... -> the completions of the last word, sorted, on one line
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zorvane_cli zorvane-cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# expect "EXPECTED" WORD...: the completions are exactly EXPECTED (sorted, blank-separated)
expect() {
    local expected=$1 got
    shift
    got=$(complete_words "$@")
    if [[ $got != "$expected" ]]; then
        echo "not ok - [$*]: expected \"$expected\", got \"$got\"" >&2
        failures=$((failures + 1))
    fi
}

# expect_some "WORD..." LINE...: the completions hold at least these words
expect_some() {
    local wanted=$1 got word
    shift
    got=" $(complete_words "$@") "
    for word in $wanted; do
        if [[ $got != *" $word "* ]]; then
            echo "not ok - [$*]: \"$word\" missing from \"$got\"" >&2
            failures=$((failures + 1))
        fi
    done
}

expect_some "draw decode batch table combine divider photo help --help --version" zorvane-cli ""
expect "decode divider draw" zorvane-cli d
expect_some "--bands --tolerance --body --templates --help" zorvane-cli draw 4K7 --
expect_some "-o" zorvane-cli draw 4K7 -
expect "4 5" zorvane-cli draw 4K7 --bands ""
expect "blue neutral" zorvane-cli draw --body ""
expect "picture.png" zorvane-cli draw 4K7 -o pic
expect "E12 E192 E24 E3 E48 E6 E96" zorvane-cli batch --series ""
expect "E12 E192" zorvane-cli batch --bands 5 --series E1
expect "bmp png" zorvane-cli batch --format ""
expect "out" zorvane-cli batch --dir o
expect "yellow" zorvane-cli decode ye
expect "pink" zorvane-cli decode brown black p
expect "gold gray green grey" zorvane-cli decode yellow violet g
expect_some "--json" zorvane-cli table --
expect "E12 E192 E24 E3 E48 E6 E96" zorvane-cli combine 4K99 --series ""
expect "1 2 3 4" zorvane-cli combine 4K99 --max ""
expect "stock.txt" zorvane-cli combine 4K99 --stock st
expect_some "--ratio --vin --vout --series --impedance --json" zorvane-cli divider --
expect "1 3 4 5 6" zorvane-cli code 4K7 --bands ""
expect "3 4 eia96" zorvane-cli smd --encode 4K7 --form ""
expect "E12 E192 E24 E3 E48 E6 E96" zorvane-cli nearest 4K7 --series ""
expect "smd" zorvane-cli help sm
expect "picture.png" zorvane-cli photo pic
expect "picture.png" zorvane-cli photo notes.txt --top 2 p
expect_some "--top --ends --annotate --json" zorvane-cli photo picture.png --
expect "picture.png" zorvane-cli photo notes.txt --annotate pic

if ((failures > 0)); then
    exit 1
fi
echo "ok - bash completion of commands, options, values, colours and files"
