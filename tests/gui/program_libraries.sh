#!/bin/sh
# A program starts without the OpenCV libraries it does not need at start: the Zorvane window
# loads the photo reader, and OpenCV with it, as a module of its own when the Photo page first
# takes a photo; zorvane-cli loads OpenCV's image codecs only for a photo that is not a JPEG.
# OpenCV's image codecs bring a hundred more libraries, which cost every start a tenth of a
# second and more.
#
# Usage: program_libraries.sh PROGRAM [LIBRARY]   (LIBRARY: a name the program must not need,
#                                                  "opencv" unless given)
set -eu
library=${2:-opencv}
needed=$(readelf -d "$1" | grep NEEDED)
if printf '%s\n' "$needed" | grep -i "$library"; then
    echo "the program is linked to $library" >&2
    exit 1
fi
