/*
 * Turns the outcome for one photo, a result or a refusal, into one JSON object. PhotoJson fills
 * the same four keys in either case, so a refused photo still has an empty "readings" array and a
 * null "body" beside its sentence. Each reading becomes the object CodeJson makes of its decoded
 * bands, with the confidence added, while the positions of the bands go into "body".
 */
#include "photo_json.h"

#include <QJsonArray>

#include "band_code.h"
#include "code_json.h"

namespace zorvane {
namespace {

[[nodiscard]] QJsonObject PointJson(const photo::PixelPoint& point) {
    return QJsonObject{{"x", JsonNumber(point.x)}, {"y", JsonNumber(point.y)}};
}

[[nodiscard]] QJsonArray PointsJson(const std::vector<photo::PixelPoint>& points) {
    QJsonArray array;
    for (const auto& point : points) {
        array.append(PointJson(point));
    }
    return array;
}

[[nodiscard]] QJsonObject ReadingJson(const photo::PhotoReading& reading) {
    QJsonObject object = CodeJson(DecodeBands(reading.bands));
    object.insert("confidence", JsonNumber(reading.confidence));
    return object;
}

// The band centres are those of the front reading, so the order of the readings matters here. A
// body found without any reading keeps its ends and width and gets an empty "bands" array.
[[nodiscard]] QJsonValue BodyJson(const photo::PhotoResult& result) {
    if (!result.body) {
        return QJsonValue::Null;
    }
    const auto& ends = result.body->ends;
    return QJsonObject{
        {"ends", QJsonArray{PointJson(ends[0]), PointJson(ends[1])}},
        {"width", JsonNumber(result.body->width)},
        {"bands", PointsJson(result.readings.empty() ? std::vector<photo::PixelPoint>{}
                                                     : result.readings.front().bandCentres)},
    };
}

}  // namespace

QJsonObject PhotoJson(const std::string& file, const std::optional<photo::PhotoResult>& result,
                      const std::optional<std::string>& refused) {
    QJsonArray readings;
    if (result) {
        for (const auto& reading : result->readings) {
            readings.append(ReadingJson(reading));
        }
    }
    return QJsonObject{
        {"file", JsonText(file)},
        {"readings", readings},
        {"body", result ? BodyJson(*result) : QJsonValue(QJsonValue::Null)},
        {"refused", refused ? JsonText(*refused) : QJsonValue(QJsonValue::Null)},
    };
}

}  // namespace zorvane
