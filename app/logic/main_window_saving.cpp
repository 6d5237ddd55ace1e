// The image folder, saving the shown picture and the E24 batch.

#include <filesystem>
#include <system_error>

#include "bmp_file.h"
#include "e24_values.h"
#include "image_folder.h"
#include "main_window_logic.h"

namespace zorvane {

void MainWindowLogic::UpdateImageDir() {
    const std::string derived = DeriveImageDir(mSetup.executablePath, mSetup.separator);
    std::error_code error;
    std::filesystem::create_directories(derived, error);
    // A folder that cannot be made (a program installed for all users) would make every save
    // fail; the built-in folder in the user's home, made at start-up, takes its place.
    if (std::filesystem::is_directory(derived, error)) {
        mImageDir = derived;
    }
}

std::string MainWindowLogic::SaveFilePath() const {
    const std::string suffix = SaveSuffix(mState.tolerance == ToleranceChoice::First,
                                          mState.bandCode == BandCode::FourBand);
    return SaveFileName(mImageDir, FileNameText(mState.panel2), suffix);
}

void MainWindowLogic::SaveBtnClick() {
    if (!mState.image1HasPicture) {
        return;
    }
    SaveBmpFile(mState.image1, SaveFilePath());
}

void MainWindowLogic::BatchBtnClick() {
    mBatchRun = true;
    for (const auto value : E24Values()) {
        DrawResistor(std::string(value));
    }
}

}  // namespace zorvane
