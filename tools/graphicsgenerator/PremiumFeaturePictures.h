#pragma once

class QPainter;
class QSize;

namespace dravo::graphicsgenerator {

// The strip of premium-feature pictures, one square cell per feature number:
// a coloured badge with a light pictogram of what the feature gives (a boat
// for travel, a house, a heart for the friends list ...).
void drawPremiumFeatureStrip(QPainter &painter, const QSize &size);

} // namespace dravo::graphicsgenerator
