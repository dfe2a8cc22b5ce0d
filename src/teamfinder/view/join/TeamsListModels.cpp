/*
 * Turns the listed teams into display texts and decides which are shown and in what order. The
 * model works out each role on request from the team's parameters, taking activity names from the
 * resolver. The proxy keeps the filter values, and each change of them invalidates it, after which
 * filterAcceptsRow() and lessThan() run anew over the source rows. Zero stands for "no limit" in
 * the level and size filters as well as in a team's level bounds.
 */
#include "teamfinder/view/join/TeamsListModels.h"

#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/valuetypes/EVocation.h"
#include "teamfinder/names/TTeamfinderActivityNameResolver.h"
#include "teamfinder/view/TeamFinderListRules.h"

#include <QLocale>

namespace dravo::teamfinder {

namespace {

// No character is above this level and no team above this size.
constexpr uint NoUpperBound = 99999;

// Zero marks a missing bound. 20 and 50 give "20-50", 20 and 0 give "> 20", 0 and 50 give "< 50",
// and two zeros give the text for any level.
QString levelRangeText(const TTeamParameters &parameters)
{
    if (parameters.minLevel != 0 && parameters.maxLevel != 0)
        return QStringLiteral("%1-%2").arg(parameters.minLevel).arg(parameters.maxLevel);
    if (parameters.minLevel != 0)
        return QStringLiteral("> %1").arg(parameters.minLevel);
    if (parameters.maxLevel != 0)
        return QStringLiteral("< %1").arg(parameters.maxLevel);
    return qtTrId("any");
}

QString teamSizeText(const TTeamParameters &parameters)
{
    // TeamSizeNotSet is a marker and must not be shown as a number. Four free slots in a team of
    // five read "4/5", without a size just "4".
    if (parameters.teamSize == TeamSizeNotSet)
        return QString::number(parameters.freeSlots);
    return QStringLiteral("%1/%2").arg(parameters.freeSlots).arg(parameters.teamSize);
}

QString startTimeText(std::uint32_t startTime)
{
    if (startTime == StartImmediately)
        return qtTrId("teamfinder_start_time_immediately");
    return shared::formatLocalWeekdayAndTime(startTime);
}

QString startTimeDetailText(std::uint32_t startTime)
{
    // An immediate start has no date to spell out, so the detail stays empty.
    if (startTime == StartImmediately)
        return {};
    return qtTrId("teamfinder_date_time_local_sever")
        .arg(shared::formatLocalDateTime(startTime), shared::formatServerDateTimeWithDay(startTime));
}

} // namespace

QHash<int, QByteArray> TTeamsListModel::roleNames() const
{
    // QML delegates use these names, so renaming one here breaks its bindings, and a role missing
    // from the table can't be reached from QML.
    return { { TeamIdRole, "teamId" }, { ActivityTypeRole, "activityType" }, { TypeNameRole, "typeName" },
        { NameRole, "name" }, { AliasRole, "alias" }, { MinLevelRole, "minLevel" },
        { MaxLevelRole, "maxLevel" }, { LevelRangeRole, "levelRange" }, { TeamSizeRole, "teamSize" },
        { TakenSlotsRole, "takenSlots" }, { TeamSizeStringRole, "teamSizeString" },
        { VocationStringRole, "vocationString" }, { StartTimeRole, "startTime" },
        { StartTimeStringRole, "startTimeString" }, { StartTimeDetailStringRole, "startTimeDetailString" },
        { LeaderNameRole, "leaderName" }, { StatusRole, "status" }, { IsLeaderRole, "isLeader" } };
}

void TTeamsListModel::setOwnCharacterName(const QString &name)
{
    if (m_ownCharacterName == name)
        return;
    m_ownCharacterName = name;
    // With no rows, rowCount() - 1 would be -1 and the signal would carry an invalid index. Only
    // the leader mark depends on the own name, so only that role is announced.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
}

void TTeamsListModel::setResolver(std::shared_ptr<TTeamfinderActivityNameResolver> pResolver)
{
    m_pResolver = std::move(pResolver);
    // No roles are listed, which tells views that all of them changed: until a resolver is set,
    // every role is empty.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QString TTeamsListModel::searchText(const TTeamData &team) const
{
    if (!m_pResolver)
        return {};
    const TTeamActivity &activity = team.parameters.activity;
    // The spaces keep the end of one part and the start of the next from forming a false match.
    // The leader's name is included, so a team can be found by it too.
    return elementData(team, TypeNameRole).toString() + QLatin1Char(' ') +
        m_pResolver->teamFinderActivityTargetName(activity) + QLatin1Char(' ') +
        m_pResolver->teamFinderActivityAlias(activity) + QLatin1Char(' ') + team.leaderName;
}

QVariant TTeamsListModel::elementData(const TTeamData &team, int role) const
{
    // Applies to every role, even those like the team id that need no names. Set the resolver
    // before relying on any value.
    if (!m_pResolver)
        return {};
    const TTeamParameters &parameters = team.parameters;
    switch (role) {
    case TeamIdRole:
        return team.teamId;
    case ActivityTypeRole:
        return static_cast<uint>(parameters.activity.type());
    case TypeNameRole:
        // The colon is part of the value, so it also ends up in the search text and in the sort
        // key.
        return QStringLiteral("%1:").arg(teamFinderActivityTypeName(parameters.activity.type()));
    case NameRole:
        return m_pResolver->teamFinderActivityTargetName(parameters.activity);
    case AliasRole:
        return m_pResolver->teamFinderActivityAlias(parameters.activity);
    case MinLevelRole:
        return parameters.minLevel;
    case MaxLevelRole:
        return parameters.maxLevel;
    case LevelRangeRole:
        return levelRangeText(parameters);
    case TeamSizeRole:
        return parameters.teamSize;
    case TakenSlotsRole:
        return parameters.freeSlots;
    case TeamSizeStringRole:
        return teamSizeText(parameters);
    case VocationStringRole:
        return vocationListText(parameters.vocations);
    case StartTimeRole:
        return parameters.startTime;
    case StartTimeStringRole:
        return startTimeText(parameters.startTime);
    case StartTimeDetailStringRole:
        return startTimeDetailText(parameters.startTime);
    case LeaderNameRole:
        return team.leaderName;
    case StatusRole:
        return team.status;
    case IsLeaderRole:
        return team.leaderName == m_ownCharacterName;
    default:
        return {};
    }
}

TTeamsListSortProxyModel::TTeamsListSortProxyModel()
{
    // Goes to the variant that only refreshes the rows: the passing of time can change which teams
    // match, but not through a filter edited by the player.
    connect(&m_startTimeManager, &TTeamStartTimeManager::timeChanged, this,
        &TTeamsListSortProxyModel::anouceFilterChanged);
}

void TTeamsListSortProxyModel::setNameFilter(const QString &text)
{
    if (m_nameFilter == text)
        return;
    m_nameFilter = text;
    // Split once here, so that filterAcceptsRow() need not do it again for every row.
    m_nameFilterWords = searchWords(text);
    anouceFilterChangedAndEmitfilterchanged();
}

// Replaces the level and all four vocation switches together and refreshes once at the end. The
// mark set first keeps the page from doing this again before the next resetFilters().
void TTeamsListSortProxyModel::applyPlayerDefaults(std::uint16_t level, std::uint8_t vocation)
{
    m_playerDefaults = true;
    m_filterLevel = level;
    m_druidWanted = ::shared::isVocation(vocation, ::shared::EVocation::Druid);
    m_knightWanted = ::shared::isVocation(vocation, ::shared::EVocation::Knight);
    m_paladinWanted = ::shared::isVocation(vocation, ::shared::EVocation::Paladin);
    m_sorcererWanted = ::shared::isVocation(vocation, ::shared::EVocation::Sorcerer);
    anouceFilterChangedAndEmitfilterchanged();
}

void TTeamsListSortProxyModel::resetFilters()
{
    // The zeros and false switches below turn each of these tests off, so after a reset they let
    // every team through.
    m_filterLevel = 0;
    m_minTeamSize = 0;
    m_maxTeamSize = 0;
    m_druidWanted = m_knightWanted = m_paladinWanted = m_sorcererWanted = false;
    m_nameFilter.clear();
    m_nameFilterWords.clear();
    m_shown = {};
    m_jitterTime = 0;
    m_startTimeManager.setStartTime(StartTimeNotSet);
    m_startTimeManager.setStartImmediately(false);
    m_playerDefaults = false;
    anouceFilterChangedAndEmitfilterchanged();
}

// For new rows or a new time, when the filter values themselves stay the same. When a value
// changes, use the variant below, which also tells QML.
void TTeamsListSortProxyModel::anouceFilterChanged()
{
    invalidate();
}

void TTeamsListSortProxyModel::anouceFilterChangedAndEmitfilterchanged()
{
    invalidate();
    emit filterChanged();
}

QString TTeamsListSortProxyModel::getUIntFilterAsString(uint UIntMember) const
{
    // Zero means no filter, so the input field is left blank instead of showing "0".
    return UIntMember == 0 ? QString() : QString::number(UIntMember);
}

void TTeamsListSortProxyModel::setStringAsUIntFilter(const QString &NumberText, uint &UIntMember)
{
    bool ok = false;
    // Blank, non-numeric or too large input switches the filter off by setting 0: " 80 " gives 80,
    // "abc" gives 0.
    const uint value = NumberText.trimmed().toUInt(&ok);
    setFilter(UIntMember, ok ? value : 0u);
}

bool TTeamsListSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const TTeamData &a = m_source.team(left.row());
    const TTeamData &b = m_source.team(right.row());
    // The status outranks everything else, so a team's place can change as soon as its status
    // does.
    if (statusRank(a.status) != statusRank(b.status))
        return statusRank(a.status) < statusRank(b.status);
    using Roles = TTeamsListModel;
    // The texts come from the source model's roles, so the order follows what is displayed and not
    // the ids behind it.
    for (const int role : { Roles::TypeNameRole, Roles::NameRole }) {
        const QString first = left.data(role).toString();
        const QString second = right.data(role).toString();
        if (first != second)
            return first < second;
    }
    if (a.parameters.startTime != b.parameters.startTime)
        return a.parameters.startTime < b.parameters.startTime;
    // The last tie-break, for teams with the same status rank, activity and start time.
    return a.leaderName < b.leaderName;
}

// A team has to pass every test below, and a test whose filter is not set is skipped or passes.
bool TTeamsListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const TTeamData &team = m_source.team(sourceRow);
    const TTeamParameters &parameters = team.parameters;
    if (!m_nameFilterWords.isEmpty() && !containsEveryWord(m_source.searchText(team), m_nameFilterWords))
        return false;
    if (m_filterLevel != 0) {
        // A missing upper bound becomes a very high one. With a filter level of 80, a team from 20
        // without a maximum passes, while one from 100 does not.
        const uint highest = parameters.maxLevel == 0 ? NoUpperBound : parameters.maxLevel;
        if (m_filterLevel < parameters.minLevel || m_filterLevel > highest)
            return false;
    }
    // A team without wanted vocations takes every vocation.
    const bool anyWanted = m_druidWanted || m_knightWanted || m_paladinWanted || m_sorcererWanted;
    if (anyWanted && !parameters.vocations.empty()) {
        using ::shared::EVocation;
        const auto wants = [&parameters](EVocation vocation) {
            return parameters.vocations.count(::shared::vocationByte(vocation)) > 0;
        };
        // One match is enough: with druid and knight ticked, a team that wants only knights is
        // shown.
        if (!(m_druidWanted && wants(EVocation::Druid)) && !(m_knightWanted && wants(EVocation::Knight)) &&
            !(m_paladinWanted && wants(EVocation::Paladin)) &&
            !(m_sorcererWanted && wants(EVocation::Sorcerer)))
            return false;
    }
    const uint highestSize = m_maxTeamSize == 0 ? NoUpperBound : m_maxTeamSize;
    const auto inSizeRange = [&](std::uint32_t size) { return m_minTeamSize <= size && size <= highestSize; };
    // Either number may fit. With a minimum of 5 and no maximum, a team of size 5 with four free
    // slots passes by its size. An unset size is ruled out first, so that the marker is never
    // compared as if it were a real size.
    if (!inSizeRange(parameters.freeSlots) &&
        !(parameters.teamSize != TeamSizeNotSet && inSizeRange(parameters.teamSize)))
        return false;
    const std::uint32_t chosenStart = m_startTimeManager.getStartTime();
    if (chosenStart == StartImmediately && parameters.startTime != StartImmediately)
        return false;
    // The range is the chosen time plus m_jitterTime minutes, both ends included: a start of 1000
    // and 10 minutes accept 1000 to 1600. The 60ull makes the sum 64 bits wide, as a late time
    // plus the span could wrap in 32 bits. Teams starting immediately fall below the chosen time
    // and drop out.
    if (chosenStart > StartImmediately &&
        (parameters.startTime < chosenStart ||
            static_cast<std::uint64_t>(parameters.startTime) > chosenStart + 60ull * m_jitterTime))
        return false;
    return m_shown.shows(parameters.activity.type());
}

} // namespace dravo::teamfinder
