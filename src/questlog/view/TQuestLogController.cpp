/*
 * Drives the quest log dialog from the session's quest log storage. Showing the dialog empties the
 * stored quest lines and requests them anew; the storage's signals then rebuild the sorted record
 * lists that QML reads. Choosing a quest line requests its parts, and only parts for the chosen
 * line are taken over. Tracking changes leave as game actions, and the tracked state shown follows
 * the storage instead of the click.
 */
#include "questlog/view/TQuestLogController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "questlog/handlers/TQuestLogProtocolMessageHandler.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "questlog/view/QuestLogQmlRecords.h"
#include "shared/listmodel/QmlRecordList.h"

#include <QDebug>

#include <algorithm>

namespace dravo::questlog {

namespace {

// QString's order: code units, capitals before small letters, no locale.
template<typename T>
void sortByName(std::vector<T> &values, QString T::*pName)
{
    // The sort is not stable, so entries with equal names may come in either order.
    std::sort(values.begin(), values.end(), [pName](const T &a, const T &b) { return a.*pName < b.*pName; });
}

std::shared_ptr<input::IGameAction> changeTracking(std::vector<TQuestflagID> ids, std::int32_t mode)
{
    return std::make_shared<input::TGameActionChangeTrackedQuestflags>(
        input::TTrackedQuestflagsChange { std::move(ids), mode });
}

} // namespace

TQuestLogController::TQuestLogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TQuestLogController::~TQuestLogController()
{
    // The members are emptied before the records are deleted, so the lists never hold pointers to
    // deleted records.
    qDeleteAll(std::exchange(m_QuestLines, {}));
    qDeleteAll(std::exchange(m_SelectedQuestLineParts, {}));
    m_SessionConnections.disconnectAll();
    m_pGameSession.reset();
}

// Null without a session, which is why the callers test the result before use.
std::shared_ptr<TQuestLogStorage> TQuestLogController::questLogStorage() const
{
    return m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
}

// Also takes a null session: the dialog is closed, the old connections are dropped and nothing new
// is connected. The disconnect comes before the pointer changes, so signals of the previous
// storage no longer arrive once the new session is in place.
void TQuestLogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pStorage = questLogStorage();
    if (!pStorage)
        return;
    pStorage->clearQuestLines();
    m_SessionConnections.add(connect(pStorage.get(), &TQuestLogStorage::questLinesChanged, this,
        &TQuestLogController::onQuestLinesChanged));
    m_SessionConnections.add(connect(pStorage.get(), &TQuestLogStorage::questLinePartsChanged, this,
        &TQuestLogController::onQuestLinePartsChanged));
    m_SessionConnections.add(connect(pStorage.get(), &TQuestLogStorage::trackedQuestFlagsChanged, this,
        &TQuestLogController::onTrackedQuestFlagsChanged));
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
        m_SessionConnections.add(
            connect(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TQuestLogController::onCharacterConfigurationLoaded));
    }
}

void TQuestLogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TQuestLogController::closeDialog()
{
    // Either sign counts as open: an existing item or a place on the dialog stack. setGameSession
    // comes here with no dialog open as well, and then the silent branch runs.
    if (dialogItem() || isOnDialogStack())
        TDialogControllerBase::closeDialog();
    else
        destroyDialog();
}

void TQuestLogController::showDialog()
{
    createDialog();
    TDialogControllerBase::showDialog();
    const auto pStorage = questLogStorage();
    const auto pHandler = m_pGameSession ? m_pGameSession->getQuestLogProtocolMessageHandler() : nullptr;
    // Tested only after the dialog is shown, so it opens without a session too, just without a
    // request.
    if (!pStorage || !pHandler)
        return;
    // Clearing signals questLinesChanged, which empties the visible list, so lines from an earlier
    // opening do not stand there while the answer is under way.
    pStorage->clearQuestLines();
    emit pHandler->sendGetQuestLog({});
}

void TQuestLogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getActionType() == input::EGameActionType::ShowQuestLog)
        showDialog();
}

void TQuestLogController::onQuestLinesChanged()
{
    const auto pStorage = questLogStorage();
    if (!pStorage)
        return;
    // Sorted in a copy, because the storage keeps the order in which the lines were set.
    std::vector<TQuestLine> lines = pStorage->questLines();
    sortByName(lines, &TQuestLine::questLineName);
    QList<QObject *> records;
    // The records have no parent object; the destructor deletes those still in the list.
    for (const TQuestLine &line : lines)
        records.append(new TQmlQuestLine(line));
    shared::replaceQmlRecords(
        m_QuestLines, std::move(records), this, &TQuestLogController::questLinesChanged);
}

void TQuestLogController::onQuestLinePartsChanged(const TQuestLine &UpdatedQuestLine)
{
    // Drops parts of a quest line that is no longer the chosen one, such as a late answer to an
    // earlier request. The id is cast because the selection is kept signed: 4294967295 compares as
    // -1.
    if (static_cast<std::int32_t>(UpdatedQuestLine.questLineID) != m_SelectedQuestLineID)
        return;
    std::vector<TQuestLinePart> parts = UpdatedQuestLine.parts;
    sortByName(parts, &TQuestLinePart::name);
    QList<QObject *> records;
    for (const TQuestLinePart &part : parts)
        records.append(new TQmlQuestLinePart(part));
    shared::replaceQmlRecords(m_SelectedQuestLineParts, std::move(records), this,
        &TQuestLogController::selectedQuestLinePartsChanged);
}

void TQuestLogController::onTrackedQuestFlagsChanged()
{
    // One signal serves both tracking properties. The allowance changes without a signal of its
    // own, so QML reads its new value only when this one is sent.
    emit trackingChanged();
}

// Sends the ids loaded from the configuration to the server as one request to start tracking.
void TQuestLogController::onCharacterConfigurationLoaded()
{
    const auto pStorage = questLogStorage();
    if (!pStorage)
        return;
    std::vector<TQuestflagID> ids;
    for (const TTrackedQuestFlag &flag : pStorage->trackedQuestFlags())
        ids.push_back(flag.questflagID);
    // An empty set would clear what the server tracks; a stored list that
    // could not be read is no reason to.
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    const bool unreadable =
        pStorage->storedTrackingUnreadable() || (pManager && pManager->isPartFileUnreadable(*pStorage));
    // Both conditions are needed. A readable but empty list is still sent, so a character who
    // tracked nothing stays that way, and ids that are present are sent even if the load was
    // marked unreadable.
    if (ids.empty() && unreadable) {
        qWarning().noquote() << "The tracked quests are not restored: the stored list could not be read.";
        return;
    }
    emit publishGameAction(changeTracking(std::move(ids), input::TTrackedQuestflagsChange::StartTracking));
}

void TQuestLogController::clearParts()
{
    if (m_SelectedQuestLineParts.isEmpty())
        return;
    // The member is emptied first so that QML reads an empty list on the signal, and the records
    // are deleted only after it, when QML has been told to let go of them.
    const QList<QObject *> previous = std::exchange(m_SelectedQuestLineParts, {});
    emit selectedQuestLinePartsChanged();
    qDeleteAll(previous);
}

void TQuestLogController::questLineDetailsRequest(int QuestLineID)
{
    // Parts of the previous quest line go at once, so they are not shown under the new choice
    // while its details are awaited.
    clearParts();
    const auto pHandler = m_pGameSession ? m_pGameSession->getQuestLogProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    protobuf::protocol::GameclientMessageGetQuestLine message;
    // Undoes the signed cast in TQmlQuestLine: an id of 4294967295 reaches QML as -1 and is sent
    // as 4294967295 again.
    message.set_quest_line_id(static_cast<std::uint32_t>(QuestLineID));
    emit pHandler->sendGetQuestLine(message);
    m_SelectedQuestLineID = QuestLineID;
}

void TQuestLogController::selectedQuestflag(int QuestflagID)
{
    // Choosing the same part again signals nothing. The comparison uses the full int, the
    // assignment below the low 16 bits, so 65541 is stored as 5.
    if (QuestflagID == static_cast<int>(m_SelectedQuestflagID))
        return;
    m_SelectedQuestflagID = static_cast<TQuestflagID>(QuestflagID);
    emit trackingChanged();
}

// Only publishes the request. isTracked changes when the storage's tracked list does, so the
// dialog does not run ahead of it.
void TQuestLogController::setTrackingOfQuestflag(bool IsTracked)
{
    emit publishGameAction(changeTracking({ m_SelectedQuestflagID },
        IsTracked ? input::TTrackedQuestflagsChange::StartTracking
                  : input::TTrackedQuestflagsChange::StopTracking));
}

// An allowance of 0 means that no further quest flag can be tracked; the same answer is given
// without a storage.
bool TQuestLogController::canTrackAdditionalQuestflags() const
{
    const auto pStorage = questLogStorage();
    return pStorage && pStorage->trackingAllowance() != 0;
}

bool TQuestLogController::isTracked() const
{
    const auto pStorage = questLogStorage();
    if (!pStorage)
        return false;
    const auto flags = pStorage->trackedQuestFlags();
    return std::any_of(flags.begin(), flags.end(),
        [this](const TTrackedQuestFlag &flag) { return flag.questflagID == m_SelectedQuestflagID; });
}

void TQuestLogController::questTrackerButtonPressed()
{
    emit publishGameAction(std::make_shared<input::TGameActionToggleWidget>(
        gamewindow::widgettype::QuestTracker, input::TGameActionToggleWidget::AnySidebar));
}

void TQuestLogController::closeButtonPressed()
{
    closeDialog();
}

} // namespace dravo::questlog
