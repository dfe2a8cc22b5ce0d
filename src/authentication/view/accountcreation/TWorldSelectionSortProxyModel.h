#pragma once

#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QMap>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include <vector>

class QJsonArray;

namespace dravo::authentication {

// One world open for new characters, as the account-creation service lists it.
struct WorldData {
    QString name;
    QString region;
    QString pvpType;
    int playersOnline = 0;
    // Month and year of the world's start, in local time.
    QString creationDate;
    bool premiumOnly = false;
    QString transferType;

    bool operator==(const WorldData &other) const
    {
        return name == other.name && region == other.region && pvpType == other.pvpType &&
            playersOnline == other.playersOnline && creationDate == other.creationDate &&
            premiumOnly == other.premiumOnly && transferType == other.transferType;
    }
};

// The worlds of a status reply with the entries of the two filter boxes.
// "all" heads the regions and every region's PvP types; the PvP types of
// "all" are those of every region.
struct TWorldCatalogue {
    std::vector<WorldData> worlds;
    QStringList regions;
    QMap<QString, QStringList> pvpTypesByRegion;
};

inline const QString AllWorldsFilterEntry = QStringLiteral("all");

// Regions and PvP types in the order of their first world.
TWorldCatalogue readWorldCatalogue(const QJsonArray &worlds);
// The first world of that exact name, or null.
const WorldData *findWorld(const std::vector<WorldData> &worlds, const QString &name);
// The translated explanation of a PvP type; empty for a type without one.
QString pvpTypeHelpText(const QString &pvpType);

class WorldSelectionModel : public dravo::shared::TSimpleVectorAbstractListModel<WorldData> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        WorldNameRole = Qt::UserRole + 1,
        RegionRole,
        PvPTypeRole,
    };

    explicit WorldSelectionModel(QObject *parent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const WorldData &world, int role) const override;
};

// The world table's model: the worlds filtered by region and PvP type (exact
// texts, empty for no filter) and sorted by name.
class TWorldSelectionSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(
        QString worldRegionFilter READ worldRegionFilter WRITE setWorldRegionFilter NOTIFY filterChanged)
    Q_PROPERTY(
        QString worldPvPTypeFilter READ worldPvPTypeFilter WRITE setWorldPvPTypeFilter NOTIFY filterChanged)

public:
    explicit TWorldSelectionSortProxyModel(QObject *parent = nullptr);

    void setWorlds(std::vector<WorldData> worlds);
    const QString &worldRegionFilter() const { return m_worldRegionFilter; }
    const QString &worldPvPTypeFilter() const { return m_worldPvPTypeFilter; }
    void setWorldRegionFilter(const QString &filter);
    void setWorldPvPTypeFilter(const QString &filter);

    Q_INVOKABLE QString worldName(const QModelIndex &index) const;
    Q_INVOKABLE void resetFilter();

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    WorldSelectionModel m_sourceModel;
    QString m_worldRegionFilter;
    QString m_worldPvPTypeFilter;
};

} // namespace dravo::authentication
