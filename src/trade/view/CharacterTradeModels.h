/*
 * Declares the row types, list models and filter proxies behind the character trade dialog. A
 * proxy owns its source model and shares a selection set with its owner, which it may read but not
 * change. Rows go in through replaceRows(); the owner edits the set in place and then calls
 * refresh() to move rows between the unselected and the selected list. Items are identified by
 * type and tier, textual highlights by a single number.
 */
#pragma once

#include "qmlcomponents/registration/TDravoEnumsQmlType.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>

namespace dravo::trade {

// An object of the character shown in the auction, told apart by type and tier.
struct THighlightedObject {
    std::uint16_t objectTypeId = 0;
    std::uint8_t upgradeTier = 0;

    bool operator==(const THighlightedObject &other) const
    {
        return objectTypeId == other.objectTypeId && upgradeTier == other.upgradeTier;
    }
};

// Shifts the type above the eight bits of the tier, so different objects get different hashes:
// type 3031 with tier 2 gives 3031 * 256 + 2 = 775938. A wider tier would overlap the type and
// need a larger shift.
struct THighlightedObjectHash {
    std::size_t operator()(const THighlightedObject &object) const
    {
        return (static_cast<std::size_t>(object.objectTypeId) << 8) | object.upgradeTier;
    }
};

using THighlightedObjectSet = std::unordered_set<THighlightedObject, THighlightedObjectHash>;
using THighlightIdSet = std::unordered_set<unsigned int>;

// A row of the item lists. Type and tier form the key looked up in the selection set, the name is
// what the search text is matched against.
struct THighlightItem {
    std::uint16_t objectTypeId = 0;
    std::uint8_t upgradeTier = 0;
    QString name;
    QString description;
    std::uint32_t amount = 0;

    // Covers all fields, so two rows that differ only in the amount are unequal. A new field has
    // to be added here as well.
    bool operator==(const THighlightItem &other) const
    {
        return objectTypeId == other.objectTypeId && upgradeTier == other.upgradeTier && name == other.name &&
            description == other.description && amount == other.amount;
    }
};

struct TTextualHighlight {
    QString categoryIcon;
    QString category;
    // Wider than 16 bits because the dialog controller numbers store items from above 65535 in the
    // same id space.
    std::uint32_t highlightId = 0;
    QString highlight;

    bool operator==(const TTextualHighlight &other) const
    {
        return categoryIcon == other.categoryIcon && category == other.category &&
            highlightId == other.highlightId && highlight == other.highlight;
    }
};

struct TCharacterTradeNotification {
    QString notification;
    qmlcomponents::TDravoEnumsQmlType::EYesNoWarning status = qmlcomponents::TDravoEnumsQmlType::Yes;

    bool operator==(const TCharacterTradeNotification &other) const
    {
        return notification == other.notification && status == other.status;
    }
};

// The base is a template and templates cannot carry Q_OBJECT, so count and its signal are declared
// anew in each of the three models.
class TItemHighlightsAbstractListModel : public shared::TSimpleVectorAbstractListModel<THighlightItem> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    // Custom roles must not fall below Qt::UserRole, which is 256. These run from 257 for IdRole
    // to 261 for UpgradeTierRole.
    enum ERole { IdRole = 257, NameRole, DescriptionRole, AmountRole, UpgradeTierRole };
    TItemHighlightsAbstractListModel();
    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const THighlightItem &element, int role) const override;
};

class TTextualHighlightsAbstractListModel : public shared::TSimpleVectorAbstractListModel<TTextualHighlight> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole { CategoryRole = 257, HighlightIdRole, HighlightRole, CategoryIconRole };
    TTextualHighlightsAbstractListModel();
    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TTextualHighlight &element, int role) const override;
};

// Used without a proxy, so the rows appear in the order in which they are set.
class TCharacterTradeNotificationsAbstractListModel
    : public shared::TSimpleVectorAbstractListModel<TCharacterTradeNotification> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole { NotificationRole = 257, StatusRole };
    TCharacterTradeNotificationsAbstractListModel();
    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TCharacterTradeNotification &element, int role) const override;
};

// What the highlight pickers' two lists share: the rows still to pick or the
// picked ones (showSelected), and a search text that starts empty again
// whenever the rows are replaced. Whoever changes the selection re-filters.
class THighlightsSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    QString filterString() const { return m_FilterString; }
    void setFilterString(const QString &filterString);
    // To be called after the selection set has changed; the proxy cannot notice that by itself.
    void refresh();

signals:
    void filterStringChanged();

protected:
    // Protected because the base has neither a source model nor a selection; a derived class
    // attaches both in its constructor.
    explicit THighlightsSortProxyModel(bool showSelected);
    // After new rows: no filter text, filtered and sorted again.
    void restartAfterNewRows();

    // Fixed for the proxy's lifetime: true lists the rows in the selection set, false the others.
    const bool m_ShowSelected;

private:
    QString m_FilterString;
};

// The items of the character, by name, ascending by type id; the selection
// set is the auction configuration's.
class TItemHighlightsSortProxyModel : public THighlightsSortProxyModel {
    Q_OBJECT

public:
    TItemHighlightsSortProxyModel(bool showSelected, std::shared_ptr<const THighlightedObjectSet> pSelection);

    TItemHighlightsAbstractListModel &listModel() { return m_ListModel; }
    // Replaces all rows and also resets the search text. Update the selection set first, because
    // the new rows are filtered against it at once.
    void replaceRows(std::vector<THighlightItem> rows);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    TItemHighlightsAbstractListModel m_ListModel;
    // Read-only view of a set that the owner goes on changing. The owner must empty or edit this
    // very set; a new set in its place would leave the proxy looking at the old one.
    std::shared_ptr<const THighlightedObjectSet> m_pSelection;
};

// The textual highlights, searched in category and text and grouped by
// category in the server's order.
class TTextualHighlightsSortProxyModel : public THighlightsSortProxyModel {
    Q_OBJECT

public:
    TTextualHighlightsSortProxyModel(bool showSelected, std::shared_ptr<const THighlightIdSet> pSelection);

    TTextualHighlightsAbstractListModel &listModel() { return m_ListModel; }
    void replaceRows(std::vector<TTextualHighlight> rows);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Ignores case, so categories that differ only in capitals are not separated.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    TTextualHighlightsAbstractListModel m_ListModel;
    // Holds the ids of textual highlights and of store items alike, told apart by their range.
    std::shared_ptr<const THighlightIdSet> m_pSelection;
};

} // namespace dravo::trade
