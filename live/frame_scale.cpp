/*
 * Works out how much a live frame shrinks for reading, and brings the points and width of the
 * result back to the frame's size.
 */
#include "frame_scale.h"

#include <algorithm>

namespace zorvane::live {

double ReadScale(int width, int height) {
    const int longest = std::max(width, height);
    // A frame of 1600 by 1200 gives 2.0; one of 640 by 480 stays at 1.0.
    return longest > kLongestReadSide ? static_cast<double>(longest) / kLongestReadSide : 1.0;
}

photo::PhotoResult InFramePixels(photo::PhotoResult result, double scale) {
    const auto scaled = [scale](photo::PixelPoint& point) {
        point.x *= scale;
        point.y *= scale;
    };
    if (result.body) {
        std::for_each(result.body->ends.begin(), result.body->ends.end(), scaled);
        result.body->width *= scale;
    }
    for (photo::PhotoReading& reading : result.readings) {
        std::for_each(reading.bandCentres.begin(), reading.bandCentres.end(), scaled);
    }
    return result;
}

}  // namespace zorvane::live
