/*
 * Turns a typed value into colour bands and chosen bands back into a value. Typing, or changing a
 * choice, runs InputsChanged, which stores the inputs, encodes them and shows either the code or a
 * refusal. Choosing a colour runs FollowBands, which decodes the bands and then sets the inputs to
 * match with their signals blocked, so that the two directions do not set each other off. Both end
 * in ShowCode or ShowRefusal, which keep mCode set exactly while a code is on show; copying and
 * saving depend on it.
 */
#include "code_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "art_view.h"
#include "band_meaning.h"
#include "band_rows.h"
#include "code_texts.h"
#include "colour_swatch.h"
#include "letter_notation.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "picture_saving.h"
#include "resistance_reading.h"

namespace zorvane::workbench {

namespace {

// Restore reads under these keys what StoreInputs writes, so a changed key loses the choice saved
// under the old one.
const QString kValueKey = QStringLiteral("value");
const QString kBandsKey = QStringLiteral("bands");
const QString kToleranceKey = QStringLiteral("tolerance");
const QString kCoefficientKey = QStringLiteral("coefficient");
const QString kBodyKey = QStringLiteral("body");

// No part has zero bands, so zero can mark Auto among the real counts in the same item data.
constexpr int kAutoBands = 0;

// The zero-ohm link has no tolerance and so no range.
constexpr char kNoTolerance[] = "–";
// Offered as item data, so SelectTolerance can find it like the tolerance of a printed band.
constexpr double kNoBandTolerance = 20.0;

// Colours that stand for no tolerance are skipped, and sorting puts the list in order of size
// rather than of colour.
[[nodiscard]] std::vector<double> BandTolerances() {
    std::vector<double> tolerances;
    for (const IecColour colour : kAllIecColours) {
        if (const auto percent = ToleranceOf(colour)) {
            tolerances.push_back(*percent);
        }
    }
    std::sort(tolerances.begin(), tolerances.end());
    return tolerances;
}

[[nodiscard]] std::vector<int> Coefficients() {
    std::vector<int> coefficients;
    for (const IecColour colour : kAllIecColours) {
        if (const auto ppm = TcrOf(colour)) {
            coefficients.push_back(*ppm);
        }
    }
    std::sort(coefficients.begin(), coefficients.end());
    return coefficients;
}

}  // namespace

CodePage::CodePage(QSettings& settings, const QString& group) : WorkbenchPage(settings, group) {
    // The page owns this layout from here on; both builders fetch it through layout() and cast it
    // to QVBoxLayout, so it must exist first and keep that type.
    new QVBoxLayout(this);
    BuildInputs();
    BuildResults();
    // Comes last, because it ends in InputsChanged, which writes to the widgets of both builders.
    Restore();
}

void CodePage::BuildInputs() {
    mValue = new QLineEdit(this);
    mValue->setObjectName(QStringLiteral("value"));
    mValue->setPlaceholderText(tr("4K7, 4.7k, 4700 or 4.7 kΩ"));
    mValue->installEventFilter(this);
    mBands = new QComboBox(this);
    mBands->setObjectName(QStringLiteral("bands"));
    mBands->addItem(tr("Auto"), kAutoBands);
    for (const int count : {1, 3, 4, 5, 6}) {
        mBands->addItem(QString::number(count), count);
    }
    mTolerance = new QComboBox(this);
    mTolerance->setObjectName(QStringLiteral("tolerance"));
    mCoefficient = new QComboBox(this);
    mCoefficient->setObjectName(QStringLiteral("coefficient"));
    // The two body buttons are one choice, named as such for a screen reader.
    auto* bodyChoice = new QWidget(this);
    bodyChoice->setAccessibleName(tr("Body"));
    mNeutral = new QRadioButton(tr("&Neutral"), bodyChoice);
    mNeutral->setObjectName(QStringLiteral("neutral"));
    mBlue = new QRadioButton(tr("B&lue"), bodyChoice);
    mBlue->setObjectName(QStringLiteral("blue"));

    auto* body = new QHBoxLayout(bodyChoice);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(mNeutral);
    body->addWidget(mBlue);
    body->addStretch();
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    mValue->setMinimumWidth(mValue->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    form->addRow(Caption(tr("&Value"), mValue), mValue);
    form->addRow(Caption(tr("&Bands"), mBands), mBands);
    form->addRow(Caption(tr("&Tolerance"), mTolerance), mTolerance);
    form->addRow(Caption(tr("Temperature co&efficient"), mCoefficient), mCoefficient);
    form->addRow(tr("Body"), bodyChoice);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);

    connect(mValue, &QLineEdit::textChanged, this, &CodePage::InputsChanged);
    // The band count has a slot of its own, as the other two lists must be refilled before the
    // inputs are read.
    connect(mBands, &QComboBox::currentIndexChanged, this, &CodePage::BandsChanged);
    connect(mTolerance, &QComboBox::currentIndexChanged, this, &CodePage::InputsChanged);
    connect(mCoefficient, &QComboBox::currentIndexChanged, this, &CodePage::InputsChanged);
    // The two radio buttons exclude each other, so Blue's toggle reports a change either way, and
    // just once.
    connect(mBlue, &QRadioButton::toggled, this, &CodePage::InputsChanged);
}

void CodePage::BuildResults() {
    mArt = new ArtView(this);
    mArt->setObjectName(QStringLiteral("art"));
    mArt->setAccessibleName(tr("Picture"));
    mRows = new BandRows(this);
    mSpoken = new QLabel(this);
    mSpoken->setObjectName(QStringLiteral("spoken"));
    mLetters = new QLabel(this);
    mLetters->setObjectName(QStringLiteral("letters"));
    mRange = new QLabel(this);
    mRange->setObjectName(QStringLiteral("range"));
    for (QLabel* label : {mSpoken, mLetters, mRange}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    mMessage = new QLabel(this);
    mMessage->setObjectName(QStringLiteral("message"));
    mMessage->setWordWrap(true);
    mCopy = new QPushButton(tr("&Copy"), this);
    mCopy->setObjectName(QStringLiteral("copy"));
    mSave = new QPushButton(tr("&Save Picture..."), this);
    mSave->setObjectName(QStringLiteral("save"));

    auto* texts = new QFormLayout;
    texts->addRow(Caption(tr("Reads as"), mSpoken), mSpoken);
    texts->addRow(Caption(tr("Letter notation"), mLetters), mLetters);
    texts->addRow(Caption(tr("Tolerance range"), mRange), mRange);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mCopy);
    buttons->addWidget(mSave);
    buttons->addStretch();
    auto* page = static_cast<QVBoxLayout*>(layout());
    // The picture keeps its size and place as the value is typed: the height left over goes
    // below everything, so rows and sentences that come and go below it never resize it.
    page->addWidget(mArt);
    page->addWidget(mRows);
    page->addLayout(texts);
    page->addWidget(mMessage);
    page->addLayout(buttons);
    page->addStretch(1);

    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works while the focus is on the page or anything within it, not elsewhere in
    // the window.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &CodePage::CopyLine);
    connect(mCopy, &QPushButton::clicked, this, &CodePage::CopyLine);
    connect(mSave, &QPushButton::clicked, this, &CodePage::SavePictureAs);
    connect(mRows, &BandRows::colourChosen, this, &CodePage::ColourChosen);
}

void CodePage::Restore() {
    // Without the blockers, setting the value would run InputsChanged at once, and StoreInputs
    // would overwrite the other saved choices before they are read below.
    const QSignalBlocker blockValue(mValue);
    const QSignalBlocker blockBands(mBands);
    const QSignalBlocker blockTolerance(mTolerance);
    const QSignalBlocker blockCoefficient(mCoefficient);
    const QSignalBlocker blockBlue(mBlue);
    mValue->setText(Stored(kValueKey, QStringLiteral("4K7")).toString());
    // A stored count that is not in the list gives -1, which becomes item 0, Auto.
    mBands->setCurrentIndex(std::max(0, mBands->findData(Stored(kBandsKey, kAutoBands).toInt())));
    // Both lists depend on the band count, so they are filled after it is set and before the saved
    // entries are selected.
    FillTolerances();
    FillCoefficients();
    const QVariant tolerance = Stored(kToleranceKey, {});
    // With nothing stored, the default that FillTolerances chose stays.
    if (tolerance.isValid()) {
        SelectTolerance(tolerance.toDouble());
    }
    const QVariant coefficient = Stored(kCoefficientKey, {});
    SelectCoefficient(coefficient.isValid() ? std::optional<int>(coefficient.toInt())
                                            : std::nullopt);
    const bool blue = Stored(kBodyKey, QStringLiteral("neutral")).toString() == "blue";
    (blue ? mBlue : mNeutral)->setChecked(true);
    InputsChanged();
}

// The tolerances the band count can show, its default chosen.
void CodePage::FillTolerances() {
    // Clearing and refilling moves the current index, which would otherwise run InputsChanged on a
    // half-filled list.
    const QSignalBlocker blocker(mTolerance);
    mTolerance->clear();
    const int bands = mBands->currentData().toInt();
    if (bands == 1) {
        // An item without data makes Request leave the tolerance unset; the same holds for
        // "Default" below.
        mTolerance->addItem(tr("None"));
    } else if (bands == 3) {
        mTolerance->addItem(tr("±20% (no band)"), kNoBandTolerance);
    } else {
        if (bands == kAutoBands) {
            mTolerance->addItem(tr("Default"));
        }
        for (const double percent : BandTolerances()) {
            mTolerance->addItem(Text(ToleranceBandText(percent)), percent);
        }
        if (bands == kAutoBands) {
            mTolerance->addItem(tr("±20% (no band)"), kNoBandTolerance);
        }
    }
    // One and three bands leave a single entry, so there is nothing to choose.
    mTolerance->setEnabled(bands != 1 && bands != 3);
    // Auto is left out here: its first item, "Default", is already current after the refill.
    if (bands != kAutoBands && bands != 1 && bands != 3) {
        SelectTolerance(DefaultTolerance(bands));
    }
}

// Only 6 bands show a coefficient; Auto makes 6 bands of one.
void CodePage::FillCoefficients() {
    // Read before the list is cleared, so that the choice survives a change between Auto and 6
    // bands.
    const std::optional<int> current = mCoefficient->currentData().isValid()
                                           ? std::optional<int>(mCoefficient->currentData().toInt())
                                           : std::nullopt;
    const QSignalBlocker blocker(mCoefficient);
    mCoefficient->clear();
    mCoefficient->addItem(tr("None"));
    const int bands = mBands->currentData().toInt();
    const bool shown = bands == kAutoBands || bands == 6;
    if (shown) {
        for (const int ppm : Coefficients()) {
            mCoefficient->addItem(Text(TcrText(ppm)), ppm);
        }
    }
    mCoefficient->setEnabled(shown);
    // Going from 6 bands to 5 drops the coefficient to None, and going back to 6 does not bring it
    // back.
    SelectCoefficient(shown ? current : std::nullopt);
}

void CodePage::SelectTolerance(std::optional<double> percent) {
    const QSignalBlocker blocker(mTolerance);
    // No value means the item without data, "None" or "Default"; a tolerance missing from the list
    // falls back to the first item.
    const int index = percent ? mTolerance->findData(*percent) : mTolerance->findData(QVariant());
    mTolerance->setCurrentIndex(std::max(0, index));
}

void CodePage::SelectCoefficient(std::optional<int> ppm) {
    const QSignalBlocker blocker(mCoefficient);
    const int index = ppm ? mCoefficient->findData(*ppm) : 0;
    mCoefficient->setCurrentIndex(std::max(0, index));
}

void CodePage::BandsChanged() {
    FillTolerances();
    FillCoefficients();
    InputsChanged();
}

// Items without data leave their field as BandCodeRequest initialises it, so Auto, Default and
// None ask for nothing in particular.
BandCodeRequest CodePage::Request() const {
    BandCodeRequest request;
    const int bands = mBands->currentData().toInt();
    if (bands != kAutoBands) {
        request.bands = bands;
    }
    if (mTolerance->currentData().isValid()) {
        request.tolerancePercent = mTolerance->currentData().toDouble();
    }
    if (mCoefficient->currentData().isValid()) {
        request.tcrPpm = mCoefficient->currentData().toInt();
    }
    return request;
}

void CodePage::InputsChanged() {
    // Stored before the value is checked, so refused or unfinished text is also there at the next
    // start.
    StoreInputs();
    // An empty box is no error: the results go, but no sentence appears.
    if (mValue->text().trimmed().isEmpty()) {
        ShowRefusal({});
        return;
    }
    try {
        // Parsing and encoding both finish before ShowCode starts, so a refusal from either never
        // leaves results half updated.
        ShowCode(EncodeResistor(ResistanceFromText(mValue->text().toStdString()), Request()));
    } catch (const CodeRefused& refused) {
        ShowRefusal(Text(refused.what()));
    }
}

void CodePage::ColourChosen() {
    FollowBands(mRows->Colours());
}

void CodePage::ShowBands(const std::vector<IecColour>& bands) {
    FollowBands(bands);
    // BandRows passes the focus on to its first band through its focus proxy.
    mRows->setFocus(Qt::OtherFocusReason);
}

void CodePage::FollowBands(const std::vector<IecColour>& bands) {
    ResistorCode code;
    try {
        // Decoded before any input is touched: a refusal clears the results but leaves the value
        // and the choices as they were.
        code = DecodeBands(bands);
    } catch (const CodeRefused& refused) {
        ShowRefusal(Text(refused.what()));
        return;
    }
    {
        // The colours now stand for a part of that many bands: the inputs follow them.
        const QSignalBlocker blockValue(mValue);
        // Unblocked, these changes would run InputsChanged and encode the value anew, which need
        // not give the bands just chosen. Yellow, violet, red and gold decode to 47 times 100, so
        // the box gets 4K7, the count 4 and the tolerance 5%.
        const QSignalBlocker blockBands(mBands);
        mValue->setText(PlainText(LetterNotation(code.value)));
        mBands->setCurrentIndex(mBands->findData(static_cast<int>(code.bands.size())));
        // Does the work of the blocked BandsChanged; the lists must fit the new count before the
        // decoded values are looked up in them.
        FillTolerances();
        FillCoefficients();
        SelectTolerance(code.tolerancePercent);
        SelectCoefficient(code.tcrPpm);
    }
    // InputsChanged did not run for the blocked changes, so they are stored here.
    StoreInputs();
    ShowCode(code);
}

void CodePage::StoreInputs() {
    Store(kValueKey, mValue->text());
    // The item's data is stored, not its index, so the saved choice does not depend on the order
    // of the list.
    Store(kBandsKey, mBands->currentData());
    Store(kToleranceKey, mTolerance->currentData());
    Store(kCoefficientKey, mCoefficient->currentData());
    Store(kBodyKey, mBlue->isChecked() ? QStringLiteral("blue") : QStringLiteral("neutral"));
}

void CodePage::ShowCode(const ResistorCode& code) {
    // Kept for CopyLine and SavePictureAs, which work from the code on show and not from the
    // inputs.
    mCode = code;
    mRows->Show(code);
    const art::BodyStyle body = mBlue->isChecked() ? art::BodyStyle::Blue : art::BodyStyle::Neutral;
    mArt->SetArt(art::ResistorArt(BandPaints(code.bands), body));
    mArt->setAccessibleDescription(ColourWordsText(BandWordsLine(code.bands)));
    mSpoken->setText(Text(SpokenValue(code.value)));
    mLetters->setText(Text(LetterNotation(code.value)));
    // A code without a range shows a dash, so the line is not left blank.
    mRange->setText(Text(ToleranceRangeText(code).value_or(kNoTolerance)));
    mMessage->clear();
    mCopy->setEnabled(true);
    mSave->setEnabled(true);
}

// An empty sentence clears the page without a message, as for an empty value box.
void CodePage::ShowRefusal(const QString& sentence) {
    // Nothing of the last code stays: no band to choose, no value read from it.
    mCode.reset();
    mRows->Clear();
    mSpoken->clear();
    mLetters->clear();
    mRange->clear();
    mArt->Clear();
    mArt->setAccessibleDescription({});
    mMessage->setText(sentence);
    mCopy->setEnabled(false);
    mSave->setEnabled(false);
}

void CodePage::CopyLine() {
    // Disabling the Copy button does not disable the page's shortcut action, so Ctrl+C can arrive
    // here with no code.
    if (!mCode) {
        return;
    }
    // Two spaces part the notation, the colour words and the spoken value; tolerance and
    // coefficient follow after one space each, if the code has them.
    std::string line = LetterNotation(mCode->value) + "  " + BandWordsLine(mCode->bands) + "  " +
                       SpokenValue(mCode->value);
    if (mCode->tolerancePercent) {
        line += " " + ToleranceBandText(*mCode->tolerancePercent);
    }
    if (mCode->tcrPpm) {
        line += " " + TcrText(*mCode->tcrPpm);
    }
    QApplication::clipboard()->setText(PlainText(line));
}

void CodePage::SavePictureAs() {
    if (!mCode) {
        return;
    }
    const art::BodyStyle body = mBlue->isChecked() ? art::BodyStyle::Blue : art::BodyStyle::Neutral;
    // The art is built again from the code on show and the present body choice, the same way
    // ShowCode builds it.
    const SavedPicture saved =
        SavePicture(this, Settings(), art::ResistorArt(BandPaints(mCode->bands), body),
                    PlainText(LetterNotation(mCode->value)));
    // An empty error also clears the message of an earlier failed save.
    mMessage->setText(saved.error);
}

bool CodePage::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C in the value box copies the page's line unless text is selected there.
    if (watched == mValue && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) && !mValue->hasSelectedText()) {
            // A line edit accepts this event for Copy and so keeps the key from shortcuts.
            // Ignoring it and returning true hides it from the box, and the page's copy action
            // fires instead.
            event->ignore();
            return true;
        }
    }
    return WorkbenchPage::eventFilter(watched, event);
}

QIcon CodePage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        // A strip a quarter of the square high, centred: in a square of 32 at the origin it starts
        // at 16 - 4 = 12 and is 8 high.
        const QRectF area(square.left(), square.center().y() - square.height() / 8.0,
                          square.width(), square.height() / 4.0);
        art::ResistorArt(
            BandPaints({IecColour::Yellow, IecColour::Violet, IecColour::Red, IecColour::Gold}),
            art::BodyStyle::Neutral)
            .Paint(painter, area);
    });
}

}  // namespace zorvane::workbench
