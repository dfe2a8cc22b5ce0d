/*
 * Keeps the list of tracked monsters or tracked bosses for one sidebar widget, the set depending
 * on the widget mode. Storage signals refill a list model, boss cooldowns are then laid over its
 * rows by race id, and the session clock counts them down. A sorting proxy sits between that model
 * and the view, with its key and order coming from the stored sidebar options and written back
 * after a menu choice. Everything tied to a session is rebuilt in initializeWidget, so the other
 * methods have to cope with a missing session or missing options.
 */
#include "bossbestiary/view/trackers/TCreatureTrackerWidgetController.h"

#include "bossbestiary/storage/TBossTrackerStorage.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "shared/clock/IClockService.h"
#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QHash>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <functional>

namespace dravo::bossbestiary {

using cyclopedia::TCreatureTrackerEntry;

namespace {

// publishOpenCyclopedia picks one of these two by widget mode and sends it as the page of the open
// action.
constexpr std::int32_t CreatureTrackerBestiaryPage = 1;
constexpr std::int32_t CreatureTrackerBosscodexPage = 6;

} // namespace

// The row keys behind the model; named, because the model uses them.
namespace creaturetracker {

// Race id alone identifies a row: two entries of one race are the same key even if name or kills
// differ. This is not the order the player sees, which comes from the proxy.
struct TCreatureIdentifierLess {
    bool operator()(const TCreatureTrackerEntry &left, const TCreatureTrackerEntry &right) const
    {
        return left.raceId < right.raceId;
    }
};

// The cooldown is the widget's own; a row whose tracking data stayed keeps it.
struct TCreatureTrackingUnchanged {
    // hasCooldown and cooldownEnd are missing from the comparison because applyCooldowns writes
    // them into the rows afterwards; comparing them would make a row with a cooldown differ from
    // its fresh tracking entry.
    bool operator()(const TCreatureTrackerEntry &left, const TCreatureTrackerEntry &right) const
    {
        return left.raceId == right.raceId && left.name == right.name &&
            left.currentKills == right.currentKills && left.killsForDetails1 == right.killsForDetails1 &&
            left.killsForDetails2 == right.killsForDetails2 &&
            left.killsForDetails3 == right.killsForDetails3 && left.fullyUnlocked == right.fullyUnlocked;
    }
};

// End of the cooldown in seconds, or 0 for a row without one. A 0 lies in the past for the clock
// checks, so such rows count as expired and are passed over by the countdown.
inline std::uint32_t effectiveCooldownEnd(const TCreatureTrackerEntry &entry)
{
    return entry.hasCooldown ? entry.cooldownEnd : 0;
}

} // namespace creaturetracker

// Rows take their tracking data through setItems, their cooldowns through applyCooldowns and the
// time through setCurrentTime. elementData works out expiry and texts from these on each read, so
// a change of time has to be announced although the entry itself may be untouched.
class TCreatureTrackerModel
    : public shared::TPartialUpdateVectorAbstractListModel<cyclopedia::TCreatureTrackerEntry,
          creaturetracker::TCreatureIdentifierLess, creaturetracker::TCreatureTrackingUnchanged> {
public:
    // Starts above Qt::UserRole to stay clear of Qt's own roles. A new role also needs a name in
    // roleNames and a case in elementData.
    enum ERole {
        RaceIdRole = Qt::UserRole + 1,
        NameRole,
        CurrentKillsRole,
        KillsForDetails1Role,
        KillsForDetails2Role,
        KillsForDetails3Role,
        CompletionPercentRole,
        RemainingKillsRole,
        IsFullyUnlockedRole,
        CreatureHasCooldownRole,
        CooldownIsExpiredRole,
        CooldownEndRole,
        CooldownEndTextRole,
    };

    // QML delegates reach the values by these strings, so renaming one breaks its bindings without
    // a compile error.
    QHash<int, QByteArray> roleNames() const override
    {
        return { { RaceIdRole, "raceID" }, { NameRole, "name" }, { CurrentKillsRole, "currentKills" },
            { KillsForDetails1Role, "killsForDetails1" }, { KillsForDetails2Role, "killsForDetails2" },
            { KillsForDetails3Role, "killsForDetails3" }, { CompletionPercentRole, "completionPercent" },
            { RemainingKillsRole, "remainingKills" }, { IsFullyUnlockedRole, "isFullyUnlocked" },
            { CreatureHasCooldownRole, "creatureHasCooldown" },
            { CooldownIsExpiredRole, "cooldownIsExpired" }, { CooldownEndRole, "cooldownEnd" },
            { CooldownEndTextRole, "cooldownEndText" } };
    }

    // Takes the boss cooldowns into the rows of their races. A row whose race
    // lost its cooldown keeps it; the per-second refresh shows it expired.
    void applyCooldowns(const QHash<cyclopedia::TMonsterRaceID, std::uint32_t> &cooldownEnds)
    {
        // The rows are written in place, so each change must be followed by announceCooldown or
        // the views go on showing the old values.
        std::vector<TCreatureTrackerEntry> &rows = mutableElements();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            TCreatureTrackerEntry &entry = rows[row];
            const auto found = cooldownEnds.constFind(entry.raceId);
            bool changed = false;
            if (found != cooldownEnds.constEnd()) {
                // Compared before the two writes below, which would make both sides equal. A row
                // already holding end 500 that receives 500 again is not announced.
                changed = !entry.hasCooldown || entry.cooldownEnd != *found;
                entry.hasCooldown = true;
                entry.cooldownEnd = *found;
            } else {
                changed = entry.hasCooldown;
            }
            if (changed)
                announceCooldown(row);
        }
    }

    // At most once per second: a cooldown that ran out since the last second
    // turns expired, a running one counts down.
    void setCurrentTime(::shared::TMilliseconds now)
    {
        const ::shared::TMilliseconds previous = m_CurrentTime;
        // Compares whole seconds: after 10200 ms, a call with 10900 ms does nothing and the stored
        // time stays 10200. A clock that steps back is ignored in the same way.
        if (previous / 1000 >= now / 1000)
            return;
        m_CurrentTime = now;
        std::vector<TCreatureTrackerEntry> &rows = mutableElements();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Widened before the multiplication, since a 32-bit product would wrap from 4294968
            // seconds upwards.
            const ::shared::TMilliseconds end =
                static_cast<::shared::TMilliseconds>(creaturetracker::effectiveCooldownEnd(rows[row])) * 1000;
            // Skips rows that had already expired at the last update and rows without a cooldown,
            // whose end is 0; nothing they show changes any more.
            if (end <= previous)
                continue;
            // With previous 9500, now 10200 and an end of 10 seconds, 10000 lies between the two
            // and the end drops to 0. hasCooldown stays true, so the row shows the "no cooldown"
            // text instead of an empty one.
            if (end <= now)
                rows[row].cooldownEnd = 0;
            // Running cooldowns are announced too, because their remaining time is computed on
            // reading and differs each second.
            announceCooldown(row);
        }
    }

protected:
    QVariant elementData(const TCreatureTrackerEntry &entry, int role) const override
    {
        const qint64 nowSeconds = m_CurrentTime / 1000;
        // A row without a cooldown gets 0 here, so CooldownIsExpiredRole is true for it;
        // CreatureHasCooldownRole tells it apart from a boss whose cooldown ran out.
        const std::uint32_t end = creaturetracker::effectiveCooldownEnd(entry);
        switch (role) {
        case RaceIdRole:
            return static_cast<int>(entry.raceId);
        case NameRole:
            return entry.name;
        case CurrentKillsRole:
            return static_cast<uint>(entry.currentKills);
        case KillsForDetails1Role:
            return static_cast<int>(entry.killsForDetails1);
        case KillsForDetails2Role:
            return static_cast<int>(entry.killsForDetails2);
        case KillsForDetails3Role:
            return static_cast<int>(entry.killsForDetails3);
        // A fraction, not a value out of 100: 250 of 1000 kills gives 0.25. Sorting by completion
        // compares this same value.
        case CompletionPercentRole:
            // A race unlocked by one kill, or by none, has no share to show.
            return entry.killsForDetails3 > 1
                ? static_cast<float>(entry.currentKills) / static_cast<float>(entry.killsForDetails3)
                : static_cast<float>(entry.currentKills);
        // Subtracted in signed 64 bits, so kills beyond the last stage give a negative number that
        // is raised to 0: 1000 needed and 1200 done gives 0.
        case RemainingKillsRole:
            return static_cast<int>(
                std::max<qint64>(0, qint64(entry.killsForDetails3) - qint64(entry.currentKills)));
        case IsFullyUnlockedRole:
            return entry.fullyUnlocked;
        case CreatureHasCooldownRole:
            return entry.hasCooldown;
        case CooldownIsExpiredRole:
            return nowSeconds >= static_cast<qint64>(end);
        case CooldownEndRole:
            return static_cast<uint>(end);
        case CooldownEndTextRole:
            if (!entry.hasCooldown)
                return QString();
            if (static_cast<qint64>(end) > nowSeconds)
                return shared::formatDurationShort(end - nowSeconds);
            return qtTrId("bosstracker_no_cooldown");
        default:
            return QVariant();
        }
    }

private:
    // Names just the roles that depend on the cooldown or the time, so views need not read names
    // and kills again every second.
    void announceCooldown(std::size_t row)
    {
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed,
            { CreatureHasCooldownRole, CooldownEndRole, CooldownEndTextRole, CooldownIsExpiredRole });
    }

    ::shared::TMilliseconds m_CurrentTime = 0;
};

// The tracked creatures sorted by name, completion or remaining kills; the
// order reverses the chosen key only, ties stay in name order.
class TCreatureTrackerSortProxyModel : public QSortFilterProxyModel {
public:
    // The proxy stays in ascending order for good, and lessThan applies the player's direction
    // itself. Without this call to sort, the proxy would keep the source order and not use
    // lessThan.
    TCreatureTrackerSortProxyModel()
    {
        setSourceModel(&m_Model);
        sort(0, Qt::AscendingOrder);
    }

    TCreatureTrackerModel &model() { return m_Model; }
    int sortKey() const { return m_SortKey; }
    int sortOrder() const { return m_SortOrder; }
    void setSortKey(int sortKey) { setValue(m_SortKey, sortKey); }
    void setSortOrder(int sortOrder) { setValue(m_SortOrder, sortOrder); }

protected:
    // Sorting by remaining kills in descending order, with Rat 50, Wolf 200 and Bear 50, gives
    // Wolf, Bear, Rat. Turning the proxy's own order round instead would also swap Bear and Rat.
    // Names are compared in lower case, so capitals do not matter.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const QString leftName = left.data(TCreatureTrackerModel::NameRole).toString().toLower();
        const QString rightName = right.data(TCreatureTrackerModel::NameRole).toString().toLower();
        const bool descending = m_SortOrder == config::sortOrderDescending;
        const auto byValue = [&](auto leftValue, auto rightValue) {
            if (leftValue == rightValue)
                return leftName < rightName;
            return descending ? leftValue > rightValue : leftValue < rightValue;
        };
        switch (m_SortKey) {
        case config::trackerSortByCompletion:
            return byValue(left.data(TCreatureTrackerModel::CompletionPercentRole).toFloat(),
                right.data(TCreatureTrackerModel::CompletionPercentRole).toFloat());
        case config::trackerSortByRemaining:
            return byValue(left.data(TCreatureTrackerModel::RemainingKillsRole).toInt(),
                right.data(TCreatureTrackerModel::RemainingKillsRole).toInt());
        // Also catches a sort key that matches none of the cases, which then sorts by name.
        default:
            return descending ? rightName < leftName : leftName < rightName;
        }
    }

private:
    void setValue(int &member, int value)
    {
        if (member == value)
            return;
        member = value;
        // The proxy cannot see that lessThan now answers differently, so it has to be told to sort
        // again.
        invalidate();
    }

    TCreatureTrackerModel m_Model;
    int m_SortKey = config::trackerSortByName;
    int m_SortOrder = config::sortOrderAscending;
};

TCreatureTrackerWidgetController::TCreatureTrackerWidgetController(
    EWidgetMode widgetMode, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
    , m_WidgetMode(widgetMode)
    , m_pSortProxyModel(std::make_unique<TCreatureTrackerSortProxyModel>())
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

// Has to be defined where TCreatureTrackerSortProxyModel is complete, because the unique_ptr
// deletes it here. The QML item loses its pointer first, before the members behind it go.
TCreatureTrackerWidgetController::~TCreatureTrackerWidgetController()
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
}

// The proxy is created in the constructor and never replaced, which the CONSTANT property relies
// on. The controller keeps ownership.
QObject *TCreatureTrackerWidgetController::trackedCreatures() const
{
    return m_pSortProxyModel.get();
}

void TCreatureTrackerWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // May run again with another session or with null. Old connections go first, so the previous
    // session's storages no longer reach this widget, and the options are dropped before the early
    // returns, which turns loading and saving options into no-ops.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    using Self = TCreatureTrackerWidgetController;
    if (const auto pCreatures = m_pGameSession->getCreatureTrackerStorage()) {
        m_SessionConnections.add(connect(pCreatures.get(),
            m_WidgetMode == Bestiary ? &cyclopedia::TCreatureTrackerStorage::trackedMonstersChanged
                                     : &cyclopedia::TCreatureTrackerStorage::trackedBossesChanged,
            this, &Self::onTrackedCreaturesChanged));
    }
    // Connected in both modes; for the bestiary the handler merely refreshes the time.
    if (const auto pBosses = m_pGameSession->getBossTrackerStorage()) {
        m_SessionConnections.add(connect(
            pBosses.get(), &TBossTrackerStorage::bossEntriesChanged, this, &Self::onBossCooldownsChanged));
    }
    // The signals report later changes only, so the present content is fetched once by hand.
    onTrackedCreaturesChanged();
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (!m_pSidebarOptions)
        return;
    // Both records are watched whatever the mode. storedOptions reads the one that belongs to this
    // widget, so a change to the other just applies the same values again.
    for (const auto changed : { &config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged,
             &config::TSidebarOptions::bosscodexTrackerWidgetOptionsChanged }) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), changed, this, &Self::onWidgetOptionsChanged));
    }
    // pManager cannot be null here, as the options came from it.
    m_SessionConnections.add(
        connect(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
            this, &Self::onWidgetOptionsChanged));
    onWidgetOptionsChanged();
}

void TCreatureTrackerWidgetController::onTrackedCreaturesChanged()
{
    if (!m_pGameSession)
        return;
    if (const auto pCreatures = m_pGameSession->getCreatureTrackerStorage()) {
        m_pSortProxyModel->model().setItems(
            m_WidgetMode == Bestiary ? pCreatures->getTrackedMonsters() : pCreatures->getTrackedBosses());
    }
    // Must follow setItems, so that rows new to the list receive their cooldown as well.
    onBossCooldownsChanged();
}

void TCreatureTrackerWidgetController::onBossCooldownsChanged()
{
    if (!m_pGameSession)
        return;
    const auto pBosses = m_pGameSession->getBossTrackerStorage();
    if (m_WidgetMode == Bosscodex && pBosses) {
        QHash<cyclopedia::TMonsterRaceID, std::uint32_t> cooldownEnds;
        // If a race occurs twice, the later entry's end replaces the earlier one.
        for (const TBossTrackingEntry &entry : pBosses->bossEntries())
            cooldownEnds.insert(entry.raceId, entry.cooldownEnd);
        m_pSortProxyModel->model().applyCooldowns(cooldownEnds);
    }
    refreshWithSessionClock();
}

void TCreatureTrackerWidgetController::refreshWithSessionClock()
{
    // Without a session or a clock the model keeps the time it last had.
    if (const auto pClock = m_pGameSession ? m_pGameSession->getClockService() : nullptr)
        updateWithTimestamp(pClock->getCurrentTimeMilliseconds());
}

void TCreatureTrackerWidgetController::updateWithTimestamp(::shared::TMilliseconds currentTimestamp)
{
    if (m_pGameSession)
        m_pSortProxyModel->model().setCurrentTime(currentTimestamp);
}

// The widget mode alone decides the page, so requestOpenBestiary leads to the bosscodex page in
// Bosscodex mode. It passes 0 in place of a race.
void TCreatureTrackerWidgetController::publishOpenCyclopedia(uint raceId)
{
    input::TCyclopediaPage page;
    page.page = m_WidgetMode == Bestiary ? CreatureTrackerBestiaryPage : CreatureTrackerBosscodexPage;
    page.monsterRaceID = static_cast<std::uint16_t>(raceId);
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
}

void TCreatureTrackerWidgetController::requestOpenBestiary()
{
    publishOpenCyclopedia(0);
}

void TCreatureTrackerWidgetController::requestOpenBestiaryEntry(uint RaceID)
{
    publishOpenCyclopedia(RaceID);
}

void TCreatureTrackerWidgetController::requestContextMenu(uint RaceID, const QString &RaceName)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pGameSession || pMenu == nullptr)
        return;
    // The menu is a shared instance, so entries from its last use have to go first.
    pMenu->clearEntries();
    const auto raceId = static_cast<cyclopedia::TMonsterRaceID>(RaceID);
    // The action runs later, when the entry is chosen, so it looks at the session again instead of
    // holding on to the one present now. The row is not removed here; it leaves once the storage
    // reports its new list.
    connect(pMenu->addEntry(qtTrId("bestiary_tracker_stop_tracking").arg(RaceName), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this, [this, raceId] {
            // The same message stops tracking a monster and a boss.
            if (const auto pHandler =
                    m_pGameSession ? m_pGameSession->getBestiaryTrackerProtocolMessageHandler() : nullptr)
                pHandler->requestTrackBestiaryRace(raceId, false);
        });
    pMenu->requestShow();
}

void TCreatureTrackerWidgetController::requestWidgetConfigurationMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pGameSession || pMenu == nullptr)
        return;
    pMenu->clearEntries();
    TCreatureTrackerSortProxyModel *pProxy = m_pSortProxyModel.get();
    // The choice has to reach the proxy before saveWidgetOptions, which reads key and order back
    // from it.
    const auto addChoice = [this, pMenu](const char *textId, bool checked, std::function<void()> choose) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(checked);
        connect(
            pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, choose = std::move(choose)] {
                choose();
                saveWidgetOptions();
            });
    };
    for (const auto &[textId, key] :
        { std::pair { "bestiary_tracker_sort_name", int(config::trackerSortByName) },
            std::pair { "bestiary_tracker_sort_percentage", int(config::trackerSortByCompletion) },
            std::pair { "bestiary_tracker_sort_remaining", int(config::trackerSortByRemaining) } }) {
        // The init capture copies the value, since C++17 lambdas cannot capture a structured
        // binding directly. pProxy stays valid because the controller owns it and is the context
        // of the connection.
        addChoice(textId, pProxy->sortKey() == key, [pProxy, key = key] { pProxy->setSortKey(key); });
    }
    pMenu->addSeparator();
    for (const auto &[textId, order] :
        { std::pair { "bestiary_tracker_sort_ascending", int(config::sortOrderAscending) },
            std::pair { "bestiary_tracker_sort_descending", int(config::sortOrderDescending) } }) {
        addChoice(
            textId, pProxy->sortOrder() == order, [pProxy, order = order] { pProxy->setSortOrder(order); });
    }
    pMenu->requestShow();
}

// Needs m_pSidebarOptions to be set; both callers check it beforehand.
const config::TTrackerWidgetOptions &TCreatureTrackerWidgetController::storedOptions() const
{
    return m_WidgetMode == Bestiary ? m_pSidebarOptions->bestiaryTrackerWidgetOptions()
                                    : m_pSidebarOptions->bosscodexTrackerWidgetOptions();
}

void TCreatureTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Begins with a copy of the stored record, so any field not assigned below keeps its value.
    config::TTrackerWidgetOptions options = storedOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    options.sortKey = m_pSortProxyModel->sortKey();
    options.sortOrder = m_pSortProxyModel->sortOrder();
    // The options announce the record only when it changed.
    if (m_WidgetMode == Bestiary)
        m_pSidebarOptions->setBestiaryTrackerWidgetOptions(options);
    else
        m_pSidebarOptions->setBosscodexTrackerWidgetOptions(options);
}

void TCreatureTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TTrackerWidgetOptions &options = storedOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
    // When the change came from this widget's own save, the proxy already holds these values and
    // setValue returns without sorting again.
    m_pSortProxyModel->setSortKey(options.sortKey);
    m_pSortProxyModel->setSortOrder(options.sortOrder);
}

} // namespace dravo::bossbestiary
