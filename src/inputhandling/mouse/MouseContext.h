#pragma once

namespace dravo::input {

// Kinds of clicked element; a mapping row for the world map matches every
// element.
enum EMouseContext : int {
    MouseContextWorldMap = 0,
    MouseContextBattleList = 1,
    MouseContextPartyBattleList = 2,
    MouseContextObjectSlot = 3,
    MouseContextChatTab = 4,
    MouseContextChatText = 5,
    MouseContextMinimap = 6,
    MouseContextVipList = 7,
    MouseContextStash = 8,
    MouseContextCyclopediaMap = 9,
    MouseContextDepotSearchDetail = 10,
};

} // namespace dravo::input
