#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bounded_bytes.h"

namespace zorvane::photo {

// The first directory of a TIFF structure: a TIFF file, or the EXIF block a JPEG, PNG or WebP
// file carries. Only whole numbers (SHORT and LONG) are read, which is all the photo reader
// needs: sizes, where the pixel data lies, and the orientation.
class TiffDirectory {
  public:
    // The first directory of the structure the bytes start with; nothing when they start no TIFF
    // structure or its directory lies past their end.
    [[nodiscard]] static std::optional<TiffDirectory> ReadFirst(BoundedBytes bytes);

    // The value of a tag that holds one whole number.
    [[nodiscard]] std::optional<std::uint32_t> Number(std::uint16_t tag) const;

    // The values of a tag that holds whole numbers; nothing when it is missing or its values lie
    // past the end.
    [[nodiscard]] std::optional<std::vector<std::uint32_t>> Numbers(std::uint16_t tag) const;

  private:
    struct Entry {
        std::uint16_t type = 0;
        std::uint32_t count = 0;
        std::uint64_t valuesAt = 0;  // where its values lie: in the entry or where it points
    };

    TiffDirectory(BoundedBytes bytes, bool bigEndian, std::uint64_t entriesAt,
                  std::uint32_t entryCount)
        : mBytes(bytes), mBigEndian(bigEndian), mEntriesAt(entriesAt), mEntryCount(entryCount) {}

    [[nodiscard]] std::optional<std::uint32_t> Read(std::uint64_t at, int width) const;
    [[nodiscard]] std::optional<Entry> Find(std::uint16_t tag) const;

    BoundedBytes mBytes;
    bool mBigEndian = false;
    std::uint64_t mEntriesAt = 0;
    std::uint32_t mEntryCount = 0;
};

// The orientation an EXIF block gives (1 to 8, as the EXIF standard numbers them); 1, the
// picture as stored, when it gives none or one out of range.
[[nodiscard]] int ExifOrientation(BoundedBytes exif);

}  // namespace zorvane::photo
