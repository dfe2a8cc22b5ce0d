/*
 * Keeps a price per object type and derives from it a value class, a colour and coloured markup,
 * each step building on the one before.
 */
#include "cyclopedia/itemprices/TItemPriceStorage.h"

#include <array>

namespace dravo::cyclopedia {

TItemPriceStorage::TItemPriceStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("itemprices"))
{
}

int TItemPriceStorage::getLootValueClass(std::uint16_t typeId) const
{
    const auto found = m_Prices.find(typeId);
    if (found == m_Prices.end() || found->second == 0)
        return 0;
    constexpr std::array<std::uint64_t, 4> UpperBounds { 999, 9999, 99999, 999999 };
    int valueClass = 1;
    // The bounds are inclusive: 999 returns 1, 1000 fails the first bound and returns 2, and
    // 1000000 passes all four and leaves the loop as 5.
    for (const std::uint64_t bound : UpperBounds) {
        if (found->second <= bound)
            return valueClass;
        ++valueClass;
    }
    return valueClass;
}

QColor TItemPriceStorage::getTierColor(int tier) const
{
    // Indexed by class, with entry 0 for items without a price; a new class needs a colour here.
    static const std::array<QColor, 6> TierColors { QColor::fromRgb(0xf0, 0xf0, 0xf0),
        QColor::fromRgb(0xaa, 0xaa, 0xaa), QColor::fromRgb(0x00, 0xf0, 0x00),
        QColor::fromRgb(0x20, 0xa0, 0xff), QColor::fromRgb(0xff, 0x68, 0xff),
        QColor::fromRgb(0xf0, 0xf0, 0x00) };
    if (tier < 0 || static_cast<std::size_t>(tier) >= TierColors.size())
        return QColor(Qt::black);
    return TierColors[static_cast<std::size_t>(tier)];
}

QString TItemPriceStorage::getColoredText(std::uint16_t typeId, const QString &text) const
{
    return QStringLiteral("{%1|%2}").arg(getTierColor(getLootValueClass(typeId)).name(), text);
}

void TItemPriceStorage::setItemPrice(std::uint16_t typeId, std::uint64_t price)
{
    m_Prices[typeId] = price;
}

} // namespace dravo::cyclopedia
