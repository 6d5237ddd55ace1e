/*
 * Offers band colours in a combo box whose item data is the colour's number. Both setters block
 * its signals, so a colour set by the program is not reported as chosen.
 */
#include "colour_combo.h"

#include <QSignalBlocker>

#include "colour_swatch.h"
#include "library_text.h"

namespace zorvane::workbench {

ColourCombo::ColourCombo(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (const auto colour = Colour()) {
            emit colourChosen(*colour);
        }
    });
}

void ColourCombo::SetColours(std::span<const IecColour> colours) {
    const std::optional<IecColour> current = Colour();
    // clear() and the first addItem both move the index; unblocked, they would report colours
    // nobody chose. When the old colour is gone, the first new one stays selected.
    const QSignalBlocker blocker(this);
    clear();
    for (const IecColour colour : colours) {
        addItem(SwatchIcon(colour), LibraryText(ColourName(colour)), static_cast<int>(colour));
    }
    if (current) {
        SetColour(*current);
    }
}

void ColourCombo::SetColour(IecColour colour) {
    const int index = findData(static_cast<int>(colour));
    if (index < 0) {
        return;
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

std::optional<IecColour> ColourCombo::Colour() const {
    if (currentIndex() < 0) {
        return std::nullopt;
    }
    return static_cast<IecColour>(currentData().toInt());
}

}  // namespace zorvane::workbench
