#include "canvas.h"

#include <algorithm>

namespace zorvane {

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    const int right = std::min(x2, mTarget.Width());
    const int bottom = std::min(y2, mTarget.Height());
    // Row by row, so that each colour is matched to the picture's form once a row.
    for (int y = top; y < bottom; ++y) {
        const bool edgeRow = y == y1 || y == y2 - 1;
        mTarget.FillSpan(y, left, right, edgeRow ? mPen : mBrush);
        if (edgeRow) {
            continue;
        }
        for (const int x : {x1, x2 - 1}) {
            if (x >= left && x < right) {
                mTarget.SetPixel(x, y, mPen);
            }
        }
    }
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    if (&source == &mTarget) {
        const Bitmap copy = source;
        Draw(x, y, copy);
        return;
    }
    // 64-bit bounds so that a far-off corner cannot overflow the clipping sums.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right =
        std::min<long long>(static_cast<long long>(x) + source.Width(), mTarget.Width());
    const long long bottom =
        std::min<long long>(static_cast<long long>(y) + source.Height(), mTarget.Height());
    for (long long ty = top; ty < bottom; ++ty) {
        mTarget.CopySpan(source, static_cast<int>(left - x), static_cast<int>(ty - y),
                         static_cast<int>(left), static_cast<int>(ty),
                         static_cast<int>(right - left));
    }
}

}  // namespace zorvane
