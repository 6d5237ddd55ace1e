#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap.h"
#include "main_window_logic.h"
#include "picture_format.h"
#include "picture_options.h"
#include "recording_prompts.h"

namespace zorvane {

// The main window's logic driven the way a user drives the window, so that every picture, text
// and file name is the window's own: start-up without the first activation (which would pick
// the window's image folder), the overlays, the option buttons, then values.
class ResistorRenderer {
  public:
    // Loads the template pictures and selects the options; `imageDir` is where pictures saved
    // under their value's name go ("" for the working folder, else ending in "/") and is made
    // when missing. Throws TemplateError when a template cannot be read.
    ResistorRenderer(const PictureOptions& options, const std::string& imageDir);
    ResistorRenderer(const ResistorRenderer&) = delete;
    ResistorRenderer& operator=(const ResistorRenderer&) = delete;

    // New Value with this answer: upper-cased, then drawn. Throws RefusedInput with the INVALID
    // VALUE box's text when the value is not drawn, the value in it shown as outside text.
    void DrawNewValue(const std::string& text);
    // Draws a value as the batch run does. Throws like DrawNewValue.
    void DrawSeriesValue(const std::string& text);

    // Writes the picture into the image folder under the value panel's text and the tolerance
    // suffix, as Save does; PNG pictures take ".png" in place of ".bmp".
    void SaveUnderValueName(PictureFormat format);
    // The bytes of the file SaveUnderValueName would write, and where: for a batch to write.
    struct NamedPicture {
        std::vector<std::uint8_t> bytes;
        std::filesystem::path file;
    };
    [[nodiscard]] NamedPicture EncodeUnderValueName(PictureFormat format) const;

    [[nodiscard]] const Bitmap& Picture() const { return mLogic.ShownPicture(); }
    [[nodiscard]] const std::string& Description() const { return mLogic.State().panel5; }
    // The value as the window's value panel shows it.
    [[nodiscard]] const std::string& ValueText() const { return mLogic.State().panel2; }

  private:
    void ThrowIfRefused();

    RecordingPrompts mPrompts;  // before mLogic, which keeps a reference to it
    MainWindowLogic mLogic;
};

}  // namespace zorvane
