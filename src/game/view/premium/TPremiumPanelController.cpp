#include "game/view/premium/TPremiumPanelController.h"

#include "game/premium/TPremiumTimeStorage.h"

namespace dravo::game {

bool TPremiumPanelController::computePanelVisibility(const game::TPremiumTimeStorage *pPremiumTimeStorage)
{
    if (!pPremiumTimeStorage)
        return true;
    switch (pPremiumTimeStorage->getPremiumState()) {
    case game::TPremiumTimeStorage::PremiumWithoutEndTime:
        return false;
    case game::TPremiumTimeStorage::Premium:
        return pPremiumTimeStorage->getRemainingPremiumDays() < 4;
    case game::TPremiumTimeStorage::Free:
        return !pPremiumTimeStorage->hasPremiumOrEndTime();
    }
    return true;
}

void TPremiumPanelController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    applyVisibility();
}

void TPremiumPanelController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession && computePanelVisibility(m_pPremiumTimeStorage.get()) && m_IsMaximized) {
        m_IsMaximized = false;
        emit maximziedChanged();
    }
    applyVisibility();
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    applyVisibility();
}

void TPremiumPanelController::applyVisibility()
{
    setShown(m_pGameSession && computePanelVisibility(m_pPremiumTimeStorage.get()));
}

void TPremiumPanelController::setShown(bool shown)
{
    if (shown)
        showPanel();
    else
        hidePanel();
    if (shown == m_Shown)
        return;
    m_Shown = shown;
    emit isVisibleChanged(shown);
}

} // namespace dravo::game
