/*
 * Small rules without state that the team finder's lists use for sorting, searching, filtering and
 * naming vocations.
 */
#include "teamfinder/view/TeamFinderListRules.h"

#include "shared/textformatting/DisplayNames.h"
#include "teamfinder/values/TeamFinderRecords.h"

#include <array>

namespace dravo::teamfinder {

// The rank differs from the wire value: a request, 1, ranks 0, while not in team, 0, ranks 4 and
// so falls behind the rejected.
int statusRank(std::int32_t status)
{
    switch (status) {
    case TeamFinderStatusRequest:
        return 0;
    case TeamFinderStatusInvited:
        return 1;
    case TeamFinderStatusAccepted:
        return 2;
    case TeamFinderStatusRejected:
        return 3;
    case TeamFinderStatusNotInTeam:
        return 4;
    default:
        return 5;
    }
}

QStringList searchWords(const QString &filter)
{
    return filter.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Words match anywhere in the text and in any order, also inside longer words. An empty word list
// accepts every text.
bool containsEveryWord(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool TActivityTypeSwitches::shows(std::uint32_t activityType) const
{
    switch (activityType) {
    case TTeamActivity::Boss:
        return bosses;
    case TTeamActivity::Hunt:
        return hunts;
    case TTeamActivity::Quest:
        return quests;
    case TTeamActivity::Other:
        return other;
    default:
        return true;
    }
}

QString vocationListText(const std::set<std::uint8_t> &vocations)
{
    using ::shared::EVocation;
    static constexpr std::array<EVocation, 4> Order { EVocation::Druid, EVocation::Knight, EVocation::Paladin,
        EVocation::Sorcerer };
    QStringList names;
    // Walks the fixed order rather than the set, whose ids sort differently: {1, 4} gives the
    // druid before the knight. Ids outside these four are skipped, so a set holding nothing else
    // reads as all vocations.
    for (const EVocation vocation : Order) {
        if (vocations.count(::shared::vocationByte(vocation)) > 0)
            names.append(shared::vocationDisplayName(vocation, false));
    }
    if (names.isEmpty() || names.size() == static_cast<int>(Order.size()))
        return qtTrId("spelllist_all_vocations");
    return names.join(QStringLiteral(", "));
}

} // namespace dravo::teamfinder
