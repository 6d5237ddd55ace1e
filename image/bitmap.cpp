/*
 * Keeps one sample per pixel in a single row-major vector and converts to or from a colour through
 * the picture's form. Reads, writes and spans find their place through IndexOf, whose check keeps
 * them inside the picture. A change of size builds a new vector, as the row length decides where
 * each row starts.
 */
#include "bitmap.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "pixel_samples.h"

namespace zorvane {

namespace {

constexpr TColor kWhite = 0x00FFFFFF;

[[nodiscard]] std::size_t Area(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

// Members are initialised in declaration order, so the clamped sizes and the default form are
// ready when the samples are built from them.
Bitmap::Bitmap(int width, int height)
    : mWidth(std::max(0, width)),
      mHeight(std::max(0, height)),
      mSamples(Area(mWidth, mHeight), ColourSample(mForm, kWhite)) {}

Bitmap::Bitmap(int width, int height, BitmapForm form, std::vector<std::uint32_t> samples)
    : mWidth(width), mHeight(height), mForm(std::move(form)), mSamples(std::move(samples)) {
    // Negative sizes are ruled out first, because Area would turn them into huge unsigned numbers.
    if (mWidth < 0 || mHeight < 0 || !IsValidForm(mForm) ||
        mSamples.size() != Area(mWidth, mHeight)) {
        throw std::invalid_argument("Bitmap: size, form and samples do not agree");
    }
    const bool samplesFit = std::all_of(mSamples.begin(), mSamples.end(), [this](std::uint32_t s) {
        return IsValidSample(mForm, s);
    });
    if (!samplesFit) {
        throw std::invalid_argument("Bitmap: a sample does not fit the form");
    }
}

void Bitmap::SetHeight(int height) {
    Resize(mWidth, std::max(0, height));
}

void Bitmap::SetWidth(int width) {
    Resize(std::max(0, width), mHeight);
}

void Bitmap::Resize(int width, int height) {
    if (width == mWidth && height == mHeight) {
        return;
    }
    // Going from 4x2 to 2x3, row 1 moves from index 4 to index 2, two pixels of each old row are
    // kept, and the third row stays white.
    std::vector<std::uint32_t> samples(Area(width, height), ColourSample(mForm, kWhite));
    const int keptWidth = std::min(width, mWidth);
    const int keptHeight = std::min(height, mHeight);
    for (int y = 0; y < keptHeight; ++y) {
        const auto from = mSamples.begin() + static_cast<std::ptrdiff_t>(Area(mWidth, y));
        std::copy(from, from + keptWidth,
                  samples.begin() + static_cast<std::ptrdiff_t>(Area(width, y)));
    }
    mWidth = width;
    mHeight = height;
    mSamples = std::move(samples);
}

TColor Bitmap::Pixel(int x, int y) const {
    return SampleColour(mForm, Sample(x, y));
}

void Bitmap::SetPixel(int x, int y, TColor colour) {
    mSamples[IndexOf(x, y)] = ColourSample(mForm, colour);
}

void Bitmap::FillSpan(int y, int fromX, int toX, TColor colour) {
    if (toX <= fromX) {
        return;
    }
    // Both ends are checked before anything is written. toX itself may equal the width: in a row
    // of 10, a span from 7 to 10 checks 7 and 9 and fills three pixels.
    const auto first = static_cast<std::ptrdiff_t>(IndexOf(fromX, y));
    const auto last = static_cast<std::ptrdiff_t>(IndexOf(toX - 1, y));
    std::fill(mSamples.begin() + first, mSamples.begin() + last + 1, ColourSample(mForm, colour));
}

void Bitmap::CopySpan(const Bitmap& source, int fromX, int fromY, int toX, int toY, int count) {
    if (count <= 0) {
        return;
    }
    // Samples of other forms may mean different colours in each picture, so they pass through
    // TColor. Here a coordinate outside throws midway, with the earlier pixels already set.
    if (source.mForm.bitsPerPixel != 24 || mForm.bitsPerPixel != 24) {
        for (int i = 0; i < count; ++i) {
            SetPixel(toX + i, toY, source.Pixel(fromX + i, fromY));
        }
        return;
    }
    const auto from = static_cast<std::ptrdiff_t>(source.IndexOf(fromX, fromY));
    const auto to = static_cast<std::ptrdiff_t>(IndexOf(toX, toY));
    // The last pixel on each side is checked as well, so a span never runs past its row.
    (void)source.IndexOf(fromX + count - 1, fromY);
    (void)IndexOf(toX + count - 1, toY);
    std::copy_n(source.mSamples.begin() + from, count, mSamples.begin() + to);
}

std::uint32_t Bitmap::Sample(int x, int y) const {
    return mSamples[IndexOf(x, y)];
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // x needs its own check: at width 10, x = 10 in row 0 would give index 10, the first pixel of
    // row 1.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        throw std::out_of_range("Bitmap: pixel outside the picture");
    }
    return Area(mWidth, y) + static_cast<std::size_t>(x);
}

}  // namespace zorvane
