#include "game/statusbar/TStatusbarStorage.h"

namespace dravo::game {

TStatusbarStorage::TStatusbarStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("statusBarData"))
{
}

} // namespace dravo::game
