#include "photo_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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

#include "colour_swatch.h"
#include "latest_search.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "photo_intake.h"
#include "photo_module.h"
#include "photo_module_loader.h"
#include "reading_rows.h"

namespace zorvane::workbench {

namespace {

const QString kFolderKey = QStringLiteral("folder");

// Phones and cameras write their endings in capitals as often as not.
constexpr char kPhotoFiles[] = QT_TRANSLATE_NOOP(
    "zorvane::workbench::PhotoPage",
    "Photos (*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.JPG *.JPEG *.PNG *.BMP *.WEBP *.TIF "
    "*.TIFF);;All files (*)");

// Where the ends to drag start when no body was found: across the middle of the photo.
[[nodiscard]] BodyEnds MiddleLine(const photo::Photo& photo) {
    const double middle = photo.height / 2.0;
    return {photo::PixelPoint{photo.width * 0.3, middle},
            photo::PixelPoint{photo.width * 0.7, middle}};
}

}  // namespace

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
    layout->addLayout(heading);
    layout->addWidget(mView, 1);
    layout->addWidget(mHint);
    layout->addWidget(mMessage);
    layout->addWidget(mRows);

    auto* pasteKey = new QAction(this);
    pasteKey->setShortcut(QKeySequence::Paste);
    pasteKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pasteKey);

    connect(mWork, &LatestSearch::busyChanged, mBusy, &QWidget::setVisible);
    connect(open, &QPushButton::clicked, this, &PhotoPage::ChooseFile);
    connect(paste, &QPushButton::clicked, this, &PhotoPage::Paste);
    connect(pasteKey, &QAction::triggered, this, &PhotoPage::Paste);
    connect(mReverse, &QPushButton::clicked, this, &PhotoPage::Reverse);
    connect(mToCode, &QPushButton::clicked, this, &PhotoPage::OpenChosenInCode);
    connect(mView, &PhotoView::endsMoved, this, &PhotoPage::EndsMoved);
    connect(mRows, &ReadingRows::chosen, this, &PhotoPage::RowChosen);
    UpdateControls();
}

void PhotoPage::ChooseFile() {
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open a Photo"), Settings().value(Key(kFolderKey)).toString(), tr(kPhotoFiles));
    if (file.isEmpty()) {
        return;
    }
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

void PhotoPage::Take(const PhotoSource& source) {
    mPhoto.reset();
    mDirectionChosen = false;
    mView->Clear();
    ClearReading();
    mName->setText(source.name);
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
    mView->SetPicture(taken.picture, QSize(mPhoto->width, mPhoto->height));
    ReadAlong(std::nullopt, photo::ReadingDirection::Either);
}

void PhotoPage::ReadAlong(const std::optional<BodyEnds>& ends, photo::ReadingDirection direction) {
    ClearReading();
    if (ends) {
        mView->ShowEnds(*ends, 0);
    }
    UpdateControls();
    mWork->Start([this, photo = mPhoto, module = mModule, ends,
                  direction](const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
        photo::ReaderOptions options;
        options.maxReadings = ReadingRows::kMostRows;
        options.ends = ends;
        options.direction = direction;
        options.stop = stop;
        photo::PhotoResult result = module->readResistor(photo->View(), options);
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        return [this, result = std::move(result), ends] { ShowResult(result, ends); };
    });
}

void PhotoPage::ShowResult(const photo::PhotoResult& result, const std::optional<BodyEnds>& asked) {
    mResult = result;
    if (result.body) {
        mView->ShowEnds(result.body->ends, result.body->width);
    } else {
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

void PhotoPage::ClearReading() {
    mResult.reset();
    mRows->Clear();
    mView->ShowBands({});
    mMessage->clear();
    UpdateControls();
}

void PhotoPage::RowChosen() {
    const auto row = mRows->Chosen();
    if (mResult && row && *row < mResult->readings.size()) {
        mView->ShowBands(mResult->readings[*row].bandCentres);
    } else {
        mView->ShowBands({});
    }
    UpdateControls();
}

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

void PhotoPage::UpdateControls() {
    mReverse->setEnabled(mResult && mResult->body);
    mToCode->setEnabled(mResult && mRows->Chosen());
    mHint->setVisible(mView->Ends().has_value());
}

QIcon PhotoPage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        const double unit = square.width() / 16.0;
        const double left = square.left();
        const double top = square.top();
        // A resistor, slanted, in a viewfinder's corners.
        painter.setPen(QPen(QColor(40, 40, 48), unit, Qt::SolidLine, Qt::SquareCap));
        for (const auto& [x, y, dx, dy] :
             {std::array{1.0, 1.0, 1.0, 1.0}, std::array{15.0, 1.0, -1.0, 1.0},
              std::array{1.0, 15.0, 1.0, -1.0}, std::array{15.0, 15.0, -1.0, -1.0}}) {
            const QPointF corner(left + x * unit, top + y * unit);
            painter.drawLine(corner, corner + QPointF(3 * dx * unit, 0));
            painter.drawLine(corner, corner + QPointF(0, 3 * dy * unit));
        }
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
            painter.drawRect(QRectF((-3 + 2.0 * static_cast<double>(band)) * unit,
                                    -1.8 * unit + unit / 2, unit, 3.6 * unit - unit));
        }
    });
}

}  // namespace zorvane::workbench
