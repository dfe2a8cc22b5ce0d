#pragma once

#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace dravo::shared {

// A list model whose rows are replaced by merging the new values into the
// old ones by a key order: rows whose key stays keep their place (and are
// overwritten when they differ), other rows are inserted or removed one by
// one. Views keep their selection and scroll position across refreshes.
// IdentifierLess orders the keys; IdentifierEqual says whether a row is
// unchanged.
template<typename TElement, typename TIdentifierLess, typename TIdentifierEqual>
class TPartialUpdateVectorAbstractListModel : public TSimpleVectorAbstractListModel<TElement> {
    using TBase = TSimpleVectorAbstractListModel<TElement>;

public:
    using TBase::TBase;

    void setItems(std::vector<TElement> items)
    {
        std::vector<TElement> &rows = this->mutableElements();
        if (items.empty()) {
            if (!rows.empty()) {
                this->beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
                rows.clear();
                this->endRemoveRows();
            }
            return;
        }
        if (equalsCurrentElements(items))
            return;
        if (rows.empty()) {
            this->beginInsertRows(QModelIndex(), 0, static_cast<int>(items.size()) - 1);
            rows = std::move(items);
            this->endInsertRows();
            return;
        }
        const TIdentifierLess less;
        const TIdentifierEqual equal;
        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return less(items[a], items[b]); });
        std::size_t row = 0;
        for (const std::size_t next : order) {
            const TElement &item = items[next];
            // Rows ordered before the new value are gone.
            while (row < rows.size() && less(rows[row], item)) {
                this->beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
                this->endRemoveRows();
            }
            if (row < rows.size() && !less(item, rows[row])) {
                if (!equal(rows[row], item))
                    updateRow(row, item);
            } else {
                this->beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
                rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row), item);
                this->endInsertRows();
            }
            ++row;
        }
        if (row < rows.size()) {
            this->beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(rows.size()) - 1);
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row), rows.end());
            this->endRemoveRows();
        }
    }

    // Overwrites a row whose key stayed and whose value changed. A model that
    // knows which roles a change touches reports only those.
    virtual void updateRow(std::size_t row, const TElement &item)
    {
        this->mutableElements()[row] = item;
        const QModelIndex changed = this->index(static_cast<int>(row));
        emit this->dataChanged(changed, changed);
    }

    // Whether the values are the current rows, position by position.
    virtual bool equalsCurrentElements(const std::vector<TElement> &items) const
    {
        const std::vector<TElement> &rows = this->elements();
        return items.size() == rows.size() &&
            std::equal(rows.begin(), rows.end(), items.begin(), TIdentifierEqual());
    }
};

} // namespace dravo::shared
