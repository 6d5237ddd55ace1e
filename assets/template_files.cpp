#include "template_files.h"

#include "band_painter.h"
#include "bmp24_writer.h"
#include "body_painter.h"
#include "body_profile.h"

namespace zorvane::templates {

namespace {

// Slots 3 and 4 lie on the middle of the body; their band pictures start at y 11.
constexpr BandShape kMiddleBand{.width = 14,
                                .height = 46,
                                .axisY = BodyProfile::kAxisY - 11.0,
                                .radius = BodyProfile::kMiddleRadius};
// Slot 5 lies on the right cap; the band picture starts at y 3 and covers x 203..212.
constexpr BandShape kCapBand{.width = 10,
                             .height = 61,
                             .axisY = BodyProfile::kAxisY - 3.0,
                             .radius = BodyProfile::kRightCapRadius};

}  // namespace

std::vector<TemplateFile> DrawTemplateFiles() {
    std::vector<TemplateFile> files;
    files.push_back({"4bandNull.bmp", PaintBody(NeutralBody())});
    files.push_back({"4bandblubmp.bmp", PaintBody(BlueBody())});
    files.push_back({"GoldImage.bmp", PaintBand(kMiddleBand, GoldPaint())});
    files.push_back({"SilverImage.bmp", PaintBand(kMiddleBand, SilverPaint())});
    files.push_back({"Gold.bmp", PaintBand(kCapBand, GoldPaint())});
    files.push_back({"Silver.bmp", PaintBand(kCapBand, SilverPaint())});
    return files;
}

void WriteTemplateFiles(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const TemplateFile& file : DrawTemplateFiles()) {
        WriteBmp24(folder / file.name, file.picture);
    }
}

}  // namespace zorvane::templates
