#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::cyclopedia {

// An object type the character tracks, and how often it dropped since.
struct TTrackedItem {
    std::shared_ptr<appearances::TAppearanceInstance> m_pObjectInstance;
    std::uint16_t m_objectType = 0;
    // Unix seconds.
    std::uint32_t m_recordStartTimestamp = 0;
    std::uint32_t m_dropCount = 0;
    // Tracked by the client for its value; never saved.
    bool m_isAutoTracked = false;
};

// One dropped object of one kill.
struct TDroppedLoot {
    QUuid m_killId;
    std::uint16_t m_objectType = 0;
    std::uint32_t m_count = 0;
    QString m_monsterName;
    std::shared_ptr<appearances::TAppearanceInstance> m_pMonsterOutfitInstance;
    ::shared::TMilliseconds m_expiryTime = 0;
    // Unix seconds.
    std::uint32_t m_dropTimestamp = 0;
};

} // namespace dravo::cyclopedia

Q_DECLARE_METATYPE(dravo::cyclopedia::TTrackedItem)
Q_DECLARE_METATYPE(dravo::cyclopedia::TDroppedLoot)
