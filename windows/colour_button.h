#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "colour_types.h"

namespace zorvane {

// One colour button of the decode panel: a 23 by 23 face in its colour, a caption that marks it
// as unavailable ("X") and, on some buttons, a small face picture. It carries its colour index in
// Tag and the colour a decode step paints in Color. A disabled button delivers no click.
// It is a button for the keyboard too (Tab reaches it, Space presses it, a dotted frame shows the
// focus) and for assistive technology, whose press action is Click().
class ColourButton : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kSize = 23;

    ColourButton(int tag, TColor color, QWidget* parent = nullptr);

    [[nodiscard]] int Tag() const { return mTag; }
    [[nodiscard]] TColor Color() const { return mColor; }
    [[nodiscard]] QString Caption() const { return mCaption; }
    void SetCaption(const QString& caption);
    // Drawn centred under the caption; a null pixmap removes it.
    void SetPicture(const QPixmap& picture);

    // What a mouse click does: the clicked signal, unless the button is disabled.
    void Click();
    // True while a mouse button or Space holds the button down.
    [[nodiscard]] bool IsDown() const { return mPressed; }

    // The colour the caption is drawn in now: fixed by the tag, red on the digit buttons while
    // the mouse is over them.
    [[nodiscard]] QColor CaptionColor() const;

    [[nodiscard]] QSize sizeHint() const override;

  signals:
    void clicked(int tag, std::uint32_t color);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void SetPressed(bool pressed);

    int mTag;
    TColor mColor;
    QString mCaption;
    QPixmap mPicture;
    bool mHovered = false;
    bool mPressed = false;
};

}  // namespace zorvane
