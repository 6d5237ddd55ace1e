#!/bin/sh
# The program starts without OpenCV: the Photo page loads the photo reader, and OpenCV with it,
# as a module of its own when it first takes a photo. A program linked to OpenCV's image libraries
# loads a hundred more and starts the better part of a second later.
#
# Usage: program_libraries.sh PROGRAM
set -eu
needed=$(readelf -d "$1" | grep NEEDED)
if printf '%s\n' "$needed" | grep -i opencv; then
    echo "the program is linked to OpenCV" >&2
    exit 1
fi
