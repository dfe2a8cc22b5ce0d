#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"

#include <QDebug>

#include <limits>

namespace dravo::bossbestiary {

TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage,
    std::shared_ptr<TBosscodexStorage> pBosscodexStorage)
    : m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
    , m_pBosscodexStorage(std::move(pBosscodexStorage))
{
    // Queued connections and spies know the race by the name the signal gives it.
    qRegisterMetaType<cyclopedia::TMonsterRaceID>("dravo::cyclopedia::TMonsterRaceID");
}

void TBossBestiaryProtocolMessageHandler::handleBosscodexHighlightMessage(
    const protobuf::protocol::GameserverMessageBosscodexHighlight &BosscodexHighlightMessage)
{
    const std::uint32_t raceID = BosscodexHighlightMessage.boss_race_id();
    // Cut to 16 bits, it would light the button for another boss.
    if (raceID > std::numeric_limits<cyclopedia::TMonsterRaceID>::max()) {
        qWarning().noquote()
            << QStringLiteral("Bosscodex highlight for race %1, which is no boss race").arg(raceID);
        return;
    }
    emit requestBosscodexButtonHighlight(static_cast<cyclopedia::TMonsterRaceID>(raceID));
}

} // namespace dravo::bossbestiary
