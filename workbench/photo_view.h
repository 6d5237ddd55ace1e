#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "photo_reading.h"

namespace zorvane::workbench {

// The two ends of a body, in the photo's pixels.
using BodyEnds = std::array<photo::PixelPoint, 2>;

// The photo scaled to fit, with the body read drawn over it: its outline, a numbered mark on
// each band, and its two ends as handles the user drags, or, with the keyboard, chooses with
// Space and moves with the arrow keys (Shift for longer steps).
class PhotoView : public QWidget {
    Q_OBJECT

  public:
    explicit PhotoView(QWidget* parent = nullptr);

    // `picture` shows a photo of `photoSize` reader pixels, at any size of its own.
    void SetPicture(const QImage& picture, QSize photoSize);
    // No photo, no body.
    void Clear();
    // The next picture of a live camera: the body and its band marks stay until the next reading
    // moves them. A picture of another size starts afresh.
    void ShowFrame(const QImage& picture);
    // No body and no marks over the picture.
    void ClearBody();
    [[nodiscard]] bool HasPicture() const { return !mPicture.isNull(); }
    [[nodiscard]] const QImage& Picture() const { return mPicture; }

    // The ends to drag, with the body's outline around them when `width` (photo pixels) is not
    // zero; the band marks go.
    void ShowEnds(const BodyEnds& ends, double width);
    // Marks the bands of a reading at their centres, first band first.
    void ShowBands(const std::vector<photo::PixelPoint>& centres);
    [[nodiscard]] std::optional<BodyEnds> Ends() const { return mEnds; }
    [[nodiscard]] std::size_t BandMarks() const { return mBands.size(); }

    // Where a photo point lies in the widget, and back.
    [[nodiscard]] QPointF ToWidget(photo::PixelPoint point) const;
    [[nodiscard]] photo::PixelPoint ToPhoto(QPointF point) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

  signals:
    // The user moved an end: the body lies between these ends now.
    void endsMoved(const zorvane::workbench::BodyEnds& ends);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Where the photo stands in the widget: as large as fits, centred.
    [[nodiscard]] QRectF PictureArea() const;
    // Widget pixels per photo pixel.
    [[nodiscard]] double Scale() const;
    // The end whose handle lies under `point`, if any.
    [[nodiscard]] std::optional<int> EndAt(QPointF point) const;
    // Moves an end, kept inside the photo.
    void PlaceEnd(int end, photo::PixelPoint at);
    void Describe();
    void PaintBody(QPainter& painter) const;

    QImage mPicture;
    QSize mPhotoSize;
    std::optional<BodyEnds> mEnds;
    double mWidth = 0;
    std::vector<photo::PixelPoint> mBands;
    std::optional<int> mDragged;
    bool mDragMoved = false;
    int mChosenEnd = 0;
};

}  // namespace zorvane::workbench
