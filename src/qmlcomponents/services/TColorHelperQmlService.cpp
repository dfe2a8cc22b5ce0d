#include "qmlcomponents/services/TColorHelperQmlService.h"

#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "shared/style/StyleColours.h"
#include "shared/valuetypes/ProtocolValues.h"

#include <cmath>

namespace dravo::qmlcomponents {

TColorHelperQmlService::TColorHelperQmlService(QObject *pParent)
    : QObject(pParent)
{
}

QColor TColorHelperQmlService::createColorFromEightBitHSV(int ColorValue) const
{
    return outfitColorIndexToQColor(ColorValue & 0xff);
}

QColor TColorHelperQmlService::createColorFromEightBitRGB(int ColorValue) const
{
    return shared::colorFromEightBitIndex(static_cast<std::uint8_t>(ColorValue & 0xff));
}

QColor TColorHelperQmlService::createColorForHealthPercent(float HealthPercentNormalized) const
{
    // Float fills such as 0.95F lie a hair below the threshold they name, so
    // the bars are decided on the whole percent the server sent.
    return QColor(
        shared::style::healthBarColor(static_cast<int>(std::round(HealthPercentNormalized * 100.0F))));
}

QColor TColorHelperQmlService::createColorFromName(const QString &Name) const
{
    QColor color;
    color.setNamedColor(Name);
    return color;
}

} // namespace dravo::qmlcomponents
