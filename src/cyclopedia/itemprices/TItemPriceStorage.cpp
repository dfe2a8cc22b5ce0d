#include "cyclopedia/itemprices/TItemPriceStorage.h"

namespace dravo::cyclopedia {

TItemPriceStorage::TItemPriceStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("itemprices"))
{
}

} // namespace dravo::cyclopedia
