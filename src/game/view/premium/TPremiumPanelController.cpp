/*
 * Controls when the premium panel appears, which messages it lists and when its maximize button is
 * highlighted. Premium time decides through computePanelVisibility() whether the panel is shown
 * when a session connects or tutorial mode ends; the toggle action works on what is visible at
 * that moment. Feature lists from the session's protocol handler and store deep links both end in
 * startHighlight(), sharing one timer. A highlight runs only while the panel is minimized: both
 * sources return early when it is maximized, and maximizing stops the timer.
 */
#include "game/view/premium/TPremiumPanelController.h"

#include "game/IGameSession.h"
#include "game/premium/TPremiumProtocolMessageHandler.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QQuickItem>

namespace dravo::game {
namespace {

} // namespace

TPremiumPanelController::TPremiumPanelController()
{
    TPremiumMessage::createPremiumMessageMap(m_PremiumMessageMap, false);
    // Stored after the map is filled, so this message wins over one already under the same key.
    // onPremiumTimeChanged() relies on finding this type here.
    m_PremiumMessageMap[PremiumTimeReminderFeature] = std::make_shared<TPremiumMessageRenewPremium>(false);
    m_HighlightTimer.setSingleShot(true);
    // Which highlight lasts longer is decided on the time left; a coarse
    // timer could report up to 5 % more than it was given.
    m_HighlightTimer.setTimerType(Qt::PreciseTimer);
    m_HighlightTimer.setInterval(DeeplinkHighlightMilliseconds);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TPremiumPanelController::stopHighlight);
}

TPremiumPanelController::~TPremiumPanelController()
{
    // The base deletes the item; its visibility must not reach this half-gone panel.
    disconnect(m_ItemVisibilityConnection);
}

bool TPremiumPanelController::computePanelVisibility(const game::TPremiumTimeStorage *pPremiumTimeStorage)
{
    // Missing data counts as a reason to show the panel, so a session connected before the premium
    // time storage still brings it up.
    if (!pPremiumTimeStorage)
        return true;
    switch (pPremiumTimeStorage->getPremiumState()) {
    case game::TPremiumTimeStorage::PremiumWithoutEndTime:
        return false;
    case game::TPremiumTimeStorage::Premium:
        // 3 remaining days show the panel, 4 do not.
        return pPremiumTimeStorage->getRemainingPremiumDays() < 4;
    case game::TPremiumTimeStorage::Free:
        return !pPremiumTimeStorage->hasPremiumOrEndTime();
    }
    return true;
}

// The reminder gets the current day count by a direct call, as the signal covers later changes.
// Visibility is not recomputed here, so the storage should be connected before the game session if
// it is to decide whether the panel opens.
void TPremiumPanelController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (!m_pPremiumTimeStorage)
        return;
    onPremiumTimeChanged();
    m_PremiumTimeConnection = connect(m_pPremiumTimeStorage.get(), &TPremiumTimeStorage::premiumTimeChanged,
        this, &TPremiumPanelController::onPremiumTimeChanged);
}

void TPremiumPanelController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        hidePanel();
        return;
    }
    if (const auto pHandler = m_pGameSession->getPremiumProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(), &TPremiumProtocolMessageHandler::newPremiumFeatureList,
            this, &TPremiumPanelController::onNewPremiumFeatureList));
    }
    if (computePanelVisibility(m_pPremiumTimeStorage.get()))
        showMinimized();
}

void TPremiumPanelController::attachPanelQuickItem(QQuickItem *pItem)
{
    gamewindow::TSidebarPanelControllerBase::attachPanelQuickItem(pItem);
    if (pItem) {
        m_ItemVisibilityConnection =
            connect(pItem, &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged);
    }
    // Hiding comes after the connection is made, so a change it causes on the item is passed on
    // through onIsVisibleChanged().
    hidePanel();
}

void TPremiumPanelController::detachPanelQuickItem()
{
    // Cut before the base class handles the item, so that visibility changes during detaching are
    // not announced.
    disconnect(m_ItemVisibilityConnection);
    gamewindow::TSidebarPanelControllerBase::detachPanelQuickItem();
}

bool TPremiumPanelController::isPanelVisible() const
{
    // QQuickItem::isVisible() gives the effective state: it is false as well when a parent item is
    // hidden.
    return panelQuickItem() != nullptr && panelQuickItem()->isVisible();
}

void TPremiumPanelController::maximizePanel()
{
    if (m_IsMaximized)
        return;
    m_IsMaximized = true;
    emit maximziedChanged();
    stopHighlight();
}

void TPremiumPanelController::minimizePanel()
{
    if (!m_IsMaximized)
        return;
    m_IsMaximized = false;
    emit maximziedChanged();
    stopHighlight();
}

// Minimizing first keeps the panel from appearing expanded. If it is minimized already,
// minimizePanel() returns at once and a running highlight goes on.
void TPremiumPanelController::showMinimized()
{
    minimizePanel();
    showPanel();
}

// Also the slot for the timer's timeout. The signal is sent only if the highlight was on, so
// calling this at rest is harmless.
void TPremiumPanelController::stopHighlight()
{
    m_HighlightTimer.stop();
    if (!m_HighlightMaximizeButton)
        return;
    m_HighlightMaximizeButton = false;
    emit highlightMaximizeButtonChanged();
}

void TPremiumPanelController::startHighlight(int milliseconds)
{
    // Starting a running timer restarts it with the new duration. The button is already
    // highlighted then, so no second signal follows.
    m_HighlightTimer.start(milliseconds);
    if (m_HighlightMaximizeButton)
        return;
    m_HighlightMaximizeButton = true;
    emit highlightMaximizeButtonChanged();
}

// The rows are raw pointers borrowed from m_PremiumMessageMap, which owns the messages; replacing
// a map entry while it is listed would leave a dangling row. An empty list clears the rows but
// still starts the highlight.
void TPremiumPanelController::onNewPremiumFeatureList(std::vector<EPremiumFeature> PremiumFeatureList)
{
    m_PremiumMessages.clear();
    for (const EPremiumFeature feature : PremiumFeatureList) {
        const auto found = m_PremiumMessageMap.find(feature);
        // A feature the client does not know leaves an empty row.
        m_PremiumMessages.append(found != m_PremiumMessageMap.end() ? found->second.get() : nullptr);
    }
    emit premiumMessagesChanged();
    if (m_IsMaximized)
        return;
    // A longer highlight, from a store deep link, keeps running.
    if (m_HighlightTimer.isActive() && m_HighlightTimer.remainingTime() >= FeatureListHighlightMilliseconds)
        return;
    // Reached when no highlight runs or less than 5000 ms are left: 3000 ms become 5000, while
    // 300000 ms returned above.
    startHighlight(FeatureListHighlightMilliseconds);
}

// Links that open nothing or lead to the experience boost offers cause no highlight. Otherwise the
// full ten minutes start again, even during a shorter or partly elapsed highlight: with 599000 ms
// left the timer goes back to 600000.
void TPremiumPanelController::onStoreDeeplinkChanged(store::TStoreOpenParameters OpenParameters)
{
    if (OpenParameters.opensAt(store::EStoreOpenAction::None) ||
        OpenParameters.categoryType == store::ExperienceBoostCategoryType || m_IsMaximized)
        return;
    if (m_HighlightTimer.isActive() && m_HighlightTimer.remainingTime() >= DeeplinkHighlightMilliseconds)
        return;
    startHighlight(DeeplinkHighlightMilliseconds);
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    if (!m_pPremiumTimeStorage)
        return;
    // The row already shown keeps its text until the list is rebuilt.
    if (auto *pReminder = dynamic_cast<TPremiumMessageRenewPremium *>(
            m_PremiumMessageMap[PremiumTimeReminderFeature].get()))
        pReminder->setRemainingPremiumDays(m_pPremiumTimeStorage->getRemainingPremiumDays());
}

void TPremiumPanelController::onIsVisibleChanged()
{
    emit isVisibleChanged(isPanelVisible());
}

void TPremiumPanelController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::TogglePremiumPanel:
        // The highlight ends even if the check below then refuses to toggle the panel.
        stopHighlight();
        if (m_pPremiumTimeStorage && !m_pPremiumTimeStorage->isPremium() &&
            !m_pPremiumTimeStorage->hasPremiumWithoutEndTime() &&
            !m_pPremiumTimeStorage->hasPremiumOrEndTime())
            return;
        if (isPanelVisible())
            hidePanel();
        else
            showMinimized();
        return;
    case input::TGameActionChangeTutorialModeEnabled::ActionType: {
        // The action type checked by the case label identifies the class, which is what makes the
        // static_cast valid.
        const auto *pTutorial =
            static_cast<const input::TGameActionChangeTutorialModeEnabled *>(pGameAction.get());
        if (pTutorial->getValue())
            hidePanel();
        else if (computePanelVisibility(m_pPremiumTimeStorage.get()))
            showMinimized();
        return;
    }
    default:
        return;
    }
}

} // namespace dravo::game
