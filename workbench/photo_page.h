#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "iec_colour.h"
#include "photo_view.h"
#include "workbench_page.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zorvane::photo {
struct Photo;
}

namespace zorvane::workbench {

class LatestSearch;
class ReadingRows;
struct PhotoModule;
struct PhotoSource;
struct TakenPhoto;

// A resistor read from a photo: opened, pasted or dropped, shown with the body and its bands
// marked, and its likeliest readings as rows. The user moves the body's ends to read along
// another line, reverses the reading, or takes a reading to the Colour Code page to correct it.
// Photos are decoded and read on a worker thread; a new photo or a new line stops the reading
// before it.
class PhotoPage : public WorkbenchPage {
    Q_OBJECT

  public:
    PhotoPage(QSettings& settings, const QString& group);

    [[nodiscard]] static QIcon Icon();

    // Reads the photo in `file`, as Open... does once a file is chosen.
    void OpenFile(const QString& file);
    // Reads the photo on the clipboard: a picture, or a file copied in a file manager.
    void Paste();

  signals:
    // The user takes these bands to the Colour Code page.
    void openInCode(const std::vector<zorvane::IecColour>& bands);
    // A reading, or the sentence why there is none, is on the page.
    void readingShown();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void ChooseFile();
    void Take(const PhotoSource& source);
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
    std::shared_ptr<const photo::Photo> mPhoto;
    std::optional<photo::PhotoResult> mResult;
    // Once the user has reversed a reading, moving an end keeps the direction chosen.
    bool mDirectionChosen = false;
};

}  // namespace zorvane::workbench
