#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace dravo::shared {

// A list model over a vector of plain values. Replacing the values inserts or
// removes only the rows by which the count changes and reports as changed only
// the rows whose value differs, one notification for each run of them, so
// that views redraw what changed and keep their state everywhere else. A
// model whose rows show more than their element reports that state's changes
// itself.
template<typename TElement>
class TSimpleVectorAbstractListModel : public QAbstractListModel {
public:
    explicit TSimpleVectorAbstractListModel(QObject *parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

    void setElements(std::vector<TElement> elements)
    {
        const std::size_t newCount = elements.size();
        if (newCount < m_elements.size()) {
            beginRemoveRows(
                QModelIndex(), static_cast<int>(newCount), static_cast<int>(m_elements.size()) - 1);
            m_elements.resize(newCount);
            endRemoveRows();
        }
        const std::size_t commonCount = m_elements.size();
        std::size_t row = 0;
        while (row < commonCount) {
            if (m_elements[row] == elements[row]) {
                ++row;
                continue;
            }
            const std::size_t first = row;
            for (; row < commonCount && !(m_elements[row] == elements[row]); ++row)
                m_elements[row] = std::move(elements[row]);
            emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(row) - 1));
        }
        if (newCount > commonCount) {
            beginInsertRows(QModelIndex(), static_cast<int>(commonCount), static_cast<int>(newCount) - 1);
            std::move(elements.begin() + static_cast<std::ptrdiff_t>(commonCount), elements.end(),
                std::back_inserter(m_elements));
            endInsertRows();
        }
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
