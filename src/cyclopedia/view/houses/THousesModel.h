#pragma once

#include "cyclopedia/storage/THousesStorage.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QCollator>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

namespace dravo::cyclopedia {

enum EHouseType : int {
    HouseTypeHouseOrFlat = 0,
    HouseTypeGuildHall = 1,
};

enum EHousSortOrder : int {
    HouseSortByName = 0,
    HouseSortBySize = 1,
    HouseSortByRent = 2,
    HouseSortByBid = 3,
    HouseSortByAuctionEnd = 4,
};

// One entry of the state filter's combo box.
class THousStateFilterOption : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int state READ state CONSTANT)

public:
    THousStateFilterOption(QString text, EHouseState state);
    const QString &text() const { return m_text; }
    int state() const { return m_state; }

private:
    QString m_text;
    EHouseState m_state;
};

// One entry of the sort order's combo box.
class THousSortOption : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int sortOrder READ sortOrder CONSTANT)

public:
    THousSortOption(QString text, EHousSortOrder sortOrder);
    const QString &text() const { return m_text; }
    int sortOrder() const { return m_sortOrder; }

private:
    QString m_text;
    EHousSortOrder m_sortOrder;
};

// The houses as the tab lists them, with the texts of their states and of
// the reasons why an action is closed. The character's counts and limits are
// a copy the tab controller keeps current.
class THousesModel : public shared::TSimpleVectorAbstractListModel<THouseInformation> {
    Q_OBJECT

public:
    enum ERole : int {
        HouseIdRole = Qt::UserRole + 1,
        NameRole,
        SizeRole,
        MaxBedsRole,
        RentRole,
        StateRole,
        TownRole,
        DescriptionRole,
        IsGuildHallRole,
        IsShopRole,
        IsRentableRole,
        ShortStatusStringRole,
        HasBidsRole,
        HighestBidderNameRole,
        HighestBidRole,
        TimeUntilAuctionEndRole,
        TimeUntilAuctionEndStringRole,
        AuctionEndStringRole,
        AuctionEndStringMultiRole,
        OwnLimitSetRole,
        OwnBidLimitRole,
        DisableBidReasonStringRole,
        RenterNameRole,
        PaidUntilStringRole,
        PaidUntilStringMultiRole,
        IsOwnHouseRole,
        DisableMoveOutReasonStringRole,
        DisableTransferReasonStringRole,
        TransferTimestampStringRole,
        TransferTimestampStringMultiRole,
        NewOwnerNameRole,
        HasNewOwnerAcceptedRole,
        TransferPriceRole,
        IsHouseOfferedToMeRole,
        DisableAcceptTransferReasonStringRole,
        DisableRejectTransferReasonStringRole,
        DisableCancelTransferReasonStringRole,
        MoveOutTimestampStringRole,
        MoveOutTimestampStringMultiRole,
        DisableCancelMoveOutReasonStringRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    // The rows' bid and transfer states depend on both; a change redraws
    // every row.
    void setCharacterHousesInfo(const TCharacterHousesInfo &info);
    void setHousesLimits(const THousesLimits &limits);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const THouseInformation &house, int role) const override;

private:
    void showStateChange();

    TCharacterHousesInfo m_characterHousesInfo;
    THousesLimits m_housesLimits;
};

// The state as the list shows it: the renovation notice, the green auction
// word (with a note while nobody has bid) or the renter.
QString houseShortStatusString(const THouseInformation &house);

// Filters the houses by town (or the player's own houses), kind and state,
// and sorts them in one of five orders; names compare numerically and
// without regard to case.
class THousesSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int houseIdEnumValue READ houseIdEnumValue CONSTANT)

public:
    explicit THousesSortProxyModel(QObject *pParent = nullptr);

    THousesModel &housesModel() { return m_model; }
    int houseIdEnumValue() const { return THousesModel::HouseIdRole; }

    // The controller writes these and invalidates the proxy itself.
    QString townFilter;
    int stateFilter = HouseStateAllStates;
    int houseTypeFilter = HouseTypeHouseOrFlat;
    int sortOrder = HouseSortByName;

    void invalidateFilterAndSorting();

signals:
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    THousesModel m_model;
    QCollator m_collator;
};

} // namespace dravo::cyclopedia
