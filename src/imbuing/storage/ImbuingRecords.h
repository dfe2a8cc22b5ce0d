#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::imbuing {

// An astral source: required by an imbuement (count needed, with its name)
// or held by the player (count held, no name).
struct TAstralSourceInformation {
    std::uint16_t objectID = 0;
    std::uint32_t count = 0;
    QString name;
};

// One imbuement; id 0 stands for none.
struct TImbuementInformation {
    std::uint32_t id = 0;
    QString name;
    QString description;
    // Imbuements with the same category form one group of the dialog.
    QString category;
    std::uint32_t iconID = 0;
    // Full duration in seconds.
    std::int64_t duration = 0;
    std::vector<TAstralSourceInformation> astralSources;
    std::uint32_t goldCost = 0;
    std::uint32_t protectionGoldCost = 0;
    // 0.0 to 1.0.
    double successRate = 0.0;
    bool premiumOnly = false;
};

// One imbuement slot of the item being imbued.
struct TImbuementSlotInformation {
    TImbuementInformation imbuement;
    // Seconds left.
    std::int64_t remainingDuration = 0;
    std::uint32_t clearingGoldCost = 0;
    bool isEmpty = true;
};

// One imbuement slot of a worn item.
struct TImbuementDurationInformation {
    bool isUsed = false;
    QString name;
    std::uint32_t iconID = 0;
    // Milliseconds left.
    std::int64_t remainingTime = 0;
    // Kept as the server sends it; nothing reads it.
    bool extraFlag = false;

    bool operator==(const TImbuementDurationInformation &other) const
    {
        return isUsed == other.isUsed && name == other.name && iconID == other.iconID &&
            remainingTime == other.remainingTime && extraFlag == other.extraFlag;
    }
};

// One imbued item the character wears.
struct TImbuedObjectInformation {
    // Inventory slot 1 to 13.
    std::int32_t inventoryPosition = 0;
    std::shared_ptr<appearances::TAppearanceInstance> appearanceInstance;
    std::vector<TImbuementDurationInformation> imbuements;

    bool operator==(const TImbuedObjectInformation &other) const
    {
        return inventoryPosition == other.inventoryPosition &&
            appearanceInstance == other.appearanceInstance && imbuements == other.imbuements;
    }
};

} // namespace dravo::imbuing
