#include "photo_annotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include <opencv2/imgproc.hpp>

#include "picture_codecs.h"
#include "reading_line.h"

namespace zorvane::photo {
namespace {

// Magenta over a black edge stands out on wood, paper, foil and every body colour.
const cv::Scalar kMarkColour(255, 0, 255);
const cv::Scalar kEdgeColour(0, 0, 0);
const cv::Scalar kTextColour(255, 255, 255);
constexpr int kFont = cv::FONT_HERSHEY_SIMPLEX;
// The marks grow with the photo: one unit per this many pixels of its long side.
constexpr double kPixelsPerUnit = 800;

struct Pen {
    int unit = 1;

    [[nodiscard]] int Thickness() const { return 2 * unit; }
    [[nodiscard]] double FontScale() const { return 0.5 * unit; }
};

cv::Point ToPoint(const cv::Point2d& point) {
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

// A line in the mark colour over a wider black one.
void MarkLine(cv::Mat& canvas, const Pen& pen, cv::Point2d from, cv::Point2d to) {
    cv::line(canvas, ToPoint(from), ToPoint(to), kEdgeColour, pen.Thickness() + 2 * pen.unit,
             cv::LINE_AA);
    cv::line(canvas, ToPoint(from), ToPoint(to), kMarkColour, pen.Thickness(), cv::LINE_AA);
}

// A caption's box: white text on black, its size fixed by the text, made smaller where it would
// not fit the photo's width.
struct Caption {
    std::string text;
    double scale = 0;
    int thickness = 1;
    int margin = 0;
    cv::Size textSize;
    int baseline = 0;

    Caption(const Pen& pen, std::string words, int widthAvailable)
        : text(std::move(words)),
          scale(pen.FontScale()),
          thickness(pen.unit),
          margin(3 * pen.unit) {
        textSize = cv::getTextSize(text, kFont, scale, thickness, &baseline);
        if (textSize.width + 2 * margin > widthAvailable && textSize.width > 0) {
            scale *= static_cast<double>(widthAvailable - 2 * margin) / textSize.width;
            textSize = cv::getTextSize(text, kFont, scale, thickness, &baseline);
        }
    }

    [[nodiscard]] cv::Size BoxSize() const {
        return {textSize.width + 2 * margin, textSize.height + baseline + 2 * margin};
    }

    void Draw(cv::Mat& canvas, cv::Point corner) const {
        cv::rectangle(canvas, corner, corner + cv::Point(BoxSize()), kEdgeColour, cv::FILLED);
        cv::putText(canvas, text, corner + cv::Point(margin, margin + textSize.height), kFont,
                    scale, kTextColour, thickness, cv::LINE_AA);
    }
};

// The outline and, beyond one side so the bands stay visible, a numbered tick at each band.
void DrawBody(cv::Mat& canvas, const Pen& pen, const BodyOutline& body,
              const std::vector<PixelPoint>& bands) {
    const cv::Point2d first(body.ends[0].x, body.ends[0].y);
    const cv::Point2d second(body.ends[1].x, body.ends[1].y);
    const double length = cv::norm(second - first);
    if (length <= 0) {
        return;
    }
    const cv::Point2d along = (second - first) / length;
    const cv::Point2d across(-along.y, along.x);
    const cv::Point2d side = across * (body.width / 2);
    const std::array<cv::Point2d, 4> corners{first + side, second + side, second - side,
                                             first - side};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        MarkLine(canvas, pen, corners[i], corners[(i + 1) % corners.size()]);
    }
    const double gap = 2.0 * pen.unit;
    const double tick = std::max(8.0 * pen.unit, body.width / 2);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const cv::Point2d centre(bands[i].x, bands[i].y);
        const cv::Point2d start = centre - across * (body.width / 2 + gap);
        const cv::Point2d end = start - across * tick;
        MarkLine(canvas, pen, start, end);
        // The number beyond the tick's end, its box clear of the tick.
        const Caption number(pen, std::to_string(i + 1), canvas.cols);
        const cv::Size box = number.BoxSize();
        const double clearance = gap + 0.5 * std::hypot(box.width, box.height);
        const cv::Point2d middle = end - across * clearance;
        number.Draw(canvas, ToPoint(middle - cv::Point2d(box.width / 2.0, box.height / 2.0)));
    }
}

// Hershey fonts draw ASCII only.
std::string Ascii(std::string text) {
    const std::string plusMinus = "\u00B1";
    for (auto at = text.find(plusMinus); at != std::string::npos; at = text.find(plusMinus)) {
        text.replace(at, plusMinus.size(), "+/-");
    }
    return text;
}

}  // namespace

std::vector<std::uint8_t> AnnotatedPhotoPng(const ImageView& photo, const PhotoResult& result) {
    const cv::Mat view(photo.height, photo.width, CV_8UC3, const_cast<std::uint8_t*>(photo.pixels),
                       static_cast<std::size_t>(photo.stride));
    cv::Mat canvas = view.clone();
    const Pen pen{std::max(
        1, static_cast<int>(std::lround(std::max(photo.width, photo.height) / kPixelsPerUnit)))};
    const PhotoReading* best = result.readings.empty() ? nullptr : &result.readings.front();
    if (result.body) {
        DrawBody(canvas, pen, *result.body,
                 best != nullptr ? best->bandCentres : std::vector<PixelPoint>{});
    }
    const std::string caption = best != nullptr
                                    ? ReadingLine(*best)
                                    : FailureText(result.failure.value_or(ReadFailure::NoResistor));
    Caption(pen, Ascii(caption), canvas.cols).Draw(canvas, {0, 0});
    try {
        return EncodePng(canvas);
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace zorvane::photo
