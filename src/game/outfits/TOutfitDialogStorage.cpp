#include "game/outfits/TOutfitDialogStorage.h"

namespace dravo::game {

TOutfitDialogStorage::TOutfitDialogStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("outfitdialog"))
{
}

} // namespace dravo::game
