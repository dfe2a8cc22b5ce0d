// The village's bosses: the warden of the old keep, whom the player has
// fought a few times, put into the first boss slot and tracks, and the grades
// of the boss categories.
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>

namespace dravo::testserver {

namespace {

// The race of the warden in the generated static data, an archfoe.
constexpr quint32 OldWardenRaceID = 1200;
constexpr quint8 Archfoe = 1;
constexpr quint32 OldWardenKills = 12;
// The archfoes' kills for prowess, expertise and mastery.
constexpr std::array<quint16, 3> ArchfoeUnlockKills { 10, 30, 60 };
// The warden fell a while ago; he may be fought again in a little over two hours.
constexpr qint64 OldWardenCooldownSeconds = 2 * 3600 + 5 * 60;

} // namespace

void TScriptedWorld::writeBosscodex(TWriter &writer) const
{
    // Kills for prowess, expertise and mastery, then the points each grants;
    // one row per category: bane, archfoe, nemesis.
    writer.bosscodexStaticData({ { { 5, 20, 50 }, ArchfoeUnlockKills, { 1, 3, 5 } } },
        { { { 5, 15, 30 }, { 10, 30, 60 }, { 15, 45, 90 } } });
    writer.bosscodex({ { OldWardenRaceID, Archfoe, OldWardenKills, isRaceTracked(OldWardenRaceID, true) } });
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

bool TScriptedWorld::isRaceTracked(quint16 raceID, bool trackedAtStart) const
{
    const auto found = m_Character.trackingChoices.find(raceID);
    return found == m_Character.trackingChoices.end() ? trackedAtStart : found->second;
}

void TScriptedWorld::trackBestiaryRace(TClientMessageReader &reader, TWriter &writer)
{
    const quint16 raceID = reader.u16();
    m_Character.trackingChoices[raceID] = reader.u8() != 0;
    if (raceID == OldWardenRaceID)
        writeBossTrackers(writer);
    else
        writeMonsterTracker(writer);
}

void TScriptedWorld::writeBossTrackers(TWriter &writer) const
{
    if (!isRaceTracked(OldWardenRaceID, true)) {
        writer.bestiaryTracker(1, {});
        writer.bossTracking({});
        return;
    }
    writer.bestiaryTracker(1, { { OldWardenRaceID, OldWardenKills, ArchfoeUnlockKills, false } });
    writer.bossTracking(
        { { OldWardenRaceID, quint64(QDateTime::currentSecsSinceEpoch() + OldWardenCooldownSeconds) } });
}

} // namespace dravo::testserver
