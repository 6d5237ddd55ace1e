/*
 * Keeps an optional copy of the art and repaints whenever it is set or cleared. The size hints and
 * the painted area derive from one aspect ratio, so layout and drawing agree.
 */
#include "art_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zorvane::workbench {

ArtView::ArtView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ArtView::SetArt(const art::ResistorArt& art) {
    mArt = art;
    update();
}

void ArtView::Clear() {
    mArt.reset();
    update();
}

QSize ArtView::sizeHint() const {
    return {400, heightForWidth(400)};
}

QSize ArtView::minimumSizeHint() const {
    return {160, heightForWidth(160)};
}

int ArtView::heightForWidth(int width) const {
    return static_cast<int>(std::lround(width / art::ResistorArt::kNaturalAspect));
}

// The tighter side decides. If the aspect were 4, a 400 by 50 widget would give art 200 by 50,
// starting at x 100.
QRectF ArtView::ArtArea() const {
    const double width =
        std::min<double>(this->width(), height() * art::ResistorArt::kNaturalAspect);
    const double height = width / art::ResistorArt::kNaturalAspect;
    return {(this->width() - width) / 2.0, (this->height() - height) / 2.0, width, height};
}

void ArtView::paintEvent(QPaintEvent* /*event*/) {
    if (!mArt) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    mArt->Paint(painter, ArtArea());
}

}  // namespace zorvane::workbench
