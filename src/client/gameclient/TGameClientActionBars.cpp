// The action bars of the game window and what their buttons and the hotkeys
// say in the chat: made once with the game screen, handed every game session.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "container/actionbars/TActionBarObjectInformation.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/view/actionbars/TActionBarDialogs.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

#include <QQuickItem>
#include <QtDebug>

namespace dravo::client {
namespace {

// The container item of each edge, by position: bottom, left, right.
constexpr std::array<const char *, 3> ActionBarContainerNames { "bottomActionBars", "leftActionBars",
    "rightActionBars" };

} // namespace

// Fills every manager slot, then hands over the current session, and only after that has each
// manager apply its options. The game window controller and the action router are used unchecked,
// so both must exist before this runs.
void TGameClient::createActionBars()
{
    QQuickItem *pGameWindowItem = m_pGameWindowController->getGameWindowItem();
    const input::TActionBarManager::TDialogsFactory dialogs = input::makeActionBarDialogsFactory(m_pQmlEngine,
        m_pDialogPlaceholderItem, m_pEventFilterManager, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage);
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    // The position picks both the container name and the manager slot, so position 1 looks up
    // leftActionBars and fills slot 1. The manager array must not have more slots than there are
    // names, since neither index is checked.
    for (int position = 0; position < static_cast<int>(m_actionBarManagers.size()); ++position) {
        const QString name = QString::fromLatin1(ActionBarContainerNames[position]);
        auto *pContainer = pGameWindowItem->findChild<QQuickItem *>(name);
        // A missing container only logs a warning. The manager is still made with a null
        // container, so its slot is filled and the other edges are unaffected.
        if (pContainer == nullptr)
            qWarning().noquote() << "The game window has no" << name
                                 << "item: those action bars are not shown";
        auto pManager = std::make_shared<input::TActionBarManager>(pContainer, m_pQmlEngine, pGameWindowItem,
            m_pClientOptions, m_pChatModeManager, m_pEventFilterManager, m_pSpellInfoStorage,
            m_pPassiveAbilityInfoStorage, position);
        pManager->setDialogsFactory(dialogs);
        pManager->setObjectInformationFactory(&container::TActionBarObjectInformation::forSession);
        connectBothWays(pRouter, pManager.get());
        m_actionBarManagers[static_cast<std::size_t>(position)] = std::move(pManager);
    }
    handActionBarsGameSession();
    // No null check is needed here, because the loop above has filled every slot.
    for (const auto &pManager : m_actionBarManagers)
        pManager->onActionBarsOptionsChanged();
}

// Passes the current session pointer to the managers as it stands, so this has to run again
// whenever that pointer changes. Before the bars are created the slots are empty and the call does
// nothing; createActionBars then hands over the session itself.
void TGameClient::handActionBarsGameSession()
{
    for (const auto &pManager : m_actionBarManagers) {
        if (pManager)
            pManager->connectToGameSession(m_pCurrentGameSession);
    }
}

void TGameClient::updateActionBars(::shared::TMilliseconds timestamp)
{
    // Updates may come before the bars exist, so empty slots are skipped. All managers get the
    // same timestamp within one pass.
    for (const auto &pManager : m_actionBarManagers) {
        if (pManager)
            pManager->updateWithTimestamp(timestamp);
    }
}

} // namespace dravo::client
