#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs all of them side by
# side for SECONDS each (default 60), so the run takes about SECONDS of wall time.
# Seeds: the BMP Suite beside the clone (../shared/bmpsuite), the program's six template
# pictures, small photos of every format drawn here with ImageMagick (one turned by its EXIF
# orientation) and the first bytes of a few development photos (../shared/photos). The corpora
# grow in build-fuzz/corpus and are kept between runs; a crash leaves its input in
# build-fuzz/artifacts and its report in build-fuzz/logs.
# Exits non-zero when any target crashes, leaks, times out or breaks a checked rule.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi

build=build-fuzz
targets=(bmp_fuzzer value_notation_fuzzer decode_steps_fuzzer temporary_name_fuzzer
  resistance_reading_fuzzer band_decode_fuzzer smd_code_fuzzer stock_text_fuzzer quoting_fuzzer
  photo_decode_fuzzer photo_reader_fuzzer)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZORVANE_GUI=OFF -DBUILD_TESTING=OFF -DZORVANE_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" zorvane-templates

corpus="$build/corpus"
for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target"
done
mkdir -p "$build/artifacts" "$build/logs"

"$build/assets/zorvane-templates" "$corpus/bmp_fuzzer" >/dev/null
suite=../shared/bmpsuite
if [ -d "$suite" ]; then
  for file in "$suite"/*/*.bmp; do
    folder=$(basename "$(dirname "$file")")
    cp "$file" "$corpus/bmp_fuzzer/suite-$folder-$(basename "$file")"
  done
else
  echo "fuzz: $suite not found, the BMP reader starts from the template pictures only"
fi
for value in 4K7 R47 10M 1R0 999M 4k7 1e3R 0R1 M99; do
  printf '%s' "$value" >"$corpus/value_notation_fuzzer/seed-$value"
done
for value in 4K7 R47 0R 1G5 4.7k "2.2 MΩ" "470 ohms" 999G .001; do
  printf '%s' "$value" >"$corpus/resistance_reading_fuzzer/seed-${value// /_}"
done
for code in 472 4R7 R47 000 4701 0R10 01A 68R 96F; do
  printf '%s' "$code" >"$corpus/smd_code_fuzzer/seed-$code"
done
# Band colours by number: black 0 ... white 9, silver 10, gold 11, pink 12.
printf '\x00' >"$corpus/band_decode_fuzzer/seed-link"
printf '\x04\x07\x02\x0b' >"$corpus/band_decode_fuzzer/seed-four"
printf '\x04\x07\x05\x0c\x01\x02' >"$corpus/band_decode_fuzzer/seed-six"
# Whole decodings: four bands, five bands, and a restart half way.
printf '\x01\x02\x03\x04' >"$corpus/decode_steps_fuzzer/seed-four"
printf '\xf1\x01\x02\x03\x04\x05' >"$corpus/decode_steps_fuzzer/seed-five"
printf '\x03\x04\xf0\x01\x02\x03\x04' >"$corpus/decode_steps_fuzzer/seed-restart"
printf '.zorvane-4711-0.tmp' >"$corpus/temporary_name_fuzzer/seed-ours"

# Outside text: terminal sequences, bytes that are not UTF-8, a long line.
printf '\033]0;title\007\033[2J' >"$corpus/quoting_fuzzer/seed-terminal"
printf '4\xe2\x84\xff\xc2\x9b k\xce\xa9' >"$corpus/quoting_fuzzer/seed-bytes"
head -c 200 /dev/zero | tr '\0' a >"$corpus/quoting_fuzzer/seed-long"
# A drawer list: comments, blanks, repeats.
printf '# drawer\n4K7\n4K7\n\n10K # spare\n1R0\r\n' >"$corpus/stock_text_fuzzer/seed-drawer"
printf '100R\n220R\n330R\n1M\n' >"$corpus/stock_text_fuzzer/seed-short"

# Photos: one small picture of each format, a JPEG whose EXIF block says it is stored turned a
# quarter (APP1 spliced in after the start-of-image marker), and the headers of real photos.
seeds="$corpus/photo_decode_fuzzer"
if command -v convert >/dev/null 2>&1; then
  for format in jpg png bmp webp tif; do
    convert -size 24x16 gradient:orange-blue -fill black -draw 'rectangle 8,0 11,15' \
      "$seeds/seed-small.$format" 2>/dev/null || echo "fuzz: ImageMagick wrote no $format seed"
  done
  convert -size 24x16 gradient:orange-blue -interlace JPEG "$seeds/seed-progressive.jpg"
  if [ -f "$seeds/seed-small.jpg" ]; then
    { head -c 2 "$seeds/seed-small.jpg"
      printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01'
      printf '\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
      tail -c +3 "$seeds/seed-small.jpg"; } >"$seeds/seed-turned.jpg"
  fi
else
  echo "fuzz: ImageMagick's convert not found, the photo loader starts from photo headers only"
fi
photos=../shared/photos
for photo in 4B-4K7-T5-1.jpg 5B-100K-T1-1.jpg; do
  if [ -f "$photos/$photo" ]; then
    head -c 2048 "$photos/$photo" >"$seeds/seed-head-$photo"
  fi
done
# A damaged WebP that bears DICOM's mark at byte 128 (found by this fuzzer): OpenCV's DICOM
# reader would take it and ask for gigabytes.
{ printf '\x52\x49\x46\x46\x84\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x20\x78\x00\x00\x00\x90\xfb'
  printf '\xf7\x9d\x01\x2a\x18\x00\x10\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff'
  printf '\xff\xff\xff\xff\xff\xff\xff\xff\xf7\xff\xff\xff\xff\xff\xff\x2f\xff\xff\xff\xff\xad\xad'
  printf '\xad\xad\xad\xad\xad\xad\xad\x9d\x32\x26\x18\x26\x7f\xd0\x2c\x3d\x7f\x48\xa1\xc7\xdd\x48'
  printf '\x44\x52\x00\x00\x00\x18\x00\x00\x00\x10\x08\x03\x00\x00\x00\x3b\xfa\x4f\x77\x77\x77\x77'
  printf '\x77\x77\x77\x77\x77\x77\x77\x77\x77\x77\x77\x77\x77\x77\xa7\x00\x00\x00\x44\x49\x43\x4d'
  printf '\x04\x67\x41\x70\x4f\x42\x81\x95\xa5\x00\x00\x00'; } >"$seeds/seed-webp-dicom-mark"
# Pictures for the reader: mode byte (bit 0: noise seeded by the rest), width, height, pixels.
printf '\x01\x40\x30noise' >"$corpus/photo_reader_fuzzer/seed-noise"
printf '\x00\x01\x01\x80\x80\x80' >"$corpus/photo_reader_fuzzer/seed-one-pixel"
# A beige body across white with four bands: brown, black, red, gold.
{ printf '\x08\x40\x18'
  for ((y = 0; y < 24; y++)); do
    for ((x = 0; x < 64; x++)); do
      if ((y < 6 || y >= 18)); then printf '\xf0\xf0\xf0'
      elif ((x >= 14 && x < 18)); then printf '\x20\x40\x80'
      elif ((x >= 22 && x < 26)); then printf '\x10\x10\x10'
      elif ((x >= 30 && x < 34)); then printf '\x20\x20\xd0'
      elif ((x >= 44 && x < 48)); then printf '\x40\xa0\xc8'
      else printf '\x90\xc8\xe0'; fi
    done
  done; } >"$corpus/photo_reader_fuzzer/seed-banded"

declare -A dict=([bmp_fuzzer]=fuzz/bmp.dict [value_notation_fuzzer]=fuzz/value_notation.dict
  [stock_text_fuzzer]=fuzz/value_notation.dict [photo_decode_fuzzer]=fuzz/photo.dict)
declare -A pid
for target in "${targets[@]}"; do
  options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1
    -artifact_prefix="$build/artifacts/$target-")
  if [ -n "${dict[$target]:-}" ]; then
    options+=(-dict="${dict[$target]}")
  fi
  # A picture costs the reader about a second under the sanitizers, several when eleven fuzzers
  # share two cores: its limit leaves room for that, so only a real hang fails.
  if [ "$target" = photo_reader_fuzzer ]; then
    options+=(-timeout=300)
  fi
  "$build/fuzz/$target" "$corpus/$target" "${options[@]}" >"$build/logs/$target.log" 2>&1 &
  pid[$target]=$!
done

status=0
for target in "${targets[@]}"; do
  if ! wait "${pid[$target]}"; then
    status=1
    echo "fuzz: $target FAILED; report in $build/logs/$target.log:"
    grep -E "ERROR|SUMMARY|Test unit written" "$build/logs/$target.log" || tail -n 20 "$build/logs/$target.log"
  fi
done

for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  units=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  printf '%-22s %12s executions in %ss, coverage %s edges, %s features, corpus %s\n' \
    "$target" "${runs:-?}" "$seconds" "${cov:-?}" "${features:-?}" "${units:-?}"
done
exit "$status"
