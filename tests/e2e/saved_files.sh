# shellcheck shell=bash disable=SC2154 # run_e2e.sh sets the shared variables
# Checks on what the program writes: the image folders and the saved pictures. Sourced by
# run_e2e.sh after the other helpers; shares its variables: images, gold_overlay.

readonly SAVED_SIZE=60354

# file_shows FILE COLOUR...: the saved picture holds these bands.
file_shows() {
    # shellcheck disable=SC2034 # filled and read through references
    local -a saved_picture
    read_picture saved_picture "$images/$1" || return 1
    shift
    bands_are saved_picture gold_overlay "$@"
}

saved() {
    if [[ ! -f $1 ]] || (($(stat -c %s "$1") != SAVED_SIZE)); then
        echo "no picture of $SAVED_SIZE bytes at $1" >&2
        return 1
    fi
}

# Every picture named so has the saved size.
all_saved() {
    local odd
    odd=$(find "$images" -mindepth 1 -maxdepth 1 -name "$1" ! -size "${SAVED_SIZE}c")
    if [[ -n $odd ]]; then
        echo "pictures not of $SAVED_SIZE bytes: $odd" >&2
        return 1
    fi
}

count_is() {
    local count
    count=$(find "$1" -mindepth 1 -maxdepth 1 -name "$2" | wc -l)
    if ((count != $3)); then
        echo "$count files named $2, not $3" >&2
        return 1
    fi
}

is_folder() {
    if [[ ! -d $1 ]]; then
        echo "no folder $1" >&2
        return 1
    fi
}
