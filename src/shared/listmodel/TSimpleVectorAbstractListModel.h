#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace dravo::shared {

// A list model over a vector of plain values. Replacing the values inserts or
// removes only the rows by which the count changes and reports the rows both
// vectors have as changed, so that views keep their state instead of
// rebuilding on every update.
template<typename TElement>
class TSimpleVectorAbstractListModel : public QAbstractListModel {
public:
    explicit TSimpleVectorAbstractListModel(QObject *parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

    void setElements(std::vector<TElement> elements)
    {
        const int oldCount = rowCount();
        const int newCount = static_cast<int>(elements.size());
        if (newCount < oldCount) {
            beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            m_elements = std::move(elements);
            endRemoveRows();
        } else if (newCount > oldCount) {
            beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            m_elements = std::move(elements);
            endInsertRows();
        } else {
            m_elements = std::move(elements);
        }
        const int commonCount = std::min(oldCount, newCount);
        if (commonCount > 0)
            emit dataChanged(index(0), index(commonCount - 1));
    }

    void clear() { setElements({}); }

    const std::vector<TElement> &elements() const { return m_elements; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_elements.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= rowCount())
            return QVariant();
        return elementData(m_elements[static_cast<std::size_t>(index.row())], role);
    }

    QHash<int, QByteArray> roleNames() const override = 0;

protected:
    // The value of one role of one element; an invalid QVariant for a role
    // the model does not have.
    virtual QVariant elementData(const TElement &element, int role) const = 0;
    // For derived models that change rows their own way, with their own notifications.
    std::vector<TElement> &mutableElements() { return m_elements; }

private:
    std::vector<TElement> m_elements;
};

} // namespace dravo::shared
