// The screenshots and the report dialogs: made once with the interface and
// handed every game session; the screenshot manager is asked after every
// frame of the game screen whether a grab is waiting.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "reporting/view/TBugReportDialogController.h"
#include "reporting/view/TReportViolationController.h"
#include "screenshot/TScreenshotManager.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "systemsurvey/TFrameRateTracking.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace dravo::client {

void TGameClient::createScreenshotManager()
{
    QQuickItem *pGameWindowItem = m_pGameWindowController->getGameWindowItem();
    // An item has no window until it is placed in a scene. With a window, the root is the window's
    // content item, which holds everything shown there; without one, the game window item serves
    // as both root and game area.
    QQuickItem *pRootItem =
        pGameWindowItem->window() != nullptr ? pGameWindowItem->window()->contentItem() : pGameWindowItem;
    m_pScreenshotManager = std::make_shared<screenshot::TScreenshotManager>(
        m_pClientOptions, m_pDravoFileSystemHelper, m_pClockService, pRootItem, pGameWindowItem);
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pScreenshotManager.get());
    // Hands over the session the client holds at creation, after the router link is made.
    m_pScreenshotManager->setGameSession(m_pCurrentGameSession);
}

void TGameClient::takeWaitingScreenshot()
{
    // The order of the tests matters. The pointers are checked before use, and the grab comes
    // last, so outside the game screen the manager is not even asked and this call leaves a
    // waiting event alone.
    if (m_pScreenshotManager && m_pGameWindowController &&
        m_pGameWindowController->gameWindowState() == gamewindow::TGameWindowController::InGameState &&
        m_pScreenshotManager->takeScreenshotIfEventIsWainting())
        m_pFrameRateTracking->discardFrameDropSamples();
}

void TGameClient::createReportDialogs()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    m_pReportViolationController = std::make_shared<reporting::TReportViolationController>(
        m_pClockService, m_pQmlEngine, m_pDialogPlaceholderItem);
    // Linked both ways, as is the bug report below: the router's actions reach the dialog and the
    // dialog's own actions go back to the router.
    connectBothWays(pRouter, m_pReportViolationController.get());
    m_pBugReportDialogController =
        std::make_shared<reporting::TBugReportDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connectBothWays(pRouter, m_pBugReportDialogController.get());
}

void TGameClient::handReportDialogsGameSession()
{
    // Each dialog is checked by itself, so one can be absent without keeping the session from the
    // other.
    if (m_pReportViolationController)
        m_pReportViolationController->setGameSession(m_pCurrentGameSession);
    if (m_pBugReportDialogController)
        m_pBugReportDialogController->setGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
