#pragma once

#include "cyclopedia/analytics/TGainWasteStorage.h"

#include <QAbstractListModel>

#include <vector>

namespace dravo::cyclopedia {

// The items of one side of the loot and waste analysers, ascending by
// object type. New rows are merged into the old ones, so the grid keeps the
// slots of items that stay.
class TQmlGainWasteModel : public QAbstractListModel {
public:
    enum ERoles {
        ItemNameRole = 257,
        ItemValueStringRole,
        ItemValueForCountStringRole,
        ItemCountStringRole,
        AppearanceIdRole,
        ItemCountRole,
        ItemLiquidTypeRole,
        ItemHookDirectionRole,
    };

    struct TRow {
        std::uint16_t objectType = 0;
        QString name;
        std::uint64_t count = 0;
        std::uint64_t unitValue = 0;
        int liquidType = 0;
        int hookDirection = 0;
    };

    // `rows` ascending by object type, as the storage gives them.
    void mergeRows(const std::vector<TGainWasteItemRow> &rows);
    const std::vector<TRow> &rows() const { return m_Rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    static TRow makeRow(const TGainWasteItemRow &row);
    void changeRow(std::size_t position, const TGainWasteItemRow &row);

    std::vector<TRow> m_Rows;
};

} // namespace dravo::cyclopedia
