#pragma once

#include "colour_types.h"

namespace zorvane {

// One painting operation on the working picture, as the decode steps ask for them.
enum class PaintOp { SetBandColour, FillBand, DrawSilver, DrawGold, ShowPicture };

struct PaintCall {
    PaintOp op;
    // The colour for SetBandColour, the slot for the others, 0 for ShowPicture.
    TColor argument = 0;

    friend bool operator==(const PaintCall&, const PaintCall&) = default;
};

}  // namespace zorvane
