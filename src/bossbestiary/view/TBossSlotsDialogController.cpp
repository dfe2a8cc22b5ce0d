/*
 * Fills the boss slots tab from the boss codex storage and sends the player's choices to the
 * server. A storage signal leads to onBossSlotsMessageData, which copies the assignable bosses
 * into both lists and the slots into their QML objects, then tells QML to read again. Boss points
 * and loot bonuses are not copied but read from the storage on each call. Clicks only send a
 * message through the protocol handler's signals; they leave the slot objects alone until the
 * storage signals new data.
 */
#include "bossbestiary/view/TBossSlotsDialogController.h"

#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/view/BossCategoryTexts.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "proto/ClientCyclopediaMessages.pb.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace dravo::bossbestiary {

namespace {

// The wire's unsigned numbers, as QML's ints hold them.
int boundedInt(std::uint32_t value)
{
    // Larger values stop at the int maximum instead of turning negative: 3000000000 becomes
    // 2147483647.
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

void TBossSlotQMLInformation::setSlot(const TBossSlot &slot, const TBosscodexCategoryTable &unlockKills,
    const TBosscodexCategoryTable &pointsGranted)
{
    m_slot = slot;
    m_unlockKills = unlockKills;
    m_pointsGranted = pointsGranted;
    emit slotChanged();
}

int TBossSlotQMLInformation::detailValue(std::uint32_t TBossSlotDetails::*pValue) const
{
    // An empty or locked slot has no details to read and shows 0.
    return m_slot.details ? boundedInt((*m_slot.details).*pValue) : 0;
}

int TBossSlotQMLInformation::killsFor(std::size_t grade) const
{
    // The boss's category picks the row and the grade the column, so an archfoe's expertise kills
    // come from m_unlockKills[1][1].
    return m_slot.details ? boundedInt(m_unlockKills[bossCategoryIndex(m_slot.details->category)][grade]) : 0;
}

QString TBossSlotQMLInformation::priceForReset() const
{
    const std::uint32_t price = m_slot.details ? m_slot.details->resetPrice : 0;
    // The fixed English locale groups digits with commas whatever the system language: 1000000
    // reads 1,000,000. The price is not capped at the int range here.
    return QLocale(QLocale::English).toString(price);
}

QString TBossSlotQMLInformation::bossRaritySource() const
{
    return m_slot.details ? bossbestiary::bossRaritySource(m_slot.details->category) : QString();
}

QString TBossSlotQMLInformation::bossRarityTooltip() const
{
    return m_slot.details ? bossbestiary::bossRarityTooltip(m_slot.details->category, m_pointsGranted)
                          : QString();
}

TAssignableBossModel::TAssignableBossModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property notifies through rowCountChanged, so row insertions and removals are
    // passed on to it.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TAssignableBossModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TAssignableBossModel::rowCountChanged);
}

void TAssignableBossModel::setBossPointsGranted(const TBosscodexCategoryTable &pointsGranted)
{
    m_pointsGranted = pointsGranted;
    // An empty model has no first or last index to report. Only the tooltip depends on the points,
    // so views need to reread just that role.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { BossRarityTooltipRole });
}

QHash<int, QByteArray> TAssignableBossModel::roleNames() const
{
    return { { BossRaceIdRole, "bossRaceId" }, { NameRole, "name" },
        { BossRaritySourceRole, "bossRaritySource" }, { BossRarityTooltipRole, "bossRarityTooltip" } };
}

QVariant TAssignableBossModel::elementData(const TAssignableBoss &boss, int role) const
{
    switch (role) {
    case BossRaceIdRole:
        return boss.raceId;
    case NameRole:
        return boss.name;
    case BossRaritySourceRole:
        return bossRaritySource(boss.category);
    case BossRarityTooltipRole:
        return bossRarityTooltip(boss.category, m_pointsGranted);
    default:
        return {};
    }
}

TAssignableBossSortProxyModel::TAssignableBossSortProxyModel(QObject *pParent)
    : QSortFilterProxyModel(pParent)
    , m_pBosses(new TAssignableBossModel(this))
{
    setSourceModel(m_pBosses);
    // Without a sort column the proxy would keep the source order and lessThan would go unused.
    sort(0, Qt::AscendingOrder);
}

void TAssignableBossSortProxyModel::setNameFilter(const QString &nameFilter)
{
    if (nameFilter == m_nameFilter)
        return;
    m_nameFilter = nameFilter;
    // Reruns only the row filter; changing the search text does not affect the order.
    invalidateFilter();
    emit filterChanged();
}

bool TAssignableBossSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_nameFilter.isEmpty())
        return true;
    const QString name =
        m_pBosses->index(sourceRow, 0, sourceParent).data(TAssignableBossModel::NameRole).toString();
    // Matches anywhere in the name and ignores case: "king" finds "The Old King".
    return name.indexOf(m_nameFilter, 0, Qt::CaseInsensitive) >= 0;
}

bool TAssignableBossSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Compares character codes, so capitals come before small letters: "Zed" sorts ahead of "abe".
    return left.data(TAssignableBossModel::NameRole).toString() <
        right.data(TAssignableBossModel::NameRole).toString();
}

TBossSlotsDialogController::TBossSlotsDialogController()
    : m_pFirstSlotBosses(std::make_unique<TAssignableBossSortProxyModel>())
    , m_pSecondSlotBosses(std::make_unique<TAssignableBossSortProxyModel>())
{
}

TBossSlotsDialogController::~TBossSlotsDialogController() = default;

std::shared_ptr<TBosscodexStorage> TBossSlotsDialogController::bosscodexStorage() const
{
    return m_pGameSession ? m_pGameSession->getBosscodexStorage() : nullptr;
}

void TBossSlotsDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Comes first, so the former session's storage and player data no longer reach this tab, also
    // when the new session is null.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pStorage = bosscodexStorage()) {
        m_connections.add(connect(pStorage.get(), &TBosscodexStorage::bossSlotsMessageData, this,
            &TBossSlotsDialogController::onBossSlotsMessageData));
        m_connections.add(connect(pStorage.get(), &TBosscodexStorage::bossPointsGrantedChanged, this,
            &TBossSlotsDialogController::onAssignableBossPointsChanged));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TBossSlotsDialogController::goldBalanceChanged));
    }
    // The table may have been filled before the connection was made, so it is fetched once here.
    onAssignableBossPointsChanged();
    emit goldBalanceChanged();
}

cyclopedia::TCyclopediaDialogContext TBossSlotsDialogController::captureContext() const
{
    // Carries no state of the tab, since restoreContext reads nothing back.
    return cyclopedia::TBossSlotsCyclopediaContext {};
}

void TBossSlotsDialogController::restoreContext(const cyclopedia::TCyclopediaDialogContext &CyclopediaContext)
{
    // The slots show only what the server sent last; there is nothing to return to.
    Q_UNUSED(CyclopediaContext)
}

int TBossSlotsDialogController::slotsValue(std::uint32_t TBossSlotsMessageData::*pValue) const
{
    const auto pStorage = bosscodexStorage();
    return pStorage ? boundedInt(pStorage->bossSlotsData().*pValue) : 0;
}

qlonglong TBossSlotsDialogController::playerGold() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
}

void TBossSlotsDialogController::showDialogTab()
{
    if (!m_pGameSession)
        return;
    // Clearing the searches first lets the tab open with full lists while the request is under
    // way.
    m_pFirstSlotBosses->resetFilter();
    m_pSecondSlotBosses->resetFilter();
    // An answer equal to the held data causes no storage signal, and the tab keeps what it shows.
    if (const auto pHandler = m_pGameSession->getBossBestiaryProtocolMessageHandler())
        emit pHandler->sendOpenBossSlots({});
}

void TBossSlotsDialogController::sendEditBossSlot(int SlotNumber, int RaceID)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getBossBestiaryProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    protobuf::protocol::GameclientMessageEditBossSlot message;
    // Any number other than 1 means the second slot, matching the list choice in onSelectClicked.
    message.set_slot(SlotNumber == 1 ? 1 : 2);
    message.set_race_id(static_cast<std::uint32_t>(RaceID));
    emit pHandler->sendEditBossSlot(message);
}

void TBossSlotsDialogController::onClearClicked(int SlotNumber)
{
    // Race id 0 stands for no boss, which empties the slot.
    sendEditBossSlot(SlotNumber, 0);
}

void TBossSlotsDialogController::onSelectClicked(int SlotNumber, int SelectedRaceID)
{
    if (!m_pGameSession)
        return;
    // The slot's search is cleared after the choice, so its list is complete the next time.
    sendEditBossSlot(SlotNumber, SelectedRaceID);
    (SlotNumber == 1 ? m_pFirstSlotBosses : m_pSecondSlotBosses)->resetFilter();
}

void TBossSlotsDialogController::onBossSlotsMessageData()
{
    if (const auto pStorage = bosscodexStorage()) {
        const auto &data = pStorage->bossSlotsData();
        // Both slots offer the same bosses, each list filtered and sorted anew.
        for (TAssignableBossSortProxyModel *pList : { m_pFirstSlotBosses.get(), m_pSecondSlotBosses.get() }) {
            pList->bosses().setElements(data.assignableBosses);
            pList->invalidate();
        }
        const auto &kills = pStorage->unlockKillRequirements();
        const auto &points = pStorage->bossPointsGranted();
        m_firstSlot.setSlot(data.firstSlot, kills, points);
        m_secondSlot.setSlot(data.secondSlot, kills, points);
        m_boostedSlot.setSlot(data.boostedSlot, kills, points);
    }
    // Comes after the lists and slots are filled, so its listeners find both up to date.
    emit dataChanged();
    emit goldBalanceChanged();
}

void TBossSlotsDialogController::onAssignableBossPointsChanged()
{
    if (const auto pStorage = bosscodexStorage()) {
        m_pFirstSlotBosses->bosses().setBossPointsGranted(pStorage->bossPointsGranted());
        m_pSecondSlotBosses->bosses().setBossPointsGranted(pStorage->bossPointsGranted());
    }
}

} // namespace dravo::bossbestiary
