// The highscores dialog, opened by the button bar's highscores action, and
// the team finder's join and assemble pages, which name activities by the
// static map data; made once and handed every session.
#include "client/gameclient/TGameClient.h"
#include "friends/view/TSocialDialogController.h"
#include "highscores/view/THighscoresDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "teamfinder/view/assemble/TTeamAssemblePageController.h"
#include "teamfinder/view/join/TTeamJoinPageController.h"

namespace dravo::client {

std::array<teamfinder::TTeamFinderPageBase *, 2> TGameClient::teamFinderPages() const
{
    return { m_pTeamJoinPage, m_pTeamAssemblePage };
}

void TGameClient::createHighscoresAndTeamFinderViews()
{
    using highscores::THighscoresDialogController;
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    m_pHighscoresDialogController = std::make_shared<THighscoresDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClockService);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pHighscoresDialogController.get(), &THighscoresDialogController::handleGameAction);

    // The social dialog hands the pages every session and publishes their
    // actions (the get-premium buttons open the store) as its own.
    using friends::TSocialDialogController;
    auto pJoinPage = std::make_unique<teamfinder::TTeamJoinPageController>();
    auto pAssemblePage =
        std::make_unique<teamfinder::TTeamAssemblePageController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pTeamJoinPage = pJoinPage.get();
    m_pTeamAssemblePage = pAssemblePage.get();
    for (teamfinder::TTeamFinderPageBase *pPage : teamFinderPages())
        pPage->setStaticMapData(getCyclopediaMapStaticDataStorage());
    m_pSocialDialogController->installTeamPage(TSocialDialogController::JoinTeam, std::move(pJoinPage));
    m_pSocialDialogController->installTeamPage(
        TSocialDialogController::AssembleTeam, std::move(pAssemblePage));
}

void TGameClient::handHighscoresAndTeamFinderGameSession()
{
    if (m_pHighscoresDialogController)
        m_pHighscoresDialogController->connectToGameSession(m_pCurrentGameSession);
    for (teamfinder::TTeamFinderPageBase *pPage : teamFinderPages()) {
        if (pPage)
            pPage->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

} // namespace dravo::client
