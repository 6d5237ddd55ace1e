#!/usr/bin/env bash
# Builds the plain C++ libraries, the main window's logic, the command-line program and their
# tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and runs the tests.
# Any finding fails the run: the code is built with -fno-sanitize-recover=all, and a leak ends
# its test with an error.
# The Qt windows are left out (ZORVANE_GUI=OFF): they only mirror the logic tested here, and
# their build and their tests under the sanitizers would take most of the time CI has.
# clang++ is used when present: it builds this tree with the sanitizers in a third of the time.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=()
if command -v clang++ >/dev/null 2>&1; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++)
fi
jobs="$(nproc)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
  -DZORVANE_SANITIZE=ON -DZORVANE_GUI=OFF "${compiler[@]}" >/dev/null
cmake --build build-asan -j"$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
