# shellcheck shell=bash
# Finds windows and works them by mouse and keyboard through the X server, as a user would, and
# waits for effects by polling. Sourced by the end-to-end scripts; needs E2E_TIMEOUT (seconds) and
# E2E_SCRATCH (a folder for its own files).

# Runs the command until it succeeds, then prints what it printed. Gives up after E2E_TIMEOUT
# seconds, saying what it waited for and what the command last reported.
poll() {
    local what=$1
    shift
    local deadline=$((SECONDS + E2E_TIMEOUT)) output
    until output=$("$@" 2>"$E2E_SCRATCH/poll.err"); do
        if ((SECONDS >= deadline)); then
            echo "gave up after ${E2E_TIMEOUT}s waiting for $what: $(cat "$E2E_SCRATCH/poll.err")" >&2
            return 1
        fi
        sleep 0.05
    done
    printf '%s\n' "$output"
}

# Prints the id of the process's visible window whose title matches the pattern.
find_window() {
    local pid=$1 title=$2 ids
    ids=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null) || true
    if [[ -z $ids ]]; then
        echo "no window titled /$title/ of process $pid" >&2
        return 1
    fi
    head -n 1 <<<"$ids"
}

# Like find_window, for a dialog box.
find_dialog() {
    local id
    id=$(find_window "$@") || return 1
    if ! xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
        echo "window $id titled /$2/ is no dialog" >&2
        return 1
    fi
    echo "$id"
}

window_gone() {
    if xdotool search --all --onlyvisible --pid "$1" --name "$2" >/dev/null 2>&1; then
        echo "a window titled /$2/ of process $1 is still shown" >&2
        return 1
    fi
}

# A visible menu popped up from a menu bar.
popup_menu_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU; then
            return 0
        fi
    done
    echo "no menu is open" >&2
    return 1
}

# Prints "width height" of a window.
window_size() {
    local line width="" height=""
    while read -r line; do
        case $line in
            WIDTH=*) width=${line#WIDTH=} ;;
            HEIGHT=*) height=${line#HEIGHT=} ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$1")
    echo "$width $height"
}

window_width_is() {
    local width height
    read -r width height <<<"$(window_size "$1")"
    if ((width != $2)); then
        echo "window $1 is $width wide, not $2" >&2
        return 1
    fi
}

# Gives the window the keyboard focus and waits until the server says it has it. Without a window
# manager nobody else moves the focus, so it stays there.
focus_window() {
    xdotool windowfocus "$1"
    poll "the keyboard focus on window $1" has_focus "$1" >/dev/null
}

has_focus() {
    if [[ $(xdotool getwindowfocus) != "$1" ]]; then
        echo "window $(xdotool getwindowfocus) has the focus" >&2
        return 1
    fi
}

# Clicks the left button at a place given relative to the window's top-left corner.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Saves the window's content with 8 bits a sample, in the format the file name's prefix asks for.
screenshot() {
    import -silent -window "$1" -depth 8 "$2"
}

# A program that has exited stays a zombie until the script collects it; it counts as ended.
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) && [[ ${stat##*) } != Z* ]]
}

process_alive() {
    if ! running "$1"; then
        echo "process $1 has ended" >&2
        return 1
    fi
}

process_ended() {
    if running "$1"; then
        echo "process $1 still runs" >&2
        return 1
    fi
}
