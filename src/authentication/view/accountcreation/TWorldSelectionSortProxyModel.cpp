/*
 * Turns the service's JSON list of worlds into a catalogue and serves it to QML as a table.
 * readWorldCatalogue collects the worlds and the entries of both filter boxes in one pass; the
 * worlds then reach the proxy through setWorlds, which stores them in its own source model. The
 * proxy decides by role data which rows pass the filters and how they are ordered, so elementData,
 * filterAcceptsRow and lessThan depend on the same roles.
 */
#include "authentication/view/accountcreation/TWorldSelectionSortProxyModel.h"

#include "authentication/view/accountcreation/AccountCreationService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <array>

namespace dravo::authentication {
namespace {

// No game lists more worlds than this; a longer list is cut.
constexpr int MaximumWorlds = 2000;

// A missing text key gives an empty string, as toString does for an undefined value, so an
// incomplete entry still becomes a world.
WorldData readWorld(const QJsonObject &world)
{
    WorldData data;
    data.name = world.value(QLatin1String("Name")).toString();
    data.region = world.value(QLatin1String("Region")).toString();
    data.pvpType = world.value(QLatin1String("PvPType")).toString();
    data.playersOnline = readAccountServiceInteger(world.value(QLatin1String("PlayersOnline")));
    // Local time can move the month: 1704067200 is midnight UTC on 1 January 2024, which reads
    // "Jan 2024" in Berlin but "Dec 2023" in New York with an English locale.
    const QDateTime created = QDateTime::fromSecsSinceEpoch(
        readAccountServiceInteger(world.value(QLatin1String("CreationDate"))), Qt::LocalTime);
    data.creationDate = QLocale().toString(created, QStringLiteral("MMM yyyy"));
    data.premiumOnly = readAccountServiceInteger(world.value(QLatin1String("PremiumOnly"))) > 0;
    data.transferType = world.value(QLatin1String("TransferType")).toString();
    return data;
}

// Keeps the order of first appearance, which a set would lose. The comparison is case-sensitive,
// so "Open PvP" and "open pvp" would be two entries.
void appendOnce(QStringList &list, const QString &entry)
{
    if (!list.contains(entry))
        list.append(entry);
}

} // namespace

// For A (Europe, Open PvP), B (South America, Optional PvP) and C (Europe, Optional PvP) the
// regions are all, Europe, South America. Europe gets all, Open PvP, Optional PvP; South America
// gets all, Optional PvP; and "all" gets all, Open PvP, Optional PvP.
TWorldCatalogue readWorldCatalogue(const QJsonArray &worlds)
{
    TWorldCatalogue catalogue;
    catalogue.regions = QStringList { AllWorldsFilterEntry };
    catalogue.pvpTypesByRegion.insert(AllWorldsFilterEntry, QStringList { AllWorldsFilterEntry });
    for (const QJsonValue &value : worlds) {
        // Checked before reading, so the 2000th world is still taken and the next one ends the
        // loop. Worlds beyond the cut add no filter entries either.
        if (static_cast<int>(catalogue.worlds.size()) >= MaximumWorlds)
            break;
        WorldData world = readWorld(value.toObject());
        // A region's first world creates its type list, and "all" must go in before the world's
        // own type to stay at index 0.
        if (!catalogue.regions.contains(world.region)) {
            catalogue.regions.append(world.region);
            catalogue.pvpTypesByRegion[world.region].append(AllWorldsFilterEntry);
        }
        appendOnce(catalogue.pvpTypesByRegion[world.region], world.pvpType);
        appendOnce(catalogue.pvpTypesByRegion[AllWorldsFilterEntry], world.pvpType);
        // The move comes last because the lines above still read the world's region and PvP type.
        catalogue.worlds.push_back(std::move(world));
    }
    return catalogue;
}

// The result points into the given vector and is valid only until that vector is changed or
// destroyed.
const WorldData *findWorld(const std::vector<WorldData> &worlds, const QString &name)
{
    const auto found = std::find_if(
        worlds.begin(), worlds.end(), [&name](const WorldData &world) { return world.name == name; });
    return found == worlds.end() ? nullptr : &*found;
}

// Compares the whole text as the service sends it, so "Retro Open PvP" does not match "Open PvP".
// The table holds only text ids, marked for the translation tools; qtTrId looks them up on each
// call and so follows the language installed at that moment.
QString pvpTypeHelpText(const QString &pvpType)
{
    struct THelp {
        const char *pvpType;
        const char *textId;
    };
    static constexpr std::array<THelp, 5> Helps { {
        { "Optional PvP", QT_TRID_NOOP("create_account_dialog_optional_pvp_help") },
        { "Open PvP", QT_TRID_NOOP("create_account_dialog_open_pvp_help") },
        { "Hardcore PvP", QT_TRID_NOOP("create_account_dialog_hardcore_pvp_help") },
        { "Retro Open PvP", QT_TRID_NOOP("create_account_dialog_retro_open_pvp_help") },
        { "Retro Hardcore PvP", QT_TRID_NOOP("create_account_dialog_retro_hardcore_pvp_help") },
    } };
    for (const THelp &help : Helps) {
        if (pvpType == QLatin1String(help.pvpType))
            return qtTrId(help.textId);
    }
    return QString();
}

// Forwards the row signals to rowCountChanged, the notifier of count, so that QML bindings to
// count follow inserted and removed rows.
WorldSelectionModel::WorldSelectionModel(QObject *parent)
    : TSimpleVectorAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &WorldSelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &WorldSelectionModel::rowCountChanged);
}

QHash<int, QByteArray> WorldSelectionModel::roleNames() const
{
    return { { WorldNameRole, "WorldName" }, { RegionRole, "Region" }, { PvPTypeRole, "PvPType" } };
}

QVariant WorldSelectionModel::elementData(const WorldData &world, int role) const
{
    switch (role) {
    case WorldNameRole:
        return world.name;
    case RegionRole:
        return world.region;
    case PvPTypeRole:
        return world.pvpType;
    default:
        return QVariant();
    }
}

// The single sort call sets the sort column; without it the proxy would keep the source order and
// never ask lessThan. Later changes stay sorted through the proxy's dynamic sorting, which Qt
// enables by default.
TWorldSelectionSortProxyModel::TWorldSelectionSortProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_sourceModel);
    sort(0, Qt::AscendingOrder);
}

// The filters are cleared because a region of the previous list may not exist in the new one and
// would leave the table empty. invalidate then filters and sorts again.
void TWorldSelectionSortProxyModel::setWorlds(std::vector<WorldData> worlds)
{
    m_sourceModel.setElements(std::move(worlds));
    m_worldRegionFilter.clear();
    m_worldPvPTypeFilter.clear();
    invalidate();
}

// "all" has no special meaning here: it would match only worlds whose region is literally "all".
// Showing every region takes an empty text. An unchanged filter returns early and saves a pass
// over the rows.
void TWorldSelectionSortProxyModel::setWorldRegionFilter(const QString &filter)
{
    if (filter == m_worldRegionFilter)
        return;
    m_worldRegionFilter = filter;
    invalidateFilter();
}

void TWorldSelectionSortProxyModel::setWorldPvPTypeFilter(const QString &filter)
{
    if (filter == m_worldPvPTypeFilter)
        return;
    m_worldPvPTypeFilter = filter;
    invalidateFilter();
}

QString TWorldSelectionSortProxyModel::worldName(const QModelIndex &index) const
{
    return data(index, WorldSelectionModel::WorldNameRole).toString();
}

// Clears both members directly so that the rows are filtered once, not once per setter.
void TWorldSelectionSortProxyModel::resetFilter()
{
    m_worldRegionFilter.clear();
    m_worldPvPTypeFilter.clear();
    invalidateFilter();
}

// Both filters must accept the row. With region "Europe" and an empty PvP filter every European
// world passes; adding "Open PvP" keeps only those of that type.
bool TWorldSelectionSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = m_sourceModel.index(sourceRow, 0, sourceParent);
    if (!m_worldRegionFilter.isEmpty() &&
        row.data(WorldSelectionModel::RegionRole).toString() != m_worldRegionFilter)
        return false;
    return m_worldPvPTypeFilter.isEmpty() ||
        row.data(WorldSelectionModel::PvPTypeRole).toString() == m_worldPvPTypeFilter;
}

// Needed because the default comparison reads the display role, for which elementData returns
// nothing. Names compare by character code, so "Zuna" sorts before "aldora".
bool TWorldSelectionSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return left.data(WorldSelectionModel::WorldNameRole).toString() <
        right.data(WorldSelectionModel::WorldNameRole).toString();
}

} // namespace dravo::authentication
