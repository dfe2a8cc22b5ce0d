#pragma once

#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>
#include <variant>

namespace dravo::cyclopedia {

// What one tab of the cyclopedia shows, kept so that the back button can
// return to it. Each tab fills and reads only its own alternative.
struct TItemInfoCyclopediaContext {
    // -1 while the type list is filtered by name.
    std::int32_t categoryIdentifier = 0;
    QString nameFilter;
    bool filterByLevel = false;
    bool filterByVocation = false;
    bool onlyOneHandWeapons = false;
    bool onlyTwoHandWeapons = false;
    std::uint16_t selectedObjectType = 0;
};

struct TMonsterInfoCyclopediaContext {
    // 0 classifications, 1 races, 2 one race.
    std::int32_t dialogState = 0;
    std::int32_t classificationPage = 0;
    QString classification;
    QString searchText;
    std::int32_t racesPage = 0;
    std::uint16_t raceId = 0;
};

struct TMonsterBonusEffectCyclopediaContext {
    // 255 when no bonus effect is selected.
    std::uint8_t selectedBonusEffect = 255;
    std::int32_t selectedMonsterIndex = 0;
};

struct TMapInfoCyclopediaContext {
    worldmap::TWorldMapSubfieldCoordinate centre;
    float scaleFactor = 1.0F;
};

struct THousesInfoCyclopediaContext {
    QString townFilter;
    std::int64_t value = 0;
    std::int32_t firstValue = 0;
    std::int32_t secondValue = 0;
    worldmap::TWorldMapSubfieldCoordinate cameraCentre;
    float zoom = 1.0F;
};

struct TCharacterInfoCyclopediaContext {
    std::int32_t dataType = 0;
    std::int64_t page = 0;
};

struct TBosscodexCyclopediaContext {
    QString filterText;
    // Bane, archfoe, nemesis, no kills, few kills, prowess, expertise, mastery.
    std::array<std::uint8_t, 8> filterFlags {};
    std::uint16_t page = 1;
    std::uint8_t pageValue = 0;
};

struct TBossSlotsCyclopediaContext { };

bool operator==(const TItemInfoCyclopediaContext &a, const TItemInfoCyclopediaContext &b);
bool operator==(const TMonsterInfoCyclopediaContext &a, const TMonsterInfoCyclopediaContext &b);
bool operator==(const TMonsterBonusEffectCyclopediaContext &a, const TMonsterBonusEffectCyclopediaContext &b);
bool operator==(const TMapInfoCyclopediaContext &a, const TMapInfoCyclopediaContext &b);
bool operator==(const THousesInfoCyclopediaContext &a, const THousesInfoCyclopediaContext &b);
bool operator==(const TCharacterInfoCyclopediaContext &a, const TCharacterInfoCyclopediaContext &b);
bool operator==(const TBosscodexCyclopediaContext &a, const TBosscodexCyclopediaContext &b);
// The boss slots keep nothing, so any two of their views are the same.
inline bool operator==(const TBossSlotsCyclopediaContext &, const TBossSlotsCyclopediaContext &)
{
    return true;
}

// The alternatives' order is their index, which tells the tab they belong to.
using TCyclopediaDialogContext = std::variant<TItemInfoCyclopediaContext, TMonsterInfoCyclopediaContext,
    TMonsterBonusEffectCyclopediaContext, TMapInfoCyclopediaContext, THousesInfoCyclopediaContext,
    TCharacterInfoCyclopediaContext, TBosscodexCyclopediaContext, TBossSlotsCyclopediaContext>;

// A tab's restoreContext given another tab's alternative throws this.
[[noreturn]] void throwInvalidCyclopediaContext();

// The tab's own alternative of a context, or the invalid-context error.
template<typename Alternative>
const Alternative &requireCyclopediaContext(const TCyclopediaDialogContext &context)
{
    const auto *pAlternative = std::get_if<Alternative>(&context);
    if (!pAlternative)
        throwInvalidCyclopediaContext();
    return *pAlternative;
}

} // namespace dravo::cyclopedia

Q_DECLARE_METATYPE(dravo::cyclopedia::TCyclopediaDialogContext)
