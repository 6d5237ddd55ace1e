#include "network_parts_view.h"

#include <QHBoxLayout>
#include <QLabel>

#include "code_texts.h"
#include "colour_swatch.h"
#include "flow_layout.h"
#include "glyph_room.h"
#include "letter_notation.h"
#include "network_texts.h"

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
    mText = QString::fromStdString(NetworkPartsLine(network, series));
    setAccessibleName(mText);
    for (const NetworkPart& part : NetworkParts(network, series)) {
        // A part is its value, its swatches and the bands' names, kept together on one line.
        auto* unit = new QWidget(this);
        auto* line = new QHBoxLayout(unit);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2);
        line->addWidget(PartLabel(QString::fromStdString(LetterNotation(part.value)), unit));
        if (!part.bands) {
            line->addWidget(PartLabel(QStringLiteral("(no band code)"), unit));
        } else {
            for (const IecColour band : *part.bands) {
                auto* swatch = new QLabel(unit);
                swatch->setPixmap(SwatchIcon(band).pixmap(kSwatchSize, kSwatchSize));
                line->addWidget(swatch);
            }
            line->addWidget(PartLabel(QString::fromStdString(BandWordsLine(*part.bands)), unit));
        }
        layout()->addWidget(unit);
    }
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
