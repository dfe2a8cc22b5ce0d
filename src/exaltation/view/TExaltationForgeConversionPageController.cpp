/*
 * Computes the conversion page's prices and results from the storage, and passes the player's
 * three commands to the protocol handler. Nothing is cached here, so each read gives the storage's
 * present values. Without a storage the numbers computed here are 0 and the limit counts as
 * reached; without a handler a command does nothing.
 */
#include "exaltation/view/TExaltationForgeConversionPageController.h"

#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "game/IGameSession.h"

namespace dravo::exaltation {

void TExaltationForgeConversionPageController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old connections and pointers go first, so an empty session leaves the page with neither
    // storage nor handler.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pStorage.reset();
    m_pHandler.reset();
    if (!m_pGameSession)
        return;
    m_pStorage = m_pGameSession->getExaltationStorage();
    m_pHandler = m_pGameSession->getExaltationProtocolMessageHandler();
    if (m_pStorage) {
        m_Connections.add(connect(m_pStorage.get(), &TExaltationStorage::currentDustLimitChanged, this,
            &TExaltationForgeConversionPageController::increaseDustLimitValueChanged));
    }
}

int TExaltationForgeConversionPageController::convertDustToSliversCost() const
{
    // At 20 dust per sliver and 3 slivers per conversion this is 60 dust.
    return m_pStorage ? m_pStorage->getDustPerSliver() * m_pStorage->getSliversPerDustConversion() : 0;
}

int TExaltationForgeConversionPageController::convertDustToSliversResult() const
{
    return m_pStorage ? m_pStorage->getSliversPerDustConversion() : 0;
}

int TExaltationForgeConversionPageController::convertSliversToCoresCost() const
{
    return m_pStorage ? m_pStorage->getSliversPerCore() : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitCost() const
{
    // With a base of 75, raising a limit of 100 costs 25 dust, and the next step, at 101, costs
    // 26.
    return m_pStorage ? m_pStorage->getCurrentDustLimit() - m_pStorage->getDustLimitCostBase() : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitResult() const
{
    return m_pStorage ? m_pStorage->getCurrentDustLimit() + 1 : 0;
}

bool TExaltationForgeConversionPageController::maxDustLimitReached() const
{
    return !m_pStorage || m_pStorage->getCurrentDustLimit() >= m_pStorage->getMaximumDustLimit();
}

void TExaltationForgeConversionPageController::convertDust()
{
    if (m_pHandler)
        m_pHandler->sendConvertDustToSlivers();
}

void TExaltationForgeConversionPageController::convertSlivers()
{
    if (m_pHandler)
        m_pHandler->sendConvertSliversToCore();
}

void TExaltationForgeConversionPageController::increaseDustLimit()
{
    if (m_pHandler)
        m_pHandler->sendIncreaseDustLimit();
}

} // namespace dravo::exaltation
