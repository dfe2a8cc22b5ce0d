#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace dravo::shared {

// A list model over objects it owns, one per row, each shown to QML under one
// role while the view binds to the object's own properties. A row is reported
// changed once for each change its object announces by one of the given
// signals, so that a view updates that row alone. Replacing the objects
// resets the model; the old objects go only after the views have let go of
// them.
template<typename TObject>
class TOwningObjectListModel : public QAbstractListModel {
public:
    enum ERoles { ObjectRole = Qt::UserRole + 1 };

    using TChangedSignal = void (TObject::*)();

    TOwningObjectListModel(
        QByteArray roleName, std::initializer_list<TChangedSignal> changed, QObject *pParent = nullptr)
        : QAbstractListModel(pParent)
        , m_RoleName(std::move(roleName))
        , m_Changed(changed)
    {
    }

    void setObjects(std::vector<std::unique_ptr<TObject>> objects)
    {
        beginResetModel();
        std::vector<std::unique_ptr<TObject>> previous = std::exchange(m_Objects, std::move(objects));
        for (std::size_t row = 0; row < m_Objects.size(); ++row)
            for (const TChangedSignal changed : m_Changed)
                connect(m_Objects[row].get(), changed, this, [this, row] {
                    const QModelIndex changedRow = index(static_cast<int>(row));
                    emit dataChanged(changedRow, changedRow);
                });
        endResetModel();
    }

    void clear() { setObjects({}); }

    // Null past the last row.
    TObject *objectAt(int row) const
    {
        return row >= 0 && row < rowCount() ? m_Objects[static_cast<std::size_t>(row)].get() : nullptr;
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_Objects.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        TObject *pObject = index.parent().isValid() ? nullptr : objectAt(index.row());
        return pObject && role == ObjectRole ? QVariant::fromValue<QObject *>(pObject) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override { return { { ObjectRole, m_RoleName } }; }

private:
    QByteArray m_RoleName;
    std::vector<TChangedSignal> m_Changed;
    std::vector<std::unique_ptr<TObject>> m_Objects;
};

} // namespace dravo::shared
