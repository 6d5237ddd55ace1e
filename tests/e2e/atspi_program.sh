#!/usr/bin/env bash
# Starts the real program with its accessibility bridge on and works it through AT-SPI alone, by
# SCRIPT (atspi_decode.py, atspi_tools.py), as a screen reader or switch access would. Needs an X
# server (DISPLAY) and a session bus of its own: run it under xvfb-run and dbus-run-session.
#
# Usage: atspi_program.sh PROGRAM TEMPLATE_GENERATOR PYTHON SCRIPT
# PYTHON is an interpreter that can import pyatspi; SCRIPT is called with the program's process id
# and the seconds it may take.
set -euo pipefail

if (($# != 4)); then
    echo "usage: $0 PROGRAM TEMPLATE_GENERATOR PYTHON SCRIPT" >&2
    exit 2
fi
program=$(readlink -f "$1")
generator=$(readlink -f "$2")
python=$3
script=$(readlink -f "$4")
scratch=$(mktemp -d)
pid=""

cleanup() {
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch/bin" "$scratch/home" "$scratch/pictures"
mkdir -m 700 "$scratch/runtime"
# A copy in the scratch folder keeps the image folder it makes there.
cp "$program" "$scratch/bin/Zorvane"
"$generator" "$scratch/pictures"

(cd "$scratch/pictures" &&
    HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$scratch/bin/Zorvane") \
    >"$scratch/program.log" 2>&1 &
pid=$!

if ! "$python" "$script" "$pid" "${E2E_TIMEOUT:-30}"; then
    echo "--- what the program printed:" >&2
    cat "$scratch/program.log" >&2
    exit 1
fi
