#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace skillwheel {

// A list model over plain values, one per row, read by QML through named
// roles. Replacing the values inserts or removes only the rows by which the
// count changes and reports as changed only the rows whose value differs, so
// that a view redraws what a step changed and keeps everything else.
template<typename TElement>
class TValueRowListModel : public QAbstractListModel {
public:
    struct TRole {
        QByteArray name;
        QVariant (*value)(const TElement &element);
    };

    explicit TValueRowListModel(std::vector<TRole> roles, QObject *pParent = nullptr)
        : QAbstractListModel(pParent)
        , m_Roles(std::move(roles))
    {
    }

    void setRows(std::vector<TElement> rows)
    {
        const std::size_t newCount = rows.size();
        if (newCount < m_Rows.size()) {
            beginRemoveRows(QModelIndex(), static_cast<int>(newCount), static_cast<int>(m_Rows.size()) - 1);
            m_Rows.resize(newCount);
            endRemoveRows();
        }
        const std::size_t commonCount = m_Rows.size();
        // Each run of differing rows is one notification.
        std::size_t row = 0;
        while (row < commonCount) {
            if (m_Rows[row] == rows[row]) {
                ++row;
                continue;
            }
            const std::size_t first = row;
            for (; row < commonCount && !(m_Rows[row] == rows[row]); ++row)
                m_Rows[row] = std::move(rows[row]);
            emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(row) - 1));
        }
        if (newCount > commonCount) {
            beginInsertRows(QModelIndex(), static_cast<int>(commonCount), static_cast<int>(newCount) - 1);
            std::move(rows.begin() + static_cast<std::ptrdiff_t>(commonCount), rows.end(),
                std::back_inserter(m_Rows));
            endInsertRows();
        }
    }

    void clear() { setRows({}); }

    const std::vector<TElement> &rows() const { return m_Rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int roleIndex = role - FirstRole;
        if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount() || roleIndex < 0 ||
            roleIndex >= static_cast<int>(m_Roles.size()))
            return QVariant();
        return m_Roles[static_cast<std::size_t>(roleIndex)].value(
            m_Rows[static_cast<std::size_t>(index.row())]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (std::size_t role = 0; role < m_Roles.size(); ++role)
            names.insert(FirstRole + static_cast<int>(role), m_Roles[role].name);
        return names;
    }

private:
    static constexpr int FirstRole = Qt::UserRole + 1;

    const std::vector<TRole> m_Roles;
    std::vector<TElement> m_Rows;
};

} // namespace skillwheel
