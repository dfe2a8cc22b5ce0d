#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"

namespace dravo::cyclopedia {

TCyclopediaMapCharacterConfigurationStorage::TCyclopediaMapCharacterConfigurationStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("cyclopediaMapConfiguration"))
{
}

} // namespace dravo::cyclopedia
