/*
 * Turns a list of item types into rows for the market-like views, joining them with counts, loot
 * value images and tracking state, then filters them and sorts them by name. The inner model keeps
 * no computed values: it works out a role from the entry and the connected storages when asked,
 * and a storage signal refreshes the roles that depend on that storage. The proxy owns this model,
 * holds the filter state and judges one row at a time, reading some values through the same roles
 * as the view. Items and storages can be replaced later through the proxy, which passes them on.
 */
#include "appearances/view/lists/TAppearanceTypeListModel.h"

#include "appearances/view/lists/AppearanceListTexts.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/storage/TObjectCountStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "game/player/TPlayerData.h"

#include <algorithm>
#include <utility>

namespace dravo::appearances {

namespace {

using appearances::TUpgradeableAppearanceType;

// A tier that is not there counts as 0.
int tierOf(const TUpgradeableAppearanceType &entry)
{
    return entry.m_UpgradeTier.value_or(0);
}

// The second id by which depot-like lists count, price and track a type; 0 when it has none.
std::uint16_t alternativeIdOf(const TUpgradeableAppearanceType &entry)
{
    return entry.m_AppearanceType.m_CyclopediaType.value_or(0);
}

// The category the market gives the type wins; a type without market properties falls back to its
// general object category. Filtering, the category role and the classification search all go
// through here, so they agree on where an entry belongs.
int marketCategoryOf(const appearances::TAppearanceType &type)
{
    return type.m_pMarketProperties ? static_cast<int>(type.m_pMarketProperties->m_Category)
                                    : static_cast<int>(type.m_ObjectCategory);
}

// The weapon categories that the "weapons" category (29) gathers.
bool isWeaponCategory(int category)
{
    return category >= 16 && category <= 21;
}
constexpr int WeaponsCategory = 29;

// The match works both ways between 29 and its members: filter 29 takes an entry of category 18,
// and filter 18 takes an entry filed directly under 29. Two different members do not match, so
// filter 17 rejects category 18.
bool categoryMatches(int filter, int category)
{
    return filter == category || (filter == WeaponsCategory && isWeaponCategory(category)) ||
        (category == WeaponsCategory && isWeaponCategory(filter));
}

} // namespace

// Orders by kind first and by tier within a kind. Two different type ids of the same kind and tier
// are equivalent here, so this order alone cannot identify an entry; the equality functor below
// also compares the id.
bool TAppearanceTypeListModelIdentifierLess::operator()(
    const TUpgradeableAppearanceType &a, const TUpgradeableAppearanceType &b) const
{
    const int kindA = a.m_AppearanceType.m_Category;
    const int kindB = b.m_AppearanceType.m_Category;
    return kindA < kindB || (kindA == kindB && tierOf(a) < tierOf(b));
}

// Compares the optional tiers themselves, so an entry without a tier differs from one at tier 0,
// although both rank alike in the order above.
bool TAppearanceTypeListModelIdentifierEqual::operator()(
    const TUpgradeableAppearanceType &a, const TUpgradeableAppearanceType &b) const
{
    return a.m_AppearanceType.m_ID == b.m_AppearanceType.m_ID &&
        a.m_AppearanceType.m_Category == b.m_AppearanceType.m_Category && a.m_UpgradeTier == b.m_UpgradeTier;
}

TAppearanceTypeListModel::TAppearanceTypeListModel(bool shortCounts, bool trackingHighlight,
    bool countByOwnId, std::shared_ptr<config::TClientOptions> pOptions)
    : m_ShortCounts(shortCounts)
    , m_TrackingHighlight(trackingHighlight)
    , m_CountByOwnId(countByOwnId)
    , m_pClientOptions(std::move(pOptions))
{
}

TAppearanceTypeListModel::~TAppearanceTypeListModel() = default;

QHash<int, QByteArray> TAppearanceTypeListModel::roleNames() const
{
    // Starts from the base names so that Qt's standard roles stay available. Views look the added
    // roles up by these exact strings, so renaming one breaks its users without a compile error.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({ { TypeIdRole, "typeID" }, { DisplayTypeIdRole, "displayTypeID" },
        { CumulativeCountRole, "cumulativeCount" }, { TypeCountRole, "typeCount" },
        { CountStringRole, "countString" }, { CountAndNameTooltipRole, "countAndNameTooltip" },
        { TypeNameRole, "typeName" }, { LootValueUnderItemRole, "lootvalueImageSourceUnderItem" },
        { LootValueOverItemRole, "lootvalueImageSourceOverItem" }, { HighlightTextRole, "highlightText" },
        { ClassificationRole, "classification" }, { UpgradeTierRole, "upgradeTier" },
        { MarketCategoryRole, "marketcategory" }, { DecoItemObjectIdRole, "decoItemObjectID" } });
    return names;
}

// The number of objects held for an entry, 0 while no count storage is connected. An entry with a
// tier, even tier 0, is counted for that tier alone; one without a tier uses the lookup that takes
// no tier.
std::uint32_t TAppearanceTypeListModel::countOf(const TUpgradeableAppearanceType &element) const
{
    if (!m_pObjectCounts)
        return 0;
    const std::uint16_t counted = m_CountByOwnId ? element.m_AppearanceType.m_ID : alternativeIdOf(element);
    return element.m_UpgradeTier ? m_pObjectCounts->getObjectCount(counted, *element.m_UpgradeTier)
                                 : m_pObjectCounts->getObjectCount(counted);
}

QVariant TAppearanceTypeListModel::elementData(const TUpgradeableAppearanceType &element, int role) const
{
    const appearances::TAppearanceType &type = element.m_AppearanceType;
    switch (role) {
    case TypeIdRole:
        return int(type.m_ID);
    case DisplayTypeIdRole: {
        // The display id is chosen in three steps: the market's show-as id when counting by own
        // id, else the alternative id, else the type's own id. A type without market properties
        // takes the later steps even when counting by own id.
        if (m_CountByOwnId && type.m_pMarketProperties)
            return int(type.m_pMarketProperties->m_ShowAsObjectID);
        const std::uint16_t alternative = alternativeIdOf(element);
        return int(alternative != 0 ? alternative : type.m_ID);
    }
    case CumulativeCountRole:
        // Capped for display, so a count of 300 is given as 255. TypeCountRole carries the
        // uncapped number.
        return std::min(countOf(element), 255U);
    case TypeCountRole:
        return countOf(element);
    case CountStringRole:
        return m_ShortCounts ? shortCountText(countOf(element)) : fullCountText(countOf(element));
    case CountAndNameTooltipRole: {
        if (type.m_Name.isEmpty())
            return QString();
        // Without a count storage the tooltip is the bare name, since a "0x" in front would claim
        // a count that is not known.
        if (!m_pObjectCounts)
            return type.m_Name;
        const std::uint32_t count = countOf(element);
        // The limit is exclusive: with short counts 65000 is still written in full and 65001
        // becomes "65k+".
        const QString countText =
            m_ShortCounts && count > 65000 ? QStringLiteral("65k+") : fullCountText(count);
        // Both texts go into one arg call, which replaces the markers in a single pass; a percent
        // marker inside an item name is therefore left as it is.
        return QStringLiteral("%1x %2").arg(countText, type.m_Name);
    }
    case TypeNameRole:
        // The placeholder also serves as the sort key of nameless types, because the proxy
        // compares this role. The name filter looks at the stored name instead, so it does not
        // find them by the placeholder.
        return type.m_Name.isEmpty() ? qtTrId("dummy_unknown") : type.m_Name;
    case LootValueUnderItemRole:
        return lootValueImageSources(m_pClientOptions.get(), m_pItemPrices.get(), alternativeIdOf(element))
            .first;
    case LootValueOverItemRole:
        return lootValueImageSources(m_pClientOptions.get(), m_pItemPrices.get(), alternativeIdOf(element))
            .second;
    case HighlightTextRole:
        return m_TrackingHighlight && m_pItemTracking &&
            m_pItemTracking->isItemTracked(alternativeIdOf(element));
    case ClassificationRole:
        return int(type.m_UpgradeClassification.value_or(0));
    case UpgradeTierRole:
        return tierOf(element);
    case MarketCategoryRole:
        return marketCategoryOf(type);
    case DecoItemObjectIdRole:
        // A type is no decoration kit of its own; kits are instances.
        return 0;
    default:
        return QVariant();
    }
}

const TUpgradeableAppearanceType &TAppearanceTypeListModel::getAppearanceTypeInfo(
    const QModelIndex &index) const
{
    // The result is a reference, so the fallback has to outlive the call; hence the static. A
    // reference to a real entry should not be kept across a change of the list.
    static const TUpgradeableAppearanceType empty;
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return empty;
    return elements()[static_cast<std::size_t>(index.row())];
}

void TAppearanceTypeListModel::connectToStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices,
    std::shared_ptr<cyclopedia::TItemTrackingStorage> pTracking,
    std::shared_ptr<container::TObjectCountStorage> pCounts)
{
    // The old connections go first; otherwise a replaced storage could still trigger refreshes,
    // and connecting the same storage again would run the slots twice per signal. Any of the three
    // may be null: its roles then fall back, for example to a count of 0.
    m_StorageConnections.disconnectAll();
    m_pItemPrices = std::move(pPrices);
    m_pItemTracking = std::move(pTracking);
    m_pObjectCounts = std::move(pCounts);
    if (m_pItemPrices) {
        m_StorageConnections.add(
            connect(m_pItemPrices.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput,
                this, &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    }
    if (m_pItemTracking) {
        m_StorageConnections.add(connect(m_pItemTracking.get(),
            &cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput, this,
            &TAppearanceTypeListModel::onItemTrackingChanged));
    }
    if (m_pObjectCounts) {
        m_StorageConnections.add(
            connect(m_pObjectCounts.get(), &container::TObjectCountStorage::objectCountsChanged, this,
                &TAppearanceTypeListModel::onObjectCountsChanged));
    }
}

// Runs for changed price settings and, through the connection made by the proxy's constructor, for
// changed client options, as both feed the loot value images.
void TAppearanceTypeListModel::onItemPriceVisualizationChanged()
{
    refreshRolesOfAllRows(*this, { LootValueUnderItemRole, LootValueOverItemRole });
}

void TAppearanceTypeListModel::onItemTrackingChanged()
{
    refreshRolesOfAllRows(*this, { HighlightTextRole });
}

void TAppearanceTypeListModel::onObjectCountsChanged()
{
    // These are the roles computed from countOf; a new role built on it belongs in this list too,
    // or its views keep showing the old number.
    refreshRolesOfAllRows(
        *this, { CumulativeCountRole, TypeCountRole, CountStringRole, CountAndNameTooltipRole });
}

TAppearanceTypeListModelSortFilterProxy::TAppearanceTypeListModelSortFilterProxy(bool shortCounts,
    bool trackingHighlight, bool countByOwnId, std::shared_ptr<config::TClientOptions> pOptions)
    : m_Model(shortCounts, trackingHighlight, countByOwnId, pOptions)
{
    // Kept apart from the storage connections, so that connectToStorages can drop those for a new
    // session without losing the link to the options.
    if (pOptions) {
        m_Model.optionConnections().add(
            connect(pOptions.get(), &config::TClientOptions::appearanceTypeListModelOptionsChanged, &m_Model,
                &TAppearanceTypeListModel::onItemPriceVisualizationChanged));
    }
    setDynamicSortFilter(true);
    // Sorting by column 0 is requested before there is a source; the proxy remembers it and, being
    // dynamic, applies it to rows that arrive later.
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_Model);
    // Digits compare as numbers, so "Item 2" comes before "Item 10".
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    resetFilter();
}

TAppearanceTypeListModelSortFilterProxy::~TAppearanceTypeListModelSortFilterProxy()
{
    // The source model goes before the proxy's base, which must not see it then.
    setSourceModel(nullptr);
}

void TAppearanceTypeListModelSortFilterProxy::setAppearanceTypes(
    const std::vector<appearances::TUpgradeableAppearanceType> &types)
{
    m_Model.setItems(types);
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::connectToStorages(
    std::shared_ptr<game::TPlayerData> pFilterContext, std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices,
    std::shared_ptr<cyclopedia::TItemTrackingStorage> pTracking,
    std::shared_ptr<container::TObjectCountStorage> pCounts)
{
    m_pFilterContext = std::move(pFilterContext);
    m_Model.connectToStorages(std::move(pPrices), std::move(pTracking), std::move(pCounts));
}

// Clears category, name, settings and both id filters, but leaves the locker-only flag and
// showAllWithoutFilter alone. The setters below call it first and assign their own values
// afterwards; the other order would wipe them.
void TAppearanceTypeListModelSortFilterProxy::resetFilter()
{
    m_CategoryFilter = NoCategory;
    m_NameFilter.clear();
    m_FilterSettings = {};
    displayIdFilter = 0;
    typeIdFilter = 0;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setCategoryFilter(
    int category, const TAppearanceTypeFilterSettings &settings, bool showLockerOnly)
{
    if (category == m_CategoryFilter && settings == m_FilterSettings && showLockerOnly == m_ShowLockerOnly)
        return;
    // Category and name search replace each other: choosing category 17 while the name filter is
    // "sword" drops the name and both id filters.
    resetFilter();
    m_CategoryFilter = category;
    m_FilterSettings = settings;
    m_ShowLockerOnly = showLockerOnly;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setNameFilter(
    const QString &name, const TAppearanceTypeFilterSettings &settings, bool showLockerOnly)
{
    if (name != m_NameFilter || settings != m_FilterSettings) {
        resetFilter();
        m_FilterSettings = settings;
        m_NameFilter = name;
        m_ShowLockerOnly = showLockerOnly;
        invalidate();
    }
    // Reached with a difference when just the flag changed; the category, name and id filters then
    // stay as they are.
    if (m_ShowLockerOnly != showLockerOnly) {
        m_ShowLockerOnly = showLockerOnly;
        emit showLockerOnlyChanged();
        invalidate();
    }
}

void TAppearanceTypeListModelSortFilterProxy::setShowLockerOnly(bool showLockerOnly)
{
    if (showLockerOnly == m_ShowLockerOnly)
        return;
    m_ShowLockerOnly = showLockerOnly;
    emit showLockerOnlyChanged();
    invalidate();
}

// Searches all entries of the model, not just the rows that pass the filter. A missing
// classification and classification 0 both count as unclassified.
bool TAppearanceTypeListModelSortFilterProxy::hasClassifiedObjectInCategory(int category) const
{
    for (const appearances::TUpgradeableAppearanceType &entry : m_Model.elements()) {
        const int entryCategory = marketCategoryOf(entry.m_AppearanceType);
        const bool inCategory = entryCategory == category || category == AllCategories ||
            (category == WeaponsCategory &&
                (isWeaponCategory(entryCategory) || entryCategory == WeaponsCategory));
        if (inCategory && entry.m_AppearanceType.m_UpgradeClassification.value_or(0) != 0)
            return true;
    }
    return false;
}

bool TAppearanceTypeListModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceModel() == nullptr || !m_pFilterContext)
        return false;
    const QModelIndex source = m_Model.index(sourceRow, 0, sourceParent);
    if (!source.isValid())
        return false;
    // The item settings and the locker-only flag do not count as a filter here: with nothing but
    // locker-only switched on, the list stays empty.
    if (!showAllWithoutFilter && m_NameFilter.isEmpty() && m_CategoryFilter == NoCategory &&
        displayIdFilter == 0 && typeIdFilter == 0)
        return false;
    const appearances::TUpgradeableAppearanceType &entry = m_Model.getAppearanceTypeInfo(source);
    const appearances::TAppearanceType &type = entry.m_AppearanceType;
    if (!m_NameFilter.isEmpty() && !type.m_Name.contains(m_NameFilter, Qt::CaseInsensitive))
        return false;
    if (m_CategoryFilter != NoCategory && m_CategoryFilter != AllCategories &&
        !categoryMatches(m_CategoryFilter, marketCategoryOf(type)))
        return false;
    // Compares through the role, so the filter matches the id the row really shows, including its
    // fallbacks.
    if (displayIdFilter != 0 &&
        source.data(TAppearanceTypeListModel::DisplayTypeIdRole).toInt() != displayIdFilter)
        return false;
    if (typeIdFilter != 0 && type.m_ID != typeIdFilter)
        return false;
    // Tier 3 gives 3 * 256 + 1 = 769, tier 0 gives 1 and no tier gives 0, so accepts can tell an
    // object at tier 0 from one that carries no tier.
    const std::uint16_t tierWord =
        TAppearanceTypeFilter::tierWord(entry.m_UpgradeTier.has_value(), entry.m_UpgradeTier.value_or(0));
    if (!TAppearanceTypeFilter::accepts(
            m_FilterSettings, type, tierWord, m_pFilterContext->getLevel(), m_pFilterContext->getVocation()))
        return false;
    // Uses the model's own count, so a tiered entry needs an object of exactly its tier to stay
    // visible.
    return !m_ShowLockerOnly || source.data(TAppearanceTypeListModel::TypeCountRole).toUInt() > 0;
}

// Rows with the same name, such as one type at several tiers, compare as equal; neither comes
// before the other.
bool TAppearanceTypeListModelSortFilterProxy::lessThan(
    const QModelIndex &left, const QModelIndex &right) const
{
    return m_Collator.compare(left.data(TAppearanceTypeListModel::TypeNameRole).toString(),
               right.data(TAppearanceTypeListModel::TypeNameRole).toString()) < 0;
}

// The row is counted in the model that is passed in, so a visible row needs the proxy, not its
// source. In Qt's list and proxy models a row out of range yields an invalid index and thus 0.
int displayTypeIdAtRow(const QAbstractItemModel &model, int row)
{
    return model.index(row, 0).data(TAppearanceTypeListModel::DisplayTypeIdRole).toInt();
}

int typeIdAtRow(const QAbstractItemModel &model, int row)
{
    return model.index(row, 0).data(TAppearanceTypeListModel::TypeIdRole).toInt();
}

} // namespace dravo::appearances
