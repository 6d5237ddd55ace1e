#!/usr/bin/env bash
# Installs what is missing, builds Zorvane and starts it in the folder that holds its pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Zorvane is built (build/app/gui/Zorvane) but there is no display to show it on." >&2
  echo "Start it from a desktop session, or without one: xvfb-run tools/run.sh" >&2
  exit 1
fi

cd build/run
exec ../app/gui/Zorvane
