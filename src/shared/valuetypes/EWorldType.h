#pragma once

#include <QMetaType>

namespace shared {

// A game world's PvP rules as the server sends them.
enum EWorldType {
    // No world type has arrived yet.
    WorldTypeNone = -1,
    WorldTypeOpenPvP = 0,
    WorldTypeOptionalPvp = 1,
    WorldTypeHardcorePvP = 2,
    WorldTypeRetroOpenPvP = 3,
    WorldTypeRetroHardcorePvP = 4,
};

} // namespace shared

Q_DECLARE_METATYPE(::shared::EWorldType)
