#pragma once

#include <QJSValue>
#include <QSortFilterProxyModel>
#include <QVariantMap>

namespace dravo::qmlcomponents {

// A sort and filter proxy whose rules are JavaScript functions: the filter
// gets one row map, the sort two, and their truth value decides.
class TQmlSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(
        QObject *sourceModel READ sourceModelObject WRITE setSourceModelObject NOTIFY sourceModelChanged)
    Q_PROPERTY(QJSValue sortCallback READ sortCallback WRITE setSortCallback NOTIFY callbackChanged)
    Q_PROPERTY(QJSValue filterCallback READ filterCallback WRITE setFilterCallback NOTIFY callbackChanged)
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit TQmlSortFilterProxyModel(QObject *pParent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int count() const { return rowCount(); }

    QObject *sourceModelObject() const { return sourceModel(); }
    // Ignores objects that are no item model; a model without parent becomes the proxy's child.
    void setSourceModelObject(QObject *pModel);

    QJSValue sortCallback() const { return m_SortCallback; }
    Q_INVOKABLE void setSortCallback(const QJSValue &Callback);
    QJSValue filterCallback() const { return m_FilterCallback; }
    Q_INVOKABLE void setFilterCallback(const QJSValue &Callback);
    Q_INVOKABLE void invalidateFilter();
    // The proxy's row as a row map; an empty map outside the rows.
    Q_INVOKABLE QVariantMap get(int index) const;

signals:
    void sourceModelChanged();
    void callbackChanged();
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // The callback, or nothing when it is unset, null or there is no source.
    bool usable(const QJSValue &callback) const;
    QJSValue scriptRowOf(int sourceRow) const;

    QJSValue m_SortCallback;
    QJSValue m_FilterCallback;
};

} // namespace dravo::qmlcomponents
