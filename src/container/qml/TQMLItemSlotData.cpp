/*
 * Keeps one object type with its amount and derives the drawn count and the texts from them on
 * each read. Only the amount can change after construction; its one signal covers the count, the
 * count text and the tooltip.
 */
#include "container/qml/TQMLItemSlotData.h"

#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <utility>

namespace dravo::container {

namespace {

constexpr std::uint32_t LargestDrawnPile = 255;

} // namespace

TQMLItemSlotData::TQMLItemSlotData(std::uint16_t typeID, std::uint16_t displayTypeID, std::int32_t amount,
    QString name, QString lootvalueUnderItem, QString lootvalueOverItem)
    : m_TypeID(typeID)
    , m_DisplayTypeID(displayTypeID)
    , m_Amount(amount)
    , m_Name(std::move(name))
    , m_LootvalueUnderItem(std::move(lootvalueUnderItem))
    , m_LootvalueOverItem(std::move(lootvalueOverItem))
{
}

int TQMLItemSlotData::cumulativeCount() const
{
    // An amount of 40 stays 40 and 300 becomes 255. The comparison is unsigned, so a negative
    // amount would also give 255.
    return static_cast<int>(std::min(static_cast<std::uint32_t>(m_Amount), LargestDrawnPile));
}

QString TQMLItemSlotData::countString() const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(m_Amount, false);
}

QString TQMLItemSlotData::tooltipString() const
{
    if (m_Name.isEmpty())
        return QString();
    // Both values are filled in by one arg call, so a percent sequence inside the name is not
    // replaced again.
    return QStringLiteral("%1x %2").arg(shared::formatNumberWithThousandSeparators(m_Amount), m_Name);
}

void TQMLItemSlotData::setAmount(std::int32_t amount)
{
    if (amount == m_Amount)
        return;
    m_Amount = amount;
    emit countChanged();
}

bool TQMLItemSlotData::lessThan(const TQMLItemSlotData &left, const TQMLItemSlotData &right)
{
    // The type id decides between names that differ only in case, which keeps the sorted order
    // definite.
    const int byName = left.m_Name.compare(right.m_Name, Qt::CaseInsensitive);
    return byName != 0 ? byName < 0 : left.m_TypeID < right.m_TypeID;
}

} // namespace dravo::container
