#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace dravo::qmlcomponents {

// A list model whose columns QML names at run time; every column is one role
// (user role + 1 + its position) named like the column.
class TQmlDynamicAbstractListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)
    Q_PROPERTY(QStringList columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    explicit TQmlDynamicAbstractListModel(QObject *pParent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE virtual QVariantMap rowData(int Index) const;
    // What data answers for an index that addresses no row.
    virtual QVariant dataForInvalidIndex(int Role) const;

    int count() const { return rowCount(); }
    QStringList columns() const { return m_Columns; }
    // Replacing the columns empties the model.
    void setColumns(const QStringList &columns);
    // Sets the columns of a model that has no rows yet, without a signal.
    void initializeColumns(const QStringList &columns) { m_Columns = columns; }

    Q_INVOKABLE QVariantMap rowData(const QModelIndex &Index) const;
    Q_INVOKABLE void appendRow(const QVariantMap &ColumnData);
    Q_INVOKABLE void appendRowArray(const QVariantList &RowData);
    Q_INVOKABLE void overwriteRowArrayByIndex(const QVariantList &RowData, int Index);
    Q_INVOKABLE void removeRowByIndex(int Index);
    Q_INVOKABLE void clear();

signals:
    void rowCountChanged();
    void columnsChanged();

private:
    void appendValues(QVariantList values);
    bool hasRow(int index) const { return index >= 0 && index < static_cast<int>(m_Rows.size()); }

    QStringList m_Columns;
    std::vector<QVariantList> m_Rows;
};

} // namespace dravo::qmlcomponents
