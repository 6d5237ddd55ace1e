#include "painted_icon_engine.h"

#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace zorvane {

PaintedIconEngine::PaintedIconEngine(std::vector<int> sizes, Painter paint)
    : mSizes(std::move(sizes)), mPainted(std::make_shared<Painted>()) {
    std::sort(mSizes.begin(), mSizes.end());
    mPainted->paint = std::move(paint);
}

int PaintedIconEngine::SizeFor(const QSize& request) const {
    // By area, as an icon of pixmaps picks: the smallest that is at least as large, else the
    // largest.
    const long long wanted = static_cast<long long>(request.width()) * request.height();
    for (const int size : mSizes) {
        if (static_cast<long long>(size) * size >= wanted) {
            return size;
        }
    }
    return mSizes.back();
}

QPixmap PaintedIconEngine::PaintedAt(int size) {
    auto [at, added] = mPainted->pixmaps.try_emplace(size);
    if (added) {
        at->second = QPixmap::fromImage(mPainted->paint(size));
    }
    return at->second;
}

QSize PaintedIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/,
                                    QIcon::State /*state*/) {
    if (mSizes.empty()) {
        return {};
    }
    QSize actual(SizeFor(size), SizeFor(size));
    if (actual.width() > size.width() || actual.height() > size.height()) {
        actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
}

QPixmap PaintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (mSizes.empty()) {
        return {};
    }
    // An icon of the one painted picture scales it and derives the other modes exactly as an
    // icon of all the pictures would.
    return QIcon(PaintedAt(SizeFor(size))).pixmap(size, 1.0, mode, state);
}

void PaintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QList<QSize> PaintedIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off) {
        for (const int size : mSizes) {
            sizes.append(QSize(size, size));
        }
    }
    return sizes;
}

QIconEngine* PaintedIconEngine::clone() const {
    return new PaintedIconEngine(*this);
}

QString PaintedIconEngine::key() const {
    return QStringLiteral("PaintedIconEngine");
}

}  // namespace zorvane
