/*
 * Supplies the rows of the outfit, preset and boss skin lists to QML. Three list models turn a
 * stored element into a value for each role, and two sorting proxies each own one such model as
 * their source. Callers fill the inner list through a proxy's sourceList(); the proxy then orders
 * the rows with lessThan and hides some with filterAcceptsRow. Both callbacks read the source's
 * elements directly by row number instead of asking for role data. A changed filter reaches the
 * visible rows through invalidateFilter, which the setters and resetFilter call.
 */
#include "game/view/outfits/OutfitDialogModels.h"

#include "appearances/outfit/OutfitColorPalette.h"
#include "qmlcomponents/registration/TDravoEnumsQmlType.h"

#include <algorithm>

namespace dravo::game {
namespace {

using qmlcomponents::TDravoEnumsQmlType;

// Ties row insertions and removals to the model's own rowCountChanged, the notify signal of its
// count property. It is a template because each model class declares that signal itself. The model
// is sender and receiver at once, so the connections end with it.
template<typename TModel>
void announceRowCountChanges(TModel *pModel)
{
    // rowCountChanged takes no arguments, so Qt drops the parent and row range that these signals
    // carry.
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
}

// Owned first, then the golden and token outfits the player cannot have, and
// what the store sells last together with any type the list does not know.
int outfitTypeRank(int type)
{
    switch (type) {
    case OutfitTypeOwned:
        return 1;
    case OutfitTypeUnavailableGoldenOutfit:
        return 2;
    case OutfitTypeUnavailableTokenOutfit:
        return 3;
    default:
        return 4;
    }
}

// Gives the view a finished colour for a stored palette index, so QML needs no palette of its own.
QColor paletteColor(std::uint8_t index)
{
    return appearances::outfitColorFromIndex(index);
}

} // namespace

TCustomiseCharacterModel::TCustomiseCharacterModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    announceRowCountChanges(this);
}

// These names replace Qt's default ones instead of adding to them. QML finds a role by its exact
// spelling, so a renamed entry leaves every delegate that uses the old name without a value.
QHash<int, QByteArray> TCustomiseCharacterModel::roleNames() const
{
    return { { OutfitIdRole, "outfitID" }, { OutfitNameRole, "outfitName" },
        { OutfitSourceRole, "outfitSource" }, { OutfitTypeRole, "outfitType" },
        { FirstAddOnRole, "firstAddOn" }, { SecondAddOnRole, "secondAddOn" },
        { CanBeColorizedRole, "canBeColorized" }, { OfferIdRole, "offerID" },
        { OutfitGenderRole, "outfitGender" }, { OtherGenderOutfitIdRole, "otherGenderOutfitID" } };
}

// An unknown role gives an invalid QVariant, which QML sees as undefined.
QVariant TCustomiseCharacterModel::elementData(const TCustomiseCharacterOutfitData &element, int role) const
{
    switch (role) {
    case OutfitIdRole:
        return int(element.outfitId);
    case OutfitNameRole:
        return element.name;
    // As numbers: QML compares them with the DravoEnums enumerators, which
    // are numbers too, while an enumeration value would reach it as a variant.
    case OutfitSourceRole:
        return int(element.source);
    case OutfitTypeRole:
        return int(element.type);
    case FirstAddOnRole:
        // Each add-on has its own bit: a value of 3 means both, while 2 gives false here and true
        // for the second add-on.
        return (element.addOns & 1) != 0;
    case SecondAddOnRole:
        return (element.addOns & 2) != 0;
    case CanBeColorizedRole:
        return element.canBeColorized;
    case OfferIdRole:
        // Unsigned, because an id above 2147483647 would turn negative as an int.
        return uint(element.offerId);
    case OutfitGenderRole:
        return int(element.gender);
    case OtherGenderOutfitIdRole:
        return int(element.otherGenderId);
    default:
        return QVariant();
    }
}

TCustomizeCharacterSortProxyModel::TCustomizeCharacterSortProxyModel(QObject *pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Source);
    // The proxy keeps the source's order until it is told to sort by a column. After this call,
    // rows added later are sorted in as well, since dynamic sorting is on by default.
    sort(0, Qt::AscendingOrder);
}

// The list is a member: the proxy lets go of it before it is destroyed.
TCustomizeCharacterSortProxyModel::~TCustomizeCharacterSortProxyModel()
{
    setSourceModel(nullptr);
}

// An unchanged value returns early and spares a filter pass over all rows.
void TCustomizeCharacterSortProxyModel::setShowOnlyOwnOutfits(bool value)
{
    if (m_ShowOnlyOwnOutfits == value)
        return;
    m_ShowOnlyOwnOutfits = value;
    invalidateFilter();
}

void TCustomizeCharacterSortProxyModel::setOutfitNameFilter(const QString &value)
{
    if (m_OutfitNameFilter == value)
        return;
    m_OutfitNameFilter = value;
    invalidateFilter();
}

// Counts afresh on each call; nothing is cached, so the result follows the current source list.
int TCustomizeCharacterSortProxyModel::numberOfOwnedOutfits() const
{
    const auto &elements = m_Source.elements();
    return static_cast<int>(std::count_if(elements.begin(), elements.end(),
        [](const TCustomiseCharacterOutfitData &element) { return element.type == OutfitTypeOwned; }));
}

// Clears both conditions before a single filter pass; going through the two setters could run it
// twice.
void TCustomizeCharacterSortProxyModel::resetFilter()
{
    m_ShowOnlyOwnOutfits = false;
    m_OutfitNameFilter.clear();
    invalidateFilter();
}

// The indexes belong to the source model, so their rows address its elements directly. Rank
// decides before id: an owned outfit with id 900 (rank 1) comes before an unavailable golden one
// with id 100 (rank 2).
bool TCustomizeCharacterSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto &leftElement = m_Source.elements()[static_cast<std::size_t>(left.row())];
    const auto &rightElement = m_Source.elements()[static_cast<std::size_t>(right.row())];
    const int leftRank = outfitTypeRank(leftElement.type);
    const int rightRank = outfitTypeRank(rightElement.type);
    if (leftRank != rightRank)
        return leftRank < rightRank;
    // Must stay a strict comparison: with equal ids neither row is less than the other, as sorting
    // requires.
    return leftElement.outfitId < rightElement.outfitId;
}

// A row has to pass both conditions. The name filter is a plain substring, not a pattern, and
// ignores case, so "kni" finds "Knight"; an empty filter accepts any name.
bool TCustomizeCharacterSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto &element = m_Source.elements()[static_cast<std::size_t>(sourceRow)];
    if (m_ShowOnlyOwnOutfits && element.type != OutfitTypeOwned)
        return false;
    return m_OutfitNameFilter.isEmpty() || element.name.contains(m_OutfitNameFilter, Qt::CaseInsensitive);
}

TOutfitPresetsModel::TOutfitPresetsModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    announceRowCountChanges(this);
}

// Both role names are all lower case, unlike the JSON key "everythingOwned" that elementData
// reads.
QHash<int, QByteArray> TOutfitPresetsModel::roleNames() const
{
    return { { JsonDataRole, "jsondata" }, { EverythingOwnedRole, "everythingowned" } };
}

QVariant TOutfitPresetsModel::elementData(const QJsonObject &element, int role) const
{
    switch (role) {
    case JsonDataRole:
        return element;
    case EverythingOwnedRole:
        // A preset without this key, or with a value that is not a boolean, counts as not fully
        // owned.
        return element.value(QStringLiteral("everythingOwned")).toBool(false);
    default:
        return QVariant();
    }
}

TBossSkinModel::TBossSkinModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    announceRowCountChanges(this);
}

QHash<int, QByteArray> TBossSkinModel::roleNames() const
{
    return { { OutfitIdRole, "outfitID" }, { OutfitNameRole, "outfitName" }, { OutfitTypeRole, "outfitType" },
        { FirstAddOnRole, "firstAddOn" }, { SecondAddOnRole, "secondAddOn" }, { HeadColorRole, "headColor" },
        { TorsoColorRole, "torsoColor" }, { LegsColorRole, "legsColor" }, { DetailColorRole, "detailColor" },
        { IsObjectOutfitRole, "isObjectOutfit" }, { RaceRole, "race" } };
}

// The add-ons are separate flags here, so no bits are unpacked as in the outfit list.
QVariant TBossSkinModel::elementData(const TBossSkinData &element, int role) const
{
    const TPodiumOutfit &outfit = element.outfit;
    switch (role) {
    case OutfitIdRole:
        return int(outfit.outfitId);
    case OutfitNameRole:
        return element.name;
    case OutfitTypeRole:
        // Every boss skin reports itself as owned, whatever its element holds.
        return int(TDravoEnumsQmlType::OutfitTypeOwned);
    case FirstAddOnRole:
        return outfit.firstAddOn;
    case SecondAddOnRole:
        return outfit.secondAddOn;
    case HeadColorRole:
        return paletteColor(outfit.colors.head);
    case TorsoColorRole:
        return paletteColor(outfit.colors.torso);
    case LegsColorRole:
        return paletteColor(outfit.colors.legs);
    case DetailColorRole:
        return paletteColor(outfit.colors.detail);
    case IsObjectOutfitRole:
        return outfit.isObjectOutfit;
    case RaceRole:
        // A plain int, the type in which the podium dialog keeps and compares its chosen race.
        return static_cast<int>(element.race);
    default:
        return QVariant();
    }
}

TBossSkinSortProxyModel::TBossSkinSortProxyModel(QObject *pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Source);
    sort(0, Qt::AscendingOrder);
}

// Members are destroyed before the base class, so the proxy base must release m_Source in this
// body, while the list still exists.
TBossSkinSortProxyModel::~TBossSkinSortProxyModel()
{
    setSourceModel(nullptr);
}

void TBossSkinSortProxyModel::setOutfitNameFilter(const QString &value)
{
    if (m_OutfitNameFilter == value)
        return;
    m_OutfitNameFilter = value;
    invalidateFilter();
}

void TBossSkinSortProxyModel::resetFilter()
{
    m_OutfitNameFilter.clear();
    invalidateFilter();
}

bool TBossSkinSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // By UTF-16 code unit, so "Zulu" comes before "alpha".
    return m_Source.elements()[static_cast<std::size_t>(left.row())].name <
        m_Source.elements()[static_cast<std::size_t>(right.row())].name;
}

// Matches a part of the name without regard to case, although the sort order above does depend on
// case.
bool TBossSkinSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return m_OutfitNameFilter.isEmpty() ||
        m_Source.elements()[static_cast<std::size_t>(sourceRow)].name.contains(
            m_OutfitNameFilter, Qt::CaseInsensitive);
}

} // namespace dravo::game
