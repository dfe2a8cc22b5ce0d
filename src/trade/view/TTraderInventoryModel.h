#pragma once

#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::trade {

class TNPCTradeStorage;

// One good of the trader as the trade widget lists it.
struct TTradableGood {
    QString name;
    // Per piece, in the current direction.
    std::uint32_t tradePrice = 0;
    // Hundredths of an ounce per piece.
    std::uint32_t weight = 0;
    // 0: the good cannot be traded now.
    std::uint16_t maximumTradeAmount = 0;
    std::uint16_t appearanceId = 0;
    std::uint8_t liquidType = 0;
    std::uint8_t hookDirection = 0;

    bool operator==(const TTradableGood &other) const;
};

// Goods are keyed by their object type; one type may be listed with several liquids.
struct TTradableGoodIdentifierLess {
    bool operator()(const TTradableGood &left, const TTradableGood &right) const
    {
        return left.appearanceId < right.appearanceId;
    }
};

struct TTradableGoodUnchanged {
    bool operator()(const TTradableGood &left, const TTradableGood &right) const { return left == right; }
};

// The trader's goods of the current direction; a refresh changes only the
// rows that differ, so the list keeps its current row.
class TTraderInventoryModel : public shared::TPartialUpdateVectorAbstractListModel<TTradableGood,
                                  TTradableGoodIdentifierLess, TTradableGoodUnchanged> {
public:
    enum ERole {
        AppearanceIdRole = Qt::UserRole + 1,
        LiquidTypeRole,
        HookDirectionRole,
        CanBeTradedRole,
        MaximumTradeAmountRole,
        NameRole,
        PriceAndWeightRole,
        TradePriceRole,
        WeightRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TTradableGood &good, int role) const override;
};

// The goods filtered by name and sorted by the order the player chose for
// the direction: by name, price, weight or the amount the player holds.
class TTraderInventorySortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int appearanceIDEnumValue READ appearanceIDEnumValue CONSTANT)
    Q_PROPERTY(int liquidTypeEnumValue READ liquidTypeEnumValue CONSTANT)

public:
    explicit TTraderInventorySortFilterProxyModel(QObject *pParent = nullptr);

    int appearanceIDEnumValue() const { return TTraderInventoryModel::AppearanceIdRole; }
    int liquidTypeEnumValue() const { return TTraderInventoryModel::LiquidTypeRole; }

    TTraderInventoryModel &traderInventoryModel() { return m_Model; }
    // Either may be empty; a new session empties the name filter.
    void setSession(
        std::shared_ptr<config::TSidebarOptions> pOptions, std::shared_ptr<TNPCTradeStorage> pStorage);
    void setNameFilter(const QString &filter);
    const QString &nameFilter() const { return m_NameFilter; }
    void setTradeDirection(int direction);

signals:
    void filterOrSortingChanged();

public slots:
    void onNPCTradeOptionsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int sortOrder() const;

    TTraderInventoryModel m_Model;
    std::shared_ptr<config::TSidebarOptions> m_pOptions;
    std::shared_ptr<TNPCTradeStorage> m_pStorage;
    QMetaObject::Connection m_OptionsConnection;
    int m_TradeDirection = 0;
    QString m_NameFilter;
};

} // namespace dravo::trade
