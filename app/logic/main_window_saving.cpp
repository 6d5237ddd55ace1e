// The image folder, saving the shown picture and the E24 batch.

#include <filesystem>
#include <system_error>

#include "batch_commit.h"
#include "bmp_file.h"
#include "bmp_writer.h"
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
    if (mBatchCommit != nullptr) {
        mBatchCommit->Add(EncodeBmp(ShownPicture()), SaveFilePath());
        return;
    }
    SaveBmpFile(ShownPicture(), SaveFilePath());
}

void MainWindowLogic::BatchBtnClick() {
    mBatchRun = true;
    BatchCommit commit;
    mBatchCommit = &commit;
    try {
        for (const auto value : E24Values()) {
            DrawResistor(std::string(value));
        }
    } catch (...) {
        // The pictures before the failed one stay saved, as one by one saves would leave them.
        mBatchCommit = nullptr;
        commit.Commit();
        throw;
    }
    mBatchCommit = nullptr;
    commit.Commit();
}

}  // namespace zorvane
