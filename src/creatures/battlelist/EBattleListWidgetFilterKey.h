#pragma once

namespace dravo::creatures {

// The filters of a battle list; each one that is on hides a group of creatures.
enum EBattleListWidgetFilterKey : int {
    HIDE_PLAYERS = 0,
    HIDE_KNIGHTS = 1,
    HIDE_PALADINS = 2,
    HIDE_DRUIDS = 3,
    HIDE_SORCERERS = 4,
    HIDE_NPCS = 5,
    HIDE_MONSTERS = 6,
    HIDE_NON_SKULLED_PLAYERS = 7,
    HIDE_PARTY_MEMBERS = 8,
    HIDE_PLAYER_SUMMONS = 9,
    HIDE_MEMBERS_OF_OWN_GUILD = 10,
};

} // namespace dravo::creatures
