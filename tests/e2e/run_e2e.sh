#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Runs the real program in an X server and works its main window by mouse and keyboard only, the
# way a user does: the start-up picture, a new value, saving, the 5-band code, the batch, decoding
# by the colour buttons, an invalid value, closing, and a start-up with a picture missing. Checks
# what the screen shows and what lands on disk.
#
# Usage: run_e2e.sh PROGRAM TEMPLATE_GENERATOR SCREENSHOT_PNG
# DISPLAY must name an X server of its own (xvfb-run gives one): the test moves the pointer and
# the keyboard focus. SCREENSHOT_PNG receives the main window as it looks after start-up.
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
# shellcheck source=pixels.sh
source "$here/pixels.sh"
# shellcheck source=resistor_checks.sh
source "$here/resistor_checks.sh"
# shellcheck source=x11_driver.sh
source "$here/x11_driver.sh"
# shellcheck source=main_window.sh
source "$here/main_window.sh"
# shellcheck source=saved_files.sh
source "$here/saved_files.sh"

if (($# != 3)); then
    echo "usage: $0 PROGRAM TEMPLATE_GENERATOR SCREENSHOT_PNG" >&2
    exit 2
fi
program=$(readlink -f "$1")
generator=$(readlink -f "$2")
screenshot_png=$3

# Generous, because a loaded machine can stall a step for seconds; a passing run never waits it out.
E2E_TIMEOUT=${E2E_TIMEOUT:-30}
E2E_SCRATCH=$(mktemp -d)

readonly BATCH_COUNT=169
images=$E2E_SCRATCH/bin/Images
# shellcheck disable=SC2034 # read by the checks through a reference
gold_overlay=()
pids=()
pid=""
main=""
menu_height=0

cleanup() {
    local status=$? started
    for started in "${pids[@]}"; do
        if running "$started"; then
            kill "$started"
            poll "process $started to end" process_ended "$started" >/dev/null || kill -KILL "$started"
        fi
    done
    if ((status != 0)) && [[ -s $E2E_SCRATCH/program.log ]]; then
        echo "--- what the program printed:" >&2
        cat "$E2E_SCRATCH/program.log" >&2
    fi
    rm -rf "$E2E_SCRATCH"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

step() {
    echo "ok - $1 (${SECONDS}s)"
}

if [[ $E2E_SCRATCH == *Zorv* ]]; then
    echo "the scratch folder $E2E_SCRATCH holds \"Zorv\", which would move the image folder" >&2
    exit 1
fi
mkdir -p "$E2E_SCRATCH/bin" "$E2E_SCRATCH/home" "$E2E_SCRATCH/pictures" "$E2E_SCRATCH/partial"
mkdir -m 700 "$E2E_SCRATCH/runtime"
# A copy of the program in the scratch folder puts its image folder there too.
cp "$program" "$E2E_SCRATCH/bin/Zorvane"
"$generator" "$E2E_SCRATCH/pictures"
cp "$E2E_SCRATCH/pictures"/*.bmp "$E2E_SCRATCH/partial/"
rm "$E2E_SCRATCH/partial/Silver.bmp"
read_bmp gold_overlay "$E2E_SCRATCH/pictures/GoldImage.bmp"
SECONDS=0

start_program "$E2E_SCRATCH/pictures"
find_main_window
poll "the drawing layout" window_width_is "$main" "$DRAWING_WIDTH"
poll "the 4K7 bands on screen" screen_shows yellow violet red gold
frame_is_black
screenshot "$main" "png:$screenshot_png"
is_folder "$E2E_SCRATCH/home/Kelvaro/Bmp"
is_folder "$images"
step "start-up shows 4K7 in the black frame and makes both image folders"

enter_value 5k6
poll "the 5K6 bands on screen" screen_shows green blue red gold
save_as "5K6_5%.bmp"
file_shows "5K6_5%.bmp" green blue red gold
step "New Value 5k6 repaints; Save writes 5K6_5%.bmp"

click_client "${FIVE_BAND[@]}"
poll "the 5-band 5K6 on screen" screen_shows green blue black brown brown
save_as "5K6_1%.bmp"
file_shows "5K6_1%.bmp" green blue black brown brown
step "the 5-band code repaints; Save writes 5K6_1%.bmp"

click_client "${BATCH[@]}"
poll "the batch pictures" count_is "$images" '*_1%.bmp' "$BATCH_COUNT"
all_saved '*_1%.bmp'
file_shows "4K7_1%.bmp" yellow violet black brown brown
step "Batch writes $BATCH_COUNT pictures"

click_client "${FOUR_BAND[@]}"
poll "the 4-band 5K6 on screen" screen_shows green blue red gold
open_decode_mode
for colour in yellow violet red gold; do
    # shellcheck disable=SC2086 # the table holds "x y"
    click_client ${COLOUR_BUTTON[$colour]}
done
poll "the decoded bands on screen" screen_shows yellow violet red gold
click_client "${DECODE_CLOSE[@]}"
poll "the drawing layout" window_width_is "$main" "$DRAWING_WIDTH"
save_as "4K7  5%_5%.bmp"
file_shows "4K7  5%_5%.bmp" yellow violet red gold
step "decoding yellow, violet, red, gold; Save writes \"4K7  5%_5%.bmp\""

enter_value 4.7
dismiss_box "INVALID VALUE"
# The picture still shows the decoded 4K7, so a value of other bands proves the program took it.
enter_value 5k6
poll "the 5K6 bands on screen" screen_shows green blue red gold
step "an invalid value is reported and the program goes on"

close_program
count_is "$images" '.*' 0
count_is "$E2E_SCRATCH/home/Kelvaro/Bmp" '*' 0
step "Close ends the program; no stray files"

# Start-up stops at the missing picture: the window keeps its first width and the pictures go to
# the built-in folder, as the image folder step never ran.
start_program "$E2E_SCRATCH/partial"
find_main_window
dismiss_box "Zorvane"
window_width_is "$main" "$FORM_WIDTH"
enter_value 5k6
poll "the 5K6 bands on screen" screen_shows green blue red gold
images=$E2E_SCRATCH/home/Kelvaro/Bmp
save_as "5K6_5%.bmp"
file_shows "5K6_5%.bmp" green blue red gold
close_program
step "a missing Silver.bmp is reported at start-up and the program goes on"
