/*
 * Paints a fixed picture of a resistor divider at whatever size the widget has. The picture lies
 * on a grid 9 units wide and 13 high: the size hint asks for that grid with one line of text to a
 * unit, and painting works the unit back out of the real size, so both must keep the same two
 * numbers. Nothing is kept between paints.
 */
#include "divider_schematic.h"

#include <QPainter>
#include <QPalette>

namespace zorvane::workbench {

DividerSchematic::DividerSchematic(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Divider schematic"));
    setAccessibleDescription(tr("Vin at the top, R1, the Vout tap, R2, ground at the bottom"));
}

QSize DividerSchematic::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 9, line * 13};
}

void DividerSchematic::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tighter direction sets the unit, so the whole grid fits: 180 by 200 pixels give min(20,
    // 15.4) = 15.4. Room left over stays at the right or the bottom.
    const double unit = std::min(width() / 9.0, height() / 13.0);
    const double x = 2.5 * unit;
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, std::max(1.0, unit / 8.0)));
    painter.setBrush(Qt::NoBrush);

    // The wire from Vin down to ground, broken by the two parts.
    const QRectF r1(x - 0.5 * unit, 2.5 * unit, unit, 2.5 * unit);
    const QRectF r2(x - 0.5 * unit, 7.5 * unit, unit, 2.5 * unit);
    // Halfway along the wire between the parts: R1 ends at 5 units and R2 starts at 7.5.
    const double tap = 6.25 * unit;
    painter.drawEllipse(QPointF(x, 1.0 * unit), 0.2 * unit, 0.2 * unit);
    painter.drawLine(QPointF(x, 1.2 * unit), QPointF(x, r1.top()));
    painter.drawRect(r1);
    painter.drawLine(QPointF(x, r1.bottom()), QPointF(x, r2.top()));
    painter.drawRect(r2);
    painter.drawLine(QPointF(x, r2.bottom()), QPointF(x, 11.0 * unit));
    for (int bar = 0; bar < 3; ++bar) {
        // The ground bars shrink downwards, with half widths of 0.8, 0.5 and 0.2 units.
        const double half = (0.8 - bar * 0.3) * unit;
        const double y = (11.0 + bar * 0.35) * unit;
        painter.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    }
    // The output tap between them.
    painter.drawLine(QPointF(x, tap), QPointF(x + 2.0 * unit, tap));
    painter.drawEllipse(QPointF(x + 2.2 * unit, tap), 0.2 * unit, 0.2 * unit);
    // Filled from here on, for the junction dot; the two terminals must be drawn before this to
    // stay hollow.
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(x, tap), 0.12 * unit, 0.12 * unit);

    painter.setPen(ink);
    // `at` is the left end and the middle height of the text, so a label lines up with the part
    // beside it.
    const auto label = [&](const QPointF& at, const QString& text) {
        painter.drawText(QRectF(at.x(), at.y() - unit / 2, 3 * unit, unit),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    label(QPointF(x + 0.5 * unit, 1.0 * unit), QStringLiteral("Vin"));
    label(QPointF(x + 0.8 * unit, r1.center().y()), QStringLiteral("R1"));
    label(QPointF(x + 2.6 * unit, tap), QStringLiteral("Vout"));
    label(QPointF(x + 0.8 * unit, r2.center().y()), QStringLiteral("R2"));
    label(QPointF(x + 1.0 * unit, 11.4 * unit), QStringLiteral("0 V"));
}

}  // namespace zorvane::workbench
