#pragma once

namespace dravo::input {

// Kinds of clicked element; a mapping row for the world map matches every
// element.
enum class EMouseContext : int {
    WorldMap = 0,
    BattleList = 1,
    PartyBattleList = 2,
    ObjectSlot = 3,
    ChatTab = 4,
    ChatText = 5,
    Minimap = 6,
    VipList = 7,
    Stash = 8,
    CyclopediaMap = 9,
    DepotSearchDetail = 10,
};

} // namespace dravo::input
