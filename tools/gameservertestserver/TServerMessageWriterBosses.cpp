// The boss lists' messages: the kills and points of the bosscodex's grades,
// the bosses the player has met, the boss slots, and the trackers.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the messages about bosses and tracked creatures, each beginning with its opcode. Lists of
// varying length are preceded by their count, while the grade tables, the three slots and the kill
// steps of a creature have none and rely on a fixed number and order. The slot list is put
// together from bossSlot, which writes a part of a message and no opcode of its own.
enum EBossesOpcode : quint8 {
    BosscodexStaticData = 97,
    Bosscodex = 115,
    BossSlots = 98,
    BestiaryTracker = 185,
    BossTracking = 189,
};

} // namespace

void TServerMessageWriter::bosscodexStaticData(
    const TBosscodexGradeTable &unlockKills, const TBosscodexGradeTable &bossPoints)
{
    u8(BosscodexStaticData);
    // The whole kill table goes out before the first of the points. The loop runs over pointers so
    // that the tables are not copied.
    for (const TBosscodexGradeTable *pTable : { &unlockKills, &bossPoints }) {
        for (const auto &grades : *pTable) {
            for (const quint16 value : grades)
                u16(value);
        }
    }
}

void TServerMessageWriter::bosscodex(const std::vector<TBosscodexBoss> &bosses)
{
    u8(Bosscodex);
    u16(static_cast<quint16>(bosses.size()));
    for (const TBosscodexBoss &boss : bosses) {
        u32(boss.raceID);
        u8(boss.category);
        u32(boss.kills);
        // The grade the kills reached; the client works it out itself.
        u8(0);
        u8(boss.tracked ? 1 : 0);
    }
}

// Writes one of three lengths. A locked slot is a 0 and the points that unlock it, an unlocked but
// empty one is a 1 and race ID 0, and a filled one goes on to the boosted flag.
void TServerMessageWriter::bossSlot(const TBossSlot &slot)
{
    u8(slot.unlocked ? 1 : 0);
    if (!slot.unlocked) {
        u32(slot.unlockBossPoints);
        return;
    }
    u32(slot.raceID);
    // Race ID 0 has been written by now and tells the reader that nothing more follows for this
    // slot.
    if (slot.raceID == 0)
        return;
    u8(slot.category);
    u32(slot.kills);
    u16(slot.lootBonus);
    u8(slot.killBonus);
    // A value the client keeps and shows nowhere.
    u8(0);
    u32(slot.resetPrice);
    u8(slot.boosted ? 1 : 0);
}

void TServerMessageWriter::bossSlots(const TBossSlots &bossSlots)
{
    u8(BossSlots);
    u32(bossSlots.currentBossPoints);
    u32(bossSlots.maximumBossPoints);
    u16(bossSlots.currentLootBonus);
    u16(bossSlots.nextLootBonus);
    // The slots differ in length, so each must be read to its end to find the next. The boosted
    // one comes last.
    for (const TBossSlot *pSlot : { &bossSlots.first, &bossSlots.second, &bossSlots.boosted })
        bossSlot(*pSlot);
    u8(1);
    u16(static_cast<quint16>(bossSlots.assignable.size()));
    // Assignable bosses need only ID and category here, not the kills that bosscodex sends for the
    // same type.
    for (const TBosscodexBoss &boss : bossSlots.assignable) {
        u32(boss.raceID);
        u8(boss.category);
    }
}

void TServerMessageWriter::bestiaryTracker(quint8 kind, const std::vector<TTrackedCreature> &creatures)
{
    u8(BestiaryTracker);
    u8(kind);
    u8(static_cast<quint8>(creatures.size()));
    for (const TTrackedCreature &creature : creatures) {
        // The race ID is 16 bits wide here, but 32 bits in the boss messages.
        u16(creature.raceID);
        u32(creature.kills);
        // No count precedes these steps, so their number is part of the layout.
        for (const quint16 kills : creature.killsForDetails)
            u16(kills);
        u8(creature.fullyUnlocked ? 1 : 0);
    }
}

void TServerMessageWriter::bossTracking(const std::vector<TBossCooldown> &bosses)
{
    u8(BossTracking);
    u16(static_cast<quint16>(bosses.size()));
    for (const TBossCooldown &boss : bosses) {
        u32(boss.raceID);
        u64(boss.cooldownEnd);
    }
}

} // namespace dravo::testserver
