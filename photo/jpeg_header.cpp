// The JPEG header reader walks the file's markers from the start of the image to its end, over
// the entropy-coded data of every scan, so a file cut short anywhere is known before decoding.

#include <algorithm>

#include "picture_header_readers.h"
#include "tiff_directory.h"

namespace zorvane::photo {
namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp1 = 0xE1;

// Start-of-frame markers of every coding process: C0 to CF but for DHT, JPG and DAC.
[[nodiscard]] bool StartsFrame(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers.
[[nodiscard]] bool StandsAlone(std::uint8_t code) {
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

// The place of the marker that ends the entropy-coded data from `at` on, or nothing when the file
// ends first. Inside the data 0xFF is followed by 0x00 (a stuffed byte), a restart marker or
// another 0xFF (fill).
[[nodiscard]] std::optional<std::uint64_t> EndOfScanData(BoundedBytes file, std::uint64_t at) {
    const auto bytes = file.Span();
    while (at < bytes.size()) {
        const auto found =
            std::find(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), kMarker);
        if (found == bytes.end() || found + 1 == bytes.end()) {
            return std::nullopt;
        }
        at = static_cast<std::uint64_t>(found - bytes.begin());
        const std::uint8_t next = *(found + 1);
        if (next == 0x00 || StandsAlone(next)) {
            at += 2;
        } else if (next == kMarker) {
            at += 1;
        } else {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

PictureHeader ReadJpegHeader(BoundedBytes file) {
    PictureHeader header;
    header.format = PictureFormat::Jpeg;
    bool sawFrame = false;
    bool sawScan = false;
    bool sawExif = false;
    std::uint64_t at = 2;
    const auto end = [&](FileStructure structure) {
        header.structure = structure;
        return header;
    };
    while (true) {
        if (file.Big(at, 1) != kMarker) {
            return end(file.Holds(at, 1) ? FileStructure::Malformed : FileStructure::CutShort);
        }
        while (file.Big(at, 1) == kMarker) {
            ++at;
        }
        const auto code = file.Big(at, 1);
        if (!code) {
            return end(FileStructure::CutShort);
        }
        ++at;
        if (*code == kEndOfImage) {
            const bool whole = sawFrame && sawScan && header.width > 0 && header.height > 0;
            return end(whole ? FileStructure::Whole : FileStructure::Malformed);
        }
        if (StandsAlone(static_cast<std::uint8_t>(*code))) {
            continue;
        }
        const auto length = file.Big(at, 2);
        if (length && *length < 2) {
            return end(FileStructure::Malformed);
        }
        if (!length || !file.Holds(at, *length)) {
            return end(FileStructure::CutShort);
        }
        const BoundedBytes segment = file.Part(at + 2, *length - 2);
        if (StartsFrame(static_cast<std::uint8_t>(*code)) && !sawFrame) {
            sawFrame = true;
            header.height = segment.Big(1, 2).value_or(0);
            header.width = segment.Big(3, 2).value_or(0);
        } else if (*code == kApp1 && !sawExif &&
                   segment.Matches(0, std::string_view("Exif\0\0", 6))) {
            sawExif = true;
            header.orientation = ExifOrientation(segment.Part(6, segment.Size() - 6));
        }
        at += *length;
        if (*code == kStartOfScan) {
            sawScan = true;
            const auto next = EndOfScanData(file, at);
            if (!next) {
                return end(FileStructure::CutShort);
            }
            at = *next;
        }
    }
}

}  // namespace zorvane::photo
