/*
 * Feeds a sidebar list of bosses and their cooldowns. Entries from the session's storage become
 * rows with outfit objects, the source model merges them and works out the remaining time, and a
 * proxy, the only model QML is given, filters and sorts. Time arrives through updateWithTimestamp
 * and changes rows at most once a second. The sort order travels both ways: the menu changes the
 * proxy and then saves to the character's sidebar options, and a change in the options is applied
 * to the proxy.
 */
#include "bossbestiary/view/trackers/TBossTrackerWidgetController.h"

#include "bossbestiary/storage/TBossTrackerStorage.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "qmlcomponents/valuetypes/TOutfitQmlModel.h"
#include "shared/clock/IClockService.h"
#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QSortFilterProxyModel>

#include <algorithm>

namespace dravo::bossbestiary {

namespace {

// The bosscodex button's controller has a constant of its own for the same page, and the two must
// stay equal.
constexpr std::int32_t BossTrackerBosscodexPage = 6;

} // namespace

// The rows behind the proxy; named, because the proxy holds them.
namespace bosstracker {

// QML may still read a row's outfit while the row goes.
struct TDeleteLater {
    // The object is destroyed once control is back in the event loop, not in the middle of a model
    // update.
    void operator()(QObject *pObject) const { pObject->deleteLater(); }
};

// One row of the tracker: the storage's boss with an outfit object QML draws.
// A copy gets an outfit object of its own; an assignment keeps the target's
// object and announces only the outfit values that changed.
class TBossTrackerRow {
public:
    explicit TBossTrackerRow(const TBossTrackingEntry &entry)
        : raceId(entry.raceId)
        , name(entry.name)
        , cooldownEnd(entry.cooldownEnd)
        , m_Look(entry.outfit)
        , m_pOutfit(new qmlcomponents::TOutfitQmlModel)
    {
        // Runs when look and outfit object both exist, as it copies the one into the other.
        showLook();
    }
    TBossTrackerRow(const TBossTrackerRow &other)
        : raceId(other.raceId)
        , name(other.name)
        , cooldownEnd(other.cooldownEnd)
        , m_Look(other.m_Look)
        , m_pOutfit(new qmlcomponents::TOutfitQmlModel)
    {
        showLook();
    }
    // Moving hands the outfit object over and leaves the source without one, so a moved-from row
    // must not be the target of a copy assignment, whose showLook needs the object. Unlike that
    // copy assignment, a move assignment replaces the target's object.
    TBossTrackerRow(TBossTrackerRow &&) noexcept = default;
    TBossTrackerRow &operator=(TBossTrackerRow &&) noexcept = default;
    TBossTrackerRow &operator=(const TBossTrackerRow &other)
    {
        raceId = other.raceId;
        name = other.name;
        cooldownEnd = other.cooldownEnd;
        m_Look = other.m_Look;
        showLook();
        return *this;
    }
    ~TBossTrackerRow() = default;

    qmlcomponents::TOutfitQmlModel *outfit() const { return m_pOutfit.get(); }

    // The outfit pointer is not compared: each newly built row has a new object, so comparing it
    // would make all rows look changed at every update.
    friend bool operator==(const TBossTrackerRow &a, const TBossTrackerRow &b)
    {
        return a.raceId == b.raceId && a.name == b.name && a.cooldownEnd == b.cooldownEnd &&
            a.m_Look == b.m_Look;
    }

    cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    // In whole seconds on the session's clock; 0 or a past second means no cooldown is running.
    std::uint32_t cooldownEnd = 0;

private:
    // The outfit object announces only the values that changed.
    void showLook()
    {
        const appearances::TOutfitConfiguration &look = m_Look.configuration;
        qmlcomponents::TOutfitColorQmlType colors;
        colors.setHeadColorIndex(look.m_HeadColor);
        colors.setTorsoColorIndex(look.m_TorsoColor);
        colors.setLegsColorIndex(look.m_LegsColor);
        colors.setDetailColorIndex(look.m_DetailColor);
        m_pOutfit->setOutfitID(m_Look.outfitID);
        m_pOutfit->setColors(&colors);
        m_pOutfit->setFirstAddOn(look.m_HasFirstAddOn != 0);
        m_pOutfit->setSecondAddOn(look.m_HasSecondAddOn != 0);
        m_pOutfit->setIsObjectOutfit(m_Look.isObjectOutfit);
    }

    TBossTrackingOutfit m_Look;
    std::unique_ptr<qmlcomponents::TOutfitQmlModel, TDeleteLater> m_pOutfit;
};

// Rows are keyed by the decimal text of their race, the order the server's
// lists are merged in.
struct TBossRowIdentifierLess {
    bool operator()(const TBossTrackerRow &left, const TBossTrackerRow &right) const
    {
        // Text order differs from number order: race 100 comes before race 20, because "1" sorts
        // before "2". The order on screen is decided by the proxy.
        return QString::number(left.raceId) < QString::number(right.raceId);
    }
};

// A difference in name, cooldown end or look is enough to make a row count as changed.
struct TBossRowUnchanged {
    bool operator()(const TBossTrackerRow &left, const TBossTrackerRow &right) const { return left == right; }
};

// Keeps the session time beside the rows, so the remaining time is worked out on reading and not
// stored in each row.
class TBossTrackerModel : public shared::TPartialUpdateVectorAbstractListModel<TBossTrackerRow,
                              TBossRowIdentifierLess, TBossRowUnchanged> {
public:
    // CooldownEndRole gives the raw end, which the proxy sorts by; CooldownEndStringRole gives the
    // remaining time as text.
    enum ERole {
        NameRole = Qt::UserRole + 1,
        BossRaceIdRole,
        OutfitRole,
        HasCooldownRole,
        CooldownEndStringRole,
        CooldownEndRole,
    };

    QHash<int, QByteArray> roleNames() const override
    {
        return { { NameRole, "name" }, { BossRaceIdRole, "bossRaceId" }, { OutfitRole, "outfit" },
            { HasCooldownRole, "hasCooldown" }, { CooldownEndStringRole, "cooldownEndString" },
            { CooldownEndRole, "cooldownEnd" } };
    }

    // At most once per second of session time: the rows whose cooldown was
    // still running at the previous second change their remaining time.
    void setCurrentTime(::shared::TMilliseconds now)
    {
        const ::shared::TMilliseconds previous = m_CurrentTime;
        // Whole seconds are compared: after 5100, a time of 5900 still gives 5 and is dropped,
        // while 6000 gives 6 and goes on.
        if (now / 1000 <= previous / 1000)
            return;
        // Set before the signals, because views may read the rows while dataChanged is being
        // handled.
        m_CurrentTime = now;
        const auto &rows = elements();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Testing against the previous time includes the step on which a cooldown ends. With
            // an end of 100 and a step from 99500 to 100200, 100000 > 99500 announces the row,
            // which now reads as finished; on the next step 100000 > 100200 fails. The cast comes
            // before the multiplication, because a 32-bit product overflows for ends above 4294967
            // seconds.
            if (static_cast<::shared::TMilliseconds>(rows[row].cooldownEnd) * 1000 > previous) {
                const QModelIndex changed = index(static_cast<int>(row));
                emit dataChanged(changed, changed, { CooldownEndStringRole, HasCooldownRole });
            }
        }
    }

protected:
    QVariant elementData(const TBossTrackerRow &row, int role) const override
    {
        const qint64 nowSeconds = m_CurrentTime / 1000;
        switch (role) {
        case NameRole:
            return row.name;
        case BossRaceIdRole:
            return static_cast<int>(row.raceId);
        case OutfitRole:
            // The row keeps ownership of the object it hands out here.
            return QVariant::fromValue<QObject *>(row.outfit());
        case HasCooldownRole:
            // An end of 100 is still running in second 99 and is over in second 100.
            return nowSeconds < static_cast<qint64>(row.cooldownEnd);
        case CooldownEndStringRole:
            // The difference is signed, so a past end gives a negative number, which becomes 0.
            return shared::formatDurationShort(std::max<qint64>(0, row.cooldownEnd - nowSeconds));
        case CooldownEndRole:
            return static_cast<uint>(row.cooldownEnd);
        default:
            return QVariant();
        }
    }

private:
    ::shared::TMilliseconds m_CurrentTime = 0;
};

} // namespace bosstracker

using bosstracker::TBossTrackerModel;
using bosstracker::TBossTrackerRow;

// The tracked bosses filtered by name and sorted by cooldown or name.
class TBossTrackerSortProxyModel : public QSortFilterProxyModel {
public:
    TBossTrackerSortProxyModel()
    {
        setSourceModel(&m_Model);
        // The proxy keeps the source order until sort is called; from then on lessThan decides.
        sort(0, Qt::AscendingOrder);
    }

    TBossTrackerModel &model() { return m_Model; }
    int sortType() const { return m_SortType; }
    void setSortType(int sortType)
    {
        if (sortType == m_SortType)
            return;
        m_SortType = sortType;
        // The proxy cannot notice that lessThan now answers differently, so it has to be told.
        invalidate();
    }
    void setNameFilter(const QString &filter)
    {
        if (filter == m_NameFilter)
            return;
        m_NameFilter = filter;
        invalidate();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        if (m_NameFilter.isEmpty())
            return true;
        return m_Model.index(sourceRow, 0, sourceParent)
            .data(TBossTrackerModel::NameRole)
            .toString()
            .contains(m_NameFilter, Qt::CaseInsensitive);
    }

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const QString leftName = left.data(TBossTrackerModel::NameRole).toString().toLower();
        const QString rightName = right.data(TBossTrackerModel::NameRole).toString().toLower();
        if (m_SortType == bossSortByName)
            return leftName < rightName;
        const bool leftRunning = left.data(TBossTrackerModel::HasCooldownRole).toBool();
        const bool rightRunning = right.data(TBossTrackerModel::HasCooldownRole).toBool();
        // Running cooldowns come before finished ones.
        if (leftRunning != rightRunning)
            return leftRunning;
        // From here on both rows run or neither does. Finished ones get 0, so their old ends no
        // longer matter: in second 400, ends of 100 and 300 both count as 0 and the names decide,
        // while of 500 and 900 the 500 comes first.
        const uint leftEnd = leftRunning ? left.data(TBossTrackerModel::CooldownEndRole).toUInt() : 0;
        const uint rightEnd = rightRunning ? right.data(TBossTrackerModel::CooldownEndRole).toUInt() : 0;
        if (leftEnd != rightEnd)
            return leftEnd < rightEnd;
        return leftName < rightName;
    }

private:
    static constexpr int bossSortByName = config::bossSortByName;

    TBossTrackerModel m_Model;
    int m_SortType = config::bossSortByRemainingCooldown;
    QString m_NameFilter;
};

TBossTrackerWidgetController::TBossTrackerWidgetController(QQuickItem *pGameWindowQuickItem,
    QQmlEngine *pEngine, std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerWithFocusHandling(
          QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine, std::move(pEventFilterManager))
    , m_pSortProxyModel(std::make_unique<TBossTrackerSortProxyModel>())
{
    // QML can read bosses() as soon as it has the controller, so the proxy is already made in the
    // initialiser list.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

TBossTrackerWidgetController::~TBossTrackerWidgetController()
{
    // Takes the reference away from the QML item before the object behind it is gone.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
}

QObject *TBossTrackerWidgetController::bosses() const
{
    return m_pSortProxyModel.get();
}

// Having no session or no storage counts as having no bosses.
bool TBossTrackerWidgetController::hasUnlockedAnyBosses() const
{
    if (!m_pGameSession)
        return false;
    const auto pStorage = m_pGameSession->getBossTrackerStorage();
    return pStorage && !pStorage->bossEntries().empty();
}

void TBossTrackerWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    // Dropped early, so that saveWidgetOptions cannot write into the previous character's options.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pStorage = m_pGameSession->getBossTrackerStorage()) {
        m_SessionConnections.add(connect(pStorage.get(), &TBossTrackerStorage::bossEntriesChanged, this,
            &TBossTrackerWidgetController::onBossTrackingEntriesChanged));
    }
    // The time is set before the rows are filled, so new rows are measured against the session's
    // clock.
    if (const auto pClock = m_pGameSession->getClockService())
        m_pSortProxyModel->model().setCurrentTime(pClock->getCurrentTimeMilliseconds());
    onBossTrackingEntriesChanged();
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (!m_pSidebarOptions)
        return;
    m_SessionConnections.add(
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::bossTrackerWidgetOptionsChanged, this,
            &TBossTrackerWidgetController::onWidgetOptionsChanged));
    // The connection reports only later changes, so the stored height, state and sort order are
    // applied once here.
    onWidgetOptionsChanged();
}

void TBossTrackerWidgetController::updateWithTimestamp(::shared::TMilliseconds currentTimestamp)
{
    m_pSortProxyModel->model().setCurrentTime(currentTimestamp);
}

void TBossTrackerWidgetController::onBossTrackingEntriesChanged()
{
    if (!m_pGameSession)
        return;
    std::vector<TBossTrackerRow> rows;
    if (const auto pStorage = m_pGameSession->getBossTrackerStorage()) {
        rows.reserve(pStorage->bossEntries().size());
        for (const TBossTrackingEntry &entry : pStorage->bossEntries())
            rows.emplace_back(entry);
    }
    // All rows are built anew, and the model's two comparison functors tell which of them are new,
    // changed or unchanged.
    m_pSortProxyModel->model().setItems(std::move(rows));
    emit bossCountChanged();
}

void TBossTrackerWidgetController::requestWidgetConfigurationMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pGameSession || pMenu == nullptr)
        return;
    // The menu is one shared instance, so entries from its last use have to go first.
    pMenu->clearEntries();
    const int current = m_pSortProxyModel->sortType();
    for (const auto &[textId, sortType] :
        { std::pair { "bosstracker_sort_remaining_cooldown", int(config::bossSortByRemainingCooldown) },
            std::pair { "bosstracker_sort_name", int(config::bossSortByName) } }) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(current == sortType);
        // The initialiser in the capture copies the structured binding, which a lambda cannot
        // capture directly before C++20. With this object as context, the connection ends when the
        // controller does.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, sortType = sortType] {
            // The proxy changes first, because saveWidgetOptions reads the sort type back from it.
            m_pSortProxyModel->setSortType(sortType);
            saveWidgetOptions();
        });
    }
    pMenu->requestShow();
}

void TBossTrackerWidgetController::requestFilterByBossName(const QString &Filter)
{
    m_pSortProxyModel->setNameFilter(Filter);
}

void TBossTrackerWidgetController::requestOpenBosscodex(int BossRaceID)
{
    input::TCyclopediaPage bosscodex;
    bosscodex.page = BossTrackerBosscodexPage;
    // Only the low 16 bits of the int are kept.
    bosscodex.monsterRaceID = static_cast<std::uint16_t>(BossRaceID);
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(bosscodex));
}

void TBossTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Height and state are written along with the sort type, even when only the sort order has
    // changed.
    config::TBossTrackerWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    options.sortKey = m_pSortProxyModel->sortType();
    // The options announce the record only when it changed.
    m_pSidebarOptions->setBossTrackerWidgetOptions(options);
}

void TBossTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TBossTrackerWidgetOptions &options = m_pSidebarOptions->bossTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
    // After a menu choice, the options' signal leads back here with the type the proxy already
    // has; setSortType then returns at once, and the round ends.
    m_pSortProxyModel->setSortType(options.sortKey);
}

} // namespace dravo::bossbestiary
