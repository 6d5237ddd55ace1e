#pragma once

#include <QComboBox>
#include <optional>
#include <span>

#include "iec_colour.h"

namespace zorvane::workbench {

// A band's colour as a choice: each colour with its swatch and its name, offering only the
// colours given.
class ColourCombo : public QComboBox {
    Q_OBJECT

  public:
    explicit ColourCombo(QWidget* parent = nullptr);

    // Keeps the current colour when it is among the new ones.
    void SetColours(std::span<const IecColour> colours);
    // Selects a colour among those offered; one not offered leaves the choice as it is.
    void SetColour(IecColour colour);
    [[nodiscard]] std::optional<IecColour> Colour() const;

  signals:
    // The user chose a colour (never sent for SetColours and SetColour).
    void colourChosen(IecColour colour);
};

}  // namespace zorvane::workbench
