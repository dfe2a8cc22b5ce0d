#include "cyclopedia/view/characterinfo/CharacterInfoListModels.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "config/clientoptions/TClientOptions.h"

namespace dravo::cyclopedia {

namespace {

// The loot colouring option: a glowing border under the item or a coloured
// edge over it.
constexpr int GlowingBorderLootStyle = 1;
constexpr int ColoredEdgeLootStyle = 2;

bool containsCaseBlind(const QString &text, const QString &filter)
{
    return filter.isEmpty() || text.contains(filter, Qt::CaseInsensitive);
}

} // namespace

TItemSummaryModel::TItemSummaryModel(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    if (!m_pClientOptions)
        return;
    connect(m_pClientOptions.get(), &config::TClientOptions::optionChanged, this,
        [this](config::EClientOption option) {
            if (option == config::EClientOption::colorizeLootStyle && rowCount() > 0)
                emit dataChanged(
                    index(0), index(rowCount() - 1), { LootValueSourceUnderRole, LootValueSourceOverRole });
        });
}

QHash<int, QByteArray> TItemSummaryModel::roleNames() const
{
    return { { AppearanceTypeIDRole, "appearanceTypeID" }, { UpgradeTierRole, "upgradeTier" },
        { NameRole, "name" }, { InventoryAmountRole, "inventoryAmount" }, { StashAmountRole, "stashAmount" },
        { DepotAmountRole, "depotAmount" }, { InboxAmountRole, "inboxAmount" },
        { StoreInboxAmountRole, "storeInboxAmount" }, { TotalAmountRole, "totalAmount" },
        { LootValueSourceUnderRole, "lootValueSourceUnder" },
        { LootValueSourceOverRole, "lootValueSourceOver" } };
}

QVariant TItemSummaryModel::elementData(const TItemInformation &element, int role) const
{
    const int lootStyle = m_pClientOptions ? m_pClientOptions->getColorizeLootStyle() : 0;
    const bool highlighted = element.m_LootValueClass != 0;
    switch (role) {
    case AppearanceTypeIDRole:
        return int(element.m_TypeID);
    case UpgradeTierRole:
        return element.m_HasTier ? int(element.m_Tier) : 0;
    case NameRole:
        return element.m_Name;
    case InventoryAmountRole:
        return qlonglong(element.m_InventoryAmount);
    case StashAmountRole:
        return qlonglong(element.m_StashAmount);
    case DepotAmountRole:
        return qlonglong(element.m_DepotAmount);
    case InboxAmountRole:
        return qlonglong(element.m_InboxAmount);
    case StoreInboxAmountRole:
        return qlonglong(element.m_StoreInboxAmount);
    case TotalAmountRole:
        // Five 32-bit amounts of a large stash overflow a 32-bit sum.
        return qlonglong(element.m_InventoryAmount) + element.m_StashAmount + element.m_DepotAmount +
            element.m_InboxAmount + element.m_StoreInboxAmount;
    case LootValueSourceUnderRole:
        return highlighted && lootStyle == GlowingBorderLootStyle
            ? appearances::getContainerSlotGlowingBorderUrl(element.m_LootValueClass)
            : QString();
    case LootValueSourceOverRole:
        return highlighted && lootStyle == ColoredEdgeLootStyle
            ? appearances::getContainerSlotColorEdgeUrl(element.m_LootValueClass)
            : QString();
    default:
        return QVariant();
    }
}

TItemSummaryModelSortFilterProxy::TItemSummaryModelSortFilterProxy(
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_Model(std::move(pClientOptions))
{
    setSourceModel(&m_Model);
}

TItemSummaryModelSortFilterProxy::~TItemSummaryModelSortFilterProxy()
{
    // The model is a member and goes first; the proxy must not hear of it.
    setSourceModel(nullptr);
}

void TItemSummaryModelSortFilterProxy::updateNameFilter(const QString &NameFilter)
{
    if (m_NameFilter == NameFilter)
        return;
    m_NameFilter = NameFilter;
    invalidateFilter();
}

void TItemSummaryModelSortFilterProxy::setLocationFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    invalidateFilter();
    emit filterChanged();
}

bool TItemSummaryModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = m_Model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const TItemInformation &item = m_Model.elements()[static_cast<std::size_t>(sourceRow)];
    const bool inShownPlace = (m_ShowInventory && item.m_InventoryAmount > 0) ||
        (m_ShowStash && item.m_StashAmount > 0) || (m_ShowDepot && item.m_DepotAmount > 0) ||
        (m_ShowInbox && item.m_InboxAmount > 0) || (m_ShowStoreInbox && item.m_StoreInboxAmount > 0);
    return inShownPlace && containsCaseBlind(item.m_Name, m_NameFilter);
}

bool TItemSummaryModelSortFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int byName = QString::compare(left.data(TItemSummaryModel::NameRole).toString(),
        right.data(TItemSummaryModel::NameRole).toString(), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    return left.data(TItemSummaryModel::UpgradeTierRole).toInt() <
        right.data(TItemSummaryModel::UpgradeTierRole).toInt();
}

QHash<int, QByteArray> TSimpleNameAndCountModel::roleNames() const
{
    return { { NameRole, "name" }, { CountRole, "count" } };
}

QVariant TSimpleNameAndCountModel::elementData(const TNameAndCount &element, int role) const
{
    if (role == NameRole)
        return element.name;
    if (role == CountRole)
        return int(element.count);
    return QVariant();
}

QHash<int, QByteArray> THouseItemModel::roleNames() const
{
    return { { AppearanceTypeIDRole, "appearanceTypeID" }, { NameRole, "name" }, { CountRole, "count" } };
}

QVariant THouseItemModel::elementData(const THouseItem &element, int role) const
{
    switch (role) {
    case AppearanceTypeIDRole:
        return int(element.typeId);
    case NameRole:
        return element.name;
    case CountRole:
        return int(element.count);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TTitlesModel::roleNames() const
{
    return { { TitleIdRole, "titleId" }, { NameRole, "name" }, { DescriptionRole, "description" },
        { IsPermanentRole, "isPermanent" }, { IsUnlockedRole, "isUnlocked" },
        { CanBeChosenRole, "canBeChosen" } };
}

QVariant TTitlesModel::elementData(const TCharacterTitle &element, int role) const
{
    switch (role) {
    case TitleIdRole:
        return int(element.id);
    case NameRole:
        return element.name;
    case DescriptionRole:
        return element.description;
    case IsPermanentRole:
        return element.permanent;
    case IsUnlockedRole:
        return element.unlocked;
    case CanBeChosenRole:
        // A temporary title can be chosen before it is earned; a permanent one only once earned.
        return !element.permanent || element.unlocked;
    default:
        return QVariant();
    }
}

TTitlesSortProxyModel::TTitlesSortProxyModel()
{
    setSourceModel(&m_Model);
}

TTitlesSortProxyModel::~TTitlesSortProxyModel()
{
    setSourceModel(nullptr);
}

void TTitlesSortProxyModel::setNameFilter(const QString &nameFilter)
{
    if (m_NameFilter == nameFilter)
        return;
    m_NameFilter = nameFilter;
    invalidateFilter();
    emit filterChanged();
}

void TTitlesSortProxyModel::setTitleFilter(EQmlTitleFilter titleFilter)
{
    if (m_TitleFilter == titleFilter)
        return;
    m_TitleFilter = titleFilter;
    invalidateFilter();
    emit filterChanged();
}

bool TTitlesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = m_Model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const TCharacterTitle &title = m_Model.elements()[static_cast<std::size_t>(sourceRow)];
    if (!containsCaseBlind(title.name, m_NameFilter))
        return false;
    switch (m_TitleFilter) {
    case ShowPermanentTitles:
        return title.permanent;
    case ShowTemporaryTitles:
        return !title.permanent;
    case ShowUnlockedTitles:
        return title.unlocked;
    case ShowLockedTitles:
        return !title.unlocked;
    default:
        return true;
    }
}

bool TTitlesSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return left.data(TTitlesModel::NameRole).toString().toLower() <
        right.data(TTitlesModel::NameRole).toString().toLower();
}

} // namespace dravo::cyclopedia
