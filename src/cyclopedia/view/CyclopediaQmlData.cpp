#include "cyclopedia/view/CyclopediaQmlData.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"

#include <utility>

namespace dravo::cyclopedia {

TQmlMonsterBonusEffect::TQmlMonsterBonusEffect(cyclopedia::TMonsterBonusEffect effect)
    : m_Effect(std::move(effect))
{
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

} // namespace dravo::cyclopedia
