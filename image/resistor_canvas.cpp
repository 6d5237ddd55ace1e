/*
 * Paints resistor bands onto one bitmap held in memory. A template file supplies the body, then a
 * band slot is either filled with the current pen and brush or covered by a gold or silver
 * picture. FindBandSlot gives the positions. The pen and brush persist between calls, so the
 * colour must be set before FillBand.
 */
#include "resistor_canvas.h"

#include <utility>

#include "band_slots.h"
#include "bmp_file.h"
#include "canvas.h"

namespace zorvane {

namespace {

constexpr int kBodyWidth = 299;
constexpr int kBodyHeight = 67;

void DrawOverlay(Bitmap& picture, int slot, const Bitmap& bandImage, const Bitmap& toleranceImage) {
    const auto bandSlot = FindBandSlot(slot);
    // An unknown slot, or one with no overlay corner, leaves the picture unchanged.
    if (!bandSlot || !bandSlot->overlayCorner) {
        return;
    }
    const PixelPoint corner = *bandSlot->overlayCorner;
    Canvas(picture).Draw(corner.x, corner.y, slot == kToleranceSlot ? toleranceImage : bandImage);
}

}  // namespace

ResistorCanvas::ResistorCanvas(std::filesystem::path templateFolder)
    : mTemplateFolder(std::move(templateFolder)) {}

void ResistorCanvas::SetBandColour(TColor colour) {
    mPen = colour;
    mBrush = colour;
}

void ResistorCanvas::FillBand(int slot) {
    const auto bandSlot = FindBandSlot(slot);
    if (!bandSlot) {
        return;
    }
    Canvas canvas(mPicture);
    canvas.SetPenColour(mPen);
    canvas.SetBrushColour(mBrush);
    canvas.Rectangle(bandSlot->x1, bandSlot->y1, bandSlot->x2, bandSlot->y2);
}

void ResistorCanvas::DrawSilver(int slot) {
    DrawOverlay(mPicture, slot, mSilverImage, mSilverTolImage);
}

void ResistorCanvas::DrawGold(int slot) {
    DrawOverlay(mPicture, slot, mGoldImage, mGoldTolImage);
}

void ResistorCanvas::RestorePen(TColor toleranceColour) {
    mPen = toleranceColour;
    mBrush = mPen;
}

void ResistorCanvas::LoadBody(const std::string& fileName) {
    // If the load below throws, the picture keeps this size, because the assignment from the file
    // is never reached.
    mPicture.SetHeight(kBodyHeight);
    mPicture.SetWidth(kBodyWidth);
    LoadBodyUnsized(fileName);
}

void ResistorCanvas::LoadBodyUnsized(const std::string& fileName) {
    mPicture = LoadTemplate(fileName);
}

void ResistorCanvas::LoadOverlays() {
    mGoldImage = LoadTemplate("GoldImage.bmp");
    mSilverImage = LoadTemplate("SilverImage.bmp");
    mGoldTolImage = LoadTemplate("Gold.bmp");
    mSilverTolImage = LoadTemplate("Silver.bmp");
}

Bitmap ResistorCanvas::LoadTemplate(const std::string& fileName) const {
    return LoadBmpFile(mTemplateFolder / fileName, fileName);
}

}  // namespace zorvane
