#include "skillwheel/storage/TSkillWheelStorage.h"

namespace skillwheel {

TSkillWheelStorage::TSkillWheelStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("wheelOfDestiny"))
{
}

void TSkillWheelStorage::setLesserFragments(std::int32_t count)
{
    if (count == m_LesserFragments)
        return;
    m_LesserFragments = count;
    emit lesserFragmentsChanged();
}

void TSkillWheelStorage::setGreaterFragments(std::int32_t count)
{
    if (count == m_GreaterFragments)
        return;
    m_GreaterFragments = count;
    emit greaterFragmentsChanged();
}

} // namespace skillwheel
