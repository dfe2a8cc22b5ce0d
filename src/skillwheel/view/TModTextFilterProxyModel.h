#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace skillwheel {

// Whether the search text, ignoring case, is in the texts joined by blanks
// (line breaks read as blanks there) or in any one of them.
bool searchTextsContain(const QStringList &texts, const QString &searchText);

// A filter over the gems or the mods of the atelier that finds rows by the
// texts of their mods; the lists add filters of their own. A filter given
// the value it holds changes nothing.
class TModTextFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterModName READ filterModName WRITE setFilterModName NOTIFY filterChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    Q_INVOKABLE QVariantMap rowData(const QModelIndex &Index) const;

    QString filterModName() const { return m_FilterModName; }
    void setFilterModName(const QString &name) { changeFilter(m_FilterModName, name); }

signals:
    void filterChanged();

protected:
    template<typename T>
    void changeFilter(T &member, T value)
    {
        if (member == value)
            return;
        member = std::move(value);
        refilter();
    }
    // Announces a change of the filters and filters again.
    void refilter();
    void clearModName() { m_FilterModName.clear(); }
    // Without a search text every row passes, and its texts are not made.
    template<typename MakeTexts>
    bool matchesModName(MakeTexts makeTexts) const
    {
        return m_FilterModName.isEmpty() || searchTextsContain(makeTexts(), m_FilterModName);
    }

private:
    QString m_FilterModName;
};

} // namespace skillwheel
