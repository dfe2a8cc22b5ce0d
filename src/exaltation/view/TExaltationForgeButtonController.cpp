/*
 * Compares the session's dust with its current limit to light the button, and turns a click into a
 * game action. Both storage signals lead to onDustChanged, and connectToGameSession calls it
 * directly as well, since a new session may already be at its limit.
 */
#include "exaltation/view/TExaltationForgeButtonController.h"

#include "exaltation/storage/TExaltationStorage.h"
#include "game/IGameSession.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"

namespace dravo::exaltation {

namespace {

} // namespace

void TExaltationForgeButtonController::onClicked()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenExaltationForge));
}

void TExaltationForgeButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pStorage = pGameSession ? pGameSession->getExaltationStorage() : nullptr;
    if (m_pStorage) {
        m_Connections.add(connect(m_pStorage.get(), &TExaltationStorage::exaltedCurrencyBalanceChanged, this,
            &TExaltationForgeButtonController::onDustChanged));
        m_Connections.add(connect(m_pStorage.get(), &TExaltationStorage::currentDustLimitChanged, this,
            &TExaltationForgeButtonController::onDustChanged));
    }
    onDustChanged();
}

void TExaltationForgeButtonController::onDustChanged()
{
    // With a limit of 100, 99 dust leaves the button dark and 100 lights it; without a storage it
    // is dark. changed() goes out only when this flips.
    const bool highlighted = m_pStorage && m_pStorage->getDustBalance() >= m_pStorage->getCurrentDustLimit();
    if (highlighted == m_Highlighted)
        return;
    m_Highlighted = highlighted;
    emit changed();
}

} // namespace dravo::exaltation
