// The village's bosses: the warden of the old keep, whom the player has
// fought a few times, and the grades of the boss categories.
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

} // namespace dravo::testserver
