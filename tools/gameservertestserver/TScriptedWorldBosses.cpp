// The village's bosses: the warden of the old keep, whom the player has
// fought a few times and put into the first boss slot, and the grades of the
// boss categories.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

// The race of the warden in the generated static data, an archfoe.
constexpr quint32 OldWardenRaceID = 1200;
constexpr quint8 Archfoe = 1;
constexpr quint32 OldWardenKills = 12;

} // namespace

void TScriptedWorld::writeBosscodex(TWriter &writer) const
{
    // Kills for prowess, expertise and mastery, then the points each grants;
    // one row per category: bane, archfoe, nemesis.
    writer.bosscodexStaticData({ { { 5, 20, 50 }, { 10, 30, 60 }, { 1, 3, 5 } } },
        { { { 5, 15, 30 }, { 10, 30, 60 }, { 15, 45, 90 } } });
    writer.bosscodex({ { OldWardenRaceID, Archfoe, OldWardenKills, false } });
}

void TScriptedWorld::writeBossSlots(TWriter &writer) const
{
    TServerMessageWriter::TBossSlots bossSlots;
    bossSlots.currentBossPoints = 300;
    bossSlots.maximumBossPoints = 1000;
    bossSlots.currentLootBonus = 25;
    bossSlots.nextLootBonus = 26;
    // Clearing the slot is free, so that the player may always do it.
    bossSlots.first = { true, 0, OldWardenRaceID, Archfoe, OldWardenKills, 25, 0, 0, false };
    bossSlots.second.unlockBossPoints = 1500;
    bossSlots.boosted = { true, 0, OldWardenRaceID, Archfoe, OldWardenKills, 250, 5, 0, true };
    bossSlots.assignable = { { OldWardenRaceID, Archfoe, 0, false } };
    writer.bossSlots(bossSlots);
}

} // namespace dravo::testserver
