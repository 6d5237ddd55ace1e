#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the desktop layout: the program, its
# pictures, the launcher, the desktop entry and the hicolor icons. Then starts the installed
# launcher with no display and waits for the program to reach the point where it has read all six
# pictures from the folder the launcher moved it to.
#
# Usage: install_layout.sh CMAKE BUILD_DIR
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 CMAKE BUILD_DIR" >&2
    exit 2
fi
cmake=$1 build=$2

readonly APP_ID=io.github.zorvane.Zorvane
readonly PICTURES=(4bandNull.bmp 4bandblubmp.bmp GoldImage.bmp SilverImage.bmp Gold.bmp Silver.bmp)
readonly ICON_SIZES=(16 24 32 48 64 128 256)
readonly TIMEOUT=30

scratch=$(mktemp -d)
launched=""
cleanup() {
    if [[ -n $launched ]] && kill -0 "$launched" 2>/dev/null; then
        kill "$launched"
        wait "$launched" || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "$1" >&2
    exit 1
}

expect_file() {
    [[ -f $1 ]] || fail "not installed: ${1#"$scratch"/}"
}

expect_program() {
    expect_file "$1"
    [[ -x $1 ]] || fail "not executable: ${1#"$scratch"/}"
}

# The PNG's IHDR holds its width and height as big-endian numbers at bytes 16 and 20.
png_size() {
    local bytes
    read -ra bytes <<<"$(od -An -v -tu1 -j 16 -N 8 "$1" | tr '\n' ' ')"
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) |
        (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

prefix=$scratch/usr
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expect_program "$prefix/bin/zorvane"
expect_program "$prefix/lib/zorvane/Zorvane"
# The Photo page loads the photo reader and the cameras from beside the program.
expect_file "$prefix/lib/zorvane/modules/zorvane-photo-reader.so"
expect_file "$prefix/lib/zorvane/modules/zorvane-camera.so"
for picture in "${PICTURES[@]}"; do
    expect_file "$prefix/share/zorvane/$picture"
done

desktop=$prefix/share/applications/$APP_ID.desktop
expect_file "$desktop"
grep -qx "Exec=zorvane" "$desktop" || fail "the desktop entry does not start the launcher"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the desktop entry does not name the icon"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
fi

for size in "${ICON_SIZES[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$APP_ID.png
    expect_file "$icon"
    [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
        fail "not a PNG: ${icon#"$scratch"/}"
    [[ $(png_size "$icon") == "${size}x$size" ]] ||
        fail "${icon#"$scratch"/} is $(png_size "$icon"), not ${size}x$size"
done

# What distributions look for: manual pages that render without warnings, the bash completion,
# the AppStream metainfo, the licence and the changelog.
for page in zorvane zorvane-cli; do
    manual=$prefix/share/man/man1/$page.1.gz
    expect_file "$manual"
    if command -v man >/dev/null; then
        warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$page(1) renders with warnings: $warnings"
        MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q "^NAME" || fail "$page(1) does not render"
    fi
done
for command in draw decode batch table; do
    gzip -dc "$prefix/share/man/man1/zorvane-cli.1.gz" | grep -qx "\.SS $command" ||
        fail "zorvane-cli(1) has no section for $command"
done
expect_file "$prefix/share/bash-completion/completions/zorvane-cli"
grep -q "complete -F _zorvane_cli zorvane-cli" "$prefix/share/bash-completion/completions/zorvane-cli" ||
    fail "the completion file does not complete zorvane-cli"

metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml
expect_file "$metainfo"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no licence"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the metainfo does not validate"
fi

expect_file "$prefix/share/doc/zorvane/copyright"
grep -q "^License: MIT$" "$prefix/share/doc/zorvane/copyright" || fail "the copyright file names no MIT licence"
expect_file "$prefix/share/doc/zorvane/changelog.gz"
gzip -t "$prefix/share/doc/zorvane/changelog.gz" || fail "the changelog is not gzip"

# The program makes the image folder beside itself only after the four overlay pictures loaded,
# and the body picture loads before that: the folder appearing shows all six were found.
mkdir "$scratch/home"
mkdir -m 700 "$scratch/runtime"
(cd "$scratch" && exec env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen "$prefix/bin/zorvane") &
launched=$!
deadline=$((SECONDS + TIMEOUT))
until [[ -d $prefix/lib/zorvane/Images ]]; do
    kill -0 "$launched" 2>/dev/null || fail "the installed program ended at start-up"
    ((SECONDS < deadline)) || fail "the installed program did not read its pictures in ${TIMEOUT}s"
    sleep 0.05
done
[[ -d $scratch/home/Kelvaro/Bmp ]] || fail "the installed program made no default image folder"
echo "ok - installed layout; the launcher starts the program among its pictures"
