/*
 * Turns the kill counts by name into list rows and answers the view's queries for them by role.
 */
#include "cyclopedia/view/analytics/TKilledMonstersModel.h"

#include <vector>

namespace dravo::cyclopedia {

QString killedMonsterLine(const QString &name, std::int32_t count)
{
    // The count is put in before the name, so a percent sign with digits in a name can't be
    // mistaken for a marker.
    return qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_monster").arg(count).arg(name));
}

void TKilledMonstersModel::setKills(const std::map<QString, std::int32_t> &kills)
{
    std::vector<TKilledMonster> rows;
    rows.reserve(kills.size());
    // The map iterates by ascending name, the same order TKilledMonsterNameLess defines.
    for (const auto &[name, count] : kills)
        rows.push_back({ name, count });
    setItems(std::move(rows));
}

QHash<int, QByteArray> TKilledMonstersModel::roleNames() const
{
    return { { NameRole, "name" }, { CountRole, "count" }, { LineRole, "line" } };
}

QVariant TKilledMonstersModel::elementData(const TKilledMonster &element, int role) const
{
    switch (role) {
    case NameRole:
        return element.name;
    case CountRole:
        return element.count;
    case LineRole:
        return killedMonsterLine(element.name, element.count);
    default:
        return QVariant();
    }
}

} // namespace dravo::cyclopedia
