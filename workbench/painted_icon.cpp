/*
 * Wraps a paint function in an icon engine, so the icon is drawn afresh at the size asked for
 * instead of being scaled from a stored picture. Requests for a pixmap go through scaledPixmap,
 * which calls the same paint method as direct painting.
 */
#include "painted_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace zorvane::workbench {

namespace {

class PaintedIconEngine : public QIconEngine {
  public:
    explicit PaintedIconEngine(std::function<void(QPainter&, const QRectF&)> paint)
        : mPaint(std::move(paint)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State /*state*/) override {
        // The paint function may change pen, brush and opacity freely; restore() gives the caller
        // its painter back unchanged.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled) {
            painter->setOpacity(0.4);
        }
        // Square and centred, whatever the rectangle's shape.
        const double side = std::min(rect.width(), rect.height());
        const QRectF square(rect.center().x() - side / 2.0 + 0.5,
                            rect.center().y() - side / 2.0 + 0.5, side, side);
        mPaint(*painter, square);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // A 16 by 16 icon at scale 2 gets 32 by 32 pixels. The ratio is set before the painter
        // opens, so painting still uses 16 by 16 coordinates.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap's content is undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    [[nodiscard]] QIconEngine* clone() const override { return new PaintedIconEngine(mPaint); }

  private:
    std::function<void(QPainter&, const QRectF&)> mPaint;
};

}  // namespace

QIcon PaintedIcon(std::function<void(QPainter&, const QRectF&)> paint) {
    // QIcon owns the engine. The function lives on in it and its clones, so its captures must stay
    // valid that long.
    return QIcon(new PaintedIconEngine(std::move(paint)));
}

}  // namespace zorvane::workbench
