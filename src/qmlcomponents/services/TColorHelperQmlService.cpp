#include "qmlcomponents/services/TColorHelperQmlService.h"

#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "shared/valuetypes/ProtocolValues.h"

#include <array>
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
    struct TThreshold {
        int belowPercent;
        QColor color;
    };
    static const std::array<TThreshold, 5> Thresholds { { { 4, QColor(96, 0, 0) }, { 10, QColor(192, 0, 0) },
        { 30, QColor(192, 48, 48) }, { 60, QColor(192, 192, 0) }, { 95, QColor(96, 192, 96) } } };
    // Float fills such as 0.95F lie a hair below the threshold they name, so
    // the bars are decided on the whole percent the server sent.
    const float percent = std::round(HealthPercentNormalized * 100.0F);
    for (const auto &threshold : Thresholds) {
        if (percent < static_cast<float>(threshold.belowPercent))
            return threshold.color;
    }
    return QColor(0, 192, 0);
}

QColor TColorHelperQmlService::createColorFromName(const QString &Name) const
{
    QColor color;
    color.setNamedColor(Name);
    return color;
}

} // namespace dravo::qmlcomponents
