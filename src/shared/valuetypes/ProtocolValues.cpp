/*
 * Supplies the clock and colours in the protocol's compact number forms.
 */
#include "shared/valuetypes/ProtocolValues.h"

#include <QDateTime>

namespace dravo::shared {

std::uint32_t currentUnixTime32()
{
    return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
}

QColor colorFromEightBitIndex(std::uint8_t index)
{
    constexpr int cubeSize = 6 * 6 * 6;
    constexpr int step = 51;
    if (index >= cubeSize)
        return QColor(0, 0, 0, 255);
    // The index is read as three base-6 digits, red first: 36 gives (51, 0, 0).
    return QColor((index / 36) * step, ((index / 6) % 6) * step, (index % 6) * step, 255);
}

} // namespace dravo::shared
