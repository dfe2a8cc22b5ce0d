// The boss lists' messages: the kills and points of the bosscodex's grades,
// and the bosses the player has met.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

enum EBossesOpcode : quint8 {
    BosscodexStaticData = 97,
    Bosscodex = 115,
};

} // namespace

void TServerMessageWriter::bosscodexStaticData(
    const TBosscodexGradeTable &unlockKills, const TBosscodexGradeTable &bossPoints)
{
    u8(BosscodexStaticData);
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

} // namespace dravo::testserver
