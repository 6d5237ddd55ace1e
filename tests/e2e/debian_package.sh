#!/usr/bin/env bash
# Builds the Debian package from the build folder and runs lintian on it: no error and no warning
# may be left (informational tags are fine).
#
# Usage: debian_package.sh CPACK BUILD_DIR
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 CPACK BUILD_DIR" >&2
    exit 2
fi
cpack=$1 build=$2

if ! command -v lintian >/dev/null; then
    echo "lintian not found: the package is not checked"
    exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$scratch" >/dev/null)
package=$(find "$scratch" -maxdepth 1 -name 'zorvane_*.deb' -print -quit)
[[ -n $package ]] || {
    echo "cpack made no package" >&2
    exit 1
}
status=0
report=$(lintian --fail-on error,warning --tag-display-limit 0 "$package" 2>&1) || status=$?
# lintian warns that it runs as root, which CI does; that line is no finding.
grep -v "running with root privileges" <<<"$report" || true
if ((status != 0)); then
    echo "lintian found errors or warnings in $(basename "$package")" >&2
    exit 1
fi
echo "ok - $(basename "$package") has no lintian error or warning"
