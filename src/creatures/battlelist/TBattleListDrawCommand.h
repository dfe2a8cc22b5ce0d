#pragma once

#include "creatures/creature/TCreatureIcon.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TOutfitAppearanceInstance;
}

namespace dravo::creatures {

// One row of the battle list, a plain value built each time the list is drawn.
// Names are kept as the creature gives them; views escape them where they show
// rich text.
struct TBattleListDrawCommand {
    std::uint32_t creatureID = 0;
    QString creatureName;
    // Health percent divided by 100: 0.0 to 1.0.
    float healthProgressbarPercent = 0.0F;
    QColor healthColor;
    float manaRatio = 0.0F;
    // Outermost frame first.
    std::vector<QColor> frameColors;
    QStringList frameColorNames;
    // 0 no summon, 1 a summon of the user's character, 2 of someone else.
    std::uint8_t summonType = 0;
    std::uint8_t guildFlag = 0;
    std::uint8_t partyFlag = 0;
    std::uint8_t playerKillerMark = 0;
    std::vector<TCreatureIcon> icons;
    QStringList statusIcons;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfit;
    // 0 when no tutorial marker points at the row.
    std::int32_t tutorialMarkerID = 0;
    // Grows with every creature that comes into the list later.
    std::uint32_t creatureBecomesVisibleOrder = 0;
    // Larger of the x and y distance in fields; floors do not count.
    std::uint32_t distanceToPlayer = 0;
    bool isTemporarySelected = false;
    bool showMana = false;
    bool isInSharedXPDistance = false;
    bool isInViewport = false;
    std::uint8_t playerVocation = 0;
    bool isFiendishMonster = false;
};

} // namespace dravo::creatures
