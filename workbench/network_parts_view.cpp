#include "network_parts_view.h"

#include <QHBoxLayout>
#include <QLabel>

#include "code_texts.h"
#include "colour_swatch.h"
#include "flow_layout.h"
#include "glyph_room.h"
#include "letter_notation.h"
#include "network_texts.h"
#include "page_texts.h"

namespace zorvane::workbench {

namespace {

constexpr int kSwatchSize = 14;
// Between the parts, which wrap onto further lines as whole parts where the row is narrow.
constexpr int kPartGap = 12;

// A label of the view, with room for its glyphs.
QLabel* PartLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    GiveGlyphsRoom(label);
    return label;
}

}  // namespace

NetworkPartsView::NetworkPartsView(QWidget* parent) : QWidget(parent) {
    auto* layout = new FlowLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPartGap);
}

void NetworkPartsView::Show(const Network& network, std::optional<ESeries> series) {
    Clear();
    QStringList spoken;
    for (const NetworkPart& part : NetworkParts(network, series)) {
        // A part is its value, its swatches and the bands' names, kept together on one line.
        auto* unit = new QWidget(this);
        auto* line = new QHBoxLayout(unit);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2);
        const QString value = PlainText(LetterNotation(part.value));
        line->addWidget(PartLabel(value, unit));
        if (!part.bands) {
            line->addWidget(PartLabel(tr("(no band code)"), unit));
            spoken << value + QLatin1Char(' ') + tr("(no band code)");
        } else {
            for (const IecColour band : *part.bands) {
                auto* swatch = new QLabel(unit);
                swatch->setPixmap(SwatchIcon(band).pixmap(kSwatchSize, kSwatchSize));
                line->addWidget(swatch);
            }
            const QString words = ColourWordsText(BandWordsLine(*part.bands));
            line->addWidget(PartLabel(words, unit));
            spoken << value + QLatin1Char(' ') + words;
        }
        layout()->addWidget(unit);
    }
    // Read as the command line writes the parts: "4K7 yellow violet red gold, 10K ...".
    mText = spoken.join(QStringLiteral(", "));
    setAccessibleName(mText);
}

void NetworkPartsView::Clear() {
    mText.clear();
    setAccessibleName(QString());
    while (QLayoutItem* item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace zorvane::workbench
