#pragma once

// The main window's logic, free of any toolkit. It holds the state the window shows
// (MainWindowState), the drawing state (the working picture, the colour tables, the current and
// decoded values, the image folder, the batch flag) and implements every handler of the main
// window. The Qt window forwards widget events here through Dispatch() and mirrors State() back
// into its widgets; dialogs reach the user through UserPrompts.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "batch_commit.h"
#include "colour_types.h"
#include "decoder.h"
#include "main_window_state.h"
#include "resistor_canvas.h"
#include "user_prompts.h"

namespace zorvane {

struct MainWindowSetup {
    std::filesystem::path templateFolder;  // where the six pictures are read; empty: working folder
    std::string executablePath;            // decides the image folder
    std::string defaultImageDir;           // the built-in image folder, ending in the separator
    char separator = '/';
    // False where no window shows the picture (the command line): ShowPicture then copies
    // nothing, State().image1 stays empty, and the shown picture is the working picture itself.
    bool showsPicture = true;
};

class MainWindowLogic {
  public:
    MainWindowLogic(MainWindowSetup setup, UserPrompts& prompts);

    // Runs one handler. A failure inside it ends the handler where it happened, keeps what it
    // had done and is shown in the error box; nothing escapes to the caller.
    void Dispatch(const std::function<void()>& handler);

    // Start-up.
    void FormCreate();
    void FormActivate();  // acts on the first call only, as the window's first activation

    // New Value, also run by clicks on the picture and the value panel.
    void Button1Click();

    // Radio buttons: the handler runs only when the choice becomes selected.
    void SelectTolerance(ToleranceChoice choice);
    void SelectBandCode(BandCode code);
    void SelectBody(BodyColour body);

    void SetTolClick();
    void Band3Click();
    void RadioButton1Click();
    void RadioButton2Click();

    void SaveBtnClick();
    void BatchBtnClick();
    // Where Save writes now: the image folder, the value panel's text and the options' suffix.
    [[nodiscard]] std::string SaveFilePath() const;

    // Decode mode.
    void EnterUnknown1Click();
    void Button2Click();
    void CreateImage1Click();
    void BitBtn2Click();
    void B0Click(int tag, TColor colour);

    // Drawing operations.
    void DrawResistor(const std::string& text);
    [[nodiscard]] bool ValidValue(const std::string& text) const;
    void PaintBand(int position, TColor colour, int index);
    void ShowPicture();
    void LoadBody();
    void LoadOverlays();
    void UpdateImageDir();

    [[nodiscard]] const MainWindowState& State() const { return mState; }
    [[nodiscard]] const Decoder& DecodeState() const { return mDecoder; }
    [[nodiscard]] const ResistorCanvas& Canvas() const { return mCanvas; }
    // What Image1 shows: the picture of the last ShowPicture.
    [[nodiscard]] const Bitmap& ShownPicture() const;
    [[nodiscard]] const std::string& CurrentValue() const { return mCurrentValue; }
    [[nodiscard]] const std::string& ImageDir() const { return mImageDir; }
    [[nodiscard]] bool BatchRun() const { return mBatchRun; }
    [[nodiscard]] int DecodeMode() const { return mDecodeMode; }
    [[nodiscard]] TColor ToleranceColour() const { return mToleranceColour; }
    [[nodiscard]] const std::array<TColor, kColourCount>& BandColour() const { return mBandColour; }

  private:
    void ReportInvalidValue();
    void ShowErrorBox(const std::string& message);
    void LoadBodyOfChoice(BodyColour body);
    void ApplyPaintCall(const PaintCall& call);
    // Records which colour a band slot (1 to 5) shows now; none when it is not one of the bands.
    void MarkSlot(int slot, std::optional<int> index);
    [[nodiscard]] std::optional<int> BandIndexOf(TColor colour) const;
    void ForgetPictureBands();

    MainWindowSetup mSetup;
    UserPrompts& mPrompts;
    MainWindowState mState;
    ResistorCanvas mCanvas;
    Decoder mDecoder;

    std::array<TColor, kColourCount> mBandColour{};
    TColor mToleranceColour;
    std::string mCurrentValue = "4K7";
    std::string mImageDir;
    bool mBatchRun = false;
    // Set while BatchBtnClick runs: its saves are made durable together at its end.
    BatchCommit* mBatchCommit = nullptr;
    int mDecodeMode = 0;
    bool mActivated = false;
};

}  // namespace zorvane
