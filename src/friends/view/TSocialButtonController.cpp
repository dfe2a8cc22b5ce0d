/*
 * Turns signals of the friends and team-finder handlers into a single highlight reason, and a
 * click into a game action carrying a page number. The news slots all go through
 * setHighlightReason, so a newer reason replaces the one before and nothing is queued. The
 * published number is the index TSocialDialogController looks up in its tab table.
 */
#include "friends/view/TSocialButtonController.h"

#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/TGameActionValue.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"

#include <utility>

namespace dravo::friends {

namespace {

// The social dialog's page for each reason; its pages count from 0 (friends
// list, invitations, ..., join team, assemble team).
std::int32_t socialDialogPage(int reason)
{
    // NoReason and TeamListUpdate both end in the default, so clicking an unlit button opens page
    // 5, the join team page.
    switch (reason) {
    case TSocialButtonController::FriendInvitation:
        return 1;
    case TSocialButtonController::FriendshipEstablished:
        return 0;
    case TSocialButtonController::OwnTeamUpdate:
        return 6;
    default:
        return 5;
    }
}

} // namespace

TSocialButtonController::TSocialButtonController(
    std::shared_ptr<gamewindow::TDialogControllerBase> pSocialDialog)
    : m_pSocialDialog(std::move(pSocialDialog))
{
}

void TSocialButtonController::setHighlightReason(int Reason)
{
    // An unchanged reason emits no signal, so repeated invitations do not notify the button again.
    if (Reason == m_HighlightReason)
        return;
    if (m_pSocialDialog && m_pSocialDialog->isOnDialogStack())
        return;
    m_HighlightReason = Reason;
    emit changed();
}

void TSocialButtonController::onFriendsInviteReceived()
{
    setHighlightReason(FriendInvitation);
}

void TSocialButtonController::onFriendshipEstablishedReceived()
{
    setHighlightReason(FriendshipEstablished);
}

void TSocialButtonController::onOwnTeamUpdateAvailable()
{
    setHighlightReason(OwnTeamUpdate);
}

void TSocialButtonController::onTeamLisUpdateAvailable()
{
    setHighlightReason(TeamListUpdate);
}

void TSocialButtonController::onSocialButtonClicked()
{
    // The page is read before the reason is cleared, or every click would open page 5. The
    // clearing comes before the action is published because setHighlightReason ignores changes
    // once the dialog is open. With OwnTeamUpdate set, a click resets the reason and publishes 6.
    const std::int32_t page = socialDialogPage(m_HighlightReason);
    if (m_HighlightReason != NoReason)
        setHighlightReason(NoReason);
    emit publishGameAction(std::make_shared<input::TGameActionOpenSocialDialog>(page));
}

void TSocialButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    setHighlightReason(NoReason);
    // Handlers of the previous session must no longer light the button, so their connections go
    // before the new session is stored.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // Either handler may be absent; the signals of the other are still connected.
    if (const auto pFriends = m_pGameSession->getFriendsProtocolMessageHandler()) {
        m_Connections.add(
            connect(pFriends.get(), &friends::TFriendsProtocolMessageHandler::newFriendInviteReceived, this,
                &TSocialButtonController::onFriendsInviteReceived));
        m_Connections.add(
            connect(pFriends.get(), &friends::TFriendsProtocolMessageHandler::newFriendshipReceived, this,
                &TSocialButtonController::onFriendshipEstablishedReceived));
    }
    if (const auto pTeamFinder = m_pGameSession->getTeamFinderProtocolMessageHandler()) {
        m_Connections.add(
            connect(pTeamFinder.get(), &teamfinder::TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable,
                this, &TSocialButtonController::onOwnTeamUpdateAvailable));
        m_Connections.add(
            connect(pTeamFinder.get(), &teamfinder::TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable,
                this, &TSocialButtonController::onTeamLisUpdateAvailable));
    }
}

} // namespace dravo::friends
