/*
 * Builds picture files in memory for tests: whole ones, with or without an orientation, and bare
 * headers that declare a size with no pixels behind it. For JPEG, PNG and WebP, OpenCV encodes the
 * pixels and an EXIF block is then spliced in where the format wants it. TIFF is written entry by
 * entry, and the CMYK JPEG goes through libjpeg directly. An orientation of 0 leaves the tag out.
 * Lengths and checksums depend on the content, so each block is completed before it is wrapped in
 * its container.
 */
#include "crafted_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <opencv2/imgcodecs.hpp>

namespace zorvane::photo {
namespace {

// The length comes from the view, so text with zero bytes inside needs an explicit length; a plain
// literal would stop at its first zero.
void Append(FileBytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Only the low 16 bits are written. Big32 relies on this order to put the high half first:
// 0x01020304 becomes 01 02 03 04.
void Big16(FileBytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

void Big32(FileBytes& bytes, std::uint32_t value) {
    Big16(bytes, value >> 16);
    Big16(bytes, value & 0xFFFF);
}

// `width` bytes, least significant first; bytes past the value's four are zero.
void Little(FileBytes& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        // The test on i also avoids a shift by 32 bits or more, which is undefined for a 32-bit
        // value.
        bytes.push_back(i < 4 ? static_cast<std::uint8_t>(value >> (8 * i)) : std::uint8_t{0});
    }
}

// The CRC-32 that PNG prescribes, worked out bit by bit with the register starting at all ones and
// inverted at the end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction turns the lowest bit into a mask: 1 gives all ones and applies the
            // polynomial, 0 gives zero and leaves just the shift.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. That is why typeAt is noted after the length is written.
void PngChunk(FileBytes& bytes, std::string_view type, const FileBytes& data) {
    Big32(bytes, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = bytes.size();
    Append(bytes, type);
    bytes.insert(bytes.end(), data.begin(), data.end());
    Big32(bytes, Crc32(bytes.data() + typeAt, bytes.size() - typeAt));
}

// A big-endian TIFF structure whose first directory holds the orientation alone, as an EXIF
// block does.
FileBytes ExifBlock(int orientation) {
    // The block is 26 bytes: an 8-byte header, a 2-byte count, one 12-byte entry and the 4-byte
    // offset of the next directory, where 0 means there is none.
    FileBytes exif;
    Append(exif, "MM");
    Big16(exif, 42);
    Big32(exif, 8);
    Big16(exif, 1);
    Big16(exif, 0x0112);
    Big16(exif, 3);
    Big32(exif, 1);
    // A 16-bit value sits in the first half of the entry's 4-byte field, so in big-endian order
    // the padding has to follow it.
    Big16(exif, static_cast<std::uint32_t>(orientation));
    Big16(exif, 0);
    Big32(exif, 0);
    return exif;
}

FileBytes Encoded(const char* extension, const cv::Mat& picture,
                  const std::vector<int>& parameters = {}) {
    FileBytes bytes;
    cv::imencode(extension, picture, bytes, parameters);
    return bytes;
}

// A little-endian TIFF of 8-bit RGB pixels in one strip, with these entries before the strip.
FileBytes TiffOf(std::uint32_t width, std::uint32_t height, int orientation,
                 const cv::Mat* picture) {
    struct Entry {
        std::uint16_t tag;
        std::uint16_t type;
        std::uint32_t count;
        std::uint32_t value;
    };
    constexpr std::uint16_t kShort = 3;
    constexpr std::uint16_t kLong = 4;
    const std::uint32_t entryCount = orientation > 0 ? 11 : 10;
    // The offsets are worked out before anything is written: header, entry count, 12 bytes per
    // entry and the next-directory offset. Ten entries give 8 + 2 + 120 + 4 = 134 for the bit
    // depths and 140 for the pixels; an orientation moves both up by 12. A new entry must be
    // counted in entryCount, or these offsets point at the wrong bytes.
    const std::uint32_t bitsAt = 8 + 2 + entryCount * 12 + 4;
    const std::uint32_t pixelsAt = bitsAt + 6;
    const std::uint32_t pixelBytes = width * height * 3;
    // Three bit depths take six bytes and do not fit an entry's 4-byte field, so entry 258 holds
    // their offset instead of a value.
    std::vector<Entry> entries{{256, kLong, 1, width},      {257, kLong, 1, height},
                               {258, kShort, 3, bitsAt},    {259, kShort, 1, 1},
                               {262, kShort, 1, 2},         {273, kLong, 1, pixelsAt},
                               {277, kShort, 1, 3},         {278, kLong, 1, height},
                               {279, kLong, 1, pixelBytes}, {284, kShort, 1, 1}};
    if (orientation > 0) {
        // TIFF wants its entries in ascending order of tag, and position 6 puts 274 between 273
        // and 277.
        entries.insert(entries.begin() + 6,
                       {274, kShort, 1, static_cast<std::uint32_t>(orientation)});
    }
    FileBytes bytes;
    Append(bytes, std::string_view("II*\0", 4));
    Little(bytes, 8, 4);
    Little(bytes, entryCount, 2);
    for (const Entry& entry : entries) {
        Little(bytes, entry.tag, 2);
        Little(bytes, entry.type, 2);
        Little(bytes, entry.count, 4);
        Little(bytes, entry.value, entry.type == kShort && entry.count == 1 ? 2 : 4);
        // A single short fills two of the field's four bytes; the padding keeps each entry at 12
        // bytes.
        if (entry.type == kShort && entry.count == 1) {
            Little(bytes, 0, 2);
        }
    }
    Little(bytes, 0, 4);
    for (int channel = 0; channel < 3; ++channel) {
        Little(bytes, 8, 2);
    }
    // Without a picture the file ends at pixelsAt, though its entries still declare the full
    // strip.
    if (picture != nullptr) {
        for (int y = 0; y < picture->rows; ++y) {
            for (int x = 0; x < picture->cols; ++x) {
                const auto& bgr = picture->at<cv::Vec3b>(y, x);
                bytes.insert(bytes.end(), {bgr[2], bgr[1], bgr[0]});
            }
        }
    }
    return bytes;
}

// The RIFF container around a WebP's chunks, its size filled in.
FileBytes Riff(const FileBytes& chunks) {
    // The size counts the four bytes of the WEBP tag and the chunks, but not the eight bytes
    // before it.
    FileBytes bytes;
    Append(bytes, "RIFF");
    Little(bytes, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    Append(bytes, "WEBP");
    bytes.insert(bytes.end(), chunks.begin(), chunks.end());
    return bytes;
}

// The ten bytes of data are the flags, three reserved bytes and two 24-bit sizes. Each size is
// stored less one, so neither may be 0.
FileBytes CanvasChunk(std::uint32_t width, std::uint32_t height, std::uint8_t flags) {
    FileBytes chunk;
    Append(chunk, "VP8X");
    Little(chunk, 10, 4);
    chunk.push_back(flags);
    Little(chunk, 0, 3);
    Little(chunk, width - 1, 3);
    Little(chunk, height - 1, 3);
    return chunk;
}

}  // namespace

// Red, green, blue and white quarters, with white at the bottom right, make each turn or mirroring
// recognisable. With an odd size the right and bottom quarters take the extra pixel: a width of 5
// splits into 2 and 3.
cv::Mat QuadrantPicture(int width, int height) {
    cv::Mat picture(height, width, CV_8UC3, cv::Scalar(255, 255, 255));
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    picture(cv::Rect(0, 0, halfWidth, halfHeight)).setTo(cv::Scalar(0, 0, 255));
    picture(cv::Rect(halfWidth, 0, width - halfWidth, halfHeight)).setTo(cv::Scalar(0, 255, 0));
    picture(cv::Rect(0, halfHeight, halfWidth, height - halfHeight)).setTo(cv::Scalar(255, 0, 0));
    return picture;
}

FileBytes JpegFile(const cv::Mat& picture, int orientation) {
    FileBytes bytes = Encoded(".jpg", picture, {cv::IMWRITE_JPEG_QUALITY, 95});
    if (orientation > 0) {
        const FileBytes exif = ExifBlock(orientation);
        FileBytes segment{0xFF, 0xE1};
        // The segment's length counts its own two bytes, the six of the Exif mark and the block: 2
        // + 6 + 26 = 34.
        Big16(segment, static_cast<std::uint32_t>(2 + 6 + exif.size()));
        Append(segment, std::string_view("Exif\0\0", 6));
        segment.insert(segment.end(), exif.begin(), exif.end());
        // Goes in right after the two-byte start-of-image marker, which has to stay first.
        bytes.insert(bytes.begin() + 2, segment.begin(), segment.end());
    }
    return bytes;
}

FileBytes PngFile(const cv::Mat& picture, int orientation) {
    FileBytes bytes = Encoded(".png", picture);
    if (orientation > 0) {
        // After the signature and IHDR, before the pixel data.
        constexpr std::ptrdiff_t kAfterHeader = 8 + 12 + 13;
        FileBytes chunk;
        PngChunk(chunk, "eXIf", ExifBlock(orientation));
        bytes.insert(bytes.begin() + kAfterHeader, chunk.begin(), chunk.end());
    }
    return bytes;
}

FileBytes WebPFile(const cv::Mat& picture, int orientation) {
    // Quality above 100 is lossless: the colours come back as they went in.
    const FileBytes simple = Encoded(".webp", picture, {cv::IMWRITE_WEBP_QUALITY, 101});
    if (orientation == 0) {
        return simple;
    }
    // Orientation needs the extended layout, whose canvas chunk comes first and announces the EXIF
    // chunk by this flag.
    constexpr std::uint8_t kHasExif = 0x08;
    FileBytes chunks = CanvasChunk(static_cast<std::uint32_t>(picture.cols),
                                   static_cast<std::uint32_t>(picture.rows), kHasExif);
    // Drops the encoder's 12-byte RIFF header and keeps its chunks; Riff writes a new header with
    // the larger size.
    chunks.insert(chunks.end(), simple.begin() + 12, simple.end());
    const FileBytes exif = ExifBlock(orientation);
    Append(chunks, "EXIF");
    Little(chunks, static_cast<std::uint32_t>(exif.size()), 4);
    chunks.insert(chunks.end(), exif.begin(), exif.end());
    // RIFF chunks start on even offsets; the padding byte is not part of the size written above.
    if (exif.size() % 2 != 0) {
        chunks.push_back(0);
    }
    return Riff(chunks);
}

FileBytes TiffFile(const cv::Mat& picture, int orientation) {
    return TiffOf(static_cast<std::uint32_t>(picture.cols),
                  static_cast<std::uint32_t>(picture.rows), orientation, &picture);
}

FileBytes BmpFile(const cv::Mat& picture) {
    return Encoded(".bmp", picture);
}

// Uses libjpeg because the picture needs four channels stored as inks.
FileBytes CmykJpegFile(const cv::Mat& picture) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard handler ends the process on a fatal error, so no error return is checked below.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.cols);
    info.image_height = static_cast<JDIMENSION>(picture.rows);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, so it has to be set before this call.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.cols) * 4);
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) {
            const auto& bgr = picture.at<cv::Vec3b>(y, x);
            JSAMPLE* inks = row.data() + static_cast<std::size_t>(x) * 4;
            inks[0] = bgr[2];
            inks[1] = bgr[1];
            inks[2] = bgr[0];
            // The black ink varies from pixel to pixel within 64 to 255: x = 1, y = 0 gives 67,
            // and x = 64, y = 0 wraps back to 64.
            inks[3] = static_cast<JSAMPLE>(64 + (x * 3 + y) % 192);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocated the buffer and leaves it to the caller, even after the compressor is
    // destroyed, so it is copied first and then freed.
    FileBytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

FileBytes JpegHeaderOnly(std::uint32_t width, std::uint32_t height) {
    FileBytes bytes{0xFF, 0xD8, 0xFF, 0xC0};
    // The frame header's length: 2 for itself, 1 for the bit depth, 4 for the sizes, 1 for the
    // component count and 3 * 3 for the components. JPEG stores the height before the width.
    Big16(bytes, 17);
    bytes.push_back(8);
    Big16(bytes, height);
    Big16(bytes, width);
    bytes.push_back(3);
    for (std::uint8_t component = 1; component <= 3; ++component) {
        bytes.insert(bytes.end(), {component, 0x11, 0});
    }
    return bytes;
}

FileBytes PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    FileBytes bytes;
    Append(bytes, "\x89PNG\r\n\x1A\n");
    FileBytes header;
    Big32(header, width);
    Big32(header, height);
    // Eight bits per channel, colour type 2 for RGB, then the default compression, filter and
    // interlace methods, which brings IHDR to 13 bytes.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PngChunk(bytes, "IHDR", header);
    return bytes;
}

FileBytes BmpHeaderOnly(std::uint32_t width, std::uint32_t height) {
    FileBytes bytes;
    Append(bytes, "BM");
    Little(bytes, 54 + width * 3 * height, 4);
    Little(bytes, 0, 4);
    // The pixels would start at 54, after a 14-byte file header and a 40-byte info header.
    Little(bytes, 54, 4);
    Little(bytes, 40, 4);
    Little(bytes, width, 4);
    Little(bytes, height, 4);
    Little(bytes, 1, 2);
    Little(bytes, 24, 2);
    Little(bytes, 0, 4);
    // Five 4-byte fields left at zero complete the info header.
    Little(bytes, 0, 4 * 5);
    return bytes;
}

FileBytes WebPHeaderOnly(std::uint32_t width, std::uint32_t height) {
    FileBytes bytes = Riff(CanvasChunk(width, height, 0));
    // The RIFF size counts the lossy chunk that should follow.
    bytes[4] = 0xFF;
    return bytes;
}

FileBytes TiffHeaderOnly(std::uint32_t width, std::uint32_t height) {
    return TiffOf(width, height, 0, nullptr);
}

}  // namespace zorvane::photo
