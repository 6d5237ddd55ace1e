/*
 * Builds a resistor value one colour click at a time. Click picks the 4-band or 5-band routine,
 * which updates the running value and queues paint calls; FinishStep then extends the panels, and
 * only afterwards does Click advance the counter and open buttons for the next band. The code is
 * not stored, so the caller must pass the same one to every Click that it gave to Enter.
 */
#include "decoder.h"

#include "colour_tables.h"
#include "decoded_tolerance.h"
#include "value_text.h"

namespace zorvane {

namespace {

constexpr int kBlack = 0;
constexpr int kLastBand4 = 4;
constexpr int kLastBand5 = 5;
constexpr double kSilverFactor = 0.01;
constexpr double kGoldFactor = 0.1;
constexpr std::string_view kComplete = "COMPLETE";

[[nodiscard]] bool IsColourIndex(int tag) {
    return tag >= 0 && tag < kColourCount;
}

// Silver and gold bands carry an overlay picture; every other colour fills the slot.
void PaintOverlayOrFill(int slot, int index, std::vector<PaintCall>& paint) {
    const auto slotArgument = static_cast<TColor>(slot);
    if (index == kSilver) {
        paint.push_back({PaintOp::DrawSilver, slotArgument});
    } else if (index == kGold) {
        paint.push_back({PaintOp::DrawGold, slotArgument});
    } else {
        paint.push_back({PaintOp::FillBand, slotArgument});
    }
}

void Fill(int slot, std::vector<PaintCall>& paint) {
    paint.push_back({PaintOp::FillBand, static_cast<TColor>(slot)});
}

}  // namespace

Decoder::Decoder() {
    // The form opens with the 4-band code and the step-1 buttons.
    Enter(BandCode::FourBand);
}

void Decoder::Enter(BandCode code) {
    mPrompt = "Click First Colour";
    mLabel15 = code == BandCode::FourBand ? "3 Band + Tol" : "4 Band + Tol";
    mDecodeStep = 1;
    // Each of the twelve buttons is set here, because the closing step of an earlier decode leaves
    // them all locked.
    for (int tag = 1; tag <= 9; ++tag) {
        SetButton(tag, true);
    }
    SetButton(kBlack, false);
    SetButton(kSilver, false);
    SetButton(kGold, false);
}

void Decoder::Click(BandCode code, int tag, TColor colour, DecodePanels& panels,
                    std::vector<PaintCall>& paint) {
    if (!IsColourIndex(tag)) {
        return;
    }
    if (code == BandCode::FourBand) {
        Decode4Band(mDecodeStep, tag, colour, panels, paint);
    } else {
        Decode5Band(mDecodeStep, tag, colour, panels, paint);
    }
    // The step just run belongs to the band that was clicked; from here on the counter means the
    // next band, and the cases enable what that band may take.
    ++mDecodeStep;
    switch (mDecodeStep) {
        case 2:
            SetButton(kBlack, true);
            break;
        case 3:
            // The third band is the multiplier in the 4-band code, so silver and gold open now. In
            // the 5-band code it is still a digit, and they wait for step 4.
            if (code == BandCode::FourBand) {
                SetButton(kSilver, true);
                SetButton(kGold, true);
            }
            break;
        case 4:
            SetButton(kSilver, true);
            SetButton(kGold, true);
            break;
        // The step after the last band (5 or 6) lands here, so the lock set by the closing step
        // stays in force.
        default:
            break;
    }
}

void Decoder::LockColourButtons() {
    for (int tag = 0; tag < kColourCount; ++tag) {
        SetButton(tag, false);
    }
}

bool Decoder::ButtonEnabled(int tag) const {
    // A negative tag becomes a huge index in the cast, so at() throws std::out_of_range for it as
    // for one past the end.
    return mButtonEnabled.at(static_cast<std::size_t>(tag));
}

std::string_view Decoder::ButtonCaption(int tag) const {
    return ButtonEnabled(tag) ? "" : "X";
}

void Decoder::Decode4Band(int step, int index, TColor colour, DecodePanels& panels,
                          std::vector<PaintCall>& paint) {
    paint.push_back({PaintOp::SetBandColour, colour});
    switch (step) {
        case 1:
            Fill(1, paint);
            // The first digit replaces the value instead of extending it, which discards what an
            // earlier decode left, as Enter does not reset it.
            mDecodedOhms = index;
            mPrompt = "Click Second Colour";
            break;
        case 2:
            Fill(2, paint);
            // Indices 4 and 7 give 4, then 4 * 10 + 7 = 47.
            mDecodedOhms = mDecodedOhms * 10.0 + index;
            mPrompt = "Click Third Colour";
            break;
        case 3:
            PaintOverlayOrFill(3, index, paint);
            ApplyMultiplier(index);
            mPrompt = "Click Forth Colour";
            break;
        case kLastBand4:
            PaintOverlayOrFill(4, index, paint);
            mPrompt = kComplete;
            LockColourButtons();
            break;
        default:
            // Returning here skips FinishStep, so a surplus step leaves the panels and the value
            // text as they were.
            return;
    }
    FinishStep(step, kLastBand4, index, panels, paint);
}

void Decoder::Decode5Band(int step, int index, TColor colour, DecodePanels& panels,
                          std::vector<PaintCall>& paint) {
    paint.push_back({PaintOp::SetBandColour, colour});
    switch (step) {
        case 1:
            Fill(1, paint);
            mDecodedOhms = index;
            mPrompt = "Click Second Colour";
            break;
        case 2:
            Fill(2, paint);
            mDecodedOhms = mDecodedOhms * 10.0 + index;
            mPrompt = "Click Third Colour";
            break;
        case 3:
            Fill(3, paint);
            mDecodedOhms = mDecodedOhms * 10.0 + index;
            mPrompt = "Click Forth Colour";
            break;
        case 4:
            // The slot takes the button's own colour first, even under a silver or gold overlay.
            Fill(4, paint);
            // Without this test the helper would fill the slot a second time for the ordinary
            // colours.
            if (index == kSilver || index == kGold) {
                PaintOverlayOrFill(4, index, paint);
            }
            ApplyMultiplier(index);
            mPrompt = "Click Last Colour";
            break;
        case kLastBand5:
            PaintOverlayOrFill(5, index, paint);
            mPrompt = kComplete;
            LockColourButtons();
            break;
        default:
            return;
    }
    FinishStep(step, kLastBand5, index, panels, paint);
}

// For colours other than silver and gold the index is the power of ten: 0 leaves 47 as it is, 2
// makes it 4700.
void Decoder::ApplyMultiplier(int index) {
    if (index == kSilver) {
        mDecodedOhms = mDecodedOhms * kSilverFactor;
    } else if (index == kGold) {
        mDecodedOhms = mDecodedOhms * kGoldFactor;
    } else {
        // One rounding per factor of ten, as the value was always built.
        for (int i = 0; i < index; ++i) {
            mDecodedOhms = mDecodedOhms * 10.0;
        }
    }
}

void Decoder::FinishStep(int step, int lastBand, int index, DecodePanels& panels,
                         std::vector<PaintCall>& paint) {
    paint.push_back({PaintOp::ShowPicture, 0});
    const bool last = step == lastBand;
    panels.panel5 += kColourNames[static_cast<std::size_t>(index)];
    if (!last) {
        panels.panel5 += "-";
    }
    // The multiplier is the band before the tolerance, and the value is complete once it is
    // applied. The text replaces the panel's content, whereas the description grows with each
    // band.
    if (step == lastBand - 1) {
        panels.panel2 =
            lastBand == kLastBand4 ? ShowValue4Band(mDecodedOhms) : ShowValue5Band(mDecodedOhms);
    }
    // Copied before the tolerance is appended, so after a gold last band this holds "4K7" while
    // the panel reads "4K7  5%". Before the multiplier step it merely repeats what the caller's
    // panel held.
    mDecodedValue = panels.panel2;
    if (last) {
        panels.panel2 += "  " + DecodedToleranceText(index);
    }
}

void Decoder::SetButton(int tag, bool enabled) {
    mButtonEnabled[static_cast<std::size_t>(tag)] = enabled;
}

}  // namespace zorvane
