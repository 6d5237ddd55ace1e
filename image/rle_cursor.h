#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvane {

// Where the next RLE pixel goes: x from the left, y from the bottom row up, over a picture whose
// samples are kept top row first. Every move is checked, so no run can write outside the picture.
class RleCursor {
  public:
    RleCursor(int bitsPerPixel, int width, int height);

    // Throws BitmapNotValid() unless a run of count pixels fits on a row from the cursor.
    void CheckRun(std::size_t count) const;
    // Writes pixel i of a run made of the given byte and steps right: RLE4 packs two pixels a
    // byte, the high nibble first. CheckRun must have allowed the run.
    void Put(std::uint8_t byte, std::size_t i);
    void EndLine();
    // The cursor may stand just past the last column or above the top row, where the data can
    // still end cleanly, but never further: BitmapNotValid().
    void Move(int dx, int dy);

    [[nodiscard]] int BitsPerPixel() const { return mBitsPerPixel; }
    [[nodiscard]] std::vector<std::uint32_t> TakeSamples();

  private:
    int mBitsPerPixel;
    int mWidth;
    int mHeight;
    int mX = 0;
    int mY = 0;
    std::vector<std::uint32_t> mSamples;
};

}  // namespace zorvane
