// The cyclopedia dialog: made once, handed every session, opened by the
// open-cyclopedia action from its buttons and other views.
#include "bossbestiary/view/TBossSlotsDialogController.h"
#include "bossbestiary/view/TBosscodexDialogController.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "cyclopedia/view/characterinfo/TCharacterInfoDialogController.h"
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"
#include "cyclopedia/view/houses/THousesInfoDialogController.h"
#include "cyclopedia/view/iteminfo/TItemInfoDialogController.h"
#include "cyclopedia/view/map/TCyclopediaMapDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"

namespace dravo::client {

namespace {

// A tab's own game actions go out as the dialog's.
template<typename TTab>
std::unique_ptr<TTab> forwardingActions(
    std::unique_ptr<TTab> pTab, cyclopedia::TCyclopediaDialogController *pDialog)
{
    // A signal is connected straight to a signal, so whatever a tab publishes is re-emitted by the
    // dialog and takes the dialog's route to the router. The connection is bound to the tab
    // object, not to the unique_ptr, so it survives the later moves of ownership.
    QObject::connect(pTab.get(), &TTab::publishGameAction, pDialog,
        &cyclopedia::TCyclopediaDialogController::publishGameAction);
    return pTab;
}

} // namespace

// Needs the router, QML engine and placeholder item in place. Each tab is built, wired where
// needed and then given away to the dialog, which is the sole owner from then on; the client keeps
// no pointer to a tab.
void TGameClient::createCyclopediaDialog()
{
    using cyclopedia::TCyclopediaDialogController;
    m_pCyclopediaDialogController = std::make_shared<TCyclopediaDialogController>(
        m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    // A plain pointer for wiring only; m_pCyclopediaDialogController keeps the dialog alive.
    TCyclopediaDialogController *pDialog = m_pCyclopediaDialogController.get();
    pDialog->installTab(TCyclopediaDialogController::ItemInfo,
        forwardingActions(std::make_unique<cyclopedia::TItemInfoDialogController>(
                              getAppearancesManager(), m_pClientOptions, m_pClockService),
            pDialog));
    pDialog->installTab(TCyclopediaDialogController::Houses,
        forwardingActions(
            std::make_unique<cyclopedia::THousesInfoDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem),
            pDialog));
    pDialog->installTab(TCyclopediaDialogController::CharacterInfo,
        forwardingActions(std::make_unique<cyclopedia::TCharacterInfoDialogController>(
                              m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem),
            pDialog));
    // The map is held in a local because it needs three more objects before it is installed.
    auto pMap = forwardingActions(
        std::make_unique<cyclopedia::TCyclopediaMapDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem),
        pDialog);
    pMap->setStaticMapData(getCyclopediaMapStaticDataStorage());
    pMap->setMouseMapping(m_pMouseInputToGameActionMapper);
    pMap->setMinimapMarkerStorage(m_pMinimapMarkerStorage);
    // The move leaves pMap empty, so any further setter has to go above this line.
    pDialog->installTab(TCyclopediaDialogController::Map, std::move(pMap));
    // The two boss tabs skip forwardingActions, so nothing here connects a signal of theirs to the
    // dialog. A tab that has to send game actions must be wrapped like the four above.
    pDialog->installTab(TCyclopediaDialogController::Bosscodex,
        std::make_unique<bossbestiary::TBosscodexDialogController>(
            std::make_shared<gamewindow::TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem)));
    pDialog->installTab(
        TCyclopediaDialogController::BossSlots, std::make_unique<bossbestiary::TBossSlotsDialogController>());
    // Linked after the last tab is installed, so an action arriving from the router finds the
    // dialog complete.
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), pDialog);
}

void TGameClient::handCyclopediaGameSession()
{
    // Does nothing while the dialog has not been made, so a session may be handed out before the
    // interface exists.
    if (!m_pCyclopediaDialogController)
        return;
    m_pCyclopediaDialogController->connectToGameSession(m_pCurrentGameSession);
    // The premium time belongs to the client and not to the session, which is why it is passed
    // separately.
    m_pCyclopediaDialogController->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
}

} // namespace dravo::client
