#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "iec_colour.h"
#include "live_stream.h"
#include "photo_view.h"
#include "workbench_page.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zorvane::photo {
struct Photo;
}

namespace zorvane::workbench {

class CameraChoice;
class CameraFeed;
class Cameras;
class LatestSearch;
class LiveReader;
class ReadingRows;
struct PhotoModule;
struct PhotoSource;
struct TakenPhoto;

// A resistor read from a photo: opened, pasted or dropped, shown with the body and its bands
// marked, and its likeliest readings as rows. The user moves the body's ends to read along
// another line, reverses the reading, or takes a reading to the Colour Code page to correct it.
// Photos are decoded and read on a worker thread; a new photo or a new line stops the reading
// before it. A camera's live picture is read as it comes; the user freezes it to work on one
// frame as on a photo, and saves that frame.
class PhotoPage : public WorkbenchPage {
    Q_OBJECT

  public:
    PhotoPage(QSettings& settings, const QString& group);
    ~PhotoPage() override;
    PhotoPage(const PhotoPage&) = delete;
    PhotoPage& operator=(const PhotoPage&) = delete;

    [[nodiscard]] static QIcon Icon();

    // Reads the photo in `file`, as Open... does once a file is chosen.
    void OpenFile(const QString& file);
    // Reads the photo on the clipboard: a picture, or a file copied in a file manager.
    void Paste();
    // Takes its cameras from `cameras` rather than from the system's.
    void UseCameras(std::unique_ptr<Cameras> cameras);

  signals:
    // The user takes these bands to the Colour Code page.
    void openInCode(const std::vector<zorvane::IecColour>& bands);
    // A reading, or the sentence why there is none, is on the page.
    void readingShown();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ChooseFile();
    void Take(const PhotoSource& source);
    void LookForCameras();
    void CameraChosen();
    void StartCamera();
    void OpenCamera();
    void StopCamera();
    void CameraFailed(const QString& sentence);
    void ShowFrame(const QImage& frame);
    void ShowLive(const live::LiveAnswer<QImage>& answer);
    void ToggleFreeze();
    void Freeze();
    void Unfreeze();
    void SaveFrozen();
    void ShowPhoto(const TakenPhoto& taken);
    void ReadAlong(const std::optional<BodyEnds>& ends, photo::ReadingDirection direction);
    void ShowResult(const photo::PhotoResult& result, const std::optional<BodyEnds>& asked);
    void ShowRefusal(const QString& sentence);
    void ClearReading();
    void RowChosen();
    void EndsMoved(const BodyEnds& ends);
    void Reverse();
    void OpenChosenInCode();
    void UpdateControls();

    QStringList mModuleFiles;
    const PhotoModule* mModule = nullptr;
    LatestSearch* mWork = nullptr;
    QLabel* mName = nullptr;
    PhotoView* mView = nullptr;
    QLabel* mHint = nullptr;
    QLabel* mMessage = nullptr;
    ReadingRows* mRows = nullptr;
    QProgressBar* mBusy = nullptr;
    QPushButton* mReverse = nullptr;
    QPushButton* mToCode = nullptr;
    CameraChoice* mCameraChoice = nullptr;
    QPushButton* mFreeze = nullptr;
    QPushButton* mSave = nullptr;
    QAction* mFreezeKey = nullptr;
    QLabel* mLiveState = nullptr;
    LatestSearch* mCameraLookup = nullptr;
    std::unique_ptr<Cameras> mCameras;
    std::unique_ptr<LiveReader> mLive;
    // The camera runs while this lives: only while the page shows.
    std::unique_ptr<CameraFeed> mFeed;
    QImage mLastFrame;
    QImage mFrozen;
    std::shared_ptr<const photo::Photo> mPhoto;
    std::optional<photo::PhotoResult> mResult;
    // Once the user has reversed a reading, moving an end keeps the direction chosen.
    bool mDirectionChosen = false;
};

}  // namespace zorvane::workbench
