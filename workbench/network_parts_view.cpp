#include "network_parts_view.h"

#include <QHBoxLayout>
#include <QLabel>

#include "code_texts.h"
#include "colour_swatch.h"
#include "letter_notation.h"
#include "network_texts.h"

namespace zorvane::workbench {

namespace {

constexpr int kSwatchSize = 14;

}  // namespace

NetworkPartsView::NetworkPartsView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
}

void NetworkPartsView::Show(const Network& network, std::optional<ESeries> series) {
    Clear();
    mText = QString::fromStdString(NetworkPartsLine(network, series));
    setAccessibleName(mText);
    bool first = true;
    for (const NetworkPart& part : NetworkParts(network, series)) {
        QString value = QString::fromStdString(LetterNotation(part.value));
        if (!first) {
            value.prepend(QStringLiteral("  "));
        }
        first = false;
        layout()->addWidget(new QLabel(value, this));
        if (!part.bands) {
            layout()->addWidget(new QLabel(QStringLiteral("(no band code)"), this));
            continue;
        }
        for (const IecColour band : *part.bands) {
            auto* swatch = new QLabel(this);
            swatch->setPixmap(SwatchIcon(band).pixmap(kSwatchSize, kSwatchSize));
            layout()->addWidget(swatch);
        }
        layout()->addWidget(new QLabel(QString::fromStdString(BandWordsLine(*part.bands)), this));
    }
    static_cast<QHBoxLayout*>(layout())->addStretch();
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
