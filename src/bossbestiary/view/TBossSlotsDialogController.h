/*
 * Offers QML the boss slots tab as one controller with three slot objects and two boss lists. The
 * controller owns them all and never replaces them; new data goes into the existing objects, which
 * raise their own signals. Each list is a sorting and filtering proxy around its own model, so a
 * search in one slot's list leaves the other alone. The controller's number getters return 0
 * without a session, so QML may read them before connectToGameSession.
 */
#pragma once

#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace dravo::bossbestiary {

// One boss slot as the tab last received it, with the grade tables of that
// moment. The tab hands QML the same object for every record, so the object
// itself tells when its values change.
class TBossSlotQMLInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID NOTIFY slotChanged)
    Q_PROPERTY(QString name READ name NOTIFY slotChanged)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY slotChanged)
    Q_PROPERTY(int numberOfKills READ numberOfKills NOTIFY slotChanged)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY slotChanged)
    Q_PROPERTY(int killBonus READ killBonus NOTIFY slotChanged)
    Q_PROPERTY(QString priceForReset READ priceForReset NOTIFY slotChanged)
    Q_PROPERTY(int resetPriceNumber READ resetPriceNumber NOTIFY slotChanged)
    Q_PROPERTY(QString bossRaritySource READ bossRaritySource NOTIFY slotChanged)
    Q_PROPERTY(QString bossRarityTooltip READ bossRarityTooltip NOTIFY slotChanged)
    Q_PROPERTY(int killsForProwess READ killsForProwess NOTIFY slotChanged)
    Q_PROPERTY(int killsForExpertise READ killsForExpertise NOTIFY slotChanged)
    Q_PROPERTY(int killsForMastery READ killsForMastery NOTIFY slotChanged)
    Q_PROPERTY(int unlockBosspoints READ unlockBosspoints NOTIFY slotChanged)
    Q_PROPERTY(bool isInBoostedSlot READ isInBoostedSlot NOTIFY slotChanged)

public:
    using QObject::QObject;

    // Copies all three arguments, so the getters do not depend on the storage afterwards.
    void setSlot(const TBossSlot &slot, const TBosscodexCategoryTable &unlockKills,
        const TBosscodexCategoryTable &pointsGranted);

    int raceID() const { return m_slot.raceId; }
    QString name() const { return m_slot.name; }
    bool unlocked() const { return m_slot.unlocked; }
    int numberOfKills() const { return detailValue(&TBossSlotDetails::numberOfKills); }
    int currentLootBonus() const { return detailValue(&TBossSlotDetails::currentLootBonus); }
    int killBonus() const { return detailValue(&TBossSlotDetails::killBonus); }
    QString priceForReset() const;
    int resetPriceNumber() const { return detailValue(&TBossSlotDetails::resetPrice); }
    QString bossRaritySource() const;
    QString bossRarityTooltip() const;
    // Grades count from 0 in table order: prowess, expertise, mastery.
    int killsForProwess() const { return killsFor(0); }
    int killsForExpertise() const { return killsFor(1); }
    int killsForMastery() const { return killsFor(2); }
    int unlockBosspoints() const { return static_cast<int>(m_slot.unlockBosspoints); }
    // False for a slot without details; that check must come first, as reading an empty optional
    // is undefined.
    bool isInBoostedSlot() const { return m_slot.details && m_slot.details->isInBoostedSlot; }

signals:
    // Raised by every setSlot, even one with equal values, and shared by all properties, so one
    // signal refreshes the whole slot.
    void slotChanged();

private:
    // Takes a pointer to the member to read, so the empty check and the cap are written once for
    // several details.
    int detailValue(std::uint32_t TBossSlotDetails::*pValue) const;
    // The grade must be 0, 1 or 2; the array access does not check it.
    int killsFor(std::size_t grade) const;

    TBossSlot m_slot;
    TBosscodexCategoryTable m_unlockKills {};
    TBosscodexCategoryTable m_pointsGranted {};
};

// The bosses a slot may take, with the points their categories grant.
class TAssignableBossModel : public shared::TSimpleVectorAbstractListModel<TAssignableBoss> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum Roles {
        // Starts above the roles Qt keeps for itself. A new role also needs a name in roleNames
        // and a case in elementData.
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
    };

    explicit TAssignableBossModel(QObject *pParent = nullptr);

    // Must be called when the granted points change, as the model holds its own copy; until the
    // first call the tooltips show zeros.
    void setBossPointsGranted(const TBosscodexCategoryTable &pointsGranted);
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TAssignableBoss &boss, int role) const override;

private:
    TBosscodexCategoryTable m_pointsGranted {};
};

// One slot's list of bosses, by name, narrowed by the player's search.
class TAssignableBossSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int raceIDRoleEnumValue READ raceIDRoleEnumValue CONSTANT)

public:
    explicit TAssignableBossSortProxyModel(QObject *pParent = nullptr);

    // The unsorted source model, through which the controller sets bosses and points; its row
    // numbers can differ from the proxy's.
    TAssignableBossModel &bosses() { return *m_pBosses; }
    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString &nameFilter);
    // Lets QML ask the list for a row's race id by role number instead of hard-coding the enum
    // value.
    int raceIDRoleEnumValue() const { return TAssignableBossModel::BossRaceIdRole; }
    // Silent when the search is already empty, as setNameFilter ignores an equal text.
    Q_INVOKABLE void resetFilter() { setNameFilter(QString()); }

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // A child object of this proxy, deleted with it; set in the constructor and never null.
    TAssignableBossModel *m_pBosses;
    QString m_nameFilter;
};

// The boss slots tab: the player's boss points, the two slots the player
// fills and the boosted boss. Slots change only when the server says so.
class TBossSlotsDialogController : public cyclopedia::ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(int maximumBosspoints READ maximumBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentBosspoints READ currentBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY dataChanged)
    Q_PROPERTY(int nextLootBonus READ nextLootBonus NOTIFY dataChanged)
    Q_PROPERTY(qlonglong playerGold READ playerGold NOTIFY goldBalanceChanged)
    Q_PROPERTY(QObject *firstSlot READ firstSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject *secondSlot READ secondSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject *boostedSlot READ boostedSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject *firstSlotBossList READ firstSlotBossList CONSTANT)
    Q_PROPERTY(QObject *secondSlotBossList READ secondSlotBossList CONSTANT)

public:
    TBossSlotsDialogController();
    ~TBossSlotsDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    cyclopedia::TCyclopediaDialogContext captureContext() const override;

    int maximumBosspoints() const { return slotsValue(&TBossSlotsMessageData::maximumBosspoints); }
    int currentBosspoints() const { return slotsValue(&TBossSlotsMessageData::currentBosspoints); }
    int currentLootBonus() const { return slotsValue(&TBossSlotsMessageData::currentLootBonus); }
    int nextLootBonus() const { return slotsValue(&TBossSlotsMessageData::nextLootBonus); }
    qlonglong playerGold() const;
    QObject *firstSlot() { return &m_firstSlot; }
    QObject *secondSlot() { return &m_secondSlot; }
    QObject *boostedSlot() { return &m_boostedSlot; }
    QObject *firstSlotBossList() const { return m_pFirstSlotBosses.get(); }
    QObject *secondSlotBossList() const { return m_pSecondSlotBosses.get(); }

    Q_INVOKABLE void onClearClicked(int SlotNumber);
    // Sends the choice and clears that slot's search; without a session it does neither.
    Q_INVOKABLE void onSelectClicked(int SlotNumber, int SelectedRaceID);

signals:
    // Covers values read from the storage; changes inside a slot arrive through its own
    // slotChanged.
    void dataChanged();
    // Raised on player data changes, on connecting to a session and with new slot data, even if
    // the gold is the same.
    void goldBalanceChanged();

public slots:
    void showDialogTab() override;
    // Hiding needs no work: the connections stay, so data arriving meanwhile is still taken over.
    void hideDialogTab() override { }
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;

private:
    // Null without a session, so callers check it before use.
    std::shared_ptr<TBosscodexStorage> bosscodexStorage() const;
    int slotsValue(std::uint32_t TBossSlotsMessageData::*pValue) const;
    void sendEditBossSlot(int SlotNumber, int RaceID);
    void onBossSlotsMessageData();
    void onAssignableBossPointsChanged();

    // Null until connectToGameSession is called, and again when it is called with null.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    std::unique_ptr<TAssignableBossSortProxyModel> m_pFirstSlotBosses;
    std::unique_ptr<TAssignableBossSortProxyModel> m_pSecondSlotBosses;
    TBossSlotQMLInformation m_firstSlot;
    TBossSlotQMLInformation m_secondSlot;
    TBossSlotQMLInformation m_boostedSlot;
};

} // namespace dravo::bossbestiary
