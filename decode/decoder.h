#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "colour_types.h"
#include "decode_panels.h"
#include "paint_call.h"

namespace zorvane {

// The state of decode mode that lives apart from the window: the step counter, the decoded value,
// the prompt and code labels and the availability of the twelve colour buttons. Each click runs
// one decode step and hands its painting to the caller as a list of calls, so the main window's
// logic applies them to the picture and mirrors the texts and buttons into its widgets.
class Decoder {
  public:
    Decoder();

    // Restarts decoding: prompt, code label, step 1 and the step-1 buttons. The panels, the
    // body picture and the mode flag belong to the caller; the decoded value carries over.
    void Enter(BandCode code);

    // One click on the colour button with this Tag and Color. The window never delivers a click
    // on a disabled button; a step past the last band only sets the band colour. Tags outside
    // 0..11 are no button and are ignored.
    void Click(BandCode code, int tag, TColor colour, DecodePanels& panels,
               std::vector<PaintCall>& paint);

    void LockColourButtons();

    [[nodiscard]] int DecodeStep() const { return mDecodeStep; }
    [[nodiscard]] double DecodedOhms() const { return mDecodedOhms; }
    [[nodiscard]] const std::string& DecodedValue() const { return mDecodedValue; }
    [[nodiscard]] const std::string& Prompt() const { return mPrompt; }
    [[nodiscard]] const std::string& Label15() const { return mLabel15; }
    [[nodiscard]] bool ButtonEnabled(int tag) const;
    [[nodiscard]] std::string_view ButtonCaption(int tag) const;

  private:
    void Decode4Band(int step, int index, TColor colour, DecodePanels& panels,
                     std::vector<PaintCall>& paint);
    void Decode5Band(int step, int index, TColor colour, DecodePanels& panels,
                     std::vector<PaintCall>& paint);
    void ApplyMultiplier(int index);
    void FinishStep(int step, int lastBand, int index, DecodePanels& panels,
                    std::vector<PaintCall>& paint);
    void SetButton(int tag, bool enabled);

    int mDecodeStep = 1;
    double mDecodedOhms = 0.0;
    std::string mDecodedValue = "4K7";
    std::string mPrompt;
    std::string mLabel15;
    std::array<bool, kColourCount> mButtonEnabled{};
};

}  // namespace zorvane
