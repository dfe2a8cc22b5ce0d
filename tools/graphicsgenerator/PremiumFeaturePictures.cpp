/*
 * Paints a row of square badges, each with a light pictogram picked from a fixed table by the
 * cell's position.
 */
#include "PremiumFeaturePictures.h"

#include "Pictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <QSize>

#include <array>

namespace dravo::graphicsgenerator {

namespace {

// What each feature's picture shows, by feature number.
const std::array<pictograms::TPictogram, 40> &featurePictograms()
{
    using namespace pictograms;
    // The position is the feature number, so an entry put in the middle shifts the pictures of all
    // later features.
    static const std::array<TPictogram, 40> table { mountains, sword, star, boat, horseshoe, shirt, arrowUp,
        shield, coins, house, heart, chest, bubble, arrowUp, crown, sword, target, gem, star, bars, flag,
        arrowUp, star, flag, shirt, crown, heart, crown, bars, star, heart, flag, coins, gem, chest, heart,
        sword, target, bubble, target };
    return table;
}

} // namespace

void drawPremiumFeatureStrip(QPainter &painter, const QSize &size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = size.height();
    for (int feature = 0; feature < size.width() / side; ++feature) {
        // At side 20 the badge runs from 1.5 to 18.5; its one-pixel outline leaves a clear pixel
        // at each edge.
        const QRectF badge(feature * side + 1.5, 1.5, side - 3.0, side - 3.0);
        painter.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 1));
        // Forty cells go round the hue circle once, from 0 to 351.
        painter.setBrush(QColor::fromHsv(feature * 9 % 360, 150, 120));
        painter.drawRoundedRect(badge, side / 5.0, side / 5.0);
        // Cells past the table keep a bare badge.
        if (static_cast<std::size_t>(feature) >= featurePictograms().size())
            continue;
        // Without the restore below, the next badge would be drawn shifted and scaled.
        painter.save();
        painter.translate(feature * side, 0);
        painter.scale(side, side);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf4, 0xec, 0xd8));
        painter.drawPath(featurePictograms().at(static_cast<std::size_t>(feature))());
        painter.restore();
    }
}

} // namespace dravo::graphicsgenerator
