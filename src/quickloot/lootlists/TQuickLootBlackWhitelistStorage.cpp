#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

namespace dravo::quickloot {

TQuickLootBlackWhitelistStorage::TQuickLootBlackWhitelistStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("lootBlackWhitelist"))
{
}

} // namespace dravo::quickloot
