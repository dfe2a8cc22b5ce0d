// The highscores dialog, opened by the button bar's highscores action, and
// the team finder's join and assemble pages, which name activities by the
// static map data; made once and handed every session.
#include "client/gameclient/TGameClient.h"
#include "highscores/view/THighscoresDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "teamfinder/view/assemble/TTeamAssemblePageController.h"
#include "teamfinder/view/join/TTeamJoinPageController.h"

namespace dravo::client {

std::array<teamfinder::TTeamFinderPageBase *, 2> TGameClient::teamFinderPages() const
{
    return { m_pTeamJoinPage.get(), m_pTeamAssemblePage.get() };
}

void TGameClient::createHighscoresAndTeamFinderViews()
{
    using highscores::THighscoresDialogController;
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    m_pHighscoresDialogController = std::make_shared<THighscoresDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClockService);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pHighscoresDialogController.get(), &THighscoresDialogController::handleGameAction);

    m_pTeamJoinPage = std::make_shared<teamfinder::TTeamJoinPageController>();
    m_pTeamAssemblePage =
        std::make_shared<teamfinder::TTeamAssemblePageController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    for (teamfinder::TTeamFinderPageBase *pPage : teamFinderPages()) {
        pPage->setStaticMapData(getCyclopediaMapStaticDataStorage());
        // The get-premium buttons open the store.
        connect(pPage, &gamewindow::IDialogTabPage::publishGameAction, pRouter,
            &game::TInternalGameActionRouter::handleGameActionInternal);
    }
}

void TGameClient::handHighscoresAndTeamFinderGameSession()
{
    if (m_pHighscoresDialogController)
        m_pHighscoresDialogController->connectToGameSession(m_pCurrentGameSession);
    for (teamfinder::TTeamFinderPageBase *pPage : teamFinderPages()) {
        if (!pPage)
            continue;
        pPage->connectToGameSession(m_pCurrentGameSession);
        pPage->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

} // namespace dravo::client
