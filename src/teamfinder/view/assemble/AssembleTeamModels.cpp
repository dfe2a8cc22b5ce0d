/*
 * Supplies the list models and sort proxies for activities and team members. The models turn
 * records into roles, and the proxies compare and filter the records directly instead of going
 * through those roles. The activities model keeps a search text beside each row, which the proxy
 * matches against the typed words. The members model counts its members by status and vocation
 * whenever the list is set.
 */
#include "teamfinder/view/assemble/AssembleTeamModels.h"

#include "shared/textformatting/DisplayNames.h"
#include "teamfinder/view/TeamFinderListRules.h"

namespace dravo::teamfinder {

QHash<int, QByteArray> TActivitiesModel::roleNames() const
{
    return { { TypeRole, "type" }, { TypeNameRole, "typeName" }, { NameRole, "name" },
        { AliasRole, "alias" } };
}

void TActivitiesModel::setActivities(std::vector<TActivity> activities)
{
    std::vector<QString> searchTexts;
    searchTexts.reserve(activities.size());
    for (const TActivity &activity : activities) {
        // The three-argument arg fills all places in one pass, so a percent sign followed by a
        // digit within a name is not taken for a place marker.
        searchTexts.push_back(
            QStringLiteral("%1: %2 %3").arg(activity.typeName, activity.name, activity.alias));
    }
    // The texts share their index with the rows and must be in place before setElements, since the
    // proxy may filter the new rows as soon as the model announces them.
    m_searchTexts = std::move(searchTexts);
    setElements(std::move(activities));
}

QVariant TActivitiesModel::elementData(const TActivity &activity, int role) const
{
    switch (role) {
    case TypeRole:
        return static_cast<int>(activity.activity.type());
    case TypeNameRole:
        return QStringLiteral("%1:").arg(activity.typeName);
    case NameRole:
        return activity.name;
    case AliasRole:
        return activity.alias;
    default:
        return {};
    }
}

void TActivitiesSortProxyModel::refilter()
{
    invalidateFilter();
    invalidate();
    // Emitted last, so that listeners find the rows already filtered and sorted.
    emit filterChanged();
}

void TActivitiesSortProxyModel::setNameFilter(const QString &text)
{
    if (m_nameFilter == text)
        return;
    m_nameFilter = text;
    // Split once here, because filterAcceptsRow needs the words for each row it tests.
    m_nameFilterWords = searchWords(text);
    refilter();
}

// The reference lets one method serve several switches. It must refer to a field that
// filterAcceptsRow reads, or the new filtering would change nothing.
void TActivitiesSortProxyModel::setFilter(bool &member, bool value)
{
    if (member == value)
        return;
    member = value;
    refilter();
}

bool TActivitiesSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const TActivity &a = m_source.elements()[static_cast<std::size_t>(left.row())];
    const TActivity &b = m_source.elements()[static_cast<std::size_t>(right.row())];
    // Groups by the displayed type name, not the type's number, so the order of the groups depends
    // on the language.
    if (a.typeName != b.typeName)
        return a.typeName < b.typeName;
    return a.name < b.name;
}

bool TActivitiesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // A row must pass both the search and the type switches; without search words only the
    // switches count.
    if (!m_nameFilterWords.isEmpty() && !containsEveryWord(m_source.searchText(sourceRow), m_nameFilterWords))
        return false;
    return m_shown.shows(m_source.elements()[static_cast<std::size_t>(sourceRow)].activity.type());
}

QHash<int, QByteArray> TTeamMembersModel::roleNames() const
{
    return { { CharacterIdRole, "characterId" }, { NameRole, "name" }, { LevelRole, "level" },
        { VocationRole, "vocation" }, { VocationStringRole, "vocationString" }, { StatusRole, "status" },
        { IsLeaderRole, "isLeader" } };
}

void TTeamMembersModel::setMembers(std::vector<TTeamMember> members)
{
    setItems(std::move(members));
    m_counts = {};
    // Reads elements() because the parameter has been moved from. An accepted druid raises both
    // accepted and druids, an invited one only invited. Accepted members with a vocation outside 1
    // to 4 count in accepted alone, so the four vocation counts can add up to less.
    for (const TTeamMember &member : elements()) {
        switch (member.status) {
        case TeamFinderStatusAccepted:
            ++m_counts.accepted;
            switch (member.vocation) {
            case 1:
                ++m_counts.knights;
                break;
            case 2:
                ++m_counts.paladins;
                break;
            case 3:
                ++m_counts.sorcerers;
                break;
            case 4:
                ++m_counts.druids;
                break;
            default:
                break;
            }
            break;
        case TeamFinderStatusInvited:
            ++m_counts.invited;
            break;
        case TeamFinderStatusRejected:
            ++m_counts.rejected;
            break;
        case TeamFinderStatusRequest:
            ++m_counts.pending;
            break;
        default:
            break;
        }
    }
}

void TTeamMembersModel::setLeaderName(const QString &name)
{
    if (m_leaderName == name)
        return;
    m_leaderName = name;
    // A change can affect two rows, the former leader's and the new one's, so the role is
    // announced for the whole list. An empty list has no valid last index to announce.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
}

QVariant TTeamMembersModel::elementData(const TTeamMember &member, int role) const
{
    switch (role) {
    case CharacterIdRole:
        return member.characterId;
    case NameRole:
        return member.name;
    case LevelRole:
        return member.level;
    case VocationRole:
        return static_cast<uint>(member.vocation);
    case VocationStringRole:
        return shared::vocationDisplayName(static_cast<::shared::EVocation>(member.vocation), false);
    case StatusRole:
        return member.status;
    case IsLeaderRole:
        // The leader is recognised by name, with letter case counting, since the member record has
        // no flag for it.
        return member.name == m_leaderName;
    default:
        return {};
    }
}

bool TTeamMembersSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const TTeamMember &a = m_source.member(left.row());
    const TTeamMember &b = m_source.member(right.row());
    // The status rank goes before the name, so an applicant whose name starts with Z still
    // precedes an invited player starting with A. Unknown statuses share one rank and are ordered
    // among themselves by name.
    if (statusRank(a.status) != statusRank(b.status))
        return statusRank(a.status) < statusRank(b.status);
    return a.name < b.name;
}

} // namespace dravo::teamfinder
