// The game client's tutorial dialogs: the fixed hints that a session asks for.

#include "client/gameclient/TGameClient.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "tutorial/view/TTutorialHintDialogController.h"

namespace dravo::client {

// The map window pane is looked up once, here, so the game window controller must already exist
// when this runs.
void TGameClient::createTutorialHintDialog()
{
    m_pTutorialHintDialogController = std::make_shared<tutorial::TTutorialHintDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pGameWindowController->findMapWindowPaneItem());
    // Connected one way only: the dialog receives the router's actions, but nothing is wired here
    // to carry actions from it back.
    connect(m_pGameActionRouter->getInternalRouter().get(),
        &game::TInternalGameActionRouter::publishGameActionInternal, m_pTutorialHintDialogController.get(),
        &tutorial::TTutorialHintDialogController::handleGameAction);
}

} // namespace dravo::client
