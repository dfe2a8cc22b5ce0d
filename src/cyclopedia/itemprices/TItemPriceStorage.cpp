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
    for (const std::uint64_t bound : UpperBounds) {
        if (found->second <= bound)
            return valueClass;
        ++valueClass;
    }
    return valueClass;
}

void TItemPriceStorage::setItemPrice(std::uint16_t typeId, std::uint64_t price)
{
    m_Prices[typeId] = price;
}

} // namespace dravo::cyclopedia
