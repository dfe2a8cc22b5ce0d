/*
 * Links the session's store messages to the button's look and its click. Slots fed by the store
 * handler update a deeplink, a sale mark and a new mark, and start or stop the one highlight timer
 * they share; the timer's own changes are passed on as changed(). A click publishes the current
 * deeplink with the open action. Ending the highlight drops the deeplink but leaves both marks.
 */
#include "store/view/TStoreButtonController.h"

#include "game/IGameSession.h"
#include "input/gameactions/FeatureGameActions.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"

namespace dravo::store {

TStoreButtonController::TStoreButtonController()
{
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TStoreButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
        &TStoreButtonController::onHighlightStoreButtonEnds);
}

void TStoreButtonController::onOpenStoreButtonClicked()
{
    // The store's open request ends the highlight and the deeplink, not the click.
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(m_StoreDeeplink));
}

void TStoreButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Dropped first, so a second call cannot leave slots wired to the previous session; a null
    // session leaves the button unconnected.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler();
    if (!pHandler)
        return;
    using Handler = TStoreProtocolMessageHandler;
    m_SessionConnections.add(connect(pHandler.get(), &Handler::storeButtonDeeplinkChanged, this,
        &TStoreButtonController::onStoreDeeplinkChanged));
    m_SessionConnections.add(connect(pHandler.get(), &Handler::requestOpenStoreDialog, this,
        &TStoreButtonController::onRequestOpenStoreDialog));
    m_SessionConnections.add(connect(pHandler.get(), &Handler::storeButtonIndicatorsChanged, this,
        &TStoreButtonController::onStoreButtonIndicatorsChanged));
}

void TStoreButtonController::onStoreDeeplinkChanged(TStoreOpenParameters StoreDeeplink)
{
    m_StoreDeeplink = std::move(StoreDeeplink);
    if (!m_StoreDeeplink.opensAt(EStoreOpenAction::None)) {
        m_HighlightTimer.start(false);
        return;
    }
    // An empty deeplink never sticks and ends a highlight it started.
    m_HighlightTimer.stop(false);
    m_StoreDeeplink = TStoreOpenParameters();
}

void TStoreButtonController::onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag)
{
    if (SaleFlag != m_SaleFlag) {
        m_SaleFlag = SaleFlag;
        emit changed();
    }
    // Tested outside the change check: a repeated true calls start again without emitting
    // changed() from here.
    if (m_SaleFlag)
        m_HighlightTimer.start(true);
    if (NewFlag != m_NewFlag) {
        m_NewFlag = NewFlag;
        emit changed();
    }
    if (m_NewFlag)
        m_HighlightTimer.start(true);
}

void TStoreButtonController::onHighlightStoreButtonEnds(bool Protected)
{
    // Timeout and open request both end here; afterwards a click carries default parameters again.
    m_HighlightTimer.stop(Protected);
    m_StoreDeeplink = TStoreOpenParameters();
}

void TStoreButtonController::onRequestOpenStoreDialog()
{
    onHighlightStoreButtonEnds(true);
}

} // namespace dravo::store
