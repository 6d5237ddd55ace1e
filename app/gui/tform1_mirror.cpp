// Copies the logic's state into the widgets after every handler.

#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "bitmap_image.h"
#include "clickable_label.h"
#include "colour_button.h"
#include "library_text.h"
#include "picture_description.h"
#include "tform1.h"

namespace zorvane {

namespace {

constexpr int kFrameWidth = 8;

// Qt signals toggled for changes made in code too, which would start a handler and mirror again;
// the blocker stops that. Qt also refuses to uncheck the checked button of a pair, so checking the
// other one clears it, and Connect ignores the resulting false.
void SetChecked(QRadioButton* radio, bool checked) {
    const QSignalBlocker blocker(radio);
    radio->setChecked(checked);
}

void SetText(QLabel* label, const QString& value) {
    if (label->text() != value) {
        label->setText(value);
    }
}

}  // namespace

// Goes through the whole state each time rather than what a handler changed, so a handler need not
// report its changes. It dereferences widgets from both build steps, so it may run only after
// them.
void TForm1::Mirror() {
    const MainWindowState& state = mLogic.State();
    SetText(mPanel2, QString::fromStdString(state.panel2));
    SetText(mPanel5, LibraryText(state.panel5));
    mSetTol5->setText(LibraryText(state.setTol5Caption));
    mSetTol10->setText(LibraryText(state.setTol10Caption));

    SetChecked(mSetTol5, state.tolerance == ToleranceChoice::First);
    SetChecked(mSetTol10, state.tolerance == ToleranceChoice::Second);
    SetChecked(mBand3, state.bandCode == BandCode::FourBand);
    SetChecked(mBand4, state.bandCode == BandCode::FiveBand);
    SetChecked(mRadioButton1, state.body == BodyColour::Neutral);
    SetChecked(mRadioButton2, state.body == BodyColour::Blue);

    mButton1->setVisible(state.button1Visible);
    mSaveBtn->setVisible(state.saveBtnVisible);
    mBatchBtn->setVisible(state.batchBtnVisible);
    mPanel3->setVisible(state.panel3Visible);
    mPanel4->setVisible(state.panel4Visible);
    mColourPanel->setVisible(state.colourPanelVisible);
    mBitBtn1->move(state.bitBtn1Left, mBitBtn1->y());
    // "&Close" and "&CLOSE" share Alt+C. While the decode panel shows, the key belongs to its
    // CLOSE, the nearer and less destructive of the two.
    const QKeySequence closeKey =
        state.colourPanelVisible ? QKeySequence() : QKeySequence::mnemonic(mBitBtn1->text());
    if (mBitBtn1->shortcut() != closeKey) {
        mBitBtn1->setShortcut(closeKey);
    }

    // The state's width counts a border of 4 pixels a side, Qt's width does not: 450 in the state
    // asks for 442 here.
    const int clientWidth = state.width - kFrameWidth;
    if (width() != clientWidth) {
        resize(clientWidth, height());
    }

    // The version spares converting an unchanged picture. The shown version starts at 0, so a
    // first picture must carry another number to appear.
    if (state.image1HasPicture && state.image1Version != mShownPictureVersion) {
        mShownPictureVersion = state.image1Version;
        mImage1->setPixmap(QPixmap::fromImage(ToQImage(state.image1)));
        mImage1->resize(state.image1.Width(), state.image1.Height());
    }
    const QString description = LibraryText(PictureDescription(state));
    if (mImage1->accessibleDescription() != description) {
        mImage1->setAccessibleDescription(description);
    }

    const Decoder& decoder = mLogic.DecodeState();
    SetText(mPrompt, LibraryText(decoder.Prompt()));
    SetText(mLabel15, LibraryText(decoder.Label15()));
    // The index serves as the tag, as BuildColourPanel stored the buttons.
    for (std::size_t tag = 0; tag < mColourButtons.size(); ++tag) {
        ColourButton* button = mColourButtons[tag];
        button->setEnabled(decoder.ButtonEnabled(static_cast<int>(tag)));
        const std::string_view caption = decoder.ButtonCaption(static_cast<int>(tag));
        // A string_view need not end in a null character, so the length is passed along.
        button->SetCaption(
            LibraryText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))));
    }
}

}  // namespace zorvane
