/*
 * Serves a list of objects to item slots, turning each role into one value of the object in that
 * row. Rows beyond the objects, up to a minimum count, and rows with a null object answer with
 * fixed empty values. A role is an offset from the first custom role, and that offset is the
 * number of the value kind. Signals of the options and of the two storages change no stored data:
 * they only announce the affected roles, and the views then read the values afresh through data().
 */
#include "appearances/view/lists/TAppearanceInstanceListModel.h"

#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/view/lists/AppearanceListTexts.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/storage/TObjectCountStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "gamewindow/helpers/ControllerTexts.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

#include <algorithm>
#include <utility>

namespace dravo::appearances {

namespace {

using appearances::TObjectAppearanceInstance;
using EValue = EAppearanceInstanceValue;
using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Qt::UserRole is 256, so the twelve kinds take the roles 257 to 268.
constexpr int FirstRole = Qt::UserRole + 1;

int roleOf(EValue value)
{
    return FirstRole + static_cast<int>(value);
}

// The value kind of a role of this model; false for other roles.
bool valueOfRole(int role, EValue &value)
{
    // The range is checked before the cast, so no role outside 257 to 268 becomes a kind. On false
    // the value is left unset and must not be read.
    if (role < FirstRole || role >= FirstRole + AppearanceInstanceValueCount)
        return false;
    value = static_cast<EValue>(role - FirstRole);
    return true;
}

// An object that is not cumulative counts as a stack of 1.
int stackCount(const TObjectAppearanceInstance &instance)
{
    const auto *pCumulative =
        dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(&instance);
    return pCumulative ? pCumulative->getCount() : 1;
}

int tierOf(const TObjectAppearanceInstance &instance)
{
    const auto *pUpgradeable =
        dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance *>(&instance);
    return pUpgradeable ? pUpgradeable->getTier() : 0;
}

std::uint32_t typeCount(
    const TObjectAppearanceInstance &instance, const container::TObjectCountStorage *pCounts)
{
    // Without a count storage the slot falls back to the size of this one stack. With one, the
    // count is looked up by type and tier together.
    if (pCounts == nullptr)
        return static_cast<std::uint32_t>(stackCount(instance));
    return pCounts->getObjectCount(
        instance.getAppearanceType().m_ID, static_cast<std::uint8_t>(tierOf(instance)));
}

// The remaining wear or time of an object, as the options want it shown.
QString alternativeSlotText(const TObjectAppearanceInstance &instance, const config::TClientOptions *pOptions)
{
    if (pOptions == nullptr || !pOptions->getBoolOption(config::EClientOption::showExpireInContainers))
        return QString();
    const bool showUnused = pOptions->getBoolOption(config::EClientOption::showExpireWhenUnused);
    if (const auto *pWearout =
            dynamic_cast<const appearances::TWearoutObjectAppearanceInstance *>(&instance)) {
        const QString text = gamewindow::getObjectCountText(*pWearout, showUnused);
        // An empty wear text does not end the search: the check for an expiring object below still
        // gets its turn.
        if (!text.isEmpty())
            return text;
    }
    if (const auto *pExpire = dynamic_cast<const appearances::TExpireObjectAppearanceInstance *>(&instance))
        return pExpire->getObjectDurationText(showUnused);
    return QString();
}

} // namespace

// Kinds that only some objects have are found with a dynamic_cast and fall back to a neutral value
// when it fails. The options and storages may be null because the helpers called here check for
// that.
QVariant appearanceInstanceRoleData(const TObjectAppearanceInstance &instance, EAppearanceInstanceValue value,
    const config::TClientOptions *pOptions, const cyclopedia::TItemPriceStorage *pPrices, bool shortCounts,
    const container::TObjectCountStorage *pCounts)
{
    const std::uint16_t typeId = instance.getAppearanceType().m_ID;
    switch (value) {
    case EValue::TypeId:
        return int(typeId);
    case EValue::CumulativeCount:
        return stackCount(instance);
    case EValue::TypeCount:
        return typeCount(instance, pCounts);
    case EValue::CountString: {
        const std::uint32_t count = typeCount(instance, pCounts);
        // With 12500 objects the short form is "12k" and the full form "12,500".
        return shortCounts ? shortCountText(count) : fullCountText(count);
    }
    case EValue::AlternativeSlotString:
        return alternativeSlotText(instance, pOptions);
    case EValue::LiquidType: {
        const auto *pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(&instance);
        // Both branches are brought to int, so the role has the same type as in emptyRowData
        // whether or not the object is a liquid one.
        return int(pLiquid ? static_cast<int>(pLiquid->getLiquidType()) : TInfo::EMPTY);
    }
    case EValue::HookDirection: {
        const auto *pHangable =
            dynamic_cast<const appearances::THangableObjectAppearanceInstance *>(&instance);
        return int(pHangable ? static_cast<int>(pHangable->getHookDirection()) : TInfo::NONE);
    }
    case EValue::LootValueUnderItem:
        // The pair holds at most one image, so for a given style one of the two loot value roles
        // is always empty.
        return lootValueImageSources(pOptions, pPrices, typeId).first;
    case EValue::LootValueOverItem:
        return lootValueImageSources(pOptions, pPrices, typeId).second;
    case EValue::ManagedContainerTooltip:
        return container::managedContainerTooltip(instance);
    case EValue::UpgradeTier:
        return tierOf(instance);
    case EValue::DecoItemObjectId: {
        const auto *pKit = dynamic_cast<const appearances::TDecoItemKitAppearanceInstance *>(&instance);
        return int(pKit ? pKit->getDecorationObjectID() : 0);
    }
    }
    return QVariant();
}

TAppearanceInstanceListModel::TAppearanceInstanceListModel(
    std::shared_ptr<config::TClientOptions> pOptions, int minimumRowCount, bool shortCounts)
    : m_pClientOptions(std::move(pOptions))
    , m_MinimumRowCount(std::max(0, minimumRowCount))
    , m_ShortCounts(shortCounts)
{
    // This connection has its own manager, so connectToStorages can drop the storage connections
    // without losing it.
    if (m_pClientOptions) {
        m_OptionConnections.add(
            connect(m_pClientOptions.get(), &config::TClientOptions::appearanceTypeListModelOptionsChanged,
                this, &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
}

TAppearanceInstanceListModel::~TAppearanceInstanceListModel() = default;

int TAppearanceInstanceListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: rows have no children, so a valid parent has none to count.
    if (parent.isValid())
        return 0;
    // With 5 objects and a minimum of 20 there are 20 rows, and rows 5 to 19 are empty slots; with
    // 25 objects there are 25 rows.
    return std::max(static_cast<int>(m_Instances.size()), m_MinimumRowCount);
}

const char *appearanceInstanceRoleName(EAppearanceInstanceValue value)
{
    // The position of a name is the number of its enumerator. A new kind needs its name at the
    // same position and a higher AppearanceInstanceValueCount, or QML would read values under the
    // wrong names.
    static const char *const Names[AppearanceInstanceValueCount] { "typeID", "cumulativeCount", "typeCount",
        "countString", "alternativeSlotString", "liquideType", "hookDirection",
        "lootvalueImageSourceUnderItem", "lootvalueImageSourceOverItem", "managedContainerTooltip",
        "upgradeTier", "decoItemObjectID" };
    return Names[static_cast<int>(value)];
}

QHash<int, QByteArray> TAppearanceInstanceListModel::roleNames() const
{
    // The standard roles of the base class are kept, and the model's own are added to them.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    for (int kind = 0; kind < AppearanceInstanceValueCount; ++kind)
        names.insert(
            FirstRole + kind, appearanceInstanceRoleName(static_cast<EAppearanceInstanceValue>(kind)));
    return names;
}

QVariant TAppearanceInstanceListModel::emptyRowData(int role)
{
    EValue value;
    if (!valueOfRole(role, value))
        return QVariant();
    switch (value) {
    case EValue::TypeId:
    case EValue::UpgradeTier:
    case EValue::DecoItemObjectId:
        return 0;
    case EValue::CumulativeCount:
        // An empty slot counts as a stack of 1, like an object that does not stack, while its type
        // count is 0.
        return 1;
    case EValue::TypeCount:
        return 0U;
    case EValue::LiquidType:
        return int(TInfo::EMPTY);
    case EValue::HookDirection:
        return int(TInfo::NONE);
    // The remaining kinds are texts and image sources, for which an empty string shows nothing.
    default:
        return QString();
    }
}

QVariant TAppearanceInstanceListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const auto row = static_cast<std::size_t>(index.row());
    EValue value;
    // The order matters: the row is checked against the size before the pointer is read, and
    // valueOfRole fills in the value last. For a role that is not the model's own, emptyRowData
    // returns an invalid QVariant.
    if (row >= m_Instances.size() || !m_Instances[row] || !valueOfRole(role, value))
        return emptyRowData(role);
    return appearanceInstanceRoleData(*m_Instances[row], value, m_pClientOptions.get(), m_pItemPrices.get(),
        m_ShortCounts, m_pObjectCounts.get());
}

void TAppearanceInstanceListModel::setItems(TInstances instances)
{
    // The shared pointers are compared, not the objects behind them, so an object changed in place
    // causes no signal here.
    if (instances == m_Instances)
        return;
    // Both counts include the padding. With a minimum of 8, going from 10 objects to 3 gives 10
    // and 8 rows: rows 8 and 9 are removed and rows 0 to 7 are announced as changed.
    const int oldRows = rowCount();
    const int newRows = std::max(static_cast<int>(instances.size()), m_MinimumRowCount);
    if (newRows < oldRows) {
        beginRemoveRows(QModelIndex(), newRows, oldRows - 1);
        // The list is replaced between the begin and end calls, since rowCount() follows
        // m_Instances and views expect the old count before and the new one after.
        m_Instances = std::move(instances);
        endRemoveRows();
    } else if (newRows > oldRows) {
        beginInsertRows(QModelIndex(), oldRows, newRows - 1);
        m_Instances = std::move(instances);
        endInsertRows();
    } else {
        m_Instances = std::move(instances);
    }
    // Any row that stays may now show another object or become empty, so all of them are
    // announced, without a role list, which means every role.
    const int commonRows = std::min(oldRows, newRows);
    if (commonRows > 0)
        emit dataChanged(index(0), index(commonRows - 1));
}

void TAppearanceInstanceListModel::setMinimumRowCount(int minimumRowCount)
{
    // Raising to 0 comes before the comparison, so a negative number on a minimum of 0 causes no
    // reset.
    minimumRowCount = std::max(0, minimumRowCount);
    if (minimumRowCount == m_MinimumRowCount)
        return;
    beginResetModel();
    m_MinimumRowCount = minimumRowCount;
    endResetModel();
}

void TAppearanceInstanceListModel::connectToStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices,
    std::shared_ptr<container::TObjectCountStorage> pCounts)
{
    // The old connections go first, so that a replaced storage no longer triggers refreshes and a
    // repeated call does not connect twice.
    m_StorageConnections.disconnectAll();
    m_pItemPrices = std::move(pPrices);
    m_pObjectCounts = std::move(pCounts);
    if (m_pItemPrices) {
        m_StorageConnections.add(
            connect(m_pItemPrices.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput,
                this, &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
        m_StorageConnections.add(
            connect(m_pItemPrices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable, this,
                &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
    if (m_pObjectCounts) {
        m_StorageConnections.add(
            connect(m_pObjectCounts.get(), &container::TObjectCountStorage::objectCountsChanged, this,
                &TAppearanceInstanceListModel::onObjectCountsChanged));
    }
    // Both refreshes run even when a storage is null, because the rows may still show values from
    // the previous one.
    onItemPriceVisualizationChanged();
    onObjectCountsChanged();
}

void TAppearanceInstanceListModel::onItemPriceVisualizationChanged()
{
    // The slot text is among these roles because the options signal arrives here too, and
    // alternativeSlotText depends on the options.
    refreshRolesOfAllRows(*this,
        { roleOf(EValue::LootValueUnderItem), roleOf(EValue::LootValueOverItem),
            roleOf(EValue::AlternativeSlotString) });
}

void TAppearanceInstanceListModel::onObjectCountsChanged()
{
    // The count text is derived from the type count, so both roles change together.
    refreshRolesOfAllRows(*this, { roleOf(EValue::TypeCount), roleOf(EValue::CountString) });
}

} // namespace dravo::appearances
