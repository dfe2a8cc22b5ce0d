/*
 * Lets the player list, change and unlist an own team and answer its applicants. showDialogTab()
 * takes the storage and the message handler from the current session, connects to their signals,
 * loads the present state and requests the own team; from then on storage signals refill the
 * settings form and the member list. Clicks run the other way: the form is validated, turned into
 * TTeamParameters and emitted through the handler as a message. Session, storage, handler and map
 * data can each be absent, in which case the step concerned is skipped. The connections last until
 * hideDialogTab() or the next showing.
 */
#include "teamfinder/view/assemble/TTeamAssemblePageController.h"

#include "creatures/creature/TCreature.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/SocialMessages.pb.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/names/TTeamfinderActivityNameResolver.h"
#include "teamfinder/storage/TTeamFinderStorage.h"
#include "teamfinder/view/assemble/AssembleTeamModels.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <stdexcept>

Q_LOGGING_CATEGORY(teamAssemblePageLog, "dravo.teamfinder.assemble")

namespace dravo::teamfinder {

namespace {

// These numbers go unchanged into the message's action field, so they have to match what the
// receiver expects and can't be renumbered freely.
constexpr int RequestOwnTeamAction = 0;
constexpr int UnlistAction = 1;
// Used both for the first listing and for later changes; the two differ only in how the parameters
// are put together.
constexpr int ListOrUpdateAction = 3;
// A party mark in this range means the player is in a party.
constexpr std::uint8_t FirstPartyMark = 3;
// Inclusive, like the first mark: 3 and 10 both count as being in a party, 2 and 11 do not.
constexpr std::uint8_t LastPartyMark = 10;
// What getLeaderlevel() returns while there is no session or no player data.
constexpr uint LevelWithoutSession = 2;

void sendAssembleTeam(
    TTeamFinderProtocolMessageHandler &handler, int action, const TTeamParameters *pParameters)
{
    protobuf::protocol::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(action);
    // mutable_settings() creates the submessage as soon as it is called. Calling it only when
    // there are parameters leaves the field unset for requesting and unlisting, which pass null.
    if (pParameters)
        fillTeamFinderSettings(*message.mutable_settings(), *pParameters);
    emit handler.sendTeamFinderAssembleTeam(message);
}

// Resolves the names once per row, so later reads of the list need no lookup. The values are given
// in the order of TActivity's fields; swapping two of the texts would still compile.
TActivity activityRow(const TTeamActivity &activity, const TTeamfinderActivityNameResolver &resolver)
{
    return { activity, teamFinderActivityTypeName(activity.type()),
        resolver.teamFinderActivityTargetName(activity), resolver.teamFinderActivityAlias(activity) };
}

} // namespace

TTeamAssemblePageController::TTeamAssemblePageController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pErrorDialog(std::make_shared<gamewindow::TMessageDialogController>(pEngine, pParentItem))
    , m_pActivities(std::make_unique<TActivitiesSortProxyModel>())
    , m_pMembers(std::make_unique<TTeamMembersSortProxyModel>())
{
    // Styled text is needed because settingsAreValid() joins its errors with <br>, which plain
    // text would show literally.
    m_pErrorDialog->setMessageDialogTextFormat(gamewindow::TMessageDialogController::STYLED_TEXT);
    m_pErrorDialog->setCloseOnButtonClick(true);
}

// Defined here because the header only forward-declares the proxy models, and a unique_ptr needs
// the complete type to delete its object.
TTeamAssemblePageController::~TTeamAssemblePageController() = default;

bool TTeamAssemblePageController::assemblyStarted() const
{
    // Rests on the stored parameters alone. Once startAssembleTeam() has stored a chosen activity,
    // the team counts as started without waiting for an answer.
    return m_pTeamFinderStorage &&
        m_pTeamFinderStorage->getTeamParameters().activity.type() != TTeamActivity::None;
}

QString TTeamAssemblePageController::activityName() const
{
    if (!m_pTeamFinderStorage || !m_pStaticMapData)
        return {};
    const TTeamActivity activity = m_pTeamFinderStorage->getTeamParameters().activity;
    // Both texts go in with a single arg() call, so a "%2" occurring in the first one would not be
    // taken for the second placeholder.
    return QStringLiteral("%1: %2").arg(teamFinderActivityTypeName(activity.type()),
        TTeamfinderActivityNameResolver(m_pStaticMapData).teamFinderActivityTargetName(activity).trimmed());
}

bool TTeamAssemblePageController::isInParty() const
{
    // The locked pointer keeps the creature alive across both reads of the flag; without a session
    // or creature the answer is false.
    const auto pCreature = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    return pCreature && pCreature->getPartyFlag() >= FirstPartyMark &&
        pCreature->getPartyFlag() <= LastPartyMark;
}

QObject *TTeamAssemblePageController::activityList() const
{
    // The page keeps ownership. The proxy is made in the constructor and never replaced, which the
    // CONSTANT property relies on.
    return m_pActivities.get();
}

QObject *TTeamAssemblePageController::teamMembers() const
{
    return m_pMembers.get();
}

// Without map data this leaves the list empty, and showDialogTab() tries again at the next showing
// because it finds no rows.
void TTeamAssemblePageController::buildActivities()
{
    if (!m_pStaticMapData)
        return;
    const TTeamfinderActivityNameResolver resolver(m_pStaticMapData);
    std::vector<TActivity> rows;
    // One row for each kind with a default-constructed target, for a team that names no particular
    // place, boss or quest. They also guarantee that a successful build is never empty, so it
    // isn't repeated.
    for (const TTeamActivity &unspecified :
        { TTeamActivity { TTeamActivity::THunt {} }, TTeamActivity { TTeamActivity::TBoss {} },
            TTeamActivity { TTeamActivity::TQuest {} }, TTeamActivity { TTeamActivity::TOther {} } })
        rows.push_back(activityRow(unspecified, resolver));
    for (const auto &[areaId, area] : m_pStaticMapData->getAreas()) {
        // The row for the whole area, marked by subarea 0, is added only where there is a choice.
        // An area with three subareas gives four rows, one with a single subarea gives just that
        // one, and one without any gives none.
        if (area.subAreaIds.size() > 1)
            rows.push_back(activityRow({ TTeamActivity::THunt { areaId, 0 } }, resolver));
        for (const std::uint16_t subAreaId : area.subAreaIds)
            rows.push_back(activityRow({ TTeamActivity::THunt { areaId, subAreaId } }, resolver));
    }
    for (const cyclopedia::TStaticBoss &boss : cyclopedia::getBossRaces()) {
        if (!boss.m_Flag)
            rows.push_back(activityRow({ TTeamActivity::TBoss { boss.m_RaceID } }, resolver));
    }
    // The quest table is a hash; its ids in ascending order keep the list stable.
    QList<std::uint32_t> questIds = cyclopedia::getQuestNames().keys();
    std::sort(questIds.begin(), questIds.end());
    for (const std::uint32_t questId : questIds)
        rows.push_back(activityRow({ TTeamActivity::TQuest { questId } }, resolver));
    m_pActivities->activities().setActivities(std::move(rows));
    // Comes after the rows are in, so that the proxy sorts and filters the new ones.
    m_pActivities->invalidate();
}

void TTeamAssemblePageController::showDialogTab()
{
    // The rows come from static data and not from the session, so one successful build serves all
    // later showings.
    if (m_pActivities->activities().rowCount() == 0)
        buildActivities();
    // The session may have changed since the last showing, so the old connections and storage go
    // first. Without this, showing the tab twice would connect the slots twice, and each signal
    // would run them twice.
    m_connections.disconnectAll();
    m_pTeamFinderStorage.reset();
    QString ownName;
    if (m_pGameSession) {
        m_pTeamFinderStorage = m_pGameSession->getTeamFinderStorage();
        if (m_pTeamFinderStorage) {
            m_connections.add(connect(m_pTeamFinderStorage.get(), &TTeamFinderStorage::teamParametersChanged,
                this, &TTeamAssemblePageController::onTeamParametersChanged));
            m_connections.add(connect(m_pTeamFinderStorage.get(), &TTeamFinderStorage::membersChanged, this,
                &TTeamAssemblePageController::onTeamMembersChanged));
        }
        if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler()) {
            m_connections.add(
                connect(pHandler.get(), &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable, this,
                    &TTeamAssemblePageController::onOwnTeamUpdateAvailable));
        }
        // If the creature is gone, ownName stays empty and party changes are not followed until
        // the tab is shown again.
        if (const auto pCreature = m_pGameSession->getPlayerCreature().lock()) {
            ownName = pCreature->getName();
            // Joining or leaving a party while the tab is shown enables the party box.
            m_connections.add(connect(pCreature.get(), &creatures::TCreature::playerPartyFlagChanged, this,
                &TTeamAssemblePageController::isInPartyChanged));
        }
    }
    // The connections report later changes only, so the slots are called by hand once to load what
    // the storage already holds and to request the team anew.
    onTeamParametersChanged();
    onTeamMembersChanged();
    onOwnTeamUpdateAvailable();
    // The page shows the player's own team, so the leader is the own character.
    m_pMembers->members().setLeaderName(ownName);
    emit isInPartyChanged();
}

void TTeamAssemblePageController::hideDialogTab()
{
    // Only the connections end here. The storage pointer, the form and the lists stay as they are
    // until the next showing.
    m_connections.disconnectAll();
}

bool TTeamAssemblePageController::settingsAreValid()
{
    // More than a check: on failure it also fills the error dialog with all errors at once, one to
    // a line. The accepted count is that of the last onTeamMembersChanged().
    const QStringList errors = validateTeamSettings(m_teamSettings, m_pMembers->countAccepted());
    if (errors.isEmpty())
        return true;
    m_pErrorDialog->setupMessageDialog(
        qtTrId("error"), errors.join(QStringLiteral("<br>\n")), gamewindow::makeOkButton());
    return false;
}

// Callers must have checked m_pGameSession, which is used here without a test. If the session has
// no handler, nothing is sent.
void TTeamAssemblePageController::sendSettings(const TTeamParameters &parameters)
{
    if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler())
        sendAssembleTeam(*pHandler, ListOrUpdateAction, &parameters);
}

void TTeamAssemblePageController::onStartAssembleTeamClicked(int ActivityRowIndex)
{
    // This slot is called from QML and the event loop, and Qt does not support exceptions passing
    // through them, so they have to end here.
    try {
        startAssembleTeam(ActivityRowIndex);
    } catch (const std::exception &error) {
        qCWarning(teamAssemblePageLog).noquote() << "The team was not listed:" << error.what();
    }
}

void TTeamAssemblePageController::startAssembleTeam(int activityRow)
{
    // The order matters: settingsAreValid() comes last, so no error dialog is set up when there is
    // no session or storage to list a team with.
    if (!m_pGameSession || !m_pTeamFinderStorage || !settingsAreValid())
        return;
    TTeamParameters parameters;
    m_teamSettings.fillTeamParameters(parameters);
    // The row is the one on screen, after sorting and filtering, so it is mapped to the source.
    // With three rows shown, row 5 gives an invalid index, which maps to source row -1 and fails
    // the next test. The throw comes before anything is stored or sent.
    const int row = m_pActivities->mapToSource(m_pActivities->index(activityRow, 0)).row();
    if (activityRow < 0 || row < 0 || row >= m_pActivities->activities().rowCount())
        throw std::runtime_error("Index out of bound in TActivitiesModel");
    parameters.activity = m_pActivities->activities().elements()[static_cast<std::size_t>(row)].activity;
    // A team of only free slots has the leader besides them, and the other way round.
    if (parameters.freeSlots != TeamSizeNotSet && parameters.teamSize == TeamSizeNotSet)
        parameters.teamSize = parameters.freeSlots + 1;
    else if (parameters.freeSlots == TeamSizeNotSet && parameters.teamSize >= 2 &&
        parameters.teamSize < TeamSizeNotSet)
        parameters.freeSlots = parameters.teamSize - 1;
    m_pTeamFinderStorage->setTeamParameters(parameters);
    sendSettings(parameters);
}

void TTeamAssemblePageController::onUpdateTeamSettingsClicked()
{
    if (!m_pGameSession || !m_pTeamFinderStorage || !settingsAreValid())
        return;
    // Works on a copy of the stored parameters, so that what the form does not fill in, such as
    // the activity, is carried over. The copy is sent but not stored here, unlike in
    // startAssembleTeam().
    TTeamParameters parameters = m_pTeamFinderStorage->getTeamParameters();
    m_teamSettings.fillTeamParameters(parameters);
    sendSettings(parameters);
}

void TTeamAssemblePageController::onUnlistTeamClicked()
{
    if (!m_pGameSession || !m_pTeamFinderStorage)
        return;
    // The local team is reset first and regardless of the handler, so the reset does not wait for
    // an answer.
    m_pTeamFinderStorage->resetOwnTeam();
    if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler())
        sendAssembleTeam(*pHandler, UnlistAction, nullptr);
}

// Runs on the handler's signal and at each showing. The signal brings no data to this slot, which
// answers it by requesting the own team.
void TTeamAssemblePageController::onOwnTeamUpdateAvailable()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler())
        sendAssembleTeam(*pHandler, RequestOwnTeamAction, nullptr);
}

void TTeamAssemblePageController::onTeamParametersChanged()
{
    // Without a storage the form gets default parameters, so the values of an earlier session's
    // team don't linger in it.
    m_teamSettings.applyTeamParameters(
        m_pTeamFinderStorage ? m_pTeamFinderStorage->getTeamParameters() : TTeamParameters {});
    emit assemblyStartedChanged();
}

void TTeamAssemblePageController::onTeamMembersChanged()
{
    if (!m_pTeamFinderStorage)
        return;
    // The rows go in first, then the proxy sorts them, and only then are the counts announced,
    // because QML reads them from the source as soon as the signal arrives.
    m_pMembers->members().setMembers(m_pTeamFinderStorage->getMembers());
    m_pMembers->invalidate();
    emit m_pMembers->countChanged();
}

void TTeamAssemblePageController::onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw)
{
    auto *pMenu = gamewindow::TContextMenuController::instance();
    const auto pHandler = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    if (!pMenu || !pHandler)
        return;
    // The menu is a shared instance, so entries left by an earlier user have to go first.
    pMenu->clearEntries();
    // The entries hold the handler weakly: an open menu neither keeps a finished session's handler
    // alive nor calls one that is gone.
    const std::weak_ptr<TTeamFinderProtocolMessageHandler> pWeakHandler = pHandler;
    for (const auto &[status, textId] :
        { std::pair { TeamFinderStatusAccepted, "accept" }, { TeamFinderStatusInvited, "temfinder_invite" },
            { TeamFinderStatusRejected, "temfinder_reject" } }) {
        // The status the member already has is not offered. An accepted member gets the entries
        // for inviting and rejecting, while one whose status is none of the three gets all of
        // them.
        if (CurrentStatusRaw == static_cast<uint>(status))
            continue;
        // The lambda captures no pointer to the page, only the weak handler and plain values, so
        // it stays valid without the page. "status = status" makes a real copy, as a structured
        // binding can't be captured by name before C++20.
        connect(pMenu->addEntry(qtTrId(textId)), &gamewindow::TContextMenuEntryItem::triggered,
            [pWeakHandler, CharacterIDRaw, status = status] {
                if (const auto pLocked = pWeakHandler.lock())
                    pLocked->sendMemberStatus(CharacterIDRaw, status);
            });
    }
    pMenu->requestShow();
}

uint TTeamAssemblePageController::getLeaderlevel() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getLevel() : LevelWithoutSession;
}

} // namespace dravo::teamfinder
