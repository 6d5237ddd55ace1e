/*
 * Finds resistor dividers for a wanted ratio or for two voltages, once with one part per leg and
 * once with up to two. Each change of an input runs InputsChanged, which stores the fields, stops
 * the running search, empties the answers and builds a DividerAim from Goal, the impedance and the
 * spread. The search then looks for both dividers and returns a closure that passes them to
 * ShowAnswer. Goal also hands on Vin when voltages were given; its presence decides whether a
 * voltage and the power appear, or only the ratio. In the constructor, restoring must precede the
 * connections.
 */
#include "divider_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "code_refused.h"
#include "divider_power.h"
#include "divider_schematic.h"
#include "divider_texts.h"
#include "exact_decimal.h"
#include "figure_texts.h"
#include "latest_search.h"
#include "network_parts_view.h"
#include "network_texts.h"
#include "number_grammar.h"
#include "page_texts.h"
#include "painted_icon.h"
#include "resistance_reading.h"

namespace zorvane::workbench {

namespace {

const QString kByVoltagesKey = QStringLiteral("byVoltages");
const QString kRatioKey = QStringLiteral("ratio");
const QString kVinKey = QStringLiteral("vin");
const QString kVoutKey = QStringLiteral("vout");
const QString kSeriesKey = QStringLiteral("series");
const QString kImpedanceKey = QStringLiteral("impedance");
const QString kSpreadKey = QStringLiteral("spread");

// Prefixes for the object names, index for index with mAnswers and the headings: oneR1,
// oneR1Parts, oneReached.
constexpr std::array<const char*, 2> kAnswerNames = {"one", "two"};
// The macro only marks the texts for translation; tr in the constructor looks them up when the
// page is built.
constexpr std::array<const char*, 2> kAnswerHeadings = {
    QT_TRANSLATE_NOOP("zorvane::workbench::DividerPage", "One part per leg"),
    QT_TRANSLATE_NOOP("zorvane::workbench::DividerPage", "Up to two parts per leg")};

constexpr double kDefaultSpread = 2;
constexpr double kLargestSpread = 1000;

// A number typed into a field; nothing when it does not read as one.
[[nodiscard]] std::optional<NumberRead> Number(const QLineEdit* field) {
    // The read carries the number as a double and as a decimal; Goal checks the first and computes
    // with the second.
    NumberRead read = ReadNumber(field->text().trimmed().toStdString());
    return read.status == NumberRead::Status::Ok ? std::optional(std::move(read)) : std::nullopt;
}

// The spread as the box shows it, to its hundredths.
[[nodiscard]] ExactValue ExactSpread(const QDoubleSpinBox* box) {
    constexpr int kHundredths = 100;
    // Rounded, not truncated: 1.15 * 100 comes out just under 115 as a double and would be cut to
    // 114. A spread of 2.5 becomes 250/100, which canonicalize brings down to 5/2.
    ExactValue spread(std::lround(box->value() * kHundredths), kHundredths);
    spread.canonicalize();
    return spread;
}

}  // namespace

DividerPage::DividerPage(QSettings& settings, const QString& group)
    : WorkbenchPage(settings, group) {
    mSearch = new LatestSearch(this);

    mByRatio = new QRadioButton(tr("A ratio &wanted"), this);
    mByRatio->setObjectName(QStringLiteral("byRatio"));
    mByVoltages = new QRadioButton(tr("&Voltages given"), this);
    mByVoltages->setObjectName(QStringLiteral("byVoltages"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(mByRatio);
    modes->addButton(mByVoltages);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(mByRatio);
    modeRow->addWidget(mByVoltages);
    modeRow->addStretch();

    const auto field = [this](const QString& name, const QString& placeholder) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setPlaceholderText(placeholder);
        return edit;
    };
    mRatio = field(QStringLiteral("ratio"), QStringLiteral("0.66"));
    mVin = field(QStringLiteral("vin"), QStringLiteral("5"));
    mVout = field(QStringLiteral("vout"), QStringLiteral("3.3"));
    // Made in the order the form reads, which Tab follows.
    mSeries = new QComboBox(this);
    mSeries->setObjectName(QStringLiteral("series"));
    for (const ESeries series : kAllESeries) {
        mSeries->addItem(SeriesText(series), static_cast<int>(series));
    }
    mImpedance = field(QStringLiteral("impedance"), QStringLiteral("10K"));
    mSpread = new QDoubleSpinBox(this);
    mSpread->setObjectName(QStringLiteral("spread"));
    mSpread->setRange(1, kLargestSpread);
    mSpread->setDecimals(2);
    mSpread->setSingleStep(0.5);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(modeRow);
    form->addRow(Caption(tr("&Ratio"), mRatio), mRatio);
    form->addRow(Caption(tr("V&in"), mVin), mVin);
    form->addRow(Caption(tr("V&out"), mVout), mVout);
    form->addRow(Caption(tr("&Series"), mSeries), mSeries);
    form->addRow(Caption(tr("&Impedance"), mImpedance), mImpedance);
    form->addRow(Caption(tr("S&pread"), mSpread), mSpread);

    auto* grid = new QGridLayout;
    // Runs on across both answers. Each takes five grid rows, for heading, R1, R2, result and
    // power, so the second answer starts at row 5.
    int line = 0;
    for (std::size_t at = 0; at < mAnswers.size(); ++at) {
        const QString name = QString::fromLatin1(kAnswerNames[at]);
        Answer& answer = mAnswers[at];
        auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(tr(kAnswerHeadings[at])), this);
        grid->addWidget(heading, line++, 0, 1, 3);
        const auto addLeg = [&](Leg& leg, const QString& legName) {
            leg.network = new QLabel(this);
            leg.network->setObjectName(name + legName);
            leg.network->setTextInteractionFlags(Qt::TextSelectableByMouse);
            leg.parts = new NetworkPartsView(this);
            leg.parts->setObjectName(name + legName + QStringLiteral("Parts"));
            grid->addWidget(Caption(legName, leg.network), line, 0);
            grid->addWidget(leg.network, line, 1);
            grid->addWidget(leg.parts, line, 2);
            ++line;
        };
        addLeg(answer.top, QStringLiteral("R1"));
        addLeg(answer.bottom, QStringLiteral("R2"));
        answer.reached = new QLabel(this);
        answer.reached->setObjectName(name + QStringLiteral("Reached"));
        answer.error = new QLabel(this);
        answer.error->setObjectName(name + QStringLiteral("Error"));
        for (QLabel* label : {answer.reached, answer.error}) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        grid->addWidget(answer.reached, line, 1);
        grid->addWidget(answer.error, line, 2);
        ++line;
        answer.power = new QLabel(this);
        answer.power->setObjectName(name + QStringLiteral("Power"));
        answer.power->setTextInteractionFlags(Qt::TextSelectableByMouse);
        answer.power->setWordWrap(true);
        grid->addWidget(answer.power, line, 1, 1, 2);
        ++line;
    }
    grid->setColumnStretch(2, 1);

    mMessage = new QLabel(this);
    mMessage->setObjectName(QStringLiteral("message"));
    mMessage->setWordWrap(true);

    // The schematic beside the inputs leaves the answers the page's whole width.
    auto* inputs = new QHBoxLayout;
    inputs->addLayout(form);
    inputs->addSpacing(form->spacing() * 2);
    inputs->addWidget(new DividerSchematic(this), 0, Qt::AlignTop);
    inputs->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(mMessage);
    layout->addLayout(grid);
    layout->addStretch();

    // Everything is restored before the connections are made: InputsChanged stores all seven
    // settings, and a signal in between would overwrite those not read yet.
    const bool byVoltages = Stored(kByVoltagesKey, false).toBool();
    (byVoltages ? mByVoltages : mByRatio)->setChecked(true);
    mRatio->setText(Stored(kRatioKey, QStringLiteral("0.5")).toString());
    mVin->setText(Stored(kVinKey, QStringLiteral("5")).toString());
    mVout->setText(Stored(kVoutKey, QStringLiteral("3.3")).toString());
    const auto series =
        SeriesNamed(Stored(kSeriesKey, QStringLiteral("E24")).toString().toStdString());
    // The enum value serves as the index here, so the items have to stand in enum order from 0. A
    // name that is not known falls back to E24.
    mSeries->setCurrentIndex(static_cast<int>(series.value_or(ESeries::E24)));
    mImpedance->setText(Stored(kImpedanceKey, QStringLiteral("10K")).toString());
    mSpread->setValue(Stored(kSpreadKey, kDefaultSpread).toDouble());

    for (QLineEdit* edit : {mRatio, mVin, mVout, mImpedance}) {
        connect(edit, &QLineEdit::textChanged, this, &DividerPage::InputsChanged);
    }
    // The button group keeps one mode checked, so either choice toggles this button; connecting
    // the other one too would run every switch twice.
    connect(mByRatio, &QRadioButton::toggled, this, &DividerPage::InputsChanged);
    connect(mSeries, &QComboBox::currentIndexChanged, this, &DividerPage::InputsChanged);
    connect(mSpread, &QDoubleSpinBox::valueChanged, this, &DividerPage::InputsChanged);
    InputsChanged();
}

// Gives the wanted ratio and, in the voltage mode, Vin. An empty result means that the reason is
// already in mMessage, so the caller only has to return.
std::optional<std::pair<ExactValue, std::optional<ExactValue>>> DividerPage::Goal() {
    // The doubles are checked: a double rounds the way its exact value lies, so the exact
    // values keep to the same bounds.
    if (mByRatio->isChecked()) {
        const auto ratio = Number(mRatio);
        if (!ratio) {
            mMessage->setText(tr("The ratio is a number between 0 and 1, such as 0.66."));
            return std::nullopt;
        }
        if (const auto refused = RatioRefusal(ratio->value)) {
            mMessage->setText(Text(*refused));
            return std::nullopt;
        }
        return std::pair(ExactDecimal(ratio->decimal), std::optional<ExactValue>());
    }
    const auto vin = Number(mVin);
    const auto vout = Number(mVout);
    if (!vin || !vout) {
        mMessage->setText(tr("Vin and Vout are voltages, such as 5 and 3.3."));
        return std::nullopt;
    }
    if (const auto refused = VoltagesRefusal(vin->value, vout->value)) {
        mMessage->setText(Text(*refused));
        return std::nullopt;
    }
    const ExactValue exactVin = ExactDecimal(vin->decimal);
    // With 5 and 3.3 the ratio is exactly 33/50, which no double can hold. The pair takes its
    // types from its arguments, so the quotient is turned into an ExactValue here.
    return std::pair(ExactValue(ExactDecimal(vout->decimal) / exactVin), std::optional(exactVin));
}

void DividerPage::InputsChanged() {
    const auto series = static_cast<ESeries>(mSeries->currentData().toInt());
    const bool byRatio = mByRatio->isChecked();
    // The fields of both modes are stored, also those disabled below, so the mode not in use keeps
    // its text across restarts.
    Store(kByVoltagesKey, !byRatio);
    Store(kRatioKey, mRatio->text());
    Store(kVinKey, mVin->text());
    Store(kVoutKey, mVout->text());
    Store(kSeriesKey, SeriesText(series));
    Store(kImpedanceKey, mImpedance->text());
    Store(kSpreadKey, mSpread->value());
    mRatio->setEnabled(byRatio);
    mVin->setEnabled(!byRatio);
    mVout->setEnabled(!byRatio);
    // Stop and clear come before any check, so a refused input leaves no old answers on the page.
    // Goal writes into the message, so that is cleared ahead of it as well.
    mSearch->Stop();
    ClearAnswers();
    mMessage->clear();
    const auto goal = Goal();
    if (!goal) {
        return;
    }
    Milliohms impedance = 0;
    try {
        impedance = ResistanceFromText(mImpedance->text().toStdString());
    } catch (const CodeRefused& refused) {
        mMessage->setText(Text(refused.what()));
        return;
    }
    if (impedance <= 0) {
        mMessage->setText(tr("The impedance must be a resistance above 0 ohm."));
        return;
    }
    const DividerAim aim{goal->first, impedance, ExactSpread(mSpread)};
    const std::optional<ExactValue> vin = goal->second;
    // Everything the search needs is captured by value, since goal and the other locals are gone
    // once this method returns. Widgets are left to the returned closure.
    mSearch->Start([this, aim, series,
                    vin](const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
        // Made inside the search and not in InputsChanged, so typing does not wait for it.
        const Stock stock = Stock::OfSeries(series);
        // The two searches run one after the other under the same stop token, and a stop in either
        // drops both answers, so the page does not show half a result.
        auto single = BestDivider(stock, aim, 1, stop);
        if (single.WasStopped()) {
            return std::nullopt;
        }
        auto paired = BestDivider(stock, aim, 2, stop);
        if (paired.WasStopped()) {
            return std::nullopt;
        }
        return [this, aim, series, vin, single = std::move(single).Value(),
                paired = std::move(paired).Value()] {
            // Up to two parts includes one, so when this search finds nothing the single one
            // cannot have found anything either, and one sentence covers both.
            if (!paired) {
                mMessage->setText(Text(NoDividerSentence(series, aim)));
            }
            ShowAnswer(mAnswers[0], single, aim, series, vin);
            ShowAnswer(mAnswers[1], paired, aim, series, vin);
            // Power needs a voltage, so a goal given as a ratio brings no warning.
            if (const auto warning = vin ? PowerWarning({single, paired}, *vin) : std::nullopt) {
                mMessage->setText(Text(*warning));
            }
            emit answersShown();
        };
    });
}

// Fills only what applies and clears nothing: it relies on InputsChanged having called
// ClearAnswers, or a missing divider would leave the older networks standing.
void DividerPage::ShowAnswer(Answer& answer, const std::optional<Divider>& found,
                             const DividerAim& aim, ESeries series,
                             const std::optional<ExactValue>& vin) {
    if (!found) {
        answer.reached->setText(tr("None keeps R1 + R2 ") + Text(SpreadText(aim)));
        return;
    }
    answer.top.network->setText(Text(NetworkText(found->top)));
    answer.top.parts->Show(found->top, series);
    answer.bottom.network->setText(Text(NetworkText(found->bottom)));
    answer.bottom.parts->Show(found->bottom, series);
    // The ratio reached is scaled by Vin when there is one: 0.5 with a Vin of 5 comes to 2.5 V.
    answer.reached->setText(vin ? tr("Vout %1 V").arg(Text(ReachedText(found->ratio * *vin)))
                                : tr("Ratio %1").arg(Text(ReachedText(found->ratio))));
    answer.error->setText(Text(SignedPercentText(found->relativeError)));
    // Without Vin the power label stays blank, as ClearAnswers left it.
    if (vin) {
        const DividerPower power = PowerOf(*found, *vin);
        answer.power->setText(
            tr("Power: R1 %1; R2 %2")
                .arg(Text(LegPowerText(power.top)), Text(LegPowerText(power.bottom))));
    }
}

// Headings and leg captions stay, since they are the same for every result; only what ShowAnswer
// writes is emptied.
void DividerPage::ClearAnswers() {
    for (Answer& answer : mAnswers) {
        for (QLabel* label : {answer.top.network, answer.bottom.network, answer.reached,
                              answer.error, answer.power}) {
            label->clear();
        }
        answer.top.parts->Clear();
        answer.bottom.parts->Clear();
    }
}

QIcon DividerPage::Icon() {
    return PaintedIcon([](QPainter& painter, const QRectF& square) {
        // Sixteenths of the square. The bodies run from 2 to 6.5 and from 9.5 to 14 down, evenly
        // about the middle at 8, where the tap leaves to the right.
        const double unit = square.width() / 16.0;
        const double x = square.left() + 6 * unit;
        const double top = square.top();
        painter.setPen(QPen(QColor(40, 40, 48), unit));
        painter.drawLine(QPointF(x, top + unit), QPointF(x, top + 15 * unit));
        painter.drawLine(QPointF(x, top + 8 * unit), QPointF(x + 8 * unit, top + 8 * unit));
        // The bodies come last, to cover the line they sit on; each is 3 units wide, 1.5 either
        // side of x.
        painter.setBrush(QColor(214, 190, 150));
        painter.drawRect(QRectF(x - 1.5 * unit, top + 2 * unit, 3 * unit, 4.5 * unit));
        painter.drawRect(QRectF(x - 1.5 * unit, top + 9.5 * unit, 3 * unit, 4.5 * unit));
    });
}

}  // namespace zorvane::workbench
