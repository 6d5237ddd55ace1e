# shellcheck shell=bash disable=SC2034,SC2154 # the layout serves run_e2e.sh; it sets the variables
# Works the program's main window as a user does: starting the program, clicking its controls at
# their places, entering values, answering its boxes, closing it; and checks what the window
# shows. Sourced by run_e2e.sh after the other helpers; shares its variables: E2E_SCRATCH, pid,
# pids, main, menu_height, gold_overlay.

# The main window's layout, in client-area coordinates (below the menu bar).
readonly CLIENT_HEIGHT=288 FORM_WIDTH=616 DRAWING_WIDTH=456 DECODE_WIDTH=613
readonly PICTURE_LEFT=79 PICTURE_TOP=91
readonly FRAME=(72 84 313 82) FRAME_BORDER=7
# Close moves between x 360 and 368 with the layout; x 400 hits it at both places.
readonly NEW_VALUE=(283 239) SAVE=(157 239) BATCH=(53 239) CLOSE=(400 239)
readonly FOUR_BAND=(320 25) FIVE_BAND=(320 45) DECODE_CLOSE=(526 247)
declare -rA COLOUR_BUTTON=([yellow]="474 148" [violet]="547 91" [red]="474 91" [gold]="547 177")

# Starts the program in the folder it reads its pictures from; sets pid.
start_program() {
    (cd "$1" && exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_STYLE_OVERRIDE \
        HOME="$E2E_SCRATCH/home" XDG_RUNTIME_DIR="$E2E_SCRATCH/runtime" QT_QPA_PLATFORM=xcb \
        "$E2E_SCRATCH/bin/Zorvane") >>"$E2E_SCRATCH/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
}

# Finds the program's main window; sets main and menu_height.
find_main_window() {
    local height
    main=$(poll "the main window" find_window "$pid" '^Zorvane V5\.01$')
    read -r _ height <<<"$(window_size "$main")"
    menu_height=$((height - CLIENT_HEIGHT))
    if ((menu_height < 10 || menu_height > 60)); then
        echo "the main window is $height high: no room for a menu bar above the client area" >&2
        return 1
    fi
}

click_client() {
    click_at "$main" "$1" $(($2 + menu_height))
}

# Succeeds when a fresh screenshot of the main window shows these bands in the picture.
screen_shows() {
    # shellcheck disable=SC2034 # filled and read through references
    local -a shown
    screenshot "$main" "ppm:$E2E_SCRATCH/screen.ppm"
    read_picture shown "$E2E_SCRATCH/screen.ppm" "$PICTURE_LEFT" $((PICTURE_TOP + menu_height)) &&
        bands_are shown gold_overlay "$@"
}

# The black frame shows on all four sides of the picture in the last screenshot.
frame_is_black() {
    local left=${FRAME[0]} top=$((FRAME[1] + menu_height)) width=${FRAME[2]} height=${FRAME[3]}
    local strips
    strips=$({
        ppm_rows "$E2E_SCRATCH/screen.ppm" "$left" "$top" "$width" "$FRAME_BORDER"
        ppm_rows "$E2E_SCRATCH/screen.ppm" "$left" $((top + height - FRAME_BORDER)) "$width" \
            "$FRAME_BORDER"
        ppm_rows "$E2E_SCRATCH/screen.ppm" "$left" "$top" "$FRAME_BORDER" "$height"
        ppm_rows "$E2E_SCRATCH/screen.ppm" $((left + width - FRAME_BORDER)) "$top" \
            "$FRAME_BORDER" "$height"
    }) || return 1
    if [[ $strips =~ [1-9] ]]; then
        echo "the frame around the picture is not wholly black" >&2
        return 1
    fi
}

save_as() {
    click_client "${SAVE[@]}"
    poll "$1" saved "$images/$1"
}

# New Value, type the text into the prompt, Enter.
enter_value() {
    local prompt
    click_client "${NEW_VALUE[@]}"
    prompt=$(poll "the value prompt" find_dialog "$pid" '^Enter Resistor Value$')
    focus_window "$prompt"
    xdotool type "$1"
    xdotool key Return
    poll "the value prompt to close" window_gone "$pid" '^Enter Resistor Value$'
}

# Options > Decode Unknown, by keyboard: the menu bar takes Alt, then the arrows.
open_decode_mode() {
    focus_window "$main"
    xdotool key alt Right Down
    poll "the Options menu" popup_menu_shown
    xdotool key Down Return
    poll "the decode layout" window_width_is "$main" "$DECODE_WIDTH"
}

# Waits for the box, checks the program is still there once Enter has closed it.
dismiss_box() {
    local box
    box=$(poll "the box titled $1" find_dialog "$pid" "^$1\$")
    focus_window "$box"
    xdotool key Return
    poll "the box titled $1 to close" window_gone "$pid" "^$1\$"
    process_alive "$pid"
    find_window "$pid" '^Zorvane V5\.01$' >/dev/null
}

close_program() {
    local status=0
    click_client "${CLOSE[@]}"
    poll "the program to end" process_ended "$pid"
    wait "$pid" || status=$?
    if ((status != 0)); then
        echo "the program ended with status $status" >&2
        return 1
    fi
}
