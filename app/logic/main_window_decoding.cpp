// Decode mode: entering and leaving it, and the colour clicks.

#include <utility>
#include <vector>

#include "main_window_logic.h"

namespace zorvane {

// Band3Click comes here too, through Button2Click, when the band code changes during decoding.
// Clearing both panels and entering the decoder with the current band code makes that a fresh
// start.
void MainWindowLogic::EnterUnknown1Click() {
    mState.width = kDecodeWidth;
    mState.batchBtnVisible = false;
    mState.saveBtnVisible = false;
    mState.panel3Visible = false;
    mState.bitBtn1Left = kCloseLeftDecode;
    mState.colourPanelVisible = true;
    mState.panel5.clear();
    mState.panel2.clear();
    mState.button1Visible = false;
    mDecoder.Enter(mState.bandCode);
    // Drops the bands and the value left by the last drawing, so that the first colour click
    // paints on a bare body.
    LoadBody();
    mDecodeMode = 1;
}

void MainWindowLogic::Button2Click() {
    EnterUnknown1Click();
}

// Changes the layout and the mode alone: the picture, both panel texts and mCurrentValue stay as
// they are until the next drawing.
void MainWindowLogic::CreateImage1Click() {
    mState.width = kDrawingWidth;
    mState.batchBtnVisible = true;
    mState.saveBtnVisible = true;
    mState.panel3Visible = true;
    mState.panel4Visible = true;
    mState.colourPanelVisible = false;
    mState.button1Visible = true;
    mState.bitBtn1Left = kCloseLeftDrawing;
    mDecodeMode = 0;
}

void MainWindowLogic::BitBtn2Click() {
    CreateImage1Click();
}

void MainWindowLogic::B0Click(int tag, TColor colour) {
    // A disabled button delivers no click; the window enforces it, and so does this.
    if (!mDecoder.ButtonEnabled(tag)) {
        return;
    }
    DecodePanels panels{mState.panel2, mState.panel5};
    std::vector<PaintCall> calls;
    // The decoder answers with a list of paint calls, which are replayed in its order: a band
    // colour has to be set before the fill that uses it.
    mDecoder.Click(mState.bandCode, tag, colour, panels, calls);
    for (const auto& call : calls) {
        ApplyPaintCall(call);
        if (call.op == PaintOp::FillBand || call.op == PaintOp::DrawSilver ||
            call.op == PaintOp::DrawGold) {
            // For these three operations the argument is the slot number and the button's tag is
            // recorded as the colour index.
            MarkSlot(static_cast<int>(call.argument), tag);
        }
    }
    mState.pictureValue = mDecoder.DecodedValue();
    mState.panel2 = std::move(panels.panel2);
    mState.panel5 = std::move(panels.panel5);
}

void MainWindowLogic::ApplyPaintCall(const PaintCall& call) {
    // The argument is a colour for SetBandColour and a slot for the band calls, so this number has
    // a meaning only in the latter.
    const int slot = static_cast<int>(call.argument);
    switch (call.op) {
        case PaintOp::SetBandColour:
            mCanvas.SetBandColour(call.argument);
            break;
        case PaintOp::FillBand:
            mCanvas.FillBand(slot);
            break;
        case PaintOp::DrawSilver:
            mCanvas.DrawSilver(slot);
            break;
        case PaintOp::DrawGold:
            mCanvas.DrawGold(slot);
            break;
        case PaintOp::ShowPicture:
            ShowPicture();
            break;
    }
}

}  // namespace zorvane
