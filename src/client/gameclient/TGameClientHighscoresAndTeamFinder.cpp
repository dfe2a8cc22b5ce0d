// The highscores dialog: made once, handed every session, opened by the
// button bar's highscores action.
#include "client/gameclient/TGameClient.h"
#include "highscores/view/THighscoresDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::client {

void TGameClient::createHighscoresAndTeamFinderViews()
{
    using highscores::THighscoresDialogController;
    m_pHighscoresDialogController = std::make_shared<THighscoresDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClockService);
    connect(m_pGameActionRouter->getInternalRouter().get(),
        &game::TInternalGameActionRouter::publishGameActionInternal, m_pHighscoresDialogController.get(),
        &THighscoresDialogController::handleGameAction);
}

void TGameClient::handHighscoresAndTeamFinderGameSession()
{
    if (m_pHighscoresDialogController)
        m_pHighscoresDialogController->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
