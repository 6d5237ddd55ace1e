#pragma once

#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zorvane {

// An icon drawn at a fixed set of square sizes, each painted the first time it is asked for, so
// that making the icon costs nothing and a platform that never shows it never pays for it. It
// answers as an icon holding the same pictures as pixmaps would: the smallest size covering a
// request (else the largest), scaled down to fit; other modes than Normal derived from it as Qt
// derives them.
class PaintedIconEngine final : public QIconEngine {
  public:
    using Painter = std::function<QImage(int size)>;

    PaintedIconEngine(std::vector<int> sizes, Painter paint);

    [[nodiscard]] QSize actualSize(const QSize& size, QIcon::Mode mode,
                                   QIcon::State state) override;
    [[nodiscard]] QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QIconEngine* clone() const override;
    [[nodiscard]] QString key() const override;

  private:
    // The pictures painted so far, shared by the copies a QIcon makes of its engine.
    struct Painted {
        Painter paint;
        std::map<int, QPixmap> pixmaps;
    };

    [[nodiscard]] int SizeFor(const QSize& request) const;
    [[nodiscard]] QPixmap PaintedAt(int size);

    std::vector<int> mSizes;  // ascending
    std::shared_ptr<Painted> mPainted;
};

}  // namespace zorvane
