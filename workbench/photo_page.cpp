/*
 * Runs the page on which a resistor is read from a still photo or from a camera. A still goes from
 * Take through ShowPhoto and ReadAlong to ShowResult; camera frames go from ShowFrame to the live
 * reader and come back through ShowLive. Freezing turns a frame into mPhoto, after which the still
 * path serves it as well. Slow work runs in mWork, whose tasks return a function that updates the
 * page. UpdateControls derives the buttons from mPhoto, mResult, mLive and mFrozen, so it must run
 * after these change.
 */
#include "photo_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "camera_choice.h"
#include "camera_module.h"
#include "cameras.h"
#include "colour_swatch.h"
#include "flow_layout.h"
#include "latest_search.h"
#include "live_reader.h"
#include "module_library.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "photo_intake.h"
#include "photo_module.h"
#include "photo_module_loader.h"
#include "photo_saving.h"
#include "reading_rows.h"

namespace zorvane::workbench {

namespace {

const QString kFolderKey = QStringLiteral("folder");
const QString kCameraKey = QStringLiteral("camera");
const QString kCameraSizeKey = QStringLiteral("cameraSize");
constexpr char kHoldStill[] =
    QT_TRANSLATE_NOOP("zorvane::workbench::PhotoPage", "Hold the part still under the camera.");

// Phones and cameras write their endings in capitals as often as not.
constexpr char kPhotoFiles[] = QT_TRANSLATE_NOOP(
    "zorvane::workbench::PhotoPage",
    "Photos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF "
    "*.TIFF);;All files (*)");

// Where the ends to drag start when no body was found: across the middle of the photo.
[[nodiscard]] BodyEnds MiddleLine(const photo::Photo& photo) {
    // Three tenths in from each side at half height: a photo of 1000 by 600 gives (300, 300) and
    // (700, 300).
    const double middle = photo.height / 2.0;
    return {photo::PixelPoint{photo.width * 0.3, middle},
            photo::PixelPoint{photo.width * 0.7, middle}};
}

}  // namespace

// Looks up the module's possible files here, on the GUI thread, so that the worker tasks need only
// a copy of the list. The widgets are made before the connections, and UpdateControls comes last
// because it touches many of them.
PhotoPage::PhotoPage(QSettings& settings, const QString& group)
    : WorkbenchPage(settings, group), mModuleFiles(PhotoModuleFiles()) {
    setAcceptDrops(true);
    mWork = new LatestSearch(this);

    auto* open = new QPushButton(tr("&Open..."), this);
    open->setObjectName(QStringLiteral("open"));
    auto* paste = new QPushButton(tr("&Paste"), this);
    paste->setObjectName(QStringLiteral("paste"));
    mReverse = new QPushButton(tr("&Reverse"), this);
    mReverse->setObjectName(QStringLiteral("reverse"));
    mReverse->setToolTip(tr("Read the bands from the other end"));
    mToCode = new QPushButton(tr("Open in &Colour Code"), this);
    mToCode->setObjectName(QStringLiteral("toCode"));
    mToCode->setToolTip(tr("Correct the chosen reading's bands on the Colour Code page"));
    mBusy = new QProgressBar(this);
    mBusy->setObjectName(QStringLiteral("busy"));
    mBusy->setAccessibleName(tr("Reading"));
    // No range: the bar shows that a reading runs, not how far it is.
    mBusy->setRange(0, 0);
    mBusy->setMaximumWidth(120);
    mBusy->setVisible(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {open, paste, mReverse, mToCode}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(mBusy);

    mCameraLookup = new LatestSearch(this);
    auto* cameraRow = new QWidget(this);
    mCameraChoice = new CameraChoice(cameraRow);
    mFreeze = new QPushButton(tr("&Freeze"), cameraRow);
    mFreeze->setObjectName(QStringLiteral("freeze"));
    mFreeze->setToolTip(tr("Keep this picture and its reading (Space)"));
    mSave = new QPushButton(tr("&Save Photo..."), cameraRow);
    mSave->setObjectName(QStringLiteral("savePhoto"));
    mSave->setToolTip(tr("Save the frozen picture as a JPEG or PNG file"));
    mLiveState = new QLabel(this);
    mLiveState->setObjectName(QStringLiteral("liveState"));
    mLiveState->setWordWrap(true);
    mLiveState->setVisible(false);
    // The camera's choices and buttons go on to a second line where a language's longer words
    // leave no room for them on one.
    auto* camera = new FlowLayout(cameraRow);
    camera->setContentsMargins(0, 0, 0, 0);
    camera->addWidget(mCameraChoice);
    camera->addWidget(mFreeze);
    camera->addWidget(mSave);

    mView = new PhotoView(this);
    mView->setObjectName(QStringLiteral("photo"));
    mName = new QLabel(this);
    mName->setObjectName(QStringLiteral("photoName"));
    mName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* heading = new QHBoxLayout;
    heading->addWidget(Caption(tr("P&hoto"), mView));
    heading->addWidget(mName, 1);

    mHint = new QLabel(tr("Drag either end of the body to read along another line; in the photo, "
                          "Space chooses an end and the arrow keys move it."),
                       this);
    mHint->setObjectName(QStringLiteral("hint"));
    mHint->setWordWrap(true);
    mMessage = new QLabel(this);
    mMessage->setObjectName(QStringLiteral("message"));
    mMessage->setWordWrap(true);
    mMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mRows = new ReadingRows(this);
    mRows->setObjectName(QStringLiteral("readings"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(cameraRow);
    layout->addLayout(heading);
    layout->addWidget(mView, 1);
    layout->addWidget(mLiveState);
    layout->addWidget(mHint);
    layout->addWidget(mMessage);
    layout->addWidget(mRows);

    auto* pasteKey = new QAction(this);
    pasteKey->setShortcut(QKeySequence::Paste);
    pasteKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pasteKey);
    // Space freezes only while the picture is live: frozen, it chooses an end in the photo.
    mFreezeKey = new QAction(this);
    mFreezeKey->setShortcut(Qt::Key_Space);
    mFreezeKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(mFreezeKey);

    connect(mWork, &LatestSearch::busyChanged, mBusy, &QWidget::setVisible);
    connect(open, &QPushButton::clicked, this, &PhotoPage::ChooseFile);
    connect(paste, &QPushButton::clicked, this, &PhotoPage::Paste);
    connect(pasteKey, &QAction::triggered, this, &PhotoPage::Paste);
    connect(mReverse, &QPushButton::clicked, this, &PhotoPage::Reverse);
    connect(mToCode, &QPushButton::clicked, this, &PhotoPage::OpenChosenInCode);
    connect(mView, &PhotoView::endsMoved, this, &PhotoPage::EndsMoved);
    connect(mRows, &ReadingRows::chosen, this, &PhotoPage::RowChosen);
    connect(mCameraChoice, &CameraChoice::chosen, this, &PhotoPage::CameraChosen);
    connect(mFreeze, &QPushButton::clicked, this, &PhotoPage::ToggleFreeze);
    connect(mFreezeKey, &QAction::triggered, this, &PhotoPage::Freeze);
    connect(mSave, &QPushButton::clicked, this, &PhotoPage::SaveFrozen);
    UpdateControls();
}

// The camera stops before the reader its frames go to.
PhotoPage::~PhotoPage() {
    mFeed.reset();
}

void PhotoPage::ChooseFile() {
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open a Photo"), Settings().value(Key(kFolderKey)).toString(), tr(kPhotoFiles));
    if (file.isEmpty()) {
        return;
    }
    // Remembered only once a file is chosen, so a cancelled dialog leaves the last folder as it
    // was.
    Settings().setValue(Key(kFolderKey), QFileInfo(file).absolutePath());
    OpenFile(file);
}

void PhotoPage::OpenFile(const QString& file) {
    Take({file, {}, QFileInfo(file).fileName()});
}

void PhotoPage::Paste() {
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    const auto source =
        offered == nullptr ? std::nullopt : SourceIn(*offered, tr("The pasted picture"));
    if (!source) {
        mMessage->setText(tr("The clipboard holds no picture."));
        return;
    }
    Take(*source);
}

void PhotoPage::dragEnterEvent(QDragEnterEvent* event) {
    // Only whether there is a source matters here, so the picture needs no name; dropEvent asks
    // again with one.
    if (SourceIn(*event->mimeData(), {})) {
        event->acceptProposedAction();
    }
}

void PhotoPage::dropEvent(QDropEvent* event) {
    if (const auto source = SourceIn(*event->mimeData(), tr("The dropped picture"))) {
        event->acceptProposedAction();
        Take(*source);
    }
}

// Starts afresh with a new source, whichever way it came. The camera goes first, so that no live
// frame or answer can overwrite the photo, and its stored choice is emptied so that it does not
// come back at the next start. StopCamera leaves the old picture standing, so the view is cleared
// separately.
void PhotoPage::Take(const PhotoSource& source) {
    if (mCameraChoice->Device()) {
        mCameraChoice->ChooseNone();
        Store(kCameraKey, QString());
    }
    StopCamera();
    mPhoto.reset();
    mDirectionChosen = false;
    mView->Clear();
    ClearReading();
    mName->setText(source.name);
    // The task captures the source and the file list by value, as it may outlast this call. It
    // touches no widget itself: that is left to the function it returns.
    mWork->Start([this, source, files = mModuleFiles](
                     const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
        const LoadedPhotoModule& loaded = LoadPhotoModule(files);
        if (loaded.module == nullptr) {
            return [this, error = loaded.error] { ShowRefusal(error); };
        }
        TakenPhoto taken = TakePhoto(*loaded.module, source);
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        return [this, taken = std::move(taken), module = loaded.module] {
            // Set before ShowPhoto, which starts a reading that calls through this pointer.
            mModule = module;
            ShowPhoto(taken);
        };
    });
}

void PhotoPage::ShowPhoto(const TakenPhoto& taken) {
    if (!taken.photo) {
        ShowRefusal(taken.refusal);
        return;
    }
    mPhoto = taken.photo;
    // The view is given the photo's own size beside the picture, because body ends are counted in
    // the photo's pixels: a photo of 4000 by 3000 comes with a picture of only 2560 by 1920.
    mView->SetPicture(taken.picture, QSize(mPhoto->width, mPhoto->height));
    ReadAlong(std::nullopt, photo::ReadingDirection::Either);
}

// Reads mPhoto again, along `ends` when given, else wherever the reader finds a body. mPhoto and
// mModule must be set. The old reading is cleared at once, so its rows never stand beside a line
// they were not read from.
void PhotoPage::ReadAlong(const std::optional<BodyEnds>& ends, photo::ReadingDirection direction) {
    ClearReading();
    if (ends) {
        mView->ShowEnds(*ends, 0);
    }
    // ClearReading has updated the controls already, but the hint also depends on whether the view
    // has ends, which may have just changed.
    UpdateControls();
    // The task holds its own share of the photo, so the pixels stay alive even if the page drops
    // mPhoto meanwhile.
    mWork->Start([this, photo = mPhoto, module = mModule, ends,
                  direction](const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
        photo::ReaderOptions options;
        options.maxReadings = ReadingRows::kMostRows;
        options.ends = ends;
        options.direction = direction;
        // The reader gets the stop token too, so it can give up midway; the check after the call
        // drops an answer nobody waits for any longer.
        options.stop = stop;
        photo::PhotoResult result = module->readResistor(photo->View(), options);
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        return [this, result = std::move(result), ends] { ShowResult(result, ends); };
    });
}

void PhotoPage::ShowResult(const photo::PhotoResult& result, const std::optional<BodyEnds>& asked) {
    // Stored before the rows are filled, because RowChosen looks up a row's bands in mResult.
    mResult = result;
    if (result.body) {
        mView->ShowEnds(result.body->ends, result.body->width);
    } else {
        // With no body found, the line the user asked for stays, or one across the middle appears,
        // so that there are ends to drag. This needs mPhoto, so Freeze sets it before calling
        // here.
        mView->ShowEnds(asked.value_or(MiddleLine(*mPhoto)), 0);
    }
    mRows->Show(result.readings);
    if (result.failure) {
        mMessage->setText(Text(mModule->failureText(*result.failure)));
    }
    UpdateControls();
    emit readingShown();
}

void PhotoPage::ShowRefusal(const QString& sentence) {
    ClearReading();
    mMessage->setText(sentence);
    emit readingShown();
}

// Forgets the reading but keeps the photo and the body's ends; callers that want those gone drop
// them as well. It updates the controls itself, so state set before the call is already reflected
// in them.
void PhotoPage::ClearReading() {
    mResult.reset();
    mRows->Clear();
    mView->ShowBands({});
    mMessage->clear();
    UpdateControls();
}

void PhotoPage::RowChosen() {
    const auto row = mRows->Chosen();
    // The row is checked against the current result, since there may be no result, no chosen row,
    // or fewer readings than the row's number.
    if (mResult && row && *row < mResult->readings.size()) {
        mView->ShowBands(mResult->readings[*row].bandCentres);
    } else {
        mView->ShowBands({});
    }
    UpdateControls();
}

// Reads again along the moved line. While the camera is live mPhoto is empty, so moves are ignored
// until the picture is frozen. After a reversal the body's first end is already the one the user
// chose to start from, hence FromFirstEnd rather than another swap.
void PhotoPage::EndsMoved(const BodyEnds& ends) {
    if (!mPhoto) {
        return;
    }
    ReadAlong(ends, mDirectionChosen ? photo::ReadingDirection::FromFirstEnd
                                     : photo::ReadingDirection::Either);
}

void PhotoPage::Reverse() {
    if (!mResult || !mResult->body) {
        return;
    }
    // The body's first end is where its best reading starts: read from the second one.
    mDirectionChosen = true;
    ReadAlong(mResult->body->ends, photo::ReadingDirection::FromSecondEnd);
}

void PhotoPage::OpenChosenInCode() {
    const auto row = mRows->Chosen();
    if (mResult && row && *row < mResult->readings.size()) {
        emit openInCode(mResult->readings[*row].bands);
    }
}

// Sets the controls for three states: no camera, live, and frozen. Frozen counts only while a live
// reader exists. Reverse needs mPhoto and so stays off in the live picture, while a live reading
// can already be taken to the Colour Code page.
void PhotoPage::UpdateControls() {
    const bool live = mLive != nullptr;
    const bool frozen = live && !mFrozen.isNull();
    mReverse->setEnabled(mPhoto && mResult && mResult->body);
    mToCode->setEnabled(mResult && mRows->Chosen());
    mHint->setVisible(mPhoto && mView->Ends().has_value());
    mFreeze->setEnabled(live);
    mFreeze->setText(frozen ? tr("Un&freeze") : tr("&Freeze"));
    mFreezeKey->setEnabled(live && !frozen);
    mSave->setEnabled(frozen);
    mLiveState->setVisible(live && !frozen);
}

void PhotoPage::showEvent(QShowEvent* event) {
    WorkbenchPage::showEvent(event);
    // The search for cameras waits until the page is first shown. If it finds no module, mCameras
    // stays empty and the next showing tries again.
    if (!mCameras) {
        LookForCameras();
    } else if (mLive && !mFeed) {
        OpenCamera();
    }
}

void PhotoPage::hideEvent(QHideEvent* event) {
    WorkbenchPage::hideEvent(event);
    // Only the feed goes. The live reader and any frozen picture stay, and showEvent opens the
    // feed again because mLive is set and mFeed is not.
    mFeed.reset();
}

void PhotoPage::UseCameras(std::unique_ptr<Cameras> cameras) {
    // A search still under way is stopped, so it cannot replace the cameras given here. The feed
    // of the old cameras is closed before they are replaced.
    mCameraLookup->Stop();
    StopCamera();
    mCameras = std::move(cameras);
    mCameras->WatchDevices([this] { mCameraChoice->List(mCameras->Devices()); });
    mCameraChoice->List(mCameras->Devices());
    mCameraChoice->Choose(Stored(kCameraKey, QString()).toString(),
                          Stored(kCameraSizeKey, QSize()).toSize());
    // The stored camera may be unplugged or never have been chosen, so the choice itself is asked
    // whether there is one to start.
    if (mCameraChoice->Device()) {
        StartCamera();
    }
}

void PhotoPage::LookForCameras() {
    mCameraLookup->Start(
        [this, files = ModuleFiles(kCameraModuleFile, ZORVANE_CAMERA_MODULE_BUILT)](
            const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
            const ModuleEntry entry = LoadModuleEntry(files, kCameraModuleEntry);
            if (stop.stop_requested()) {
                return std::nullopt;
            }
            return [this, entry] {
                // Cameras handed to UseCameras while the module was loading take precedence over
                // the system's.
                if (mCameras) {
                    return;
                }
                if (entry.function == nullptr) {
                    // Without the module the page has no camera, and says so; photos still work.
                    mCameraChoice->List({});
                    return;
                }
                using Entry = Cameras* (*)();
                // The entry function returns a raw pointer, which the page owns from here on.
                UseCameras(std::unique_ptr<Cameras>(reinterpret_cast<Entry>(entry.function)()));
            };
        });
}

// Stores the choice and then restarts with it. Choosing no camera stores an empty name but leaves
// the stored size alone.
void PhotoPage::CameraChosen() {
    const auto device = mCameraChoice->Device();
    Store(kCameraKey, device ? device->id : QString());
    if (device) {
        Store(kCameraSizeKey, mCameraChoice->Size());
    }
    StopCamera();
    if (device) {
        StartCamera();
    }
}

// Clears the page and starts the live reader for the chosen camera. Callers must have checked that
// a device is chosen, as its name is read without a test. The task goes through mWork, the same
// queue as photos, so a photo taken meanwhile replaces a start still pending.
void PhotoPage::StartCamera() {
    mPhoto.reset();
    mDirectionChosen = false;
    mView->Clear();
    ClearReading();
    mName->setText(mCameraChoice->Device()->name);
    // The reader's module loads first: the live picture is read from its first frame on.
    mWork->Start([this, files = mModuleFiles](
                     const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
        const LoadedPhotoModule& loaded = LoadPhotoModule(files);
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        return [this, loaded] {
            if (loaded.module == nullptr) {
                ShowRefusal(loaded.error);
                return;
            }
            mModule = loaded.module;
            mLive = std::make_unique<LiveReader>(
                *mModule, [this](const LiveReader::Answer& answer) { ShowLive(answer); });
            mLiveState->setText(tr(kHoldStill));
            // On a hidden page the camera stays closed; mLive is set by now, so showEvent opens it
            // later.
            if (isVisible()) {
                OpenCamera();
            }
            UpdateControls();
        };
    });
}

void PhotoPage::OpenCamera() {
    const auto device = mCameraChoice->Device();
    if (!device || !mCameras) {
        return;
    }
    mFeed = mCameras->Open(*device, mCameraChoice->Size(),
                           {[this](const QImage& frame) { ShowFrame(frame); },
                            [this](const QString& sentence) { CameraFailed(sentence); }});
    // A camera that cannot be opened takes the same way out as one that fails later, so both leave
    // no camera chosen and a sentence on the page.
    if (!mFeed) {
        CameraFailed(tr("The camera “%1” cannot be opened.").arg(device->name));
    }
}

// Leaves the picture and the message as they are: a camera that failed says why.
void PhotoPage::StopCamera() {
    mFeed.reset();
    mLive.reset();
    mFrozen = QImage();
    // Forgotten along with the reader, so that freezing the next camera before its first frame
    // cannot keep a picture from this one.
    mLastFrame = QImage();
    UpdateControls();
}

void PhotoPage::CameraFailed(const QString& sentence) {
    StopCamera();
    mCameraChoice->ChooseNone();
    mMessage->setText(sentence);
    emit readingShown();
}

// Frames may go on coming while the picture is frozen, as the feed stays open. They are dropped
// here, so mLastFrame remains the last one from before the freeze.
void PhotoPage::ShowFrame(const QImage& frame) {
    if (!mLive || !mFrozen.isNull()) {
        return;
    }
    mLastFrame = frame;
    mView->ShowFrame(frame);
    mLive->Offer(frame);
}

// Shows the reader's answer for a live frame. Unlike ShowResult it offers no line to drag when
// there is no body, as mPhoto is empty while live. It also empties the message when a reading
// succeeds, because nothing clears the page between two answers.
void PhotoPage::ShowLive(const LiveReader::Answer& answer) {
    const photo::PhotoResult& result = answer.result;
    mResult = result;
    if (result.body) {
        mView->ShowEnds(result.body->ends, result.body->width);
    } else {
        mView->ClearBody();
    }
    mRows->Show(result.readings);
    mMessage->setText(result.failure ? Text(mModule->failureText(*result.failure)) : QString());
    // The line changes, and so a screen reader hears it, once when a part holds and once when it
    // goes: the reading's words are those of the moment it held.
    if (!answer.steadiness.steady) {
        mLiveState->setText(tr(kHoldStill));
    } else if (answer.steadiness.newlySteady) {
        mLiveState->setText(tr("Steady: %1").arg(ValueWords(result.readings.front())));
    }
    UpdateControls();
    emit readingShown();
}

void PhotoPage::ToggleFreeze() {
    if (mFrozen.isNull()) {
        Freeze();
    } else {
        Unfreeze();
    }
}

// The picture kept is the frame the shown reading was made from, so its marks fit it.
void PhotoPage::Freeze() {
    // The shortcut reaches this without passing ToggleFreeze, so the state is checked here as
    // well.
    if (!mLive || !mFrozen.isNull()) {
        return;
    }
    const std::optional<LiveReader::Answer> answer = mLive->Freeze();
    // Before the first answer there is no reading to match, so the latest frame has to do.
    mFrozen = answer ? answer->frame : mLastFrame;
    // No frame has come yet: the reader is let go again and the page stays live.
    if (mFrozen.isNull()) {
        mLive->Unfreeze();
        return;
    }
    // From here on the frame counts as a photo, so its ends can be dragged and its reading
    // reversed.
    mPhoto = std::make_shared<const photo::Photo>(PhotoOfPicture(mFrozen));
    mDirectionChosen = false;
    mView->SetPicture(mFrozen, mFrozen.size());
    // A live answer is shown as it is, without reading the frame twice; a frame without one is
    // read now on the worker.
    if (answer) {
        ShowResult(answer->result, std::nullopt);
    } else {
        ReadAlong(std::nullopt, photo::ReadingDirection::Either);
    }
    UpdateControls();
}

void PhotoPage::Unfreeze() {
    if (!mLive) {
        return;
    }
    // A reading of the frozen frame may still be running, and its result must not appear over the
    // live picture.
    mWork->Stop();
    mPhoto.reset();
    // Emptied before the reader resumes, since ShowFrame drops frames for as long as this holds a
    // picture.
    mFrozen = QImage();
    ClearReading();
    mLiveState->setText(tr(kHoldStill));
    mLive->Unfreeze();
    // Puts the last live frame back, as the view would otherwise show the frozen one until the
    // next arrives.
    if (!mLastFrame.isNull()) {
        mView->SetPicture(mLastFrame, mLastFrame.size());
    }
    UpdateControls();
}

void PhotoPage::SaveFrozen() {
    if (mFrozen.isNull()) {
        return;
    }
    // The year comes first and the seconds last, so saved files sort by time when sorted by name.
    const QString base = QStringLiteral("resistor-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const SavedPicture saved = SavePhoto(this, Settings(), mFrozen, base);
    if (!saved.error.isEmpty()) {
        mMessage->setText(saved.error);
    }
}

QIcon PhotoPage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        // Everything is measured on a grid of 16 units, so the icon keeps its proportions at every
        // size: in a square of 32 pixels a unit is 2, and lines are 2 pixels thick.
        const double unit = square.width() / 16.0;
        const double left = square.left();
        const double top = square.top();
        // A resistor, slanted, in a viewfinder's corners.
        painter.setPen(QPen(QColor(40, 40, 48), unit, Qt::SolidLine, Qt::SquareCap));
        // Each entry is a corner on the grid and the direction inwards from it. From (15, 1) with
        // (-1, 1), one arm runs 3 units left and the other 3 units down.
        for (const auto& [x, y, dx, dy] :
             {std::array{1.0, 1.0, 1.0, 1.0}, std::array{15.0, 1.0, -1.0, 1.0},
              std::array{1.0, 15.0, 1.0, -1.0}, std::array{15.0, 15.0, -1.0, -1.0}}) {
            const QPointF corner(left + x * unit, top + y * unit);
            painter.drawLine(corner, corner + QPointF(3 * dx * unit, 0));
            painter.drawLine(corner, corner + QPointF(0, 3 * dy * unit));
        }
        // Moves the origin to the centre and turns the axes, so the resistor is drawn as if level
        // around (0, 0); the minus sign lifts its right end. The corners had to be drawn before
        // this.
        painter.translate(square.center());
        painter.rotate(-30);
        painter.drawLine(QPointF(-7 * unit, 0), QPointF(7 * unit, 0));
        const QRectF body(-4.5 * unit, -1.8 * unit, 9 * unit, 3.6 * unit);
        painter.setBrush(QColor(214, 190, 150));
        painter.drawRoundedRect(body, unit, unit);
        painter.setPen(Qt::NoPen);
        const std::array bands = {IecColour::Yellow, IecColour::Violet, IecColour::Red};
        for (std::size_t band = 0; band < bands.size(); ++band) {
            painter.setBrush(BandPaint(bands[band]));
            // The bands start at -3, -1 and 1, each a unit wide with a unit between them. They run
            // from -1.3 to 1.3, half a unit short of the body's edge on both sides, which leaves
            // its outline uncovered.
            painter.drawRect(QRectF((-3 + 2.0 * static_cast<double>(band)) * unit,
                                    -1.8 * unit + unit / 2, unit, 3.6 * unit - unit));
        }
    });
}

}  // namespace zorvane::workbench
