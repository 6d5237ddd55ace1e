/*
 * Reads whole-number tags from the first directory of a TIFF structure. ReadFirst settles the byte
 * order, follows the header to the directory and checks that its entries lie inside the bytes.
 * Number and Numbers then use Find to locate a tag's entry and values, and Read to apply the byte
 * order. ExifOrientation takes that path for one tag.
 */
#include "tiff_directory.h"

namespace zorvane::photo {
namespace {

constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
constexpr std::uint64_t kEntrySize = 12;
constexpr std::uint16_t kOrientationTag = 0x0112;

// A width of 0 marks a type that is not read; callers test for it before reading values.
[[nodiscard]] int WidthOf(std::uint16_t type) {
    return type == kShort ? 2 : type == kLong ? 4 : 0;
}

}  // namespace

std::optional<TiffDirectory> TiffDirectory::ReadFirst(BoundedBytes bytes) {
    bool bigEndian = false;
    if (bytes.Matches(0, "MM")) {
        bigEndian = true;
    } else if (!bytes.Matches(0, "II")) {
        return std::nullopt;
    }
    // Has no entries: it only lends Read the byte order for the header fields.
    const TiffDirectory header(bytes, bigEndian, 0, 0);
    const auto magic = header.Read(2, 2);
    const auto first = header.Read(4, 4);
    if (!magic || *magic != 42 || !first) {
        return std::nullopt;
    }
    const auto count = header.Read(*first, 2);
    if (!count || !bytes.Holds(*first + 2, *count * kEntrySize)) {
        return std::nullopt;
    }
    return TiffDirectory(bytes, bigEndian, *first + 2, *count);
}

std::optional<std::uint32_t> TiffDirectory::Read(std::uint64_t at, int width) const {
    return mBigEndian ? mBytes.Big(at, width) : mBytes.Little(at, width);
}

std::optional<TiffDirectory::Entry> TiffDirectory::Find(std::uint16_t tag) const {
    for (std::uint32_t i = 0; i < mEntryCount; ++i) {
        const std::uint64_t at = mEntriesAt + i * kEntrySize;
        if (Read(at, 2) != tag) {
            continue;
        }
        Entry entry;
        // These dereferences rely on ReadFirst having checked that the whole entry table is held.
        entry.type = static_cast<std::uint16_t>(*Read(at + 2, 2));
        entry.count = *Read(at + 4, 4);
        const auto width = static_cast<std::uint64_t>(WidthOf(entry.type));
        // Up to four bytes of values sit in the entry itself: two SHORTs take 4 and stay, three
        // take 6, so the field holds their offset instead.
        if (width * entry.count <= 4) {
            entry.valuesAt = at + 8;
        } else {
            entry.valuesAt = *Read(at + 8, 4);
        }
        return entry;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> TiffDirectory::Number(std::uint16_t tag) const {
    const auto entry = Find(tag);
    if (!entry || entry->count != 1 || WidthOf(entry->type) == 0) {
        return std::nullopt;
    }
    return Read(entry->valuesAt, WidthOf(entry->type));
}

std::optional<std::vector<std::uint32_t>> TiffDirectory::Numbers(std::uint16_t tag) const {
    const auto entry = Find(tag);
    if (!entry || entry->count == 0 || WidthOf(entry->type) == 0) {
        return std::nullopt;
    }
    const int width = WidthOf(entry->type);
    // Checked before reserving, so that a huge count in a damaged file cannot ask for memory its
    // bytes do not back.
    if (!mBytes.Holds(entry->valuesAt, std::uint64_t{entry->count} * width)) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> values;
    values.reserve(entry->count);
    for (std::uint32_t i = 0; i < entry->count; ++i) {
        values.push_back(*Read(entry->valuesAt + std::uint64_t{i} * width, width));
    }
    return values;
}

int ExifOrientation(BoundedBytes exif) {
    const auto directory = TiffDirectory::ReadFirst(exif);
    const auto orientation = directory ? directory->Number(kOrientationTag) : std::nullopt;
    if (!orientation || *orientation < 1 || *orientation > 8) {
        return 1;
    }
    return static_cast<int>(*orientation);
}

}  // namespace zorvane::photo
