#include "shared/imageprovider/CooldownPie.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace shared {

void drawCooldownPie(QPainter &painter, const QRect &frame, int percent)
{
    if (percent <= 0)
        return;
    const QPointF centre(frame.x() + frame.width() / 2.0, frame.y() + frame.height() / 2.0);
    const double radius = frame.width() * 0.75;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath pie(centre);
    pie.arcTo(circle, 90.0, qMin(percent, 100) * 3.6);
    pie.closeSubpath();
    painter.save();
    painter.setClipRect(frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(pie, QColor(0, 0, 0, 179));
    painter.restore();
}

} // namespace shared
