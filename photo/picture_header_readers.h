#pragma once

#include <optional>

#include "bounded_bytes.h"
#include "picture_header.h"

namespace zorvane::photo {

// One reader per format, each given a file whose signature is its format's.
[[nodiscard]] PictureHeader ReadJpegHeader(BoundedBytes file);
[[nodiscard]] PictureHeader ReadPngHeader(BoundedBytes file);
[[nodiscard]] PictureHeader ReadBmpHeader(BoundedBytes file);
[[nodiscard]] PictureHeader ReadWebPHeader(BoundedBytes file);
[[nodiscard]] PictureHeader ReadTiffHeader(BoundedBytes file);

}  // namespace zorvane::photo
