#!/usr/bin/env bash
# Brings the translation files in line with the sources: new texts are added unfinished, texts
# gone from the sources are marked vanished. With no arguments, every languages/zorvane_*.ts;
# a file that does not exist yet is made ("tools/update-translations.sh languages/zorvane_it.ts").
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

if [[ $# -eq 0 ]]; then
  set -- "$root"/languages/zorvane_*.ts
fi

# The windows' sources; the libraries and the command line speak English only.
"$lupdate" -silent -locations none -source-language en -extensions cpp,h \
  "$root/app/gui" "$root/windows" "$root/workbench" "$root/languages" -ts "$@"
