# shellcheck shell=bash
# Reads rectangles of pixels from screenshots (binary PPM) and saved pictures (24-bit BMP) as text:
# a line a row, top row first, "r,g,b" words from left to right, so both kinds compare with each
# other and with expected colours. Each reader checks the header fields it relies on and reads the
# whole rectangle with one od, so a check costs a few processes, not a few per pixel.
# Sourced by the end-to-end scripts.

# Prints the rectangle's rows from od lines of whole rows: `order` is rgb or bgr, `flip` 1 when
# the rows come bottom row first.
rows_from_od() {
    local x=$1 width=$2 order=$3 flip=$4
    awk -v x="$x" -v w="$width" -v order="$order" -v flip="$flip" '
        {
            line = ""
            for (i = 0; i < w; i++) {
                j = (x + i) * 3 + 1
                if (order == "bgr") { r = $(j + 2); b = $j } else { r = $j; b = $(j + 2) }
                line = line (i ? " " : "") r "," $(j + 1) "," b
            }
            rows[NR] = line
        }
        END { for (n = 1; n <= NR; n++) print rows[flip ? NR + 1 - n : n] }'
}

outside() {
    local x=$1 y=$2 width=$3 height=$4 limit_x=$5 limit_y=$6
    ((x < 0 || y < 0 || width < 1 || height < 1 || x + width > limit_x || y + height > limit_y))
}

# ppm_rows FILE X Y WIDTH HEIGHT: a rectangle of a binary PPM with 8-bit samples.
ppm_rows() {
    local file=$1 x=$2 y=$3 width=$4 height=$5
    local magic columns lines maxval
    {
        read -r magic
        read -r columns lines
        read -r maxval
    } <"$file"
    if [[ $magic != P6 || $maxval != 255 ]]; then
        echo "not an 8-bit binary PPM: $file" >&2
        return 1
    fi
    if outside "$x" "$y" "$width" "$height" "$columns" "$lines"; then
        echo "${width}x$height at $x,$y lies outside the ${columns}x$lines screenshot" >&2
        return 1
    fi
    local header=$((${#magic} + ${#columns} + ${#lines} + ${#maxval} + 4))
    local stride=$((columns * 3))
    od -An -v -tu1 -w"$stride" -j $((header + y * stride)) -N $((height * stride)) "$file" |
        rows_from_od "$x" "$width" rgb 0
}

# Little-endian unsigned integer of `size` bytes at `offset` of the byte array named first.
le_uint() {
    local -n bytes=$1
    local offset=$2 size=$3 value=0 i
    for ((i = size - 1; i >= 0; i--)); do
        value=$((value * 256 + bytes[offset + i]))
    done
    echo "$value"
}

# bmp_header FILE: prints "data-offset width height bottom-up" of an uncompressed 24-bit BMP.
bmp_header() {
    local file=$1 header
    read -ra header <<<"$(od -An -v -tu1 -N 54 "$file" | tr '\n' ' ')"
    if ((${#header[@]} < 54 || header[0] != 66 || header[1] != 77)); then
        echo "not a BMP: $file" >&2
        return 1
    fi
    if (($(le_uint header 28 2) != 24 || $(le_uint header 30 4) != 0)); then
        echo "not an uncompressed 24-bit BMP: $file" >&2
        return 1
    fi
    local height bottom_up=1
    height=$(le_uint header 22 4)
    if ((height >= 2147483648)); then
        height=$((4294967296 - height))
        bottom_up=0
    fi
    echo "$(le_uint header 10 4) $(le_uint header 18 4) $height $bottom_up"
}

# bmp_size FILE: prints "width height".
bmp_size() {
    local fields data width height bottom_up
    fields=$(bmp_header "$1") || return 1
    read -r data width height bottom_up <<<"$fields"
    echo "$width $height"
}

# bmp_rows FILE X Y WIDTH HEIGHT: a rectangle of an uncompressed 24-bit BMP, rows from the top.
bmp_rows() {
    local file=$1 x=$2 y=$3 width=$4 height=$5
    local fields data columns lines bottom_up
    fields=$(bmp_header "$file") || return 1
    read -r data columns lines bottom_up <<<"$fields"
    if outside "$x" "$y" "$width" "$height" "$columns" "$lines"; then
        echo "${width}x$height at $x,$y lies outside the ${columns}x$lines picture $file" >&2
        return 1
    fi
    local stride=$(((columns * 3 + 3) / 4 * 4)) first=$y
    if ((bottom_up)); then
        first=$((lines - y - height))
    fi
    od -An -v -tu1 -w"$stride" -j $((data + first * stride)) -N $((height * stride)) "$file" |
        rows_from_od "$x" "$width" bgr "$bottom_up"
}
