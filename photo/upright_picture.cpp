#include "upright_picture.h"

namespace zorvane::photo {
namespace {

// cv::flip's codes, by what they do.
constexpr int kRowsReversed = 0;
constexpr int kColumnsReversed = 1;
constexpr int kBothReversed = -1;

}  // namespace

cv::Mat UprightPicture(const cv::Mat& stored, int orientation) {
    cv::Mat upright;
    // 5 to 8 store the scene's rows as columns: transposed, then as 1 to 4.
    cv::Mat rows = stored;
    if (orientation >= 5 && orientation <= 8) {
        cv::transpose(stored, rows);
    }
    switch (orientation) {
        case 2:
        case 6:
            cv::flip(rows, upright, kColumnsReversed);
            break;
        case 3:
        case 7:
            cv::flip(rows, upright, kBothReversed);
            break;
        case 4:
        case 8:
            cv::flip(rows, upright, kRowsReversed);
            break;
        default:
            upright = rows;
            break;
    }
    return upright;
}

}  // namespace zorvane::photo
