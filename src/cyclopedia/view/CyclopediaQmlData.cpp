/*
 * Turns bonus effects, races and damage reductions into values that QML can bind to. The objects
 * keep what their constructor received, and the texts, icons and colours are worked out from it on
 * each read. Most properties are CONSTANT, so a changed effect needs a new object rather than an
 * update of the old one.
 */
#include "cyclopedia/view/CyclopediaQmlData.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "input/dialoghelpers/DialogTextHelpers.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <utility>

namespace dravo::cyclopedia {

namespace {
using TBonusEffectOutfitQml = qmlcomponents::TOutfitAppearanceInstanceQmlType;
}

// The object shares ownership of the race's appearance, so the creature getters can use it for as
// long as the object lives. The pointer may be null, which hasAppearanceInstance reports.
TQmlMonsterBonusEffect::TQmlMonsterBonusEffect(cyclopedia::TMonsterBonusEffect effect,
    std::shared_ptr<appearances::TAppearanceInstance> pAssignedRaceInstance, bool notEnoughBonusPoints,
    bool notEnoughGold)
    : m_Effect(std::move(effect))
    , m_pAssignedRaceInstance(std::move(pAssignedRaceInstance))
    , m_NotEnoughBonusPoints(notEnoughBonusPoints)
    , m_NotEnoughGold(notEnoughGold)
{
}

QString TQmlMonsterBonusEffect::imageSource() const
{
    return appearances::getMonsterBonusEffectIconUrl(m_Effect.id);
}

QString TQmlMonsterBonusEffect::resourceCostString() const
{
    // The same flag picks the resource in notEnoughResource, so the cost shown and the shortage
    // shown refer to the same currency.
    const std::int64_t cost = m_Effect.unlocked ? m_Effect.unassignCost : m_Effect.price;
    // Negative costs are raised to 0 before the cast, since -1 would otherwise become 4294967295.
    return input::formatNumberWithLengthVariants(static_cast<std::uint32_t>(std::max<std::int64_t>(cost, 0)));
}

uint TQmlMonsterBonusEffect::creatureOutfitId() const
{
    // Without an assigned appearance the id is 0.
    return m_pAssignedRaceInstance ? m_pAssignedRaceInstance->getAppearanceType().m_ID : 0U;
}

QColor TQmlMonsterBonusEffect::creatureHeadColor() const
{
    return TBonusEffectOutfitQml::getQmlHeadColor(m_pAssignedRaceInstance);
}

QColor TQmlMonsterBonusEffect::creatureTorsoColor() const
{
    return TBonusEffectOutfitQml::getQmlTorsoColor(m_pAssignedRaceInstance);
}

QColor TQmlMonsterBonusEffect::creatureLegsColor() const
{
    return TBonusEffectOutfitQml::getQmlLegsColor(m_pAssignedRaceInstance);
}

QColor TQmlMonsterBonusEffect::creatureDetailColor() const
{
    return TBonusEffectOutfitQml::getQmlDetailColor(m_pAssignedRaceInstance);
}

bool TQmlMonsterBonusEffect::creatureFirstAddOn() const
{
    return TBonusEffectOutfitQml::getQmlFirstAddOn(m_pAssignedRaceInstance);
}

bool TQmlMonsterBonusEffect::creatureSecondAddOn() const
{
    return TBonusEffectOutfitQml::getQmlSecondAddOn(m_pAssignedRaceInstance);
}

TQmlMonsterInfo::TQmlMonsterInfo(int id, QString name)
    : m_ID(id)
    , m_Name(std::move(name))
{
}

TDamageReductionQmlData::TDamageReductionQmlData(int damageType, double reductionPercent)
    : m_DamageType(damageType)
    , m_ReductionPercent(reductionPercent)
{
}

QString TDamageReductionQmlData::damageTypeName() const
{
    return appearances::getDamageTypeName(m_DamageType);
}

QString TDamageReductionQmlData::reductionPercentString() const
{
    const QString number = shared::formatFixedTrimmed(m_ReductionPercent, 0, 2);
    // Only the plus sign is added here, as a negative number brings its own minus. The second % in
    // the pattern is literal text, because arg replaces just %1.
    return (m_ReductionPercent > 0 ? QStringLiteral("+%1%") : QStringLiteral("%1%")).arg(number);
}

QUrl TDamageReductionQmlData::iconSource() const
{
    return QUrl(appearances::getMonsterResistIconUrl(m_DamageType));
}

} // namespace dravo::cyclopedia
