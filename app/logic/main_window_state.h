#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bitmap.h"
#include "colour_types.h"

namespace zorvane {

enum class BodyColour { Neutral, Blue };

// Outer window widths and close-button places of the two layouts.
inline constexpr int kFormWidth = 624;
inline constexpr int kDrawingWidth = 464;
inline constexpr int kDecodeWidth = 621;
inline constexpr int kCloseLeftAtStart = 360;
inline constexpr int kCloseLeftDrawing = 368;
inline constexpr int kCloseLeftDecode = 192;
inline constexpr std::size_t kPictureSlots = 5;

// Everything the main window shows that its logic decides. The window mirrors it into widgets
// after every handler.
struct MainWindowState {
    std::string panel2;  // the value panel
    std::string panel5;  // the description panel
    std::string setTol5Caption = "Tolerance 5%";
    std::string setTol10Caption = "Tolerence 10%";
    ToleranceChoice tolerance = ToleranceChoice::First;
    BandCode bandCode = BandCode::FourBand;
    BodyColour body = BodyColour::Neutral;

    int width = kFormWidth;
    int bitBtn1Left = kCloseLeftAtStart;
    bool button1Visible = true;
    bool saveBtnVisible = true;
    bool batchBtnVisible = true;
    bool panel3Visible = true;
    bool panel4Visible = true;
    bool colourPanelVisible = false;

    // `Image1`: its own copy of the working picture, made by the last ShowPicture.
    Bitmap image1;
    bool image1HasPicture = false;
    std::uint64_t image1Version = 0;  // raised by every ShowPicture, so the window copies only news
    // What the working picture shows, for assistive technology: the colour index painted into
    // each band slot (1 to 5), none where the bare body shows, and the value those bands stand
    // for, empty while it is not known.
    std::array<std::optional<int>, kPictureSlots> pictureBands{};
    std::string pictureValue;
};

}  // namespace zorvane
