/*
 * Holds the settings of the sidebar widgets as plain records with default values, built on a
 * common base. Choices are kept as std::int32_t rather than as the enum types, so a record can
 * hold a number that no enumerator has. The JSON code stores the choices by name through tables
 * that repeat these enum numbers, so enums and tables have to change together.
 */
#pragma once

#include "config/sidebar/TBattleListID.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace dravo::config {

// The kinds of sidebar widget. 2, 7 and 9 have no name and cannot be stored.
enum class EWidgetType : std::int32_t {
    // These numbers are also the kind in TSidebarWidgetEntry and the keys of widgetTypeNames, so
    // changing one here means changing it there.
    skills = 0,
    battleList = 1,
    vip = 3,
    unjustifiedPoints = 4,
    prey = 5,
    spellList = 6,
    container = 8,
    questTracker = 10,
    bestiaryTracker = 11,
    bosscodexTracker = 12,
    bossCooldowns = 13,
    lootTracker = 14,
    xpAnalyser = 15,
    lootAnalyser = 16,
    wasteAnalyser = 17,
    impactAnalyser = 18,
    damageInputAnalyser = 19,
    huntingSessionAnalyser = 20,
    analyticsSelector = 21,
    partyHuntAnalyser = 22,
    imbuementTracker = 23,
};

enum EBattleListSortOrder : std::int32_t {
    // Counted from 0 to 7 by position, so a value inserted in the middle shifts those after it
    // away from their stored names.
    byAgeAscending,
    byAgeDescending,
    byDistanceAscending,
    byDistanceDescending,
    byHitpointsAscending,
    byHitpointsDescending,
    byNameAscending,
    byNameDescending,
};
enum EVipSortKey : std::int32_t { vipSortByName, vipSortByType, vipSortByState };
enum ETrackerSortKey : std::int32_t { trackerSortByName, trackerSortByCompletion, trackerSortByRemaining };
enum ESortOrder : std::int32_t { sortOrderAscending, sortOrderDescending };
enum EBossTrackerSortKey : std::int32_t { bossSortByRemainingCooldown, bossSortByName };
enum ENpcTradeSortField : std::int32_t {
    npcTradeSortByName,
    npcTradeSortByPrice,
    npcTradeSortByWeight,
    npcTradeSortByAmount
};

// What every sidebar widget keeps: its height and whether it is maximised.
struct TSidebarWidgetBaseOptions {
    std::int32_t contentHeight = 0;
    bool contentMaximized = true;
};

// The battle lists made when none carries the party-view or the primary mark.
constexpr creatures::TBattleListID PartyViewBattleListID = 253;
// makeDefaultSidebarLayout uses this as the instance of its one battle list.
constexpr creatures::TBattleListID PrimaryBattleListID = 254;

struct TBattleListWidgetOptions : TSidebarWidgetBaseOptions {
    // The base starts at a height of 0, a newly made battle list at 38. Reading a list from JSON
    // replaces this together with the other base field.
    TBattleListWidgetOptions() { contentHeight = 38; }

    bool showFilters = false;
    bool isPartyView = false;
    bool isPrimary = false;
    QString name;
    // The chosen order, then age; in the form every read gives, so an untouched
    // list reads back equal to itself.
    std::vector<std::int32_t> battleListSortOrder { byAgeAscending, byAgeAscending };
    std::vector<std::int32_t> battleListFilters;
};

struct TSkillsWidgetOptions : TSidebarWidgetBaseOptions {
    // The progress bars the player has hidden.
    std::set<std::int32_t> invisibleProgressBars;
};

struct TSpellListWidgetOptions : TSidebarWidgetBaseOptions {
    // These defaults are repeated in the SpellListFlags table of the JSON code, which supplies
    // them to the reader; a change has to be made in both places.
    bool showOnlyCurrentVocation = false;
    bool showOnlyCurrentLevel = false;
    bool showUnkownSpells = false;
    bool showDruidSpells = true;
    bool showKnightSpells = true;
    bool showPaladinSpells = true;
    bool showSorcererSpells = true;
    bool showAttackSpellGroup = true;
    bool showHealingSpellGroup = true;
    bool showSupportSpellGroup = true;
    bool showPremiumOnlySpells = true;
    bool showFreeSpells = true;
};

struct TVipWidgetOptions : TSidebarWidgetBaseOptions {
    // Empty by default and, unlike the battle list's order, left empty when the JSON names no
    // known key.
    std::vector<std::int32_t> vipSortOrder;
    bool hideOfflineVips = false;
    bool showGrouped = false;
};

struct TTrackerWidgetOptions : TSidebarWidgetBaseOptions {
    std::int32_t sortKey = trackerSortByName;
    std::int32_t sortOrder = sortOrderAscending;
};

struct TBossTrackerWidgetOptions : TSidebarWidgetBaseOptions {
    std::int32_t sortKey = bossSortByRemainingCooldown;
};

struct TNpcTradeOptions : TSidebarWidgetBaseOptions {
    bool allowSellingEquippedItems = false;
    bool ignoreCapacityWhenBuying = false;
    bool purchaseShoppingBagWhenBuying = false;
    bool showNameFilter = true;
    bool allowLargeTradesWithoutWarning = false;
    // Buying starts sorted by name, selling by amount. The JSON reader falls back to these two
    // values, so changing them also changes what an unknown stored name turns into.
    std::int32_t sortFieldWhenBuying = npcTradeSortByName;
    std::int32_t sortFieldWhenSelling = npcTradeSortByAmount;
};

struct TDepotSearchWidgetOptions : TSidebarWidgetBaseOptions {
    bool showLockerOnly = false;
};

struct TImbuementTrackerWidgetOptions : TSidebarWidgetBaseOptions {
    bool showAlmostGone = true;
    bool showUsed = true;
    bool showAlmostNew = true;
    bool showEmptySlots = true;
};

// Each derived record needs an operator of its own: without one, comparing two of them would
// convert both to the base and look at the height and maximised state only.
bool operator==(const TSidebarWidgetBaseOptions &left, const TSidebarWidgetBaseOptions &right);
bool operator==(const TBattleListWidgetOptions &left, const TBattleListWidgetOptions &right);
bool operator==(const TSkillsWidgetOptions &left, const TSkillsWidgetOptions &right);
bool operator==(const TSpellListWidgetOptions &left, const TSpellListWidgetOptions &right);
bool operator==(const TVipWidgetOptions &left, const TVipWidgetOptions &right);
bool operator==(const TTrackerWidgetOptions &left, const TTrackerWidgetOptions &right);
bool operator==(const TBossTrackerWidgetOptions &left, const TBossTrackerWidgetOptions &right);
bool operator==(const TNpcTradeOptions &left, const TNpcTradeOptions &right);
bool operator==(const TDepotSearchWidgetOptions &left, const TDepotSearchWidgetOptions &right);
bool operator==(const TImbuementTrackerWidgetOptions &left, const TImbuementTrackerWidgetOptions &right);

} // namespace dravo::config
