/*
 * Builds all six rows once and afterwards only fills, shows or hides them, so no widget is created
 * while codes change. Show sets mShown, and Colours reads back just that many rows; a user's
 * choice in any row is passed on as one signal that does not say which band changed.
 */
#include "band_rows.h"

#include <QGridLayout>
#include <QLabel>

#include "band_roles.h"
#include "code_texts.h"
#include "colour_combo.h"

namespace zorvane::workbench {

BandRows::BandRows(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int band = 0; band < kMostBands; ++band) {
        const QString number = QString::number(band + 1);
        // The ampersand before the number makes Alt+1 to Alt+6 access keys, which reach the combo
        // through the buddy set below.
        mLabels[band] = new QLabel(tr("Band &%1").arg(number), this);
        mCombos[band] = new ColourCombo(this);
        mCombos[band]->setObjectName(QStringLiteral("band") + number);
        mLabels[band]->setBuddy(mCombos[band]);
        mMeanings[band] = new QLabel(this);
        mMeanings[band]->setObjectName(QStringLiteral("meaning") + number);
        mMeanings[band]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(mLabels[band], band, 0);
        grid->addWidget(mCombos[band], band, 1);
        grid->addWidget(mMeanings[band], band, 2);
        connect(mCombos[band], &ColourCombo::colourChosen, this, &BandRows::colourChosen);
    }
    grid->setColumnStretch(2, 1);
    // The rows take the keyboard at the first band.
    setFocusProxy(mCombos[0]);
}

// The code may hold at most kMostBands bands, because mShown later bounds the loop over the combos
// in Colours.
void BandRows::Show(const ResistorCode& code) {
    const std::vector<BandRole> roles = BandRoles(static_cast<int>(code.bands.size()));
    const std::vector<std::string> meanings = BandMeanings(code);
    mShown = static_cast<int>(roles.size());
    for (int band = 0; band < kMostBands; ++band) {
        const bool shown = band < mShown;
        mLabels[band]->setVisible(shown);
        mCombos[band]->setVisible(shown);
        mMeanings[band]->setVisible(shown);
        if (!shown) {
            continue;
        }
        const auto at = static_cast<std::size_t>(band);
        // The role's colours go in first, so that the colour set next is chosen from the right
        // list.
        mCombos[band]->SetColours(ColoursFor(roles[at]));
        mCombos[band]->SetColour(code.bands[at]);
        const QString meaning = QString::fromStdString(meanings.at(at));
        mMeanings[band]->setText(meaning);
        mCombos[band]->setAccessibleDescription(meaning);
    }
}

void BandRows::Clear() {
    mShown = 0;
    for (int band = 0; band < kMostBands; ++band) {
        mLabels[band]->setVisible(false);
        mCombos[band]->setVisible(false);
        mMeanings[band]->setVisible(false);
    }
}

std::vector<IecColour> BandRows::Colours() const {
    std::vector<IecColour> colours;
    for (int band = 0; band < mShown; ++band) {
        // A row without a colour is skipped, so the result can be shorter than mShown.
        if (const auto colour = mCombos[band]->Colour()) {
            colours.push_back(*colour);
        }
    }
    return colours;
}

}  // namespace zorvane::workbench
