#pragma once

#include <QStringList>

#include <cstdint>
#include <set>

namespace dravo::teamfinder {

// Where a join status sorts in the pages' lists: applications first, then
// invitations, members, rejections, and teams or people without relation
// last. A status the server may add later sorts after all of them.
int statusRank(std::int32_t status);

// The blank-separated words of a search text, none for blanks only.
QStringList searchWords(const QString &filter);
// Whether the text holds every word, in any letter case.
bool containsEveryWord(const QString &text, const QStringList &words);

// The four activity kinds a page's filter shows or hides; a team or an
// activity of none is always shown.
struct TActivityTypeSwitches {
    bool bosses = true;
    bool hunts = true;
    bool quests = true;
    bool other = true;

    bool shows(std::uint32_t activityType) const;
};

// The vocation names of a set of vocation ids, in the order druid, knight,
// paladin, sorcerer, joined by ", "; all or none give "all vocations".
QString vocationListText(const std::set<std::uint8_t> &vocations);

} // namespace dravo::teamfinder
