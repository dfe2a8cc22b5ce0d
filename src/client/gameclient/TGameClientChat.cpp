/*
 * Builds the chat side of the client in one pass: the console controller is placed in the game
 * window's pane and linked with the internal router, then the dialog for the white and blacklist
 * is made. Both work on the shared m_pWhiteBlacklist, which reports filtered messages to the
 * console. The game window, QML engine, config, router and list must all exist before this runs,
 * because their pointers are used unchecked.
 */
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/view/ChatViewQmlTypeRegistration.h"
#include "chat/view/console/TChatController.h"
#include "chat/view/dialogs/TWhiteBlacklistDialogController.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "input/gameactions/GameActionType.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <QQuickItem>
#include <QSettings>
#include <QtDebug>

namespace dravo::client {
namespace {

} // namespace

void TGameClient::createChatConsole()
{
    QQuickItem *pGameWindowItem = m_pGameWindowController->getGameWindowItem();
    auto *pConsolePane = pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("consolePane"));
    // A missing pane is only logged. The method goes on with a null pane, so the controller and
    // its connections are still made.
    if (pConsolePane == nullptr)
        qWarning().noquote() << "The game window has no console pane: the chat console is not shown";
    QQuickItem *pChatItem = chat::createChatConsoleItem(m_pQmlEngine, pConsolePane);
    const unsigned maxHistory = config::TDravoConfig::getMaxChatInputHistoryLength(*m_pConfig->getSettings());
    m_pChatController = std::make_shared<chat::TChatController>(maxHistory, m_pDialogPlaceholderItem,
        pChatItem, m_pQmlEngine, m_pClientOptions, m_pMouseInputToGameActionMapper, m_pDravoFileSystemHelper,
        m_pClockService, std::make_shared<shared::TDravoUrlTools>(), m_pChatModeManager, m_pPlayerFileWriter);
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    connectBothWays(pRouter, m_pChatController.get());
    connect(m_pWhiteBlacklist.get(), &chat::TWhiteBlacklist::messageFiltered, m_pChatController.get(),
        &chat::TChatController::onMessageFiltered);

    m_pWhiteBlacklistDialogController = std::make_shared<chat::TWhiteBlacklistDialogController>(
        m_pWhiteBlacklist, m_pQmlEngine, m_pDialogPlaceholderItem);
    // The dialog controller is the connection's context object, so Qt drops the lambda when that
    // controller is destroyed. A null action is filtered out before its type is read.
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pWhiteBlacklistDialogController.get(), [this](std::shared_ptr<input::IGameAction> pGameAction) {
            if (pGameAction && pGameAction->getActionType() == input::EGameActionType::ShowIgnoreList)
                m_pWhiteBlacklistDialogController->showWhiteBlacklistDialog();
        });
    // The session comes last, when the console is already linked to the router and the list.
    m_pChatController->setGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
