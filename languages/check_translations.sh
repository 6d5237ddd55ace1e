#!/usr/bin/env bash
# Fails when a translation file is not complete or not in line with the sources: the update is
# run on a copy, which must come out unchanged and hold no unfinished or vanished entry.
# Usage: check_translations.sh TS_FILE...
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ $# -eq 0 ]]; then
  echo "check_translations.sh: no translation file was given." >&2
  exit 2
fi

status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$root/tools/update-translations.sh" "$work/$name"
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name is not in line with the sources (run tools/update-translations.sh):"
    head -n 40 "$work/$name.diff"
    status=1
  fi
  if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$work/$name"; then
    echo "$name has the entries above unfinished or vanished."
    status=1
  fi
done
exit "$status"
