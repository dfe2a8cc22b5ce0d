#include "PremiumFeaturePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>

#include <array>
#include <cmath>
#include <functional>

namespace dravo::graphicsgenerator {

namespace {

// Pictograms drawn in a cell of side 1; the painter scales them.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath mountains()
{
    return polygon({ { 0.1, 0.8 }, { 0.38, 0.3 }, { 0.52, 0.55 }, { 0.65, 0.4 }, { 0.9, 0.8 } });
}
QPainterPath sword()
{
    QPainterPath path = polygon({ { 0.75, 0.15 }, { 0.85, 0.25 }, { 0.4, 0.7 }, { 0.3, 0.6 } });
    path.addPath(polygon({ { 0.2, 0.58 }, { 0.28, 0.5 }, { 0.5, 0.72 }, { 0.42, 0.8 } }));
    path.addPath(polygon({ { 0.15, 0.8 }, { 0.3, 0.65 }, { 0.35, 0.7 }, { 0.2, 0.85 } }));
    return path;
}
QPainterPath star()
{
    QPolygonF points;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 ? 0.17 : 0.38;
        const double angle = M_PI * (corner / 5.0 - 0.5);
        points << QPointF(0.5 + radius * std::cos(angle), 0.53 + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}
QPainterPath boat()
{
    QPainterPath path = polygon({ { 0.12, 0.62 }, { 0.88, 0.62 }, { 0.72, 0.82 }, { 0.28, 0.82 } });
    path.addPath(polygon({ { 0.5, 0.15 }, { 0.5, 0.56 }, { 0.2, 0.56 } }));
    path.addPath(polygon({ { 0.55, 0.25 }, { 0.78, 0.56 }, { 0.55, 0.56 } }));
    return path;
}
QPainterPath horseshoe()
{
    QPainterPath path;
    path.moveTo(0.2, 0.85);
    path.lineTo(0.2, 0.45);
    path.arcTo(QRectF(0.2, 0.15, 0.6, 0.6), 180, -180);
    path.lineTo(0.8, 0.85);
    path.lineTo(0.65, 0.85);
    path.lineTo(0.65, 0.45);
    path.arcTo(QRectF(0.35, 0.3, 0.3, 0.3), 0, 180);
    path.lineTo(0.35, 0.85);
    path.closeSubpath();
    return path;
}
QPainterPath shirt()
{
    return polygon({ { 0.35, 0.15 }, { 0.65, 0.15 }, { 0.9, 0.35 }, { 0.8, 0.5 }, { 0.7, 0.42 },
        { 0.7, 0.85 }, { 0.3, 0.85 }, { 0.3, 0.42 }, { 0.2, 0.5 }, { 0.1, 0.35 } });
}
QPainterPath arrowUp()
{
    return polygon({ { 0.5, 0.12 }, { 0.85, 0.5 }, { 0.63, 0.5 }, { 0.63, 0.88 }, { 0.37, 0.88 },
        { 0.37, 0.5 }, { 0.15, 0.5 } });
}
QPainterPath shield()
{
    QPainterPath path;
    path.moveTo(0.2, 0.18);
    path.lineTo(0.8, 0.18);
    path.quadTo(0.8, 0.7, 0.5, 0.88);
    path.quadTo(0.2, 0.7, 0.2, 0.18);
    return path;
}
QPainterPath coins()
{
    QPainterPath path;
    path.addEllipse(QRectF(0.15, 0.3, 0.5, 0.5));
    path.addEllipse(QRectF(0.4, 0.15, 0.45, 0.45));
    path.setFillRule(Qt::WindingFill);
    return path;
}
QPainterPath house()
{
    return polygon({ { 0.5, 0.12 }, { 0.88, 0.48 }, { 0.76, 0.48 }, { 0.76, 0.86 }, { 0.58, 0.86 },
        { 0.58, 0.64 }, { 0.42, 0.64 }, { 0.42, 0.86 }, { 0.24, 0.86 }, { 0.24, 0.48 }, { 0.12, 0.48 } });
}
QPainterPath heart()
{
    QPainterPath path;
    path.moveTo(0.5, 0.85);
    path.cubicTo(0.1, 0.6, 0.05, 0.3, 0.28, 0.22);
    path.cubicTo(0.4, 0.18, 0.48, 0.26, 0.5, 0.35);
    path.cubicTo(0.52, 0.26, 0.6, 0.18, 0.72, 0.22);
    path.cubicTo(0.95, 0.3, 0.9, 0.6, 0.5, 0.85);
    return path;
}
QPainterPath chest()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.15, 0.25, 0.7, 0.25), 0.1, 0.1);
    path.addRect(QRectF(0.15, 0.54, 0.7, 0.3));
    return path;
}
QPainterPath bubble()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.12, 0.18, 0.76, 0.48), 0.15, 0.15);
    path.addPath(polygon({ { 0.28, 0.6 }, { 0.48, 0.6 }, { 0.25, 0.85 } }));
    path.setFillRule(Qt::WindingFill);
    return path;
}
QPainterPath crown()
{
    return polygon({ { 0.15, 0.78 }, { 0.12, 0.3 }, { 0.33, 0.5 }, { 0.5, 0.2 }, { 0.67, 0.5 }, { 0.88, 0.3 },
        { 0.85, 0.78 } });
}
QPainterPath target()
{
    QPainterPath path;
    path.addEllipse(QRectF(0.12, 0.12, 0.76, 0.76));
    path.addEllipse(QRectF(0.27, 0.27, 0.46, 0.46));
    path.addEllipse(QRectF(0.4, 0.4, 0.2, 0.2));
    return path;
}
QPainterPath gem()
{
    return polygon({ { 0.3, 0.2 }, { 0.7, 0.2 }, { 0.88, 0.4 }, { 0.5, 0.88 }, { 0.12, 0.4 } });
}
QPainterPath bars()
{
    QPainterPath path;
    path.addRect(QRectF(0.15, 0.55, 0.18, 0.3));
    path.addRect(QRectF(0.41, 0.35, 0.18, 0.5));
    path.addRect(QRectF(0.67, 0.15, 0.18, 0.7));
    return path;
}
QPainterPath flag()
{
    QPainterPath path;
    path.addRect(QRectF(0.2, 0.12, 0.08, 0.76));
    path.addPath(polygon({ { 0.28, 0.15 }, { 0.85, 0.3 }, { 0.28, 0.5 } }));
    return path;
}

using TPictogram = QPainterPath (*)();

// What each feature's picture shows, by feature number.
constexpr std::array<TPictogram, 40> FeaturePictograms { mountains, sword, star, boat, horseshoe, shirt,
    arrowUp, shield, coins, house, heart, chest, bubble, arrowUp, crown, sword, target, gem, star, bars, flag,
    arrowUp, star, flag, shirt, crown, heart, crown, bars, star, heart, flag, coins, gem, chest, heart, sword,
    target, bubble, target };

} // namespace

void drawPremiumFeatureStrip(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = size.height();
    for (int feature = 0; feature < size.width() / side; ++feature) {
        const QRectF badge(feature * side + 1.5, 1.5, side - 3.0, side - 3.0);
        painter.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 1));
        painter.setBrush(QColor::fromHsv(feature * 9 % 360, 150, 120));
        painter.drawRoundedRect(badge, side / 5.0, side / 5.0);
        if (static_cast<std::size_t>(feature) >= FeaturePictograms.size())
            continue;
        painter.save();
        painter.translate(feature * side, 0);
        painter.scale(side, side);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf4, 0xec, 0xd8));
        painter.drawPath(FeaturePictograms.at(static_cast<std::size_t>(feature))());
        painter.restore();
    }
}

} // namespace dravo::graphicsgenerator
