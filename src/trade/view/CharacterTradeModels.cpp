/*
 * Supplies the lists of the character trade dialog to QML: three list models hand out the fields
 * of their rows by role, and two proxies filter and sort the highlight rows. Rows enter through
 * replaceRows(), which fills the source model, drops the search text and sorts again. Each proxy
 * compares a row's membership in a shared selection set with its own fixed m_ShowSelected, so two
 * proxies with opposite flags split the same rows between them. The set sends no signals, hence
 * refresh() has to follow a change to it.
 */
#include "trade/view/CharacterTradeModels.h"

#include <utility>

namespace dravo::trade {

namespace {

using qmlcomponents::TDravoEnumsQmlType;

// QML compares the status with the enumeration's values only when the
// variant carries the enumeration type under the name QML knows it by.
int yesNoWarningMetaType()
{
    // Worked out on the first call and kept. A type already registered under the name is reused;
    // otherwise it is registered here.
    static const int type = [] {
        const QByteArray name =
            QByteArray(TDravoEnumsQmlType::staticMetaObject.className()) + "::EYesNoWarning";
        const int existing = QMetaType::type(name.constData());
        return existing != QMetaType::UnknownType
            ? existing
            : qRegisterMetaType<TDravoEnumsQmlType::EYesNoWarning>(name.constData());
    }();
    return type;
}

// Needs the concrete model type because each model declares its own rowCountChanged. The arguments
// of the row signals are dropped, and the model is both sender and receiver, so the connections
// end with it.
template<typename TModel>
void announceRowCount(TModel *pModel)
{
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
}

} // namespace

TItemHighlightsAbstractListModel::TItemHighlightsAbstractListModel()
{
    announceRowCount(this);
}

// QML delegates read the fields under these names. The table replaces Qt's default one, so names
// such as display are not offered.
QHash<int, QByteArray> TItemHighlightsAbstractListModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { DescriptionRole, "description" },
        { AmountRole, "amount" }, { UpgradeTierRole, "upgradetier" } };
}

QVariant TItemHighlightsAbstractListModel::elementData(const THighlightItem &element, int role) const
{
    switch (role) {
    case IdRole:
        // Widened to uint, which is how the proxies read ids and tiers back.
        return static_cast<uint>(element.objectTypeId);
    case NameRole:
        return element.name;
    case DescriptionRole:
        return element.description;
    case AmountRole:
        return static_cast<uint>(element.amount);
    case UpgradeTierRole:
        return static_cast<uint>(element.upgradeTier);
    default:
        return {};
    }
}

TTextualHighlightsAbstractListModel::TTextualHighlightsAbstractListModel()
{
    announceRowCount(this);
}

QHash<int, QByteArray> TTextualHighlightsAbstractListModel::roleNames() const
{
    return { { CategoryRole, "category" }, { HighlightIdRole, "highlightid" }, { HighlightRole, "highlight" },
        { CategoryIconRole, "categoryicon" } };
}

QVariant TTextualHighlightsAbstractListModel::elementData(const TTextualHighlight &element, int role) const
{
    switch (role) {
    case CategoryRole:
        return element.category;
    case HighlightIdRole:
        return static_cast<uint>(element.highlightId);
    case HighlightRole:
        return element.highlight;
    case CategoryIconRole:
        return element.categoryIcon;
    default:
        return {};
    }
}

TCharacterTradeNotificationsAbstractListModel::TCharacterTradeNotificationsAbstractListModel()
{
    announceRowCount(this);
}

QHash<int, QByteArray> TCharacterTradeNotificationsAbstractListModel::roleNames() const
{
    return { { NotificationRole, "notification" }, { StatusRole, "status" } };
}

QVariant TCharacterTradeNotificationsAbstractListModel::elementData(
    const TCharacterTradeNotification &element, int role) const
{
    switch (role) {
    case NotificationRole:
        return element.notification;
    case StatusRole:
        // The variant copies the value behind the pointer, so the element need not outlive this
        // call.
        return QVariant(yesNoWarningMetaType(), &element.status);
    default:
        return {};
    }
}

THighlightsSortProxyModel::THighlightsSortProxyModel(bool showSelected)
    : m_ShowSelected(showSelected)
{
}

// The same text again neither filters nor signals, which also stops a two-way binding from
// looping. The signal comes last, so listeners already find the filtered rows.
void THighlightsSortProxyModel::setFilterString(const QString &filterString)
{
    if (filterString == m_FilterString)
        return;
    m_FilterString = filterString;
    invalidateFilter();
    emit filterStringChanged();
}

void THighlightsSortProxyModel::refresh()
{
    // Has the rows tested again, since a changed selection set alone would go unnoticed by the
    // proxy.
    invalidate();
    sort(0);
}

void THighlightsSortProxyModel::restartAfterNewRows()
{
    // Cleared before the refresh, or the new rows would be tested against the old search text.
    m_FilterString.clear();
    refresh();
    emit filterStringChanged();
}

TItemHighlightsSortProxyModel::TItemHighlightsSortProxyModel(
    bool showSelected, std::shared_ptr<const THighlightedObjectSet> pSelection)
    : THighlightsSortProxyModel(showSelected)
    , m_pSelection(std::move(pSelection))
{
    // The source is this object's own member, so it can be attached only here and not in the base
    // constructor. Without the sort(0) that follows, the proxy would keep the source order.
    setSourceModel(&m_ListModel);
    sort(0);
}

void TItemHighlightsSortProxyModel::replaceRows(std::vector<THighlightItem> rows)
{
    m_ListModel.setElements(std::move(rows));
    restartAfterNewRows();
}

bool TItemHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = m_ListModel.index(sourceRow, 0, sourceParent);
    const QString name = row.data(TItemHighlightsAbstractListModel::NameRole).toString();
    const THighlightedObject object { static_cast<std::uint16_t>(
                                          row.data(TItemHighlightsAbstractListModel::IdRole).toUInt()),
        static_cast<std::uint8_t>(row.data(TItemHighlightsAbstractListModel::UpgradeTierRole).toUInt()) };
    // Type and tier must both match. With type 3031, tier 2 in the set, that row shows only where
    // m_ShowSelected is true, while tier 0 of the same type stays with the unselected rows.
    // Without a set no row counts as selected.
    const bool selected = m_pSelection && m_pSelection->count(object) > 0;
    return selected == m_ShowSelected && name.contains(filterString(), Qt::CaseInsensitive);
}

bool TItemHighlightsSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Compared as numbers: as text, 100 would come before 20. Rows that differ only in tier
    // compare equal and keep their source order.
    return left.data(TItemHighlightsAbstractListModel::IdRole).toUInt() <
        right.data(TItemHighlightsAbstractListModel::IdRole).toUInt();
}

TTextualHighlightsSortProxyModel::TTextualHighlightsSortProxyModel(
    bool showSelected, std::shared_ptr<const THighlightIdSet> pSelection)
    : THighlightsSortProxyModel(showSelected)
    , m_pSelection(std::move(pSelection))
{
    setSourceModel(&m_ListModel);
    sort(0);
}

void TTextualHighlightsSortProxyModel::replaceRows(std::vector<TTextualHighlight> rows)
{
    m_ListModel.setElements(std::move(rows));
    restartAfterNewRows();
}

bool TTextualHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = m_ListModel.index(sourceRow, 0, sourceParent);
    const QString category = row.data(TTextualHighlightsAbstractListModel::CategoryRole).toString();
    const QString text = row.data(TTextualHighlightsAbstractListModel::HighlightRole).toString();
    const unsigned int id = row.data(TTextualHighlightsAbstractListModel::HighlightIdRole).toUInt();
    const bool selected = m_pSelection && m_pSelection->count(id) > 0;
    // The search text may match either the category or the highlight, so searching for a category
    // name brings up all its rows that are on this side of the selection.
    return selected == m_ShowSelected &&
        (category.contains(filterString(), Qt::CaseInsensitive) ||
            text.contains(filterString(), Qt::CaseInsensitive));
}

bool TTextualHighlightsSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Equal categories compare equal, so the stable sort keeps the server's order within one.
    return left.data(TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower() <
        right.data(TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower();
}

} // namespace dravo::trade
