/*
 * Shows the tracked quest flags as sorted records and keeps their highlights up to date. A change
 * of the storage's tracked list rebuilds all records; between rebuilds, the periodic update checks
 * the highlights only while m_UpdatePending says one may still run out. Menu commands leave as
 * game actions and do not touch the list, which changes when the storage signals. initializeWidget
 * has to supply the session before records or menus can appear.
 */
#include "questlog/view/TQuestTrackerWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "questlog/view/QuestLogQmlRecords.h"
#include "questlog/view/TQuestLogController.h"
#include "shared/clock/IClockService.h"

#include <algorithm>
#include <tuple>

namespace dravo::questlog {

namespace {

std::shared_ptr<input::IGameAction> stopTracking(std::vector<TQuestflagID> ids)
{
    return std::make_shared<input::TGameActionChangeTrackedQuestflags>(
        input::TTrackedQuestflagsChange { std::move(ids), input::TTrackedQuestflagsChange::StopTracking });
}

std::shared_ptr<input::IGameAction> openQuestLog()
{
    return std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowQuestLog);
}

} // namespace

QString TQuestTrackerInfo::tooltip() const
{
    // The two-argument form fills both places in one pass, so a quest line name that itself
    // contains %2 is left as it is.
    return QStringLiteral("%1 / %2").arg(m_Flag.questLineName, m_Flag.questLinePart);
}

bool TQuestTrackerInfo::updateHighlight(std::int64_t now)
{
    // The limit is inclusive: with an updateTime of 12000 the entry is highlighted at 17000 and no
    // longer at 17001. The signal below is sent only when the state flips, so calling this
    // repeatedly costs QML nothing.
    const bool updated = now - m_Flag.updateTime <= HighlightMilliseconds;
    if (updated != m_Updated) {
        m_Updated = updated;
        emit updatedChanged();
    }
    return updated;
}

TQuestTrackerWidgetController::TQuestTrackerWidgetController(
    QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
{
    // Gives the QML item access to this controller; the destructor sets the property back to null
    // so that QML keeps no pointer to a destroyed object.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController()
{
    // Same order as in a rebuild: empty the list, tell QML, and only then delete the records it
    // was showing.
    const QList<QObject *> records = std::exchange(m_Records, {});
    emit questTrackerListChanged();
    qDeleteAll(records);
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
    m_pQuestLogStorage.reset();
}

std::int64_t TQuestTrackerWidgetController::sessionMilliseconds() const
{
    // The session is tested as well, because the clock pointer stays set when the widget is
    // initialized with a null session.
    return m_pGameSession && m_pClockService ? m_pClockService->getCurrentTimeMilliseconds() : 0;
}

void TQuestTrackerWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    // Reset before the null check, so that without a session saveWidgetOptions and
    // onWidgetOptionsChanged find no options and do nothing.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pQuestLogStorage = m_pGameSession->getQuestLogStorage();
    m_pClockService = m_pGameSession->getClockService();
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (m_pQuestLogStorage) {
        m_SessionConnections.add(
            connect(m_pQuestLogStorage.get(), &TQuestLogStorage::trackedQuestFlagsChanged, this,
                &TQuestTrackerWidgetController::onTrackedQuestFlagsChanged));
    }
    if (m_pSidebarOptions) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::questTrackerWidgetOptionsChanged, this,
                &TQuestTrackerWidgetController::onWidgetOptionsChanged));
    }
    // The connections report later changes only, so the present options and tracked list are
    // applied once by hand.
    onWidgetOptionsChanged();
    onTrackedQuestFlagsChanged();
}

void TQuestTrackerWidgetController::onTrackedQuestFlagsChanged()
{
    if (!m_pGameSession || !m_pQuestLogStorage)
        return;
    // QML first sees an empty list and then the new one, and the old records live until both
    // signals are out. Deleting them earlier could leave QML with pointers to freed objects.
    const QList<QObject *> previous = std::exchange(m_Records, {});
    emit questTrackerListChanged();
    std::vector<TTrackedQuestFlag> flags = m_pQuestLogStorage->trackedQuestFlags();
    std::sort(flags.begin(), flags.end(), [](const TTrackedQuestFlag &a, const TTrackedQuestFlag &b) {
        // Compares the quest line name first and the part only for equal names: A / 2 comes before
        // B / 1. Entries without a quest line name come first.
        return std::tie(a.questLineName, a.questLinePart) < std::tie(b.questLineName, b.questLinePart);
    });
    const std::int64_t now = sessionMilliseconds();
    for (const TTrackedQuestFlag &flag : flags) {
        auto *pRecord = new TQuestTrackerInfo(flag);
        // The flag is only ever raised here; triggerUpdate lowers it. The call also sets the
        // highlight before QML sees the record.
        if (pRecord->updateHighlight(now))
            m_UpdatePending = true;
        m_Records.append(pRecord);
    }
    emit questTrackerListChanged();
    qDeleteAll(previous);
}

// The timestamp passed in is ignored, because updateTime is measured on the session clock and has
// to be compared with that clock.
void TQuestTrackerWidgetController::updateWithTimestamp(::shared::TMilliseconds /*currentTimestamp*/)
{
    triggerUpdate();
}

void TQuestTrackerWidgetController::triggerUpdate()
{
    if (!m_UpdatePending)
        return;
    // Lowered before the loop and raised again by a record that is still highlighted. The pass
    // that switches off the last highlight leaves it lowered, and later calls return at the test
    // above.
    m_UpdatePending = false;
    const std::int64_t now = sessionMilliseconds();
    for (QObject *pRecord : qAsConst(m_Records)) {
        // The cast relies on m_Records holding nothing but TQuestTrackerInfo objects, which
        // onTrackedQuestFlagsChanged puts there.
        if (static_cast<TQuestTrackerInfo *>(pRecord)->updateHighlight(now))
            m_UpdatePending = true;
    }
}

void TQuestTrackerWidgetController::saveWidgetOptions()
{
    // Without sidebar options, as when there is no session, there is nowhere to save to and the
    // call does nothing.
    if (!m_pSidebarOptions)
        return;
    config::TSidebarWidgetBaseOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setQuestTrackerWidgetOptions(options);
}

void TQuestTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TSidebarWidgetBaseOptions &options = m_pSidebarOptions->questTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
}

void TQuestTrackerWidgetController::onShowContextMenuForQuestflag(int QuestflagIDRaw)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (pMenu == nullptr || !m_pGameSession)
        return;
    // The menu is a shared instance, so entries from its previous use have to go before new ones
    // are added.
    pMenu->clearEntries();
    const auto questflagID = static_cast<TQuestflagID>(QuestflagIDRaw);
    // The lambda keeps the id by value and not the record, since a rebuild may delete the record
    // while the menu is open. With this as context, the connection ends when the controller is
    // destroyed.
    connect(pMenu->addEntry(qtTrId("quest_tracker_remove_tracked"), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        [this, questflagID] { emit publishGameAction(stopTracking({ questflagID })); });
    pMenu->requestShow();
}

void TQuestTrackerWidgetController::requestConfigurationContextMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (pMenu == nullptr || !m_pQuestLogStorage)
        return;
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("quest_tracker_track_new"), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        [this] { emit publishGameAction(openQuestLog()); });
    connect(pMenu->addEntry(qtTrId("quest_tracker_remove_all"), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this, [this] {
            // The ids are gathered when the entry is chosen and not when the menu opens, so quest
            // flags that became tracked in between are removed too.
            std::vector<TQuestflagID> ids;
            for (const TTrackedQuestFlag &flag : m_pQuestLogStorage->trackedQuestFlags())
                ids.push_back(flag.questflagID);
            emit publishGameAction(stopTracking(std::move(ids)));
        });
    pMenu->requestShow();
}

// TQuestLogController::handleGameAction answers this action by showing the dialog, so the widget
// needs no pointer to the dialog's controller.
void TQuestTrackerWidgetController::requestOpenQuestLogDialog()
{
    emit publishGameAction(openQuestLog());
}

} // namespace dravo::questlog
