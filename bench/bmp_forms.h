#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bitmap.h"

namespace zorvane::bench {

// Each file form the reader takes: 1, 4 and 8 bits with colour tables, 16 bits 5-5-5 and 5-6-5,
// 24 and 32 bits, RLE8 and RLE4.
enum class FileForm { Bits1, Bits4, Bits8, Bits16Rgb555, Bits16Rgb565, Bits24, Bits32, Rle8, Rle4 };

inline constexpr std::array<FileForm, 9> kFileForms = {
    FileForm::Bits1,        FileForm::Bits4,        FileForm::Bits8,
    FileForm::Bits16Rgb555, FileForm::Bits16Rgb565, FileForm::Bits24,
    FileForm::Bits32,       FileForm::Rle8,         FileForm::Rle4};

// "1bpp", ..., "rle4".
[[nodiscard]] std::string_view FormName(FileForm form);

// EncodeBmp writes every form but the RLE ones.
[[nodiscard]] bool IsWrittenForm(FileForm form);

// One picture in one file form.
struct FormSample {
    Bitmap picture;                  // the picture as it is held in that form
    std::vector<std::uint8_t> file;  // the whole file
    std::size_t pixelBytes = 0;      // its rows uncompressed at its depth, padding included
};

// `source` in `form`. Palette forms take each pixel's nearest colour of a fixed table.
[[nodiscard]] FormSample MakeFormSample(const Bitmap& source, FileForm form);

}  // namespace zorvane::bench
