// The Photo page through its widgets, in the Tools window, held to the photo reader's answers for
// the same photos: development photos opened, pasted and dropped, ends dragged, readings reversed
// and taken to the Colour Code page.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <memory>

#include "announced_label.h"
#include "band_meaning.h"
#include "code_page.h"
#include "code_texts.h"
#include "file_dialog_choice.h"
#include "letter_notation.h"
#include "named_child.h"
#include "photo_file.h"
#include "photo_labels.h"
#include "photo_page.h"
#include "photo_reading.h"
#include "photo_view.h"
#include "reading_rows.h"
#include "shown_readings.h"
#include "tab_order.h"
#include "temporary_settings.h"
#include "when_modal.h"
#include "workbench_window.h"

namespace zorvane::workbench {

namespace {

// Loading the reader, decoding and searching a photo in a debug build on a busy machine.
constexpr int kLongestReadMs = 120000;

// The folder comes from the build as a macro, which has to expand to a string literal because
// QStringLiteral accepts nothing else.
const QString kPhotos = QStringLiteral(ZORVANE_PHOTOS_DIR);
// A 5-band part whose best reading is its label, and a 4-band one.
const QString kFiveBands = QStringLiteral("5B-3K3-T1-1.jpg");
// Both names are also looked up by exact spelling in labels.csv, so a photo swapped in here needs
// a row there under the same name.
const QString kFourBands = QStringLiteral("4B-2K7-T5-8.jpg");

[[nodiscard]] QString PhotoFile(const QString& name) {
    return kPhotos + QLatin1Char('/') + name;
}

// Decodes a photo independently of the page, to give the tests something to compare with. A failed
// load ends the whole run through qFatal: QVERIFY leaves by a bare return, which a function with a
// result can't contain.
[[nodiscard]] photo::Photo Decoded(const QString& file) {
    photo::PhotoLoad load = photo::LoadPhoto(QFile::encodeName(file).toStdString());
    if (!load.photo) {
        qFatal("%s", load.message.c_str());
    }
    return std::move(*load.photo);
}

// Gives the expected answer for a photo. The number of readings is capped at the rows the page
// has, so the two lists can be compared whole; without ends and a direction, the reader is left to
// find both.
[[nodiscard]] photo::PhotoResult ReadByLibrary(
    const photo::Photo& photo, const std::optional<BodyEnds>& ends = std::nullopt,
    photo::ReadingDirection direction = photo::ReadingDirection::Either) {
    photo::ReaderOptions options;
    options.maxReadings = ReadingRows::kMostRows;
    options.ends = ends;
    options.direction = direction;
    return photo::ReadResistor(photo.View(), options);
}

// What a screen reader says of a reading's row.
[[nodiscard]] QString Announced(const photo::PhotoReading& reading) {
    // A reading may come without a tolerance, and its row then has a dash in that place.
    const QString tolerance =
        reading.tolerancePercent
            ? QString::fromStdString(ToleranceBandText(*reading.tolerancePercent))
            : QStringLiteral("–");
    // The confidence is a fraction, rounded to a whole percentage: 0.876 gives 87.6 and so "88%
    // sure". The arg() call binds to the last literal alone, so percent signs in the earlier parts
    // are left as they are.
    return QString::fromStdString(LetterNotation(reading.value) + ", " +
                                  SpokenValue(reading.value) + ": " + BandWordsLine(reading.bands) +
                                  ", ") +
           tolerance + QStringLiteral(", %1% sure").arg(std::lround(reading.confidence * 100));
}

// Keeps the reader's order, so comparing this list with the page's rows checks their ranking and
// number as well as their words.
[[nodiscard]] QStringList AnnouncedRows(const photo::PhotoResult& result) {
    QStringList rows;
    for (const photo::PhotoReading& reading : result.readings) {
        rows << Announced(reading);
    }
    return rows;
}

// Straight-line distance in the photo's own pixels, not the widget's; a distance on screen has to
// be divided by the view's scale before it is compared with this.
[[nodiscard]] double Distance(photo::PixelPoint a, photo::PixelPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The margin is far below one pixel: it forgives floating-point rounding but not an end that has
// really moved.
[[nodiscard]] bool Near(photo::PixelPoint a, photo::PixelPoint b) {
    return Distance(a, b) < 1e-6;
}

// A shown window with the Photo page in front. The window is owned here and the page is borrowed
// from it, so pointers got through Find() die with this object. The helpers are const because they
// change the widgets behind the pointers, not the pointers themselves.
struct OpenWindow {
    std::unique_ptr<WorkbenchWindow> window = std::make_unique<WorkbenchWindow>();
    PhotoPage* page = nullptr;

    OpenWindow() {
        window->show();
        window->ShowPage(QStringLiteral("photo"));
        page = NamedChild<PhotoPage>(window.get(), QStringLiteral("photo"));
    }

    template <typename Widget>
    [[nodiscard]] Widget* Find(const QString& name) const {
        // The search starts at the Photo page, so widgets of other pages have to be looked up from
        // the window or from their own page.
        return NamedChild<Widget>(page, name);
    }
    [[nodiscard]] PhotoView* View() const { return Find<PhotoView>(QStringLiteral("photo")); }
    [[nodiscard]] QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
    // isHidden() tells whether the bar itself was hidden, whatever its parents do, so the answer
    // doesn't depend on the Photo page being the one in front.
    [[nodiscard]] bool Busy() const {
        return !Find<QProgressBar>(QStringLiteral("busy"))->isHidden();
    }
    [[nodiscard]] bool Enabled(const QString& button) const {
        return Find<QPushButton>(button)->isEnabled();
    }
    // The rows shown, as a screen reader names them.
    [[nodiscard]] QStringList Rows() const { return ShownReadings(page); }
    // Needed before a test that relies on keyboard focus: QApplication::focusWidget() is null
    // while no window of the application is active.
    void Activate() const {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Does `act` and waits for the reading, or the sentence, that follows it.
    template <typename Act>
    void AwaitReadingAfter(Act act) const {
        // The spy listens before the action starts, so a signal sent during the action itself, as
        // for a sentence that needs no reading, is counted too.
        QSignalSpy shown(page, &PhotoPage::readingShown);
        act();
        // The signal alone doesn't end the wait: the busy bar has to be gone as well, so the rows
        // aren't compared while a later reading is still under way. The macro keeps the event loop
        // turning, and the limit costs time only when nothing arrives.
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0 && !Busy(), kLongestReadMs);
    }
    void OpenThroughDialog(const QString& file) const {
        // The answer to the dialog is arranged before the click that opens it, since a modal
        // dialog can hold up the code after the click until it is closed.
        AwaitReadingAfter([&] {
            WhenModal([&](QWidget* modal) { ChooseInFileDialog(modal, file); });
            Find<QPushButton>(QStringLiteral("open"))->click();
        });
    }
};

// A picture holding the photo's very pixels, as another program would put it on the clipboard.
[[nodiscard]] QImage PictureOf(const photo::Photo& photo) {
    // The row length is given because the photo's rows are packed, while QImage would otherwise
    // assume rows padded to four bytes: at 101 pixels wide a row is 303 bytes, not 304. This
    // constructor only borrows the buffer, so copy() is what lets the picture outlive the photo.
    return QImage(photo.pixels.data(), photo.width, photo.height, photo.width * 3,
                  QImage::Format_BGR888)
        .copy();
}

// Plays both halves of a drop on the middle of the target. Qt offers a drop only to a widget that
// accepted the drag on entering, so that acceptance is checked before the drop is sent. The data
// stays the caller's and has to live until this returns.
void Drop(QWidget* target, QMimeData* data) {
    const QPointF centre = QRectF(target->rect()).center();
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

}  // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which runs once per
// row with init() before it. Expected values come from running the reader on the same photo, so a
// change in the reader's answers moves both sides; the label check in the first test is what ties
// them to the real part.
class PhotoPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void anOpenedPhotoShowsItsReadings_data();
    void anOpenedPhotoShowsItsReadings();
    void movingAnEndReadsAlongTheNewLine_data();
    void movingAnEndReadsAlongTheNewLine();
    void reverseReadsFromTheOtherEnd();
    void openInColourCodeTakesTheChosenReading();
    void whatCannotBeReadShowsItsSentence_data();
    void whatCannotBeReadShowsItsSentence();
    void aNewPhotoNeverShowsTheReadingBefore_data();
    void aNewPhotoNeverShowsTheReadingBefore();
    void pastedAndDroppedPhotosAreRead_data();
    void pastedAndDroppedPhotosAreRead();
    void aClipboardWithoutAPictureSaysSo();
    void controlsAreNamedAndReachedByTab();

  private:
    // Held as a member so that it spans all the tests; init() clears what one run leaves before
    // the next begins.
    TemporarySettings mSettings;
};

void PhotoPageTest::init() {
    TemporarySettings::Clear();
    // The label file stands for the whole folder. Without it the tests are skipped, but if it is
    // there and a photo isn't, Decoded() stops the run.
    if (!QFile::exists(PhotoFile(QStringLiteral("labels.csv")))) {
        QSKIP("the development photos are missing");
    }
}

void PhotoPageTest::anOpenedPhotoShowsItsReadings_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("5 bands") << kFiveBands;
    QTest::newRow("4 bands") << kFourBands;
}

void PhotoPageTest::anOpenedPhotoShowsItsReadings() {
    QFETCH(QString, file);
    const OpenWindow open;
    open.OpenThroughDialog(PhotoFile(file));
    const photo::Photo photo = Decoded(PhotoFile(file));
    const photo::PhotoResult expected = ReadByLibrary(photo);
    // Checked before the comparisons because two empty lists would be equal, and because the best
    // reading is taken with front() further down.
    QVERIFY(!expected.readings.empty());

    QCOMPARE(open.Text(QStringLiteral("photoName")), file);
    QCOMPARE(open.Rows(), AnnouncedRows(expected));
    // The best reading is the part's labelled value.
    Milliohms labelled = 0;
    // The label is found by file name, and a file without a row leaves the value at zero. This is
    // the one expectation here that doesn't come from the reader.
    for (const photo::LabelledPhoto& label :
         photo::ReadPhotoLabels(PhotoFile(QStringLiteral("labels.csv")).toStdString())) {
        if (QString::fromStdString(label.file) == file) {
            labelled = label.value;
        }
    }
    QCOMPARE(open.Find<QRadioButton>(QStringLiteral("reading1"))->text(),
             QString::fromStdString(LetterNotation(labelled)));
    QVERIFY(open.Find<QRadioButton>(QStringLiteral("reading1"))->isChecked());
    // Every colour is named in words beside its swatch.
    const std::vector<IecColour>& bands = expected.readings.front().bands;
    // Goes through the places for bands that aren't there too. Widget names count from 1, so for a
    // 4-band part 1_1 to 1_4 have to be shown, and 1_5 onwards, up to kMostBands, hidden.
    for (std::size_t band = 0; band < ReadingRows::kMostBands; ++band) {
        const QString cell = QStringLiteral("1_") + QString::number(band + 1);
        auto* name = open.Find<QLabel>(QStringLiteral("colour") + cell);
        auto* swatch = open.Find<QLabel>(QStringLiteral("swatch") + cell);
        QCOMPARE(!name->isHidden(), band < bands.size());
        if (band < bands.size()) {
            QCOMPARE(name->text(), QString::fromStdString(ColourName(bands[band])));
            QVERIFY(!swatch->pixmap().isNull());
        }
    }
    // The body and the best reading's bands are drawn where the reader found them.
    const auto ends = open.View()->Ends();
    QVERIFY(ends.has_value());
    // The ends are compared in order, so a view holding the right two points the wrong way round
    // fails.
    QVERIFY(Near((*ends)[0], expected.body->ends[0]));
    QVERIFY(Near((*ends)[1], expected.body->ends[1]));
    // Compares the number of marks, not their positions.
    QCOMPARE(open.View()->BandMarks(), bands.size());
    QCOMPARE(open.Text(QStringLiteral("message")), QString());
    QVERIFY(open.Enabled(QStringLiteral("reverse")));
    QVERIFY(open.Enabled(QStringLiteral("toCode")));
}

void PhotoPageTest::movingAnEndReadsAlongTheNewLine_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void PhotoPageTest::movingAnEndReadsAlongTheNewLine() {
    QFETCH(bool, byKeyboard);
    const OpenWindow open;
    open.Activate();
    const photo::Photo photo = Decoded(PhotoFile(kFiveBands));
    // OpenFile() goes straight to the page; the file dialog has its own test above.
    open.AwaitReadingAfter([&] { open.page->OpenFile(PhotoFile(kFiveBands)); });
    const QStringList before = open.Rows();
    PhotoView* view = open.View();
    // Copied before the drag, since the view's ends change with it and again when the new reading
    // arrives.
    const BodyEnds ends = *view->Ends();
    // The second end taken two fifths of the way in leaves the bands near it out.
    const photo::PixelPoint inside{ends[1].x + 0.4 * (ends[0].x - ends[1].x),
                                   ends[1].y + 0.4 * (ends[0].y - ends[1].y)};
    // Mouse events take whole widget pixels, so both points are rounded here and the end can land
    // slightly off the computed place.
    const QPoint from = view->ToWidget(ends[1]).toPoint();
    const QPoint to = view->ToWidget(inside).toPoint();
    std::optional<BodyEnds> asked;
    open.AwaitReadingAfter([&] {
        if (byKeyboard) {
            view->setFocus();
            // One press of Space comes before the arrows, and the checks below then expect the
            // second end to have moved and the first to have stayed.
            QTest::keyClick(view, Qt::Key_Space);
            // Each arrow press with Shift is counted as ten widget pixels, and QPoint's division
            // rounds to the nearest step: a move of (-187, 4) becomes (-19, 0), so nineteen
            // presses to the left, ending three pixels too far left and four short in height.
            const QPoint steps = (to - from) / 10;
            for (int step = 0; step < std::abs(steps.x()); ++step) {
                QTest::keyClick(view, steps.x() > 0 ? Qt::Key_Right : Qt::Key_Left,
                                Qt::ShiftModifier);
            }
            // Widget y grows downwards, so a positive step is the Down key.
            for (int step = 0; step < std::abs(steps.y()); ++step) {
                QTest::keyClick(view, steps.y() > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier);
            }
        } else {
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            // The stop halfway makes this a drag through several positions rather than a single
            // jump.
            QTest::mouseMove(view, (from + to) / 2);
            QTest::mouseMove(view, to);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        }
        // What the page reads along: the first end where it was, the second where it was put.
        asked = view->Ends();
    });
    QVERIFY(asked.has_value());
    QVERIFY(Near((*asked)[0], ends[0]));
    // The subtraction gives the widget pixels per photo pixel, so the limit is ten widget pixels
    // expressed in the photo's: at a scale of 0.5 it is 20. Rounding to ten-pixel key steps leaves
    // up to 5 on each axis, about 7 diagonally, which fits within it.
    QVERIFY2(Distance((*asked)[1], inside) <
                 10.0 / (view->ToWidget({1, 0}).x() - view->ToWidget({0, 0}).x()),
             "the end did not move where it was put");
    // Read along the ends the view really had, not the intended point, because a small shift of
    // the line could change the confidences in the rows.
    const photo::PhotoResult expected = ReadByLibrary(photo, asked);
    // Makes sure the move matters for this photo; otherwise a page that ignored the drag would
    // pass the next comparison.
    QVERIFY(AnnouncedRows(expected) != before);
    QCOMPARE(open.Rows(), AnnouncedRows(expected));
    // A reading along the shortened line may report no body, and then there are no new ends to
    // compare.
    if (expected.body) {
        QVERIFY(Near((*view->Ends())[1], expected.body->ends[1]));
    }
}

void PhotoPageTest::reverseReadsFromTheOtherEnd() {
    const OpenWindow open;
    const photo::Photo photo = Decoded(PhotoFile(kFiveBands));
    open.AwaitReadingAfter([&] { open.page->OpenFile(PhotoFile(kFiveBands)); });
    // Saved before the click, as the checks below measure against the order the ends had in the
    // first reading.
    const BodyEnds ends = *open.View()->Ends();
    open.AwaitReadingAfter([&] { open.Find<QPushButton>(QStringLiteral("reverse"))->click(); });

    // The ends are passed in their old order and the direction alone says where to start, so the
    // expectation doesn't depend on how the page turns them round.
    const photo::PhotoResult expected =
        ReadByLibrary(photo, ends, photo::ReadingDirection::FromSecondEnd);
    QVERIFY(!expected.readings.empty());
    QCOMPARE(open.Rows(), AnnouncedRows(expected));
    // The best reading now starts at the end the first one finished at.
    const photo::PixelPoint first = expected.readings.front().bandCentres.front();
    QVERIFY(Distance(first, ends[1]) < Distance(first, ends[0]));
    // After reversing, the view's first end is the one the reading starts from. Nearness is asked
    // rather than equality, so the ends may shift a little in the new reading.
    const BodyEnds reversed = *open.View()->Ends();
    QVERIFY(Distance(reversed[0], ends[1]) < Distance(reversed[0], ends[0]));
}

void PhotoPageTest::openInColourCodeTakesTheChosenReading() {
    const OpenWindow open;
    // The last check is about keyboard focus, which needs an active window.
    open.Activate();
    const photo::Photo photo = Decoded(PhotoFile(kFourBands));
    const photo::PhotoResult expected = ReadByLibrary(photo);
    // The second reading is the one chosen, so there have to be two. Taking it rather than the
    // first, which is checked from the start, shows that the choice is carried over and not just
    // the best reading.
    QVERIFY(expected.readings.size() >= 2);
    open.AwaitReadingAfter([&] { open.page->OpenFile(PhotoFile(kFourBands)); });
    QTest::mouseClick(open.Find<QRadioButton>(QStringLiteral("reading2")), Qt::LeftButton);
    QVERIFY(open.Find<QRadioButton>(QStringLiteral("reading2"))->isChecked());
    open.Find<QPushButton>(QStringLiteral("toCode"))->click();

    QCOMPARE(open.window->CurrentPage(), QStringLiteral("code"));
    auto* code = NamedChild<CodePage>(open.window.get(), QStringLiteral("code"));
    const photo::PhotoReading& chosen = expected.readings[1];
    for (std::size_t band = 0; band < chosen.bands.size(); ++band) {
        auto* combo =
            NamedChild<QComboBox>(code, QStringLiteral("band") + QString::number(band + 1));
        QVERIFY(combo->isVisibleTo(code));
        QCOMPARE(combo->currentText(), QString::fromStdString(ColourName(chosen.bands[band])));
    }
    // The place after the last band has to be hidden: for a reading of four bands that is band5.
    // Its visibility is asked relative to the code page, so the state of the window around it
    // plays no part.
    const QString past = QStringLiteral("band") + QString::number(chosen.bands.size() + 1);
    QVERIFY(!NamedChild<QComboBox>(code, past)->isVisibleTo(code));
    QCOMPARE(NamedChild<QLineEdit>(code, QStringLiteral("value"))->text(),
             QString::fromStdString(LetterNotation(chosen.value)));
    // Ready to correct the first band from the keyboard.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(NamedChild<QComboBox>(code, QStringLiteral("band1"))));
}

void PhotoPageTest::whatCannotBeReadShowsItsSentence_data() {
    QTest::addColumn<QString>("kind");
    // The two rows fail at different stages: the text can't be decoded at all, while the plain
    // picture decodes but gives no readings.
    QTest::newRow("text named .jpg") << "text";
    QTest::newRow("a photo of no resistor") << "plain";
}

void PhotoPageTest::whatCannotBeReadShowsItsSentence() {
    QFETCH(QString, kind);
    // Declared before the window, so it is destroyed after it and the file stays in place for as
    // long as the page might read it.
    QTemporaryDir folder;
    QString file;
    if (kind == QStringLiteral("text")) {
        file = folder.filePath(QStringLiteral("resistor.jpg"));
        // Closed, and so written out, when this block ends, before anything tries to load it.
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("4K7 yellow violet red gold\n");
    } else {
        file = folder.filePath(QStringLiteral("desk.png"));
        QImage desk(320, 240, QImage::Format_RGB888);
        // A single flat colour leaves no edges that could pass for a body or bands.
        desk.fill(QColor(150, 120, 90));
        QVERIFY(desk.save(file));
    }
    QString sentence;
    // The sentence is taken from whichever stage failed: the load's own message, or the text for
    // the reader's failure when there was a picture to read.
    const photo::PhotoLoad load = photo::LoadPhoto(QFile::encodeName(file).toStdString());
    if (load.photo) {
        const photo::PhotoResult result = ReadByLibrary(*load.photo);
        QVERIFY(result.readings.empty());
        sentence = QString::fromStdString(photo::FailureText(*result.failure));
    } else {
        sentence = QString::fromStdString(load.message);
    }
    QVERIFY(!sentence.isEmpty());

    const OpenWindow open;
    // A good photo is opened first, so that empty rows afterwards prove the old readings were
    // cleared and not merely never filled.
    open.AwaitReadingAfter([&] { open.page->OpenFile(PhotoFile(kFiveBands)); });
    QVERIFY(!open.Rows().isEmpty());
    open.OpenThroughDialog(file);
    QCOMPARE(open.Text(QStringLiteral("message")), sentence);
    QCOMPARE(open.Rows(), QStringList());
    QVERIFY(!open.Enabled(QStringLiteral("toCode")));
    // A photo keeps ends to drag onto its body; a file that is none shows nothing.
    QCOMPARE(open.View()->HasPicture(), load.photo.has_value());
    QCOMPARE(open.View()->Ends().has_value(), load.photo.has_value());
    QCOMPARE(open.View()->BandMarks(), std::size_t{0});
}

void PhotoPageTest::aNewPhotoNeverShowsTheReadingBefore_data() {
    QTest::addColumn<bool>("whileReading");
    QTest::newRow("while the first is decoded") << false;
    QTest::newRow("while the first is read") << true;
}

void PhotoPageTest::aNewPhotoNeverShowsTheReadingBefore() {
    QFETCH(bool, whileReading);
    const OpenWindow open;
    // Collects the name and rows at each signal rather than at the end, so a stale reading that is
    // shown briefly and then replaced is caught too.
    QStringList shown;
    QObject::connect(open.page, &PhotoPage::readingShown, [&] {
        shown << open.Text(QStringLiteral("photoName")) + QLatin1Char('|') +
                     open.Rows().join(QLatin1Char('|'));
    });
    // Not awaited: the second photo has to arrive while this one is still in progress.
    open.page->OpenFile(PhotoFile(kFiveBands));
    if (whileReading) {
        // The picture appears once decoding is done, and the busy bar then confirms that the
        // reading is still running. If it had already finished, nothing would be interrupted and
        // the row would test nothing.
        QTRY_VERIFY_WITH_TIMEOUT(open.View()->HasPicture(), kLongestReadMs);
        QVERIFY(open.Busy());
    }
    open.AwaitReadingAfter([&] { open.page->OpenFile(PhotoFile(kFourBands)); });
    // Long enough for a reading of the first photo to arrive, were it let through.
    QTest::qWait(200);
    // A list of exactly one entry, so a stale reading, a repeated signal or the first photo's rows
    // under the second one's name all fail.
    const QStringList expected = {
        kFourBands + QLatin1Char('|') +
        AnnouncedRows(ReadByLibrary(Decoded(PhotoFile(kFourBands)))).join(QLatin1Char('|'))};
    QCOMPARE(shown, expected);
}

void PhotoPageTest::pastedAndDroppedPhotosAreRead_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("asFile");
    QTest::addColumn<QString>("name");
    // The last column is the name the page should show: a fixed phrase for a bare picture, which
    // has no file name, and the file's own name otherwise.
    QTest::newRow("a pasted picture") << false << false << "The pasted picture";
    QTest::newRow("a pasted file") << false << true << kFourBands;
    QTest::newRow("a dropped picture") << true << false << "The dropped picture";
    QTest::newRow("a dropped file") << true << true << kFourBands;
}

void PhotoPageTest::pastedAndDroppedPhotosAreRead() {
    QFETCH(bool, dropped);
    QFETCH(bool, asFile);
    QFETCH(QString, name);
    const photo::Photo photo = Decoded(PhotoFile(kFourBands));
    const OpenWindow open;
    open.Activate();
    // A plain pointer because the owner differs: the clipboard takes over what it is given, while
    // dropped data stays with the test, in the unique_ptr below. Owning it in both places would
    // free it twice.
    auto* data = new QMimeData;
    if (asFile) {
        data->setUrls({QUrl::fromLocalFile(PhotoFile(kFourBands))});
    } else {
        data->setImageData(PictureOf(photo));
    }
    std::unique_ptr<QMimeData> dropping;
    if (dropped) {
        dropping.reset(data);
    } else {
        QApplication::clipboard()->setMimeData(data);
    }
    open.AwaitReadingAfter([&] {
        if (dropped) {
            Drop(open.page, dropping.get());
        } else {
            // The paste key is sent to the photo view, so this also checks that pasting works with
            // the focus there. QKeySequence::Paste stands for the platform's own shortcut rather
            // than a fixed key.
            open.View()->setFocus();
            QTest::keySequence(open.View(), QKeySequence::Paste);
        }
    });
    QCOMPARE(open.Text(QStringLiteral("photoName")), name);
    QCOMPARE(open.Text(QStringLiteral("message")), QString());
    // The picture is made from the decoded pixels without compressing them again, so the same
    // readings are expected whether a file or a picture was handed over.
    QCOMPARE(open.Rows(), AnnouncedRows(ReadByLibrary(photo)));
}

void PhotoPageTest::aClipboardWithoutAPictureSaysSo() {
    const OpenWindow open;
    open.AwaitReadingAfter([&] { open.page->OpenFile(PhotoFile(kFourBands)); });
    const QStringList rows = open.Rows();
    QApplication::clipboard()->setText(QStringLiteral("4K7"));
    // Checked straight after the click, with no wait, so the page has to give this sentence before
    // the click returns and without starting a reading.
    open.Find<QPushButton>(QStringLiteral("paste"))->click();
    QCOMPARE(open.Text(QStringLiteral("message")),
             QStringLiteral("The clipboard holds no picture."));
    QVERIFY(!open.Busy());
    // The photo and its readings stay.
    QCOMPARE(open.Text(QStringLiteral("photoName")), kFourBands);
    QCOMPARE(open.Rows(), rows);
}

void PhotoPageTest::controlsAreNamedAndReachedByTab() {
    const OpenWindow open;
    // A photo is read first because Tab passes over disabled buttons, and Open in Colour Code is
    // disabled while there is no reading to take.
    open.AwaitReadingAfter([&] { open.page->OpenFile(PhotoFile(kFiveBands)); });
    QCOMPARE(AnnouncedLabel(open.View()), QStringLiteral("Photo"));
    QVERIFY(!open.View()->accessibleDescription().isEmpty());
    QCOMPARE(AnnouncedLabel(open.Find<QProgressBar>(QStringLiteral("busy"))),
             QStringLiteral("Reading"));
    // Object names and announced names are paired by position, so a button added to one list needs
    // its name at the same place in the other.
    const QStringList buttons = {"open", "paste", "reverse", "toCode"};
    const QStringList names = {"Open...", "Paste", "Reverse", "Open in Colour Code"};
    for (qsizetype at = 0; at < buttons.size(); ++at) {
        QCOMPARE(AnnouncedLabel(open.Find<QPushButton>(buttons[at])), names[at]);
    }
    auto* first = open.Find<QRadioButton>(QStringLiteral("reading1"));
    // The row's own text is just its value, so the heading is looked for through the accessibility
    // relation that ties a label to the row.
    const auto relations =
        QAccessible::queryAccessibleInterface(first)->relations(QAccessible::Label);
    QVERIFY(!relations.isEmpty());
    QCOMPARE(relations.first().first->text(QAccessible::Name), QStringLiteral("Readings"));
    // Six stops counting the Open button itself; a control added among them changes both the
    // number and the list.
    QCOMPARE(TabOrder(open.Find<QPushButton>(QStringLiteral("open")), 6, open.page),
             (QStringList{"open", "paste", "reverse", "toCode", "photo", "reading1"}));
}

}  // namespace zorvane::workbench

// QTEST_MAIN supplies the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(zorvane::workbench::PhotoPageTest)
#include "photo_page_test.moc"
