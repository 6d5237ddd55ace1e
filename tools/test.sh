#!/usr/bin/env bash
# Installs what is missing, builds everything with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
# Short fuzzing runs and the sanitizer build come first, so CTest's summary of the whole suite
# closes the run.
tools/fuzz.sh 60
tools/sanitize.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DZORVANE_WERROR=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
