/*
 * Flattens a character's outfits, mounts and summon skins into one list of variant rows and lets
 * QML see a filtered slice of it. setRecords builds the rows, and elementData answers each role
 * from the common fields that rowFieldsOf extracts. The proxy owns the model and accepts a row by
 * comparing its variant index with the type filter and its mapped source with the source filter.
 * The type filter also decides which colour set colorOf reads, so the numeric values of the kind,
 * source and filter enums have to stay aligned.
 */
#include "cyclopedia/view/characterinfo/TOutfitsMountsSummonSkinsModel.h"

#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"

namespace dravo::cyclopedia {
namespace {

// What every kind of row has; only outfits have add-ons.
struct TRowFields {
    int id = 0;
    QString name;
    cyclopedia::EOutfitSource source = 0;
    std::uint32_t storeOfferId = 0;
    std::uint8_t addons = 0;
};

// Gives the three record types one shape, so elementData and filterAcceptsRow need no branch per
// kind. Mounts and summon skins get 0 add-ons, which makes both add-on roles false for them.
TRowFields rowFieldsOf(const TOutfitMountSummonSkinElement &element)
{
    if (const auto *pOutfit = std::get_if<TOutfitsMountsSummonSkinsModel::OutfitKind>(&element))
        return { pOutfit->id, pOutfit->name, pOutfit->source, pOutfit->storeOfferId, pOutfit->addons };
    // Outfits have already returned, so an index other than MountKind means a summon skin. Access
    // goes by index because a lookup by type is ambiguous when two alternatives share a type.
    const auto &record = element.index() == TOutfitsMountsSummonSkinsModel::MountKind
        ? std::get<TOutfitsMountsSummonSkinsModel::MountKind>(element)
        : std::get<TOutfitsMountsSummonSkinsModel::SummonSkinKind>(element);
    return { record.id, record.name, record.source, record.storeOfferId, 0 };
}

} // namespace

TOutfitsMountsSummonSkinsModel::TOutfitsMountsSummonSkinsModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

void TOutfitsMountsSummonSkinsModel::setRecords(const cyclopedia::TOutfitsMountsSummonSkinsStorage &storage)
{
    std::vector<TOutfitMountSummonSkinElement> elements;
    elements.reserve(storage.outfits.size() + storage.mounts.size() + storage.summonSkins.size());
    // in_place_index fixes the alternative explicitly; the record's type alone could not say
    // whether a row is a mount or a summon skin.
    for (const auto &outfit : storage.outfits)
        elements.emplace_back(std::in_place_index<OutfitKind>, outfit);
    for (const auto &mount : storage.mounts)
        elements.emplace_back(std::in_place_index<MountKind>, mount);
    for (const auto &summonSkin : storage.summonSkins)
        elements.emplace_back(std::in_place_index<SummonSkinKind>, summonSkin);
    setElements(std::move(elements));
}

QHash<int, QByteArray> TOutfitsMountsSummonSkinsModel::roleNames() const
{
    return { { OutfitIDRole, "outfitID" }, { NameRole, "name" }, { SourceRole, "source" },
        { OfferIDRole, "offerID" }, { HasFirstAddonRole, "hasFirstAddon" },
        { HasSecondAddonRole, "hasSecondAddon" }, { IsOutfitRole, "isOutfit" }, { IsMountRole, "isMount" },
        { IsSummonSkinRole, "isSummonSkin" } };
}

TOutfitsMountsSummonSkinsModel::EOutfitMountSummonSkinSource TOutfitsMountsSummonSkinsModel::mappedSource(
    cyclopedia::EOutfitSource source)
{
    switch (source) {
    // The labels are this class's own enumerators, compared by number with the record's source: 2
    // gives Store, while 0 or 7 falls through to Standard.
    case Quest:
        return Quest;
    case Store:
        return Store;
    default:
        return Standard;
    }
}

QVariant TOutfitsMountsSummonSkinsModel::elementData(
    const TOutfitMountSummonSkinElement &element, int role) const
{
    const auto kind = static_cast<EKind>(element.index());
    const TRowFields fields = rowFieldsOf(element);
    switch (role) {
    case OutfitIDRole:
        return fields.id;
    case NameRole:
        return fields.name;
    case SourceRole:
        return int(mappedSource(fields.source));
    case OfferIDRole:
        return static_cast<unsigned int>(fields.storeOfferId);
    case HasFirstAddonRole:
        // Add-ons are a bit mask: 1 is the first, 2 the second, 3 both. A value of 2 therefore
        // gives false here and true for the second add-on role.
        return (fields.addons & 1U) != 0;
    case HasSecondAddonRole:
        return (fields.addons & 2U) != 0;
    case IsOutfitRole:
        return kind == OutfitKind;
    case IsMountRole:
        return kind == MountKind;
    case IsSummonSkinRole:
        return kind == SummonSkinKind;
    default:
        return QVariant();
    }
}

TOutfitMountSummonSkinsListDataModelSortFilterProxy::TOutfitMountSummonSkinsListDataModelSortFilterProxy(
    QObject *pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

TOutfitMountSummonSkinsListDataModelSortFilterProxy::~TOutfitMountSummonSkinsListDataModelSortFilterProxy()
{
    // The model is a member and goes first; the proxy must not hear of it.
    setSourceModel(nullptr);
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setTypeFilter(EQmlOutfitMountTypeFilter typeFilter)
{
    if (m_TypeFilter == typeFilter)
        return;
    m_TypeFilter = typeFilter;
    invalidate();
    emit typeFilterChanged();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setSourceFilter(
    EQmlOutfitMountSourceFilter sourceFilter)
{
    if (m_SourceFilter == sourceFilter)
        return;
    // Mounts are never standard, and summon skins are never sold in the store.
    if ((sourceFilter == Standard && m_TypeFilter == Mounts) ||
        (sourceFilter == Store && m_TypeFilter == SummonSkins))
        return;
    m_SourceFilter = sourceFilter;
    invalidate();
    emit sourceFilterChanged();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setColorIndices(
    const cyclopedia::TOutfitColours &outfitColours, const cyclopedia::TOutfitColours &mountColours)
{
    // Both sets are stored before the first signal, because a handler that reads a colour back
    // goes through colorOf and must find the new indices.
    m_OutfitColours = outfitColours;
    m_MountColours = mountColours;
    emit headColorIndexChanged();
    emit torsoColorIndexChanged();
    emit legsColorIndexChanged();
    emit detailColorIndexChanged();
}

bool TOutfitMountSummonSkinsListDataModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_Model.rowCount())
        return false;
    const auto &element = m_Model.elements()[static_cast<std::size_t>(sourceRow)];
    // Works only while the type filter values equal the variant indices: Mounts is 1, and so is
    // MountKind.
    if (static_cast<int>(element.index()) != m_TypeFilter)
        return false;
    if (m_SourceFilter == All)
        return true;
    // The filter enum has All in front, so its values sit one above the mapped sources: the Store
    // filter is 3, and 3 - 1 matches the mapped Store, 2.
    return TOutfitsMountsSummonSkinsModel::mappedSource(rowFieldsOf(element).source) == m_SourceFilter - 1;
}

// The member pointer selects the body part and the type filter selects the outfit's or the mount's
// set. Summon skins have no set here and come out black.
QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::colorOf(
    std::uint8_t cyclopedia::TOutfitColours::*part) const
{
    switch (m_TypeFilter) {
    case Outfits:
        return qmlcomponents::outfitColorIndexToQColor(m_OutfitColours.*part);
    case Mounts:
        return qmlcomponents::outfitColorIndexToQColor(m_MountColours.*part);
    default:
        return QColor(Qt::black);
    }
}

} // namespace dravo::cyclopedia
