// Any bytes given to the BMP reader: a picture whose size and samples hold together, or the one
// refusal. A picture that decodes is written back and must read as itself.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "bitmap.h"
#include "bmp_reader.h"
#include "bmp_writer.h"
#include "platform_error.h"

namespace {

// A short file keeps the size its header declares, so a few bytes can make a picture of many
// millions of pixels. Such inputs take a third of a second each and reach no code the small ones
// do not, so they are passed over; sizes beyond the reader's bound still go in, as the reader
// must refuse them before it allocates anything.
constexpr std::uint64_t kLargestDecoded = std::uint64_t{1} << 20;

[[nodiscard]] std::uint64_t Field(std::span<const std::uint8_t> data, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// The pixel count the header asks for, read as loosely as possible; 0 when there is none.
[[nodiscard]] std::uint64_t DeclaredPixels(std::span<const std::uint8_t> data) {
    constexpr std::size_t kCoreHeaderEnd = 26;
    if (data.size() < kCoreHeaderEnd) {
        return 0;
    }
    if (Field(data, 14, 4) == 12) {
        return Field(data, 18, 2) * Field(data, 20, 2);
    }
    const auto width = static_cast<std::int32_t>(Field(data, 18, 4));
    const auto height = static_cast<std::int32_t>(Field(data, 22, 4));
    const auto rows = static_cast<std::uint64_t>(std::abs(std::int64_t{height}));
    return width > 0 ? static_cast<std::uint64_t>(width) * rows : 0;
}

// Colours are read from the first rows only: every row goes through the same steps.
constexpr int kCheckedColourRows = 4;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Colours are 0x00BBGGRR; a palette picture shows its table's colours, or black past the table.
void CheckColours(const zorvane::Bitmap& picture) {
    const auto& table = picture.Form().colourTable;
    const bool palette = picture.Form().bitsPerPixel <= 8;
    const int rows = std::min(picture.Height(), kCheckedColourRows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const zorvane::TColor colour = picture.Pixel(x, y);
            Check((colour >> 24) == 0);
            if (palette && colour != 0) {
                Check(std::find(table.begin(), table.end(), colour) != table.end());
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::uint64_t declared = DeclaredPixels(bytes);
    if (declared > kLargestDecoded && declared <= kMaxBmpPixels) {
        return 0;
    }
    Bitmap picture;
    try {
        picture = DecodeBmp(bytes);
    } catch (const PlatformError& error) {
        Check(std::string_view(error.what()) == "Bitmap image is not valid");
        return 0;
    }
    Check(picture.Width() > 0 && picture.Height() > 0);
    const auto pixels =
        static_cast<std::uint64_t>(picture.Width()) * static_cast<std::uint64_t>(picture.Height());
    Check(pixels == declared && picture.Samples().size() == pixels);
    CheckColours(picture);
    Check(DecodeBmp(EncodeBmp(picture)) == picture);
    return 0;
}
