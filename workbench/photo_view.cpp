/*
 * Shows a picture fitted to the widget and lets the user move two points on it by mouse or
 * keyboard. Ends and bands are kept in photo pixels and pass through ToWidget for painting and hit
 * tests, while pointer positions come back through ToPhoto, so resizing the widget needs no update
 * of them. Mouse and keys both change an end through PlaceEnd, which keeps it inside the photo,
 * and then report it with endsMoved. The setters emit no signal, so an owner can answer endsMoved
 * by calling them without starting a loop.
 */
#include "photo_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zorvane::workbench {

namespace {

constexpr double kHandleRadius = 7;
// How near a handle a press must land to take it.
constexpr double kHandleReach = 14;
// Widget pixels an arrow key moves an end, and with Shift.
constexpr double kStep = 1;
constexpr double kLongStep = 10;

// Lines drawn dark under light, so they show on any photo, light or dark.
const QColor kUnder(0, 0, 0, 170);
const QColor kOver(255, 255, 255);

// The dark stroke is 2.5 wider than the light one drawn over it, which leaves a rim of 1.25 pixels
// on each side.
void DrawOutlined(QPainter& painter, const QPainterPath& path, double width) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kUnder, width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(kOver, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// Ends that coincide have no direction; (1, 0) stands in, which avoids a division by zero and lets
// PaintBody treat the body as level.
[[nodiscard]] QPointF Unit(QPointF vector) {
    const double length = std::hypot(vector.x(), vector.y());
    return length > 0 ? vector / length : QPointF(1, 0);
}

}  // namespace

PhotoView::PhotoView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Brings move events while no button is down, which the open hand over a handle depends on.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Describe();
}

// The two sizes may differ: points are counted in `photoSize` pixels and the image is merely
// stretched over PictureArea, so a reduced preview needs no conversion of the ends.
void PhotoView::SetPicture(const QImage& picture, QSize photoSize) {
    mPicture = picture;
    mPhotoSize = photoSize;
    mEnds.reset();
    mBands.clear();
    Describe();
    update();
}

void PhotoView::Clear() {
    SetPicture({}, {});
}

// Ends, bands and a running drag are kept, which is right only while the photo size, and so the
// meaning of their coordinates, stays the same.
void PhotoView::ShowFrame(const QImage& picture) {
    if (picture.size() != mPhotoSize) {
        SetPicture(picture, picture.size());
        return;
    }
    mPicture = picture;
    update();
}

void PhotoView::ClearBody() {
    mEnds.reset();
    mBands.clear();
    mDragged.reset();
    Describe();
    update();
}

// Drops the marks, so for a reading that shows both, ShowBands has to come after this. It also
// stops a running drag but leaves mChosenEnd, so the keyboard stays with the same end.
void PhotoView::ShowEnds(const BodyEnds& ends, double width) {
    mEnds = ends;
    mWidth = width;
    mBands.clear();
    mDragged.reset();
    Describe();
    update();
}

void PhotoView::ShowBands(const std::vector<photo::PixelPoint>& centres) {
    mBands = centres;
    update();
}

QSize PhotoView::sizeHint() const {
    return {480, 300};
}

QSize PhotoView::minimumSizeHint() const {
    return {160, 100};
}

// A 1280 x 720 photo in a 480 x 300 widget gets 480 x 270, with 15 pixels free above and below.
// Scale is then 0.375, and the photo point (640, 360) lands at (240, 150).
QRectF PhotoView::PictureArea() const {
    if (mPhotoSize.isEmpty()) {
        return {};
    }
    const QSizeF fitted = QSizeF(mPhotoSize).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {(width() - fitted.width()) / 2.0, (height() - fitted.height()) / 2.0, fitted.width(),
            fitted.height()};
}

double PhotoView::Scale() const {
    return mPhotoSize.isEmpty() ? 1.0 : PictureArea().width() / mPhotoSize.width();
}

QPointF PhotoView::ToWidget(photo::PixelPoint point) const {
    const QRectF area = PictureArea();
    return {area.left() + point.x * Scale(), area.top() + point.y * Scale()};
}

photo::PixelPoint PhotoView::ToPhoto(QPointF point) const {
    const QRectF area = PictureArea();
    return {(point.x() - area.left()) / Scale(), (point.y() - area.top()) / Scale()};
}

// Distances are in widget pixels, so a handle is equally easy to take at any scale. `best` starts
// at the reach and shrinks, which leaves the nearer handle; at equal distances the second end
// wins.
std::optional<int> PhotoView::EndAt(QPointF point) const {
    if (!mEnds) {
        return std::nullopt;
    }
    std::optional<int> nearest;
    double best = kHandleReach;
    for (int end = 0; end < 2; ++end) {
        const QPointF handle = ToWidget((*mEnds)[static_cast<std::size_t>(end)]);
        const double distance = std::hypot(point.x() - handle.x(), point.y() - handle.y());
        if (distance <= best) {
            best = distance;
            nearest = end;
        }
    }
    return nearest;
}

// mEnds must hold a value. The far edges are allowed, so x runs from 0 up to the full width.
// Nothing is emitted here; the callers decide when endsMoved goes out.
void PhotoView::PlaceEnd(int end, photo::PixelPoint at) {
    at.x = std::clamp(at.x, 0.0, static_cast<double>(mPhotoSize.width()));
    at.y = std::clamp(at.y, 0.0, static_cast<double>(mPhotoSize.height()));
    (*mEnds)[static_cast<std::size_t>(end)] = at;
    update();
}

void PhotoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    mDragged = EndAt(event->position());
    mDragMoved = false;
    if (mDragged) {
        // The handle last pressed is also the one the arrow keys move from then on.
        mChosenEnd = *mDragged;
        setCursor(Qt::ClosedHandCursor);
        Describe();
    }
}

void PhotoView::mouseMoveEvent(QMouseEvent* event) {
    if (mDragged) {
        PlaceEnd(*mDragged, ToPhoto(event->position()));
        mDragMoved = true;
        return;
    }
    if (EndAt(event->position())) {
        setCursor(Qt::OpenHandCursor);
    } else {
        unsetCursor();
    }
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event) {
    if (!mDragged || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    PlaceEnd(*mDragged, ToPhoto(event->position()));
    const bool moved = mDragMoved;
    // The drag is over before the signal goes out, so a slot finds none running. Listeners hear
    // once at the end of a drag, not at each move.
    mDragged.reset();
    setCursor(Qt::OpenHandCursor);
    if (moved) {
        emit endsMoved(*mEnds);
    }
}

void PhotoView::keyPressEvent(QKeyEvent* event) {
    if (!mEnds) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Space) {
        mChosenEnd = 1 - mChosenEnd;
        Describe();
        update();
        return;
    }
    // Dividing by Scale turns widget pixels into photo pixels: at a scale of 0.375 a plain step is
    // about 2.67 photo pixels and a Shift step about 26.7.
    const double step = (event->modifiers() & Qt::ShiftModifier ? kLongStep : kStep) / Scale();
    photo::PixelPoint at = (*mEnds)[static_cast<std::size_t>(mChosenEnd)];
    switch (event->key()) {
        case Qt::Key_Left:
            at.x -= step;
            break;
        case Qt::Key_Right:
            at.x += step;
            break;
        case Qt::Key_Up:
            at.y -= step;
            break;
        case Qt::Key_Down:
            at.y += step;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    PlaceEnd(mChosenEnd, at);
    emit endsMoved(*mEnds);
}

// Has to run whenever mChosenEnd changes or mEnds gains or loses its value, or a screen reader is
// told of the wrong end.
void PhotoView::Describe() {
    if (!mEnds) {
        setAccessibleDescription({});
        return;
    }
    setAccessibleDescription((mChosenEnd == 0 ? tr("The first end of the body is chosen.")
                                              : tr("The second end of the body is chosen.")) +
                             QLatin1Char(' ') +
                             tr("Space chooses the other end; the arrow keys move it."));
}

void PhotoView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (mPicture.isNull()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Open a photo of one resistor, paste one or drop one here."));
    } else {
        painter.drawImage(PictureArea(), mPicture);
        if (mEnds) {
            PaintBody(painter);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PhotoView::PaintBody(QPainter& painter) const {
    const QPointF first = ToWidget((*mEnds)[0]);
    const QPointF second = ToWidget((*mEnds)[1]);
    const QPointF along = Unit(second - first);
    // Square to the body: for ends lying left to right, `along` is (1, 0) and `across` is (0, 1),
    // which points down in the widget.
    const QPointF across(-along.y(), along.x());
    const double halfWidth = mWidth * Scale() / 2.0;

    QPainterPath body;
    if (mWidth > 0) {
        body.addPolygon(QPolygonF{first + across * halfWidth, second + across * halfWidth,
                                  second - across * halfWidth, first - across * halfWidth});
        body.closeSubpath();
    } else {
        body.moveTo(first);
        body.lineTo(second);
    }
    DrawOutlined(painter, body, 1.5);

    // Each band's number stands beside it, on alternate sides, so close bands keep theirs apart.
    const double reach = std::max(halfWidth * 1.15, 8.0);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const double box = painter.fontMetrics().height() + 2.0;
    for (std::size_t band = 0; band < mBands.size(); ++band) {
        const QPointF centre = ToWidget(mBands[band]);
        QPainterPath mark;
        // A mark overhangs the outline by 15 percent of the half width: 20 gives a reach of 23.
        // For a narrow body or a width of 0 the reach is still 8.
        mark.moveTo(centre - across * reach);
        mark.lineTo(centre + across * reach);
        DrawOutlined(painter, mark, 2);
        const double side = band % 2 == 0 ? 1.0 : -1.0;
        // The centre lies 0.7 of a box past the mark's end, which leaves a gap on a level body: a
        // box of 20 spans from 4 to 24 pixels beyond the mark.
        const QPointF at = centre + across * side * (reach + box * 0.7);
        const QRectF label(at.x() - box / 2.0, at.y() - box / 2.0, box, box);
        painter.setPen(QPen(kUnder, 1));
        painter.setBrush(kOver);
        painter.drawRoundedRect(label, 3, 3);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, QString::number(band + 1));
    }

    // The handles come last so that neither outline nor marks cover them. The chosen one stands
    // out only with focus, since the keys reach it only then.
    for (int end = 0; end < 2; ++end) {
        const QPointF handle = end == 0 ? first : second;
        const bool chosen = end == mChosenEnd && hasFocus();
        painter.setPen(QPen(kUnder, chosen ? 3.0 : 1.5));
        painter.setBrush(chosen ? palette().color(QPalette::Highlight) : kOver);
        const double radius = chosen ? kHandleRadius + 2 : kHandleRadius;
        painter.drawEllipse(handle, radius, radius);
    }
}

}  // namespace zorvane::workbench
