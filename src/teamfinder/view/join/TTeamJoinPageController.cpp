/*
 * Shows the teams others have listed and lets the player apply to one or withdraw. showDialogTab()
 * connects to the session's storage and handler, fills the list from the storage and requests a
 * fresh one; teamsChanged then refills it. A click on a team opens a context menu whose entry sets
 * the new status in the storage, sends the message and announces the result. Filters last across
 * showings of the tab and are reset with each new session.
 */
#include "teamfinder/view/join/TTeamJoinPageController.h"

#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "shared/style/StyleColours.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/names/TTeamfinderActivityNameResolver.h"
#include "teamfinder/storage/TTeamFinderStorage.h"
#include "teamfinder/view/join/TeamsListModels.h"

#include <QColor>

namespace dravo::teamfinder {

namespace {

constexpr int RequestTeamListAction = 0;
constexpr int ApplyAction = 1;
constexpr int WithdrawAction = 2;

void sendJoinTeam(TTeamFinderProtocolMessageHandler &handler, int action, std::uint32_t teamId)
{
    protobuf::protocol::GameclientMessageTeamFinderJoinTeam message;
    message.set_action(action);
    // The list request carries no team, so the field stays unset and the id passed in is ignored.
    if (action != RequestTeamListAction)
        message.set_value_2(teamId);
    emit handler.sendTeamFinderJoinTeam(message);
}

const QColor ConfirmationColor(shared::style::MessageColor);

// The name is empty if the team has left the list in the meantime, for instance between opening
// the menu and choosing the entry.
QString leaderOf(const TTeamFinderStorage &storage, std::uint32_t teamId)
{
    for (const TTeamData &team : storage.getTeams()) {
        if (team.teamId == teamId)
            return team.leaderName;
    }
    return {};
}

} // namespace

// A menu entry outlives neither the session nor its handler: after a logout
// it sends nothing. What it did is said on the page, on the status line and
// in the server log, the row's small status icon being easy to miss.
void TTeamJoinPageController::offerJoinEntry(gamewindow::TContextMenuController &menu, const char *textId,
    const char *confirmationId, std::weak_ptr<TTeamFinderProtocolMessageHandler> pHandler,
    std::uint32_t teamId, std::int32_t newStatus, int action)
{
    // Passing this as the context ends the connection when the page is destroyed, which the lambda
    // needs because it uses the page. confirmationId is kept as a bare pointer until the click, so
    // it has to be a string literal or live as long.
    connect(menu.addEntry(qtTrId(textId)), &gamewindow::TContextMenuEntryItem::triggered, this,
        [this, confirmationId, pHandler = std::move(pHandler), teamId, newStatus, action] {
            const auto pLocked = pHandler.lock();
            if (!pLocked)
                return;
            // Taken from the locked handler and not from m_pTeamFinderStorage, which a later
            // showing may have replaced with that of another session.
            const std::shared_ptr<TTeamFinderStorage> pStorage = pLocked->getTeamFinderStorage();
            const QString confirmation = qtTrId(confirmationId).arg(leaderOf(*pStorage, teamId));
            // The new status is set locally right away, without waiting for an answer to the
            // message that follows.
            pStorage->setTeamStatus(teamId, newStatus);
            sendJoinTeam(*pLocked, action, teamId);
            setJoinConfirmation(confirmation);
            emit publishGameAction(
                std::make_shared<input::TGameActionSetStatusLine>(confirmation, ConfirmationColor));
            emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
                input::TGameActionAddTextMessage::SystemChatMessageType, confirmation, ConfirmationColor));
        });
}

TTeamJoinPageController::TTeamJoinPageController()
    : m_pTeamsList(std::make_unique<TTeamsListSortProxyModel>())
{
    m_pTeamsList->resetFilters();
}

TTeamJoinPageController::~TTeamJoinPageController() = default;

void TTeamJoinPageController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The argument is moved from here, so later code has to use m_pGameSession.
    TTeamFinderPageBase::connectToGameSession(std::move(pGameSession));
    // Also clears the mark that player defaults were applied, so the next showing takes over the
    // level and vocation of the new session's character.
    m_pTeamsList->resetFilters();
    setJoinConfirmation({});
}

void TTeamJoinPageController::setJoinConfirmation(const QString &confirmation)
{
    if (confirmation == m_joinConfirmation)
        return;
    m_joinConfirmation = confirmation;
    emit joinConfirmationChanged();
}

QObject *TTeamJoinPageController::teamsList() const
{
    return m_pTeamsList.get();
}

void TTeamJoinPageController::showDialogTab()
{
    // Clearing first keeps a repeated showing from connecting the slots twice and drops the
    // storage of an earlier session.
    m_connections.disconnectAll();
    m_pTeamFinderStorage.reset();
    setJoinConfirmation({});
    if (m_pGameSession) {
        m_pTeamFinderStorage = m_pGameSession->getTeamFinderStorage();
        if (m_pTeamFinderStorage) {
            m_connections.add(connect(m_pTeamFinderStorage.get(), &TTeamFinderStorage::teamsChanged, this,
                &TTeamJoinPageController::onTeamsChanged));
        }
        if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler()) {
            m_connections.add(
                connect(pHandler.get(), &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable, this,
                    &TTeamJoinPageController::onTeamLisUpdateAvailable));
        }
        const auto pCreature = m_pGameSession->getPlayerCreature().lock();
        const auto pPlayer = m_pGameSession->getPlayerData();
        // Applied once per session, so filters the player has changed survive switching tabs. If
        // the creature or the player data is not there yet, the next showing tries again.
        if (!m_pTeamsList->hasPlayerDefaults() && pCreature && pPlayer) {
            m_pTeamsList->teams().setOwnCharacterName(pCreature->getName());
            m_pTeamsList->applyPlayerDefaults(pPlayer->getLevel(), pPlayer->getVocation());
        }
    }
    // Has to come before the teams are filled in: without a resolver the model returns empty
    // values for its roles, and sorting and searching would work on nothing.
    if (m_pStaticMapData)
        m_pTeamsList->teams().setResolver(
            std::make_shared<TTeamfinderActivityNameResolver>(m_pStaticMapData));
    onTeamsChanged();
    onTeamLisUpdateAvailable();
}

void TTeamJoinPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

void TTeamJoinPageController::onTeamsChanged()
{
    if (!m_pTeamFinderStorage)
        return;
    // The rows go in before the proxy is refreshed, and the number of teams is announced last, so
    // that listeners read the new one.
    m_pTeamsList->teams().setItems(m_pTeamFinderStorage->getTeams());
    m_pTeamsList->anouceFilterChanged();
    emit m_pTeamsList->numberOfTeamsChagned();
}

void TTeamJoinPageController::onTeamLisUpdateAvailable()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler())
        sendJoinTeam(*pHandler, RequestTeamListAction, 0);
}

void TTeamJoinPageController::onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw)
{
    auto *pMenu = gamewindow::TContextMenuController::instance();
    const auto pHandler = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    if (!pMenu || !pHandler)
        return;
    // Other pages use the same menu instance, so their entries are removed before this one's are
    // added.
    pMenu->clearEntries();
    switch (CurrentStatusRaw) {
    case TeamFinderStatusNotInTeam:
        offerJoinEntry(*pMenu, "temfinder_join", "teamfinder_applied_to_team", pHandler, TeamIDRaw,
            TeamFinderStatusRequest, ApplyAction);
        break;
    // A pending request, an invitation and a membership are all ended by the same action and lead
    // back to the status of not being in the team.
    case TeamFinderStatusRequest:
    case TeamFinderStatusInvited:
    case TeamFinderStatusAccepted:
        offerJoinEntry(*pMenu, "temfinder_leave", "teamfinder_withdrew_from_team", pHandler, TeamIDRaw,
            TeamFinderStatusNotInTeam, WithdrawAction);
        break;
    // Any other status, such as a rejection, gets no entry, so the player can neither apply nor
    // withdraw from here.
    default:
        break;
    }
    pMenu->requestShow();
}

} // namespace dravo::teamfinder
