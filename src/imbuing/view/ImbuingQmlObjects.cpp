/*
 * Implements the objects through which QML reads the imbuing data: slot buttons, astral sources,
 * the imbuement shown and the one already in a slot. The slot buttons can change and report it by
 * signal; the others get their values at construction and just format them. The prices of the
 * imbuement shown exist twice, as an int clipped to its range and as text built from the full
 * amount.
 */
#include "imbuing/view/ImbuingQmlObjects.h"

#include "shared/textformatting/NumberFormatting.h"

#include <limits>

namespace dravo::imbuing {
namespace {

using qmlcomponents::TAppearanceInstanceInfoQmlType;
using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Prices travel as unsigned 32 bits; QML reads them as int, so a price past
// its range shows as the largest one rather than as a negative.
int asQmlInt(std::uint64_t value)
{
    // The comparison is made in 64 bits: 3000000000 gives 2147483647, and 15000 passes unchanged.
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

QString formatGoldAmount(std::uint64_t amount)
{
    // Two prices of 32 bits add up to less than 2 to the power of 33, so the signed cast cannot
    // overflow for them.
    return shared::formatNumberWithThousandSeparators(static_cast<qint64>(amount));
}

template<typename T>
void TQmlImbuementSlots::write(T &field, const T &value)
{
    // Keeps a refresh with unchanged values silent, so QML does not evaluate its bindings for
    // nothing.
    if (field == value)
        return;
    field = value;
    emit changed();
}

void TQmlImbuementSlots::setSlotId(uint slotId)
{
    write(m_SlotId, slotId);
}

void TQmlImbuementSlots::setIsActiveInUi(bool active)
{
    write(m_IsActiveInUi, active);
}

void TQmlImbuementSlots::setIsAvailableForImbuement(bool available)
{
    write(m_IsAvailableForImbuement, available);
}

void TQmlImbuementSlots::setImageSource(const QString &source)
{
    write(m_ImageSource, source);
}

void TQmlImbuementSlots::setImbuementName(const QString &name)
{
    write(m_ImbuementName, name);
}

TQmlAstralSource::TQmlAstralSource(QString name, std::shared_ptr<appearances::TAppearanceInstance> pInstance,
    std::uint32_t requiredCount, std::uint32_t availableCount)
    : m_Name(std::move(name))
    , m_pInstance(std::move(pInstance))
    , m_RequiredCount(requiredCount)
    , m_AvailableCount(availableCount)
{
}

uint TQmlAstralSource::objectID() const
{
    // A placeholder hands over a null instance here and in the three getters below.
    return TAppearanceInstanceInfoQmlType::getQmlTypeID(m_pInstance);
}

uint TQmlAstralSource::objectCount() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(m_pInstance);
}

TQmlAstralSource::ELiquidType TQmlAstralSource::liquidType() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_pInstance);
}

TQmlAstralSource::EHookDirection TQmlAstralSource::hookDirection() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_pInstance);
}

QString TQmlAstralSource::resourceString() const
{
    if (m_RequiredCount == 0)
        return {};
    // The lowest place marker is filled first, so the held count has to go in before the required
    // one.
    return qtTrId("imbuing_resource_count")
        .arg(shared::formatCompactCount(m_AvailableCount))
        .arg(m_RequiredCount);
}

TQmlImbuementData::TQmlImbuementData(TImbuementInformation imbuement,
    const QList<TQmlAstralSource *> &astralSources, bool enoughAstralSources, bool isDummy)
    : m_Imbuement(std::move(imbuement))
    , m_EnoughAstralSources(enoughAstralSources)
    , m_IsDummy(isDummy)
{
    for (TQmlAstralSource *pSource : astralSources) {
        // As children the sources are deleted together with this object.
        pSource->setParent(this);
        m_AstralSources.append(pSource);
    }
}

QString TQmlImbuementData::successRateString() const
{
    // Rounded to a whole percent: 0.9 gives 90%.
    return QStringLiteral("%1%").arg(QString::number(100.0 * m_Imbuement.successRate, 'f', 0));
}

int TQmlImbuementData::goldCost() const
{
    return asQmlInt(m_Imbuement.goldCost);
}

QString TQmlImbuementData::goldCostString() const
{
    return formatGoldAmount(m_Imbuement.goldCost);
}

int TQmlImbuementData::protectionGoldCost() const
{
    return asQmlInt(m_Imbuement.protectionGoldCost);
}

QString TQmlImbuementData::protectionGoldCostString() const
{
    return formatGoldAmount(m_Imbuement.protectionGoldCost);
}

int TQmlImbuementData::goldPlusProtectionGoldCost() const
{
    // Widened before adding, as 3000000000 plus 2000000000 would wrap to 705032704 in 32 bits; the
    // sum 5000000000 is then clipped to 2147483647.
    return asQmlInt(std::uint64_t { m_Imbuement.goldCost } + m_Imbuement.protectionGoldCost);
}

QString TQmlImbuementData::goldPlusProtectionGoldCostString() const
{
    // Not clipped, so for very large sums the text shows more than the int property.
    return formatGoldAmount(std::uint64_t { m_Imbuement.goldCost } + m_Imbuement.protectionGoldCost);
}

TQmlExistingImbuement::TQmlExistingImbuement(
    std::int32_t clearingGoldCost, QString remainingDuration, double percentage)
    : m_ClearingGoldCost(clearingGoldCost)
    , m_RemainingDuration(std::move(remainingDuration))
    , m_RemainingDurationPercentage(percentage)
{
}

QString TQmlExistingImbuement::clearingGoldCostString() const
{
    return shared::formatNumberWithThousandSeparators(m_ClearingGoldCost);
}

} // namespace dravo::imbuing
