// The Photo page reading a camera, through its widgets, with cameras played by a script from the
// development photos: the live rows follow the frames, a part held still is named once, a freeze
// keeps the frame read and its reading, and a missing or unplugged camera leaves photos working.

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "announced_label.h"
#include "camera_module.h"
#include "code_page.h"
#include "code_texts.h"
#include "file_dialog_choice.h"
#include "letter_notation.h"
#include "module_library.h"
#include "named_child.h"
#include "photo_file.h"
#include "photo_intake.h"
#include "photo_page.h"
#include "photo_reading.h"
#include "photo_view.h"
#include "reading_rows.h"
#include "scripted_cameras.h"
#include "shown_readings.h"
#include "temporary_settings.h"
#include "when_modal.h"
#include "workbench_window.h"

namespace zorvane::workbench {

namespace {

// Loading the reader and reading a frame in a debug build on a busy machine.
constexpr int kLongestReadMs = 120000;

const QString kPhotos = QStringLiteral(ZORVANE_PHOTOS_DIR);
const QString kMicroscope = QStringLiteral("USB Microscope");
const QSize kStreamSize(1280, 720);
const QSize kSmallSize(640, 480);

// A frame of the stream: a development photo as it was taken, at 800 x 450, the size live frames
// are read at.
[[nodiscard]] QImage FrameOf(const QString& name) {
    // The loader takes its path as bytes, so the name is converted to the encoding that the system
    // uses for files.
    photo::PhotoLoad load =
        photo::LoadPhoto(QFile::encodeName(kPhotos + QLatin1Char('/') + name).toStdString());
    // A helper that returns an image cannot use the QVERIFY macros, so a photo that does not load
    // ends the run with the loader's message.
    if (!load.photo) {
        qFatal("%s", load.message.c_str());
    }
    const photo::Photo& photo = *load.photo;
    // This QImage only borrows the pixels, which go when `load` does at the end of the function,
    // so copy() takes its own. The row length is passed because the rows are packed, 800 pixels in
    // 2400 bytes, where QImage would otherwise assume rows aligned to four bytes.
    return QImage(photo.pixels.data(), photo.width, photo.height, photo.width * 3,
                  QImage::Format_BGR888)
        .copy();
}

// The expected answers come from the same reader the tests link, not from fixed text. The limit on
// readings has to be the page's own number of rows, or the two lists could differ in length.
[[nodiscard]] photo::PhotoResult ReadByLibrary(const QImage& frame) {
    const photo::Photo photo = PhotoOfPicture(frame);
    photo::ReaderOptions options;
    options.maxReadings = ReadingRows::kMostRows;
    return photo::ReadResistor(photo.View(), options);
}

// The order of the readings is kept, so comparing this with the rows shown checks their order as
// well as their words.
[[nodiscard]] QStringList AnnouncedRows(const photo::PhotoResult& result) {
    QStringList rows;
    for (const photo::PhotoReading& reading : result.readings) {
        rows << ReadingWords(reading);
    }
    return rows;
}

// One camera, whose list of sizes does not begin with kStreamSize. A test that finds it running at
// kStreamSize thus shows that the page did not simply take the first size.
[[nodiscard]] std::unique_ptr<ScriptedCameras> Microscope() {
    return std::make_unique<ScriptedCameras>(QList<CameraDevice>{
        {QStringLiteral("video0"), kMicroscope, {QSize(1920, 1080), kStreamSize, kSmallSize}}});
}

// The workbench window with its Photo page open and a scripted camera behind it. `window` owns the
// page, and the page is handed the cameras, so `page` and `cameras` only point into what the
// window keeps alive and must not be used after it.
struct LivePage {
    std::unique_ptr<WorkbenchWindow> window = std::make_unique<WorkbenchWindow>();
    PhotoPage* page = nullptr;
    ScriptedCameras* cameras = nullptr;

    explicit LivePage(std::unique_ptr<ScriptedCameras> scripted = Microscope()) {
        window->show();
        window->ShowPage(QStringLiteral("photo"));
        page = NamedChild<PhotoPage>(window.get(), QStringLiteral("photo"));
        // Taken before the move, which leaves `scripted` empty.
        cameras = scripted.get();
        page->UseCameras(std::move(scripted));
    }

    // A name that is not on the page ends the run in NamedChild, so callers use the result without
    // checking it.
    template <typename Widget>
    [[nodiscard]] Widget* Find(const QString& name) const {
        return NamedChild<Widget>(page, name);
    }
    [[nodiscard]] QComboBox* Camera() const { return Find<QComboBox>(QStringLiteral("camera")); }
    [[nodiscard]] QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }
    [[nodiscard]] QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
    // The rows shown, as a screen reader names them.
    [[nodiscard]] QStringList Rows() const { return ShownReadings(page); }

    // Chooses the microscope with the keyboard and waits until it runs.
    void ChooseMicroscope() const {
        // One press of Down moves one entry on, which relies on the microscope coming right after
        // the entry chosen at the start. The comparison below catches any other order.
        Camera()->setFocus();
        QTest::keyClick(Camera(), Qt::Key_Down);
        QCOMPARE(Camera()->currentText(), kMicroscope);
        QTRY_VERIFY_WITH_TIMEOUT(cameras->Running() != nullptr, kLongestReadMs);
    }
    // Sends a frame and waits for the reading made of it.
    void Read(const QImage& frame) const {
        // wait() counts only signals that arrive while it waits, so the reading has to come later
        // through the event loop and not from within Send. Send's answer is checked so that a
        // frame not taken fails at once, not after two minutes.
        QSignalSpy shown(page, &PhotoPage::readingShown);
        QVERIFY(cameras->Send(frame));
        QVERIFY(shown.wait(kLongestReadMs));
    }
};

}  // namespace

class PhotoCameraTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void withoutACameraThePageSaysSoAndPhotosStillOpen();
    void liveRowsFollowTheFramesAndAPartHeldStillIsNamedOnce();
    void aScreenReaderHearsEachSteadyPartOnce();
    void aLargeFrameIsReadSmallerAndMarkedAtItsOwnScale();
    void freezeKeepsTheFrameReadAndItsReading();
    void aFrozenFrameIsSavedAsJpegOrPng_data();
    void aFrozenFrameIsSavedAsJpegOrPng();
    void theCameraRunsOnlyWhileThePageShows();
    void theCameraAndItsSizeAreRemembered();
    void aCameraThatStopsIsASentenceNotAStop_data();
    void aCameraThatStopsIsASentenceNotAStop();
    void theSystemsCamerasComeFromTheirModule();

  private:
    TemporarySettings mSettings;
};

// Clears the settings before each test and data row, so a camera remembered by one is not opened
// by the next. The tests need the photos, and labels.csv stands for the whole folder: without it
// each test is skipped, not failed.
void PhotoCameraTest::init() {
    TemporarySettings::Clear();
    if (!QFile::exists(kPhotos + QStringLiteral("/labels.csv"))) {
        QSKIP("the development photos are missing");
    }
}

void PhotoCameraTest::withoutACameraThePageSaysSoAndPhotosStillOpen() {
    const LivePage live(std::make_unique<ScriptedCameras>(QList<CameraDevice>{}));
    // An empty list of devices leaves a choice box that says so and cannot be used, and nothing to
    // freeze.
    QCOMPARE(live.Camera()->currentText(), QStringLiteral("No camera found"));
    QVERIFY(!live.Camera()->isEnabled());
    QVERIFY(!live.Button(QStringLiteral("freeze"))->isEnabled());
    QSignalSpy shown(live.page, &PhotoPage::readingShown);
    // Opening a photo must still give a reading on a page that has no camera.
    live.page->OpenFile(kPhotos + QStringLiteral("/5B-3K3-T1-1.jpg"));
    QVERIFY(shown.wait(kLongestReadMs));
    QCOMPARE(live.Find<QRadioButton>(QStringLiteral("reading1"))->text(), QStringLiteral("3K3"));
}

void PhotoCameraTest::liveRowsFollowTheFramesAndAPartHeldStillIsNamedOnce() {
    const LivePage live;
    live.ChooseMicroscope();
    QCOMPARE(live.cameras->RunningSize(), kStreamSize);
    QCOMPARE(live.Text(QStringLiteral("photoName")), kMicroscope);
    auto* state = live.Find<QLabel>(QStringLiteral("liveState"));

    const QImage fiveBands = FrameOf(QStringLiteral("5B-3K3-T1-1.jpg"));
    const photo::PhotoResult expected = ReadByLibrary(fiveBands);
    QVERIFY(!expected.readings.empty());
    // Two equal frames already show their rows but do not yet count as steady; the third one does.
    for (int frame = 1; frame <= 2; ++frame) {
        live.Read(fiveBands);
        QCOMPARE(live.Rows(), AnnouncedRows(expected));
        QVERIFY(!state->text().startsWith(QStringLiteral("Steady")));
    }
    live.Read(fiveBands);
    QCOMPARE(state->text(), QStringLiteral("Steady: ") + ValueWords(expected.readings.front()));
    // The view marks the ends of the body found in the live frame.
    QVERIFY(live.Find<PhotoView>(QStringLiteral("photo"))->Ends().has_value());

    // Another part under the camera: its rows, and no longer steady.
    const QImage fourBands = FrameOf(QStringLiteral("4B-2K7-T5-8.jpg"));
    // A single frame with another reading is enough to end the steady state.
    live.Read(fourBands);
    QCOMPARE(live.Rows(), AnnouncedRows(ReadByLibrary(fourBands)));
    QVERIFY(!state->text().startsWith(QStringLiteral("Steady")));
}

// A label tells a screen reader each change of its text, so the line under the picture must
// change once when a part holds, and not again at each frame while it holds.
void PhotoCameraTest::aScreenReaderHearsEachSteadyPartOnce() {
    const LivePage live;
    live.ChooseMicroscope();
    auto* state = live.Find<QLabel>(QStringLiteral("liveState"));
    const QImage fiveBands = FrameOf(QStringLiteral("5B-3K3-T1-1.jpg"));
    const QImage fourBands = FrameOf(QStringLiteral("4B-2K7-T5-8.jpg"));
    // Starts with the text shown before any frame. After that only changes are added, so each
    // entry is something a screen reader would announce.
    QStringList heard = {state->text()};
    // Traced through: frames 1 and 2 keep the hold text, 3 turns steady, 4 and 5 change nothing.
    // Frame 6 is the other part and brings the hold text back, 7 keeps it, 8 turns steady and 9
    // changes nothing. That makes four entries for nine frames.
    for (const QImage& frame : {fiveBands, fiveBands, fiveBands, fiveBands, fiveBands, fourBands,
                                fourBands, fourBands, fourBands}) {
        live.Read(frame);
        if (state->text() != heard.last()) {
            heard << state->text();
        }
    }
    const QString hold = QStringLiteral("Hold the part still under the camera.");
    const QString steady = QStringLiteral("Steady: ");
    QCOMPARE(heard,
             (QStringList{hold, steady + ValueWords(ReadByLibrary(fiveBands).readings.front()),
                          hold, steady + ValueWords(ReadByLibrary(fourBands).readings.front())}));
}

// A frame twice the read size is read at that size: its body is marked where the reading of the
// photo it was made from puts it, twice as far out, and its rows are that photo's.
void PhotoCameraTest::aLargeFrameIsReadSmallerAndMarkedAtItsOwnScale() {
    const LivePage live;
    live.ChooseMicroscope();
    const QImage photo = FrameOf(QStringLiteral("4B-2K7-T5-8.jpg"));
    // An 800 x 450 photo becomes a frame of 1600 x 900.
    const QImage large =
        photo.scaled(photo.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const photo::PhotoResult expected = ReadByLibrary(photo);
    QVERIFY(expected.body.has_value());
    live.Read(large);
    QCOMPARE(live.Find<QRadioButton>(QStringLiteral("reading1"))->text(),
             QString::fromStdString(LetterNotation(expected.readings.front().value)));
    const auto ends = live.Find<PhotoView>(QStringLiteral("photo"))->Ends();
    QVERIFY(ends.has_value());
    for (std::size_t end = 0; end < 2; ++end) {
        // The distance between an end as marked and twice the end found in the photo: an end at
        // (100, 200) is expected at (200, 400). Less than 8 pixels in the large frame is less than
        // 4 at the size it is read at, which leaves room for the change that scaling makes.
        const double missed = std::hypot((*ends)[end].x - 2 * expected.body->ends[end].x,
                                         (*ends)[end].y - 2 * expected.body->ends[end].y);
        QVERIFY2(missed < 8, qPrintable(QString::number(missed)));
    }
}

void PhotoCameraTest::freezeKeepsTheFrameReadAndItsReading() {
    LivePage live;
    // Qt acts on a shortcut only in the active window, so the window is made active before Space
    // is sent to the page.
    live.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(live.window.get()));
    live.ChooseMicroscope();
    const QImage fourBands = FrameOf(QStringLiteral("4B-2K7-T5-8.jpg"));
    const photo::PhotoResult expected = ReadByLibrary(fourBands);
    live.Read(fourBands);
    // While the page is live there is no kept frame to save.
    QVERIFY(!live.Button(QStringLiteral("savePhoto"))->isEnabled());

    // Another part comes into view and the user freezes before it is read: what is kept is the
    // frame the rows were read from, not the one on the screen.
    auto* view = live.Find<PhotoView>(QStringLiteral("photo"));
    const QImage other = FrameOf(QStringLiteral("5B-3K3-T1-1.jpg"));
    // Sent directly and not through Read, which would wait for the reading. At the key press the
    // new frame is on the screen while the rows still belong to the frame before it.
    QVERIFY(live.cameras->Send(other));
    QCOMPARE(view->Picture(), other);
    QTest::keyClick(live.page, Qt::Key_Space);
    // Freezing puts the picture back to the frame that was read, so picture, marks and rows agree.
    QCOMPARE(view->Picture(), fourBands);
    QCOMPARE(live.Button(QStringLiteral("freeze"))->text(), QStringLiteral("Un&freeze"));
    QVERIFY(live.Button(QStringLiteral("savePhoto"))->isEnabled());
    QVERIFY(live.Button(QStringLiteral("reverse"))->isEnabled());
    QCOMPARE(live.Rows(), AnnouncedRows(expected));
    // One mark for each band of the first reading.
    QCOMPARE(view->BandMarks(), expected.readings.front().bands.size());

    // Frames still come, but the frozen picture and its rows stay.
    QVERIFY(live.cameras->Send(other));
    // Gives a reading of the new frame, had one been started, a second to arrive and disturb the
    // rows.
    QTest::qWait(1000);
    QCOMPARE(live.Rows(), AnnouncedRows(expected));
    QCOMPARE(view->Picture(), fourBands);

    live.Button(QStringLiteral("toCode"))->click();
    QCOMPARE(live.window->CurrentPage(), QStringLiteral("code"));
    auto* code = NamedChild<CodePage>(live.window.get(), QStringLiteral("code"));
    const photo::PhotoReading& best = expected.readings.front();
    // The Code page must have taken over the first reading band by band. Its choice boxes count
    // from 1, so band 0 of the reading is compared with "band1".
    for (std::size_t band = 0; band < best.bands.size(); ++band) {
        auto* combo =
            NamedChild<QComboBox>(code, QStringLiteral("band") + QString::number(band + 1));
        QCOMPARE(combo->currentText(), QString::fromStdString(ColourName(best.bands[band])));
    }

    // Back on the page, unfreezing goes live again.
    live.window->ShowPage(QStringLiteral("photo"));
    // The same button freezes and unfreezes, and its text says what the next press does.
    live.Button(QStringLiteral("freeze"))->click();
    QCOMPARE(live.Button(QStringLiteral("freeze"))->text(), QStringLiteral("&Freeze"));
    QVERIFY(!live.Button(QStringLiteral("savePhoto"))->isEnabled());
    live.Read(other);
    QCOMPARE(live.Rows(), AnnouncedRows(ReadByLibrary(other)));
}

// The file name's ending is all that chooses the format; "jpeg" is the name Qt gives the format of
// a .jpg file.
void PhotoCameraTest::aFrozenFrameIsSavedAsJpegOrPng_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << QStringLiteral("part.jpg") << QByteArray("jpeg");
    QTest::newRow("png") << QStringLiteral("part.png") << QByteArray("png");
}

void PhotoCameraTest::aFrozenFrameIsSavedAsJpegOrPng() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const LivePage live;
    live.ChooseMicroscope();
    const QImage frame = FrameOf(QStringLiteral("4B-2K7-T5-8.jpg"));
    live.Read(frame);
    live.Button(QStringLiteral("freeze"))->click();

    const QTemporaryDir folder;
    const QString file = folder.filePath(name);
    // Has to be set up before the click: the save dialog is modal, so click() does not return
    // until the dialog has been answered. The file is then read with no further wait.
    WhenModal([&](QWidget* modal) { ChooseInFileDialog(modal, file); });
    live.Button(QStringLiteral("savePhoto"))->click();
    QImageReader reader(file);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), frame.size());
    // Lossless or nearly: the middle pixel keeps its colour.
    const QPoint middle = frame.rect().center();
    const QColor was = frame.pixelColor(middle);
    const QColor is = saved.pixelColor(middle);
    // The differences of the three channels are added up. (200, 150, 100) saved as (203, 148, 101)
    // gives 3 + 2 + 1 = 6. PNG keeps the colour exactly; the room up to 30 is for JPEG.
    QVERIFY(std::abs(was.red() - is.red()) + std::abs(was.green() - is.green()) +
                std::abs(was.blue() - is.blue()) <
            30);
    // A save that worked leaves no message.
    QCOMPARE(live.Text(QStringLiteral("message")), QString());
}

void PhotoCameraTest::theCameraRunsOnlyWhileThePageShows() {
    const LivePage live;
    live.ChooseMicroscope();
    // Both ways of putting the page out of sight are tried, another page and a hidden window. The
    // checks do not wait, so the camera has to stop and start again within these calls.
    live.window->ShowPage(QStringLiteral("code"));
    QVERIFY(live.cameras->Running() == nullptr);
    live.window->ShowPage(QStringLiteral("photo"));
    QVERIFY(live.cameras->Running() != nullptr);
    live.window->hide();
    QVERIFY(live.cameras->Running() == nullptr);
    live.window->show();
    QVERIFY(live.cameras->Running() != nullptr);
}

void PhotoCameraTest::theCameraAndItsSizeAreRemembered() {
    {
        // The block destroys the first window before the second is made, as when the program is
        // started again. The settings are cleared only between tests, so they carry over from one
        // window to the other.
        const LivePage live;
        live.ChooseMicroscope();
        auto* size = live.Find<QComboBox>(QStringLiteral("cameraSize"));
        size->setFocus();
        // One step down from 1280 x 720 in the camera's list is 640 x 480.
        QTest::keyClick(size, Qt::Key_Down);
        QCOMPARE(size->currentData().toSize(), kSmallSize);
        QTRY_COMPARE(live.cameras->RunningSize(), kSmallSize);
    }
    // Nothing is chosen in this window: camera and size must both come from what the first one
    // stored.
    const LivePage again;
    QCOMPARE(again.Camera()->currentText(), kMicroscope);
    QTRY_VERIFY_WITH_TIMEOUT(again.cameras->Running() != nullptr, kLongestReadMs);
    QCOMPARE(again.cameras->RunningSize(), kSmallSize);
}

// The two cases leave different choices behind. An unplugged camera is gone from the list, which
// is then empty, while one that failed is still there and the choice goes back to "Off".
void PhotoCameraTest::aCameraThatStopsIsASentenceNotAStop_data() {
    QTest::addColumn<bool>("unplugged");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("choice");
    QTest::newRow("unplugged") << true
                               << QStringLiteral(
                                      "The camera \u201cUSB Microscope\u201d was unplugged.")
                               << QStringLiteral("No camera found");
    QTest::newRow("taken by another program")
        << false << QStringLiteral("The camera stopped: the device is busy.")
        << QStringLiteral("Off");
}

void PhotoCameraTest::aCameraThatStopsIsASentenceNotAStop() {
    QFETCH(bool, unplugged);
    QFETCH(QString, sentence);
    QFETCH(QString, choice);
    const LivePage live;
    live.ChooseMicroscope();
    // A reading is already on the page when the camera goes, so the loss happens in the middle of
    // live reading and not before it begins.
    live.Read(FrameOf(QStringLiteral("4B-2K7-T5-8.jpg")));
    if (unplugged) {
        live.cameras->Unplug(QStringLiteral("video0"));
    } else {
        // The sentence is handed to the scripted camera as its error, and the page has to show it
        // word for word.
        live.cameras->Fail(sentence);
    }
    // The message, the stopped camera and the new choice are checked without waiting, so the page
    // has to react before Unplug or Fail returns.
    QCOMPARE(live.Text(QStringLiteral("message")), sentence);
    QVERIFY(live.cameras->Running() == nullptr);
    QCOMPARE(live.Camera()->currentText(), choice);
    QVERIFY(!live.Button(QStringLiteral("freeze"))->isEnabled());
    QSignalSpy shown(live.page, &PhotoPage::readingShown);
    // Losing the camera must not take the reader with it: a photo opened afterwards is still read.
    live.page->OpenFile(kPhotos + QStringLiteral("/5B-3K3-T1-1.jpg"));
    QVERIFY(shown.wait(kLongestReadMs));
    QCOMPARE(live.Find<QRadioButton>(QStringLiteral("reading1"))->text(), QStringLiteral("3K3"));
}

// The real cameras' adapter loads and lists what the system has, which on a machine without a
// camera is nothing; with one, each is named and gives a size.
void PhotoCameraTest::theSystemsCamerasComeFromTheirModule() {
    const ModuleEntry entry =
        LoadModuleEntry({QStringLiteral(ZORVANE_CAMERA_MODULE_BUILT)}, kCameraModuleEntry);
    // The loader's own error is shown when the entry is not found, and this check must come before
    // the pointer is called.
    QVERIFY2(entry.function != nullptr, qPrintable(entry.error));
    using Entry = Cameras* (*)();
    // The entry arrives as a plain function pointer, and the cast gives it the signature that the
    // module must have been built with; the compiler cannot check that the two agree. The object
    // returned belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<Cameras> cameras(reinterpret_cast<Entry>(entry.function)());
    // With no camera attached the loop has nothing to check, and the test then shows only that the
    // module loads and can be asked.
    for (const CameraDevice& device : cameras->Devices()) {
        QVERIFY(!device.name.isEmpty());
        QVERIFY(!device.sizes.isEmpty());
    }
}

}  // namespace zorvane::workbench

QTEST_MAIN(zorvane::workbench::PhotoCameraTest)
#include "photo_camera_test.moc"
