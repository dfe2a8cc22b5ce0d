#include "skillwheel/storage/TSkillWheelStorage.h"

namespace skillwheel {

TSkillWheelStorage::TSkillWheelStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("wheelOfDestiny"))
{
}

} // namespace skillwheel
