// Any click sequence the colour buttons allow, in both band codes: each input byte either
// restarts decoding or clicks one of the enabled buttons. After every step the counter stays
// within the bands, each caption marks its button's availability and the value stays a finite,
// non-negative number of ohms.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "colour_buttons.h"
#include "decode_panels.h"
#include "decoder.h"
#include "paint_call.h"

namespace {

using namespace zorvane;

constexpr std::uint8_t kRestartFrom = 0xF0;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

[[nodiscard]] std::vector<int> EnabledTags(const Decoder& decoder) {
    std::vector<int> tags;
    for (int tag = 0; tag < kColourCount; ++tag) {
        if (decoder.ButtonEnabled(tag)) {
            tags.push_back(tag);
        }
    }
    return tags;
}

void CheckInvariants(const Decoder& decoder, BandCode code, const std::vector<PaintCall>& paint) {
    const int lastBand = code == BandCode::FourBand ? 4 : 5;
    Check(decoder.DecodeStep() >= 1 && decoder.DecodeStep() <= lastBand + 1);
    for (int tag = 0; tag < kColourCount; ++tag) {
        Check(decoder.ButtonCaption(tag) == (decoder.ButtonEnabled(tag) ? "" : "X"));
    }
    // Every button is locked exactly when the last band has been given.
    Check(EnabledTags(decoder).empty() == (decoder.DecodeStep() == lastBand + 1));
    Check(std::isfinite(decoder.DecodedOhms()) && decoder.DecodedOhms() >= 0.0);
    for (const PaintCall& call : paint) {
        if (call.op != PaintOp::SetBandColour && call.op != PaintOp::ShowPicture) {
            Check(call.argument >= 1 && call.argument <= static_cast<TColor>(lastBand));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Decoder decoder;
    BandCode code = BandCode::FourBand;
    DecodePanels panels;
    std::vector<PaintCall> paint;
    CheckInvariants(decoder, code, paint);
    for (std::size_t i = 0; i < size; ++i) {
        const std::vector<int> enabled = EnabledTags(decoder);
        paint.clear();
        if (data[i] >= kRestartFrom || enabled.empty()) {
            code = (data[i] & 1U) != 0 ? BandCode::FiveBand : BandCode::FourBand;
            decoder.Enter(code);
            panels = {};
        } else {
            const int tag = enabled[data[i] % enabled.size()];
            decoder.Click(code, tag, kButtonColours[static_cast<std::size_t>(tag)], panels, paint);
        }
        CheckInvariants(decoder, code, paint);
    }
    return 0;
}
