#pragma once

#include <filesystem>
#include <string>

#include "bitmap.h"
#include "colour_types.h"

namespace zorvane {

// The working picture `ResistorBmp` with its pen and brush, the four overlay pictures, and the
// painting operations at the five band slots. Template files are opened by their bare names in
// the template folder (empty: the process's working folder); load errors name the bare file name.
class ResistorCanvas {
  public:
    explicit ResistorCanvas(std::filesystem::path templateFolder = {});

    void SetBandColour(TColor colour);
    void FillBand(int slot);
    void DrawSilver(int slot);
    void DrawGold(int slot);
    void RestorePen(TColor toleranceColour);

    // Height 67, then width 299, then the file replaces size, form and pixels.
    void LoadBody(const std::string& fileName);
    // The body colour handlers load without sizing first.
    void LoadBodyUnsized(const std::string& fileName);
    // "GoldImage.bmp", "SilverImage.bmp", "Gold.bmp", "Silver.bmp" in that order; stops at the
    // first that fails, leaving the later ones as they were.
    void LoadOverlays();

    [[nodiscard]] const Bitmap& Picture() const { return mPicture; }
    [[nodiscard]] TColor PenColour() const { return mPen; }
    [[nodiscard]] TColor BrushColour() const { return mBrush; }
    [[nodiscard]] const Bitmap& GoldImage() const { return mGoldImage; }
    [[nodiscard]] const Bitmap& SilverImage() const { return mSilverImage; }
    [[nodiscard]] const Bitmap& GoldTolImage() const { return mGoldTolImage; }
    [[nodiscard]] const Bitmap& SilverTolImage() const { return mSilverTolImage; }

  private:
    [[nodiscard]] Bitmap LoadTemplate(const std::string& fileName) const;

    std::filesystem::path mTemplateFolder;
    Bitmap mPicture;
    Bitmap mGoldImage;
    Bitmap mSilverImage;
    Bitmap mGoldTolImage;
    Bitmap mSilverTolImage;
    TColor mPen = 0;
    TColor mBrush = 0xFFFFFF;
};

}  // namespace zorvane
