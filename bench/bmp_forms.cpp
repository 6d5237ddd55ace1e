/*
 * Turns one source picture into a picture of a chosen file form together with the bytes of its
 * file. MakeFormSample takes the depth, masks and colour table from HeldForm, and InForm
 * recomputes every pixel as a sample of that form. EncodeBmp then writes the file. For the RLE
 * forms RunLength keeps that file's headers and table, but swaps its rows for compressed data and
 * patches three header fields.
 */
#include "bmp_forms.h"

#include <utility>

#include "bmp_writer.h"
#include "pixel_samples.h"
#include "rle_encoder.h"

namespace zorvane::bench {

namespace {

// Offsets count from the start of the file, so the 14-byte file header is included: compression
// sits 16 bytes into the info header, 14 + 16 = 30.
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kImageSizeAt = 34;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// Red goes in the lowest byte: Rgb(255, 0, 0) is 0x0000FF and Rgb(0, 0, 255) is 0xFF0000. Nothing
// is masked, so a value above 255 would spill into the next channel.
[[nodiscard]] TColor Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

[[nodiscard]] std::vector<TColor> SixteenColours() {
    return {Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
            Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
            Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
            Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};
}

// Three bits of red, three of green, two of blue.
[[nodiscard]] std::vector<TColor> ColourCube() {
    std::vector<TColor> table;
    for (std::uint32_t i = 0; i < 256; ++i) {
        // Multiplying before dividing makes the top level exactly 255. Index 37 is 001 001 01 in
        // binary, which gives red 1 * 255 / 7 = 36, green 36 and blue 1 * 255 / 3 = 85.
        table.push_back(Rgb(((i >> 5) & 7) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3));
    }
    return table;
}

[[nodiscard]] Bitmap InForm(const Bitmap& source, const BitmapForm& form) {
    std::vector<std::uint32_t> samples;
    samples.reserve(source.Samples().size());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Samples are appended row by row from y = 0, the order in which the new Bitmap
            // receives them.
            samples.push_back(ColourSample(form, source.Pixel(x, y)));
        }
    }
    return Bitmap(source.Width(), source.Height(), form, std::move(samples));
}

[[nodiscard]] std::size_t PixelBytes(const Bitmap& picture) {
    // Rows are padded to whole 32-bit words. At 24 bits, 299 pixels are 7176 bits, rounded up to
    // 225 words or 900 bytes, so 67 rows take 60,300 bytes.
    const auto stride =
        (static_cast<std::size_t>(picture.Width()) * picture.Form().bitsPerPixel + 31) / 32 * 4;
    return stride * static_cast<std::size_t>(picture.Height());
}

// Assembles the value lowest byte first, whatever the byte order of the machine. There is no
// bounds check: `at` + 4 must not exceed the size.
[[nodiscard]] std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

[[nodiscard]] FormSample Uncompressed(Bitmap picture) {
    std::vector<std::uint8_t> file = EncodeBmp(picture);
    // Measured before the return, because the braces are evaluated left to right and `picture` is
    // moved from first.
    const std::size_t pixelBytes = PixelBytes(picture);
    return {std::move(picture), std::move(file), pixelBytes};
}

// The uncompressed file's headers and colour table with RLE data in place of its rows.
[[nodiscard]] FormSample RunLength(Bitmap picture) {
    const int depth = picture.Form().bitsPerPixel;
    std::vector<std::uint8_t> file = EncodeBmp(picture);
    const std::vector<std::uint8_t> data =
        EncodeRle(picture.Samples(), picture.Width(), picture.Height(), depth);
    // Cuts the file where its rows begin. The headers and table before that point keep their
    // length, so the stored pixel offset still holds for the RLE data.
    file.resize(GetU32(file, kPixelOffsetAt));
    file.insert(file.end(), data.begin(), data.end());
    // The file size can be set only now that the data is appended.
    PutU32(file, kFileSizeAt, static_cast<std::uint32_t>(file.size()));
    // Any depth other than 8 is marked as RLE4, so this function must be given only 8-bit or 4-bit
    // pictures.
    PutU32(file, kCompressionAt, depth == 8 ? kRle8 : kRle4);
    PutU32(file, kImageSizeAt, static_cast<std::uint32_t>(data.size()));
    // Still the uncompressed size, so an RLE form is compared with the same number of bytes as the
    // plain form of its depth.
    const std::size_t pixelBytes = PixelBytes(picture);
    return {std::move(picture), std::move(file), pixelBytes};
}

[[nodiscard]] BitmapForm HeldForm(FileForm form) {
    BitmapForm held;
    switch (form) {
        case FileForm::Bits1:
            held.bitsPerPixel = 1;
            held.colourTable = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
            break;
        case FileForm::Bits4:
        case FileForm::Rle4:
            held.bitsPerPixel = 4;
            held.colourTable = SixteenColours();
            break;
        case FileForm::Bits8:
        case FileForm::Rle8:
            held.bitsPerPixel = 8;
            held.colourTable = ColourCube();
            break;
        // Only the depth is set here; the masks stay as a new BitmapForm has them, unlike in the
        // 5-6-5 case.
        case FileForm::Bits16Rgb555:
            held.bitsPerPixel = 16;
            break;
        case FileForm::Bits16Rgb565:
            held.bitsPerPixel = 16;
            held.bitFields = true;
            // Five bits of red, six of green and five of blue fill the 16 bits without overlap.
            held.redMask = 0xF800;
            held.greenMask = 0x07E0;
            held.blueMask = 0x001F;
            break;
        // Uses BitmapForm's defaults unchanged, so this case depends on them describing 24-bit
        // pixels.
        case FileForm::Bits24:
            break;
        case FileForm::Bits32:
            held.bitsPerPixel = 32;
            break;
    }
    return held;
}

}  // namespace

std::string_view FormName(FileForm form) {
    switch (form) {
        case FileForm::Bits1:
            return "1bpp";
        case FileForm::Bits4:
            return "4bpp";
        case FileForm::Bits8:
            return "8bpp";
        case FileForm::Bits16Rgb555:
            return "16bpp_555";
        case FileForm::Bits16Rgb565:
            return "16bpp_565";
        case FileForm::Bits24:
            return "24bpp";
        case FileForm::Bits32:
            return "32bpp";
        case FileForm::Rle8:
            return "rle8";
        case FileForm::Rle4:
            return "rle4";
    }
    // Reached only for a value that is none of the enumerators.
    return "";
}

bool IsWrittenForm(FileForm form) {
    return form != FileForm::Rle8 && form != FileForm::Rle4;
}

FormSample MakeFormSample(const Bitmap& source, FileForm form) {
    Bitmap picture = InForm(source, HeldForm(form));
    return IsWrittenForm(form) ? Uncompressed(std::move(picture)) : RunLength(std::move(picture));
}

}  // namespace zorvane::bench
