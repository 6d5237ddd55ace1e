// Drawing a value: the checks, the bands, the description and the option handlers.

#include <cstddef>

#include "band_encoding.h"
#include "colour_tables.h"
#include "main_window_logic.h"
#include "value_notation.h"

namespace zorvane {

namespace {

constexpr const char* kNeutralBody = "4bandNull.bmp";
constexpr const char* kBlueBody = "4bandblubmp.bmp";
constexpr const char* kInvalidValueCaption = "INVALID VALUE";

}  // namespace

// The text goes into panel2 before the check, because ReportInvalidValue builds its message from
// that panel and SaveFilePath its file name. A rejected value returns early, which leaves the
// description, the recorded bands and pictureValue untouched and saves nothing.
void MainWindowLogic::DrawResistor(const std::string& text) {
    mState.panel2 = text;
    if (!IsAcceptedValue(text, mState.bandCode)) {
        ReportInvalidValue();
        return;
    }
    ShowPicture();
    mState.pictureValue = text;
    const std::string figure = FigureText(text);
    mState.panel5.clear();
    const auto bands = EncodeBands(figure, mState.bandCode);
    // Bands count from 0 here and positions from 1. One index picks both the paint from
    // mBandColour and the word from kColourNames, so the two tables must keep the same order.
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const int index = bands[band];
        PaintBand(static_cast<int>(band) + 1, mBandColour[static_cast<std::size_t>(index)], index);
        mState.panel5 += kColourNames[static_cast<std::size_t>(index)];
        mState.panel5 += "-";
    }
    mState.panel5 += ToleranceWord(mState.bandCode, mState.tolerance);
    // BatchBtnClick only loops over the values; the save happens here, once the last band and the
    // description are complete.
    if (mBatchRun) {
        SaveBtnClick();
    }
}

bool MainWindowLogic::ValidValue(const std::string& text) const {
    return zorvane::ValidValue(text, mState.bandCode);
}

void MainWindowLogic::ReportInvalidValue() {
    ShowPicture();
    mPrompts.ErrorMessage(InvalidValueMessage(mState.panel2), kInvalidValueCaption);
}

// Paints one value band, then paints the tolerance band again and shows the picture, so three
// value bands mean three ShowPicture calls. A position outside 1 to 4 adds no value band but still
// paints the tolerance band.
void MainWindowLogic::PaintBand(int position, TColor colour, int index) {
    mCanvas.SetBandColour(colour);
    switch (position) {
        case 1:
        case 2:
            mCanvas.FillBand(position);
            MarkSlot(position, index);
            break;
        case 3:
        case 4:
            // Gold and silver have drawing calls of their own here, while positions 1 and 2 use
            // the plain fill whatever the index.
            if (index == kSilver) {
                mCanvas.DrawSilver(position);
            } else if (index == kGold) {
                mCanvas.DrawGold(position);
            } else {
                mCanvas.FillBand(position);
            }
            MarkSlot(position, index);
            break;
        default:
            break;
    }
    mCanvas.RestorePen(mToleranceColour);
    // The tolerance band is slot 4 with four bands and slot 5 with five. With four, the tolerance
    // choice decides between gold and silver; with five, the mark is looked up from
    // mToleranceColour.
    if (mState.bandCode == BandCode::FourBand) {
        if (mState.tolerance == ToleranceChoice::First) {
            mCanvas.DrawGold(4);
            MarkSlot(4, kGold);
        } else {
            mCanvas.DrawSilver(4);
            MarkSlot(4, kSilver);
        }
    } else {
        mCanvas.FillBand(5);
        MarkSlot(5, BandIndexOf(mToleranceColour));
    }
    ShowPicture();
}

// Slots count from 1 and the array from 0, so slot 5 is element 4. Slot 0 or 6 makes at() throw
// instead of writing outside the array.
void MainWindowLogic::MarkSlot(int slot, std::optional<int> index) {
    mState.pictureBands.at(static_cast<std::size_t>(slot - 1)) = index;
}

// The first match wins, so of two equal colours the lower index is returned.
std::optional<int> MainWindowLogic::BandIndexOf(TColor colour) const {
    for (std::size_t index = 0; index < mBandColour.size(); ++index) {
        if (mBandColour[index] == colour) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

void MainWindowLogic::ForgetPictureBands() {
    mState.pictureBands = {};
    mState.pictureValue.clear();
}

void MainWindowLogic::ShowPicture() {
    if (mSetup.showsPicture) {
        mState.image1 = mCanvas.Picture();
    }
    mState.image1HasPicture = true;
    // Raised even when no copy is made, so the number counts the calls and not the copies.
    ++mState.image1Version;
}

const Bitmap& MainWindowLogic::ShownPicture() const {
    // Without a window the picture is read only once a drawing is done, when the working picture
    // is still what the last ShowPicture showed.
    return mSetup.showsPicture ? mState.image1 : mCanvas.Picture();
}

void MainWindowLogic::LoadBody() {
    mCanvas.LoadBody(mState.body == BodyColour::Neutral ? kNeutralBody : kBlueBody);
    ForgetPictureBands();
    ShowPicture();
}

void MainWindowLogic::LoadOverlays() {
    mCanvas.LoadOverlays();
}

// Loading the body wipes the bands, so the value has to be drawn again: the decoder's value in
// decode mode, otherwise mCurrentValue.
void MainWindowLogic::LoadBodyOfChoice(BodyColour body) {
    mCanvas.LoadBodyUnsized(body == BodyColour::Neutral ? kNeutralBody : kBlueBody);
    ForgetPictureBands();
    ShowPicture();
    DrawResistor(mDecodeMode == 0 ? mCurrentValue : mDecoder.DecodedValue());
}

void MainWindowLogic::RadioButton1Click() {
    LoadBodyOfChoice(BodyColour::Neutral);
}

void MainWindowLogic::RadioButton2Click() {
    LoadBodyOfChoice(BodyColour::Blue);
}

void MainWindowLogic::SetTolClick() {
    LoadBody();
    mState.panel2.clear();
    mState.panel5.clear();
    // With four bands PaintBand chooses gold or silver from the tolerance choice itself. With five
    // it depends on this colour, index 1 for 1% and index 2 for 2%.
    if (mState.bandCode == BandCode::FiveBand) {
        mToleranceColour = mBandColour[mState.tolerance == ToleranceChoice::First ? 1 : 2];
    }
    DrawResistor(mCurrentValue);
}

void MainWindowLogic::Band3Click() {
    // Forgets the old slots before the band count changes. Four bands do not paint slot 5, so its
    // mark from a five-band drawing would otherwise stay in the description.
    LoadBody();
    mState.panel2.clear();
    mState.panel5.clear();
    const bool first = mState.tolerance == ToleranceChoice::First;
    if (mState.bandCode == BandCode::FourBand) {
        mState.setTol5Caption = "Tolerance 5%";
        mState.setTol10Caption = "Tolerance 10%";
        mToleranceColour = mBandColour[first ? kGold : kSilver];
    } else {
        mState.setTol5Caption = "Tolerance 1%";
        mState.setTol10Caption = "Tolerance 2%";
        mToleranceColour = mBandColour[first ? 1 : 2];
    }
    // In decode mode the clicks made so far belong to the old band code, so decoding is entered
    // again instead of drawing mCurrentValue.
    if (mDecodeMode == 1) {
        Button2Click();
    } else {
        DrawResistor(mCurrentValue);
    }
}

}  // namespace zorvane
