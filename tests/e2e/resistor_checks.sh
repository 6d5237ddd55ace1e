# shellcheck shell=bash
# Checks on the resistor picture. The picture is read into an array, a row an element as
# pixels.sh prints them, from a saved BMP or from the picture's place in a screenshot of the main
# window; the checks then look at the array without starting a process (nor a here-string, whose
# temporary file costs more than splitting a row). Sourced after pixels.sh.

readonly PICTURE_WIDTH=299 PICTURE_HEIGHT=67

# Band colours as the picture shows them.
declare -rA BAND_RGB=(
    [black]="0,0,0" [brown]="128,64,0" [red]="255,0,0" [yellow]="255,255,0"
    [green]="0,128,0" [blue]="0,0,255" [violet]="128,0,255"
)

# Band slots 1 to 5: "left top right bottom", the right and bottom edges excluded.
readonly SLOT_RECTS=("" "75 3 88 65" "115 11 128 57" "139 11 152 57" "163 11 176 57" "200 4 213 64")

# Where the gold picture's top-left corner lands when it stands in slot 3 or 4.
readonly GOLD_CORNER_X=(0 0 0 139 162) GOLD_CORNER_Y=11

# store_rows ARRAY TEXT: the lines of TEXT into the named array.
store_rows() {
    local -n rows_ref=$1
    # shellcheck disable=SC2034 # the caller's array, filled through the reference
    mapfile -t rows_ref <<<"$2"
}

# read_picture ARRAY FILE [LEFT TOP]: the picture whose top-left corner is at LEFT,TOP of the file
# (a .ppm screenshot or a .bmp).
read_picture() {
    local file=$2 left=${3:-0} top=${4:-0} text
    case $file in
        *.ppm) text=$(ppm_rows "$file" "$left" "$top" "$PICTURE_WIDTH" "$PICTURE_HEIGHT") ;;
        *.bmp) text=$(bmp_rows "$file" "$left" "$top" "$PICTURE_WIDTH" "$PICTURE_HEIGHT") ;;
        *) echo "no reader for $file" >&2 && false ;;
    esac || return 1
    store_rows "$1" "$text"
    local -n picture_ref=$1
    if ((${#picture_ref[@]} != PICTURE_HEIGHT)); then
        echo "$file holds ${#picture_ref[@]} rows of the picture, not $PICTURE_HEIGHT" >&2
        return 1
    fi
}

# read_bmp ARRAY FILE: a whole BMP.
read_bmp() {
    local size width height text
    size=$(bmp_size "$2") || return 1
    read -r width height <<<"$size"
    text=$(bmp_rows "$2" 0 0 "$width" "$height") || return 1
    store_rows "$1" "$text"
}

# slot_is PICTURE SLOT COLOUR: every pixel of the slot has the band colour.
slot_is() {
    local -n picture_ref=$1
    local slot=$2 colour=$3 x1 y1 x2 y2 y pixel
    local want=${BAND_RGB[$colour]}
    local -a pixels
    read -r x1 y1 x2 y2 <<<"${SLOT_RECTS[$slot]}"
    for ((y = y1; y < y2; y++)); do
        # shellcheck disable=SC2206 # words of digits and commas; splitting them is the point
        pixels=(${picture_ref[y]})
        for pixel in "${pixels[@]:x1:x2-x1}"; do
            if [[ $pixel != "$want" ]]; then
                echo "slot $slot, row $y holds $pixel where $colour ($want) belongs" >&2
                return 1
            fi
        done
    done
}

# overlay_at PICTURE X Y OVERLAY: the picture holds the overlay pixel for pixel, its corner at X,Y.
overlay_at() {
    local -n picture_ref=$1 overlay_ref=$4
    local x=$2 y=$3 row
    local -a pixels wanted
    for ((row = 0; row < ${#overlay_ref[@]}; row++)); do
        # shellcheck disable=SC2206 # words of digits and commas; splitting them is the point
        pixels=(${picture_ref[y + row]}) wanted=(${overlay_ref[row]})
        if [[ "${pixels[*]:x:${#wanted[@]}}" != "${wanted[*]}" ]]; then
            echo "row $((y + row)) differs from row $row of the overlay at $x,$y" >&2
            return 1
        fi
    done
}

# bands_are PICTURE GOLD COLOUR...: the bands from slot 1 on; a "gold" band must be the gold
# picture held in the array GOLD.
bands_are() {
    local picture=$1 gold=$2 slot=1 colour
    shift 2
    for colour in "$@"; do
        if [[ $colour == gold ]]; then
            overlay_at "$picture" "${GOLD_CORNER_X[$slot]}" "$GOLD_CORNER_Y" "$gold" || return 1
        else
            slot_is "$picture" "$slot" "$colour" || return 1
        fi
        slot=$((slot + 1))
    done
}
