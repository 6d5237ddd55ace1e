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
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int mTag;
    TColor mColor;
    QString mCaption;
    QPixmap mPicture;
    bool mHovered = false;
    bool mPressed = false;
};

}  // namespace zorvane
