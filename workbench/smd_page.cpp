/*
 * Turns a typed marking into a resistance and a typed resistance into markings, in two group boxes
 * that work apart from each other. The constructor restores both entries from the page's settings;
 * after that an edit runs the slot of its own box, which queues the text for saving and rebuilds
 * the results below it. A CodeRefused thrown while reading an entry becomes a sentence on the
 * page. The table kForms ties a form to its caption, object name and result row.
 */
#include "smd_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "letter_notation.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "resistance_reading.h"

namespace zorvane::workbench {

namespace {

const QString kMarkingKey = QStringLiteral("marking");
const QString kValueKey = QStringLiteral("value");

// Where a form cannot show the value.
const QString kNoMarking = QStringLiteral("–");

struct FormRow {
    SmdForm form;
    const char* caption;
    const char* name;
};

// The order here is the order of the result rows, and mMarkings in the header has three places to
// match: an entry added here needs a place there. The EIA-96 caption is not marked for
// translation, so tr() finds no other text and gives it back as it is.
constexpr std::array<FormRow, 3> kForms = {{
    {SmdForm::ThreeDigit, QT_TRANSLATE_NOOP("zorvane::workbench::SmdPage", "3 digits"), "marking3"},
    {SmdForm::FourDigit, QT_TRANSLATE_NOOP("zorvane::workbench::SmdPage", "4 digits"), "marking4"},
    {SmdForm::Eia96, "EIA-96", "eia96"},
}};

[[nodiscard]] QString FormCaption(SmdForm form) {
    for (const FormRow& row : kForms) {
        if (row.form == form) {
            return SmdPage::tr(row.caption);
        }
    }
    // Two digits and R with no EIA-96 index, read as the point.
    return SmdPage::tr("letter notation");
}

// Entry boxes keep a width for a marking or a value while the results beside them take the rest
// of the line, so a long sentence wraps instead of being cut.
void KeepEntryWidth(QLineEdit* edit) {
    // Measured in the font the box has at this moment, so a later change of font does not change
    // the width.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
}

// The text can be selected with the mouse, so a result can be copied.
[[nodiscard]] QLabel* Result(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

}  // namespace

SmdPage::SmdPage(QSettings& settings, const QString& group) : WorkbenchPage(settings, group) {
    auto* read = new QGroupBox(tr("Read a marking"), this);
    mMarking = new QLineEdit(read);
    mMarking->setObjectName(QStringLiteral("marking"));
    mMarking->setPlaceholderText(tr("472, 4R7, 4701 or 01C"));
    mReading = Result(read, QStringLiteral("reading"));
    auto* readForm = new QFormLayout(read);
    KeepEntryWidth(mMarking);
    readForm->addRow(Caption(tr("&Marking"), mMarking), mMarking);
    readForm->addRow(Caption(tr("Reads as"), mReading), mReading);
    mAlternative = Result(read, QStringLiteral("alternative"));
    mAlternativeCaption = Caption(tr("Also reads as"), mAlternative);
    readForm->addRow(mAlternativeCaption, mAlternative);

    auto* mark = new QGroupBox(tr("Mark a value"), this);
    mValue = new QLineEdit(mark);
    mValue->setObjectName(QStringLiteral("value"));
    mValue->setPlaceholderText(tr("4K7, 4.7k or 4700"));
    auto* markForm = new QFormLayout(mark);
    KeepEntryWidth(mValue);
    markForm->addRow(Caption(tr("&Value"), mValue), mValue);
    for (std::size_t row = 0; row < kForms.size(); ++row) {
        mMarkings[row] = Result(mark, QString::fromLatin1(kForms[row].name));
        // The caption is translated here, at run time; the table holds the English source alone.
        markForm->addRow(Caption(tr(kForms[row].caption), mMarkings[row]), mMarkings[row]);
    }
    mValueMessage = Result(mark, QStringLiteral("valueMessage"));
    markForm->addRow(mValueMessage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(read);
    layout->addWidget(mark);
    layout->addStretch();

    // The two defaults are the same resistance: 472 is 47 times 10 to the power 2, or 4700 ohms,
    // which is 4K7.
    mMarking->setText(Stored(kMarkingKey, QStringLiteral("472")).toString());
    mValue->setText(Stored(kValueKey, QStringLiteral("4K7")).toString());
    // Connected after the texts are restored, or the restoring would already run the slots and the
    // calls below would run them again.
    connect(mMarking, &QLineEdit::textChanged, this, &SmdPage::MarkingChanged);
    connect(mValue, &QLineEdit::textChanged, this, &SmdPage::ValueChanged);
    // Called outright because an empty stored text changes nothing in an empty box and so sends no
    // textChanged: the row for the other reading would then stay visible with nothing in it.
    MarkingChanged();
    ValueChanged();
}

void SmdPage::MarkingChanged() {
    // The text is kept as typed, before trimming and even when it is refused, so a page made again
    // shows the same entry and the same answer.
    Store(kMarkingKey, mMarking->text());
    // Cleared first, so an emptied box does not keep the reading of the text before it.
    mReading->clear();
    QStringList alternatives;
    const std::string code = mMarking->text().trimmed().toStdString();
    if (!code.empty()) {
        try {
            const SmdReading reading = ReadSmdCode(code);
            mReading->setText(Text(LetterNotation(reading.value)) + QStringLiteral("  ") +
                              Text(SpokenValue(reading.value)) + QStringLiteral("  (") +
                              FormCaption(reading.form) + QStringLiteral(")"));
            for (const SmdAlternative& alternative : reading.alternatives) {
                alternatives << Text(AlternativeReadingText(alternative));
            }
        } catch (const CodeRefused& refused) {
            mReading->setText(Text(refused.what()));
        }
    }
    // An empty or refused marking leaves the list empty, which hides the row. Its caption is a
    // label of its own and has to be hidden along with it.
    mAlternative->setText(alternatives.join(QLatin1Char('\n')));
    mAlternative->setVisible(!alternatives.isEmpty());
    mAlternativeCaption->setVisible(!alternatives.isEmpty());
}

// An empty box gives neither value nor refusal, so the rows and the message go blank. A refused
// text gives blank rows and the reason; a value gives a marking or a dash in each row and clears
// the message.
void SmdPage::ValueChanged() {
    Store(kValueKey, mValue->text());
    std::optional<Milliohms> value;
    QString refusal;
    if (!mValue->text().trimmed().isEmpty()) {
        try {
            value = ResistanceFromText(mValue->text().toStdString());
        } catch (const CodeRefused& refused) {
            refusal = Text(refused.what());
        }
    }
    for (std::size_t row = 0; row < kForms.size(); ++row) {
        const auto marking = value ? SmdMarking(*value, kForms[row].form) : std::nullopt;
        // Blank means there is no value to mark; the dash means there is one, but this form cannot
        // show it.
        mMarkings[row]->setText(marking ? Text(*marking) : value ? kNoMarking : QString());
    }
    mValueMessage->setText(refusal);
}

QIcon SmdPage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        // The drawing is laid out on a grid of 16 units. In a square 32 pixels wide a unit is 2,
        // so the chip is 28 by 16 with ends 4 wide, and the digits are 10 pixels high.
        const double unit = square.width() / 16.0;
        const QRectF chip(square.left() + unit, square.top() + 4 * unit, 14 * unit, 8 * unit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 200, 205));
        painter.drawRect(QRectF(chip.left(), chip.top(), 2 * unit, chip.height()));
        painter.drawRect(QRectF(chip.right() - 2 * unit, chip.top(), 2 * unit, chip.height()));
        painter.setBrush(QColor(30, 30, 32));
        // Two units are left free at either side, where the light ends already stand.
        painter.drawRect(chip.adjusted(2 * unit, 0, -2 * unit, 0));
        QFont font = painter.font();
        // Below 3.2 pixels of width the size would round down to 0, which QFont does not accept.
        font.setPixelSize(std::max(1, static_cast<int>(5 * unit)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(chip, Qt::AlignCenter, QStringLiteral("472"));
    });
}

}  // namespace zorvane::workbench
