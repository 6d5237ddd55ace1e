/*
 * Builds a small window with one wrapped sentence and a close button, both placed by pixel
 * coordinates, so a longer sentence or a larger font needs new numbers.
 */
#include "about_box.h"

#include <QLabel>
#include <QPalette>

#include "tcolor.h"
#include "window_fonts.h"

namespace zorvane {

namespace {

constexpr TColor kBackground = 0xFFFF80;

}  // namespace

AboutBox::AboutBox(QWidget* mainWindow) : SideWindow(mainWindow) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFont(SansSerifFont(11));
    SetOuterSize(229, 195);
    setAutoFillBackground(true);
    // Works on a copy and changes the Window colour alone; the other colours stay as they were.
    QPalette background = palette();
    background.setColor(QPalette::Window, ToQColor(kBackground));
    setPalette(background);

    auto* text = new QLabel(tr("Zorvane, by the Zorvane developers, is offered free of charge to "
                               "members and prospective members of the electronics club."),
                            this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(15, 4, 187, 114);
    text->setFont(ArialFont(16, FontStyle::Bold));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without wrapping the sentence would run on in one line, past the label's 187 pixels.
    text->setWordWrap(true);

    AddCloseButton({64, 128, 89, 33}, ArialFont(13, FontStyle::Bold));
}

}  // namespace zorvane
