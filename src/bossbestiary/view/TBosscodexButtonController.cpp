/*
 * Holds the race of the boss to point at, with 0 meaning none, and announces each change of it.
 * Requests come from the session's message handler; a click passes the race on in a game action
 * and puts the light out.
 */
#include "bossbestiary/view/TBosscodexButtonController.h"

#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "input/gameactions/CyclopediaGameActions.h"

#include <utility>

namespace dravo::bossbestiary {

namespace {
constexpr std::int32_t BosscodexPage = 6;
}

void TBosscodexButtonController::onHighlightRequested(cyclopedia::TMonsterRaceID BossRaceID)
{
    if (BossRaceID == m_BossRaceID)
        return;
    m_BossRaceID = BossRaceID;
    emit changed();
}

void TBosscodexButtonController::clearHighlight()
{
    if (m_BossRaceID == 0)
        return;
    m_BossRaceID = 0;
    emit changed();
}

void TBosscodexButtonController::onOpenBosscodexButtonClicked()
{
    input::TCyclopediaPage page;
    page.page = BosscodexPage;
    // Read before clearHighlight below, which sets the race to 0; after it, the action would no
    // longer name the boss.
    page.monsterRaceID = m_BossRaceID;
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
    clearHighlight();
}

void TBosscodexButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Drops the previous session's boss, even when the new session is null.
    clearHighlight();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBossBestiaryProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(),
            &bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosscodexButtonHighlight, this,
            &TBosscodexButtonController::onHighlightRequested));
    }
}

} // namespace dravo::bossbestiary
