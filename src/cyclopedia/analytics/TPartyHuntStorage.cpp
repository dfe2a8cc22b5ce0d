/*
 * Takes over the party's reported members, resolves their names and derives balances and totals
 * from them. Names are kept in a map of their own, so a later member list can arrive without them.
 * The setters return early on an unchanged value and otherwise store it before they signal.
 */
#include "cyclopedia/analytics/TPartyHuntStorage.h"

#include "cyclopedia/analytics/AnalyticsArithmetic.h"

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

// The balance is not compared: stored members carry it, incoming ones do not.
bool sameMember(const TPartyMemberData &left, const TPartyMemberData &right)
{
    return left.m_characterID == right.m_characterID && left.m_name == right.m_name &&
        left.m_isInParty == right.m_isInParty && left.m_gain == right.m_gain &&
        left.m_waste == right.m_waste && left.m_damageDealt == right.m_damageDealt &&
        left.m_healingDone == right.m_healingDone;
}

} // namespace

void TPartyHuntStorage::setPartyMembers(std::vector<TPartyMemberData> members, const TMemberNames &names)
{
    // A non-empty list replaces the known names as a whole; it is not merged into them.
    if (!names.empty() && names != m_memberNames)
        m_memberNames = names;
    // This also drops names passed in the same call.
    if (members.empty())
        m_memberNames.clear();
    if (std::equal(members.begin(), members.end(), m_partyMembers.begin(), m_partyMembers.end(), sameMember))
        return;
    m_partyMembers = std::move(members);
    // Names and balances must be filled in before the signal, since listeners read the stored
    // members.
    recalculateTotals();
    emit partyHuntDataChanged();
}

void TPartyHuntStorage::recalculateTotals()
{
    // Starting from 0 makes the method repeatable. Members count whether or not m_isInParty is
    // set. Gains of 1000 and 200 with wastes of 300 and 500 give balances of 700 and -300, and
    // totals of 1200, 800 and 400.
    m_totalGain = 0;
    m_totalWaste = 0;
    m_totalBalance = 0;
    for (TPartyMemberData &member : m_partyMembers) {
        const auto name = m_memberNames.find(member.m_characterID);
        member.m_name = name != m_memberNames.end() ? name->second : qtTrId("dummy_unknown");
        member.m_balance = analytics::saturatingSubtract(member.m_gain, member.m_waste);
        m_totalGain = analytics::saturatingAdd(m_totalGain, member.m_gain);
        m_totalWaste = analytics::saturatingAdd(m_totalWaste, member.m_waste);
        m_totalBalance = analytics::saturatingAdd(m_totalBalance, member.m_balance);
    }
}

void TPartyHuntStorage::setLootType(bool leaderPrices)
{
    if (m_lootType == leaderPrices)
        return;
    // Only the flag changes; gains and totals stay as last reported.
    m_lootType = leaderPrices;
    emit lootTypeChanged();
}

void TPartyHuntStorage::setSessionStart(std::int32_t sessionStart)
{
    if (m_sessionStart == sessionStart)
        return;
    m_sessionStart = sessionStart;
    emit sessionStartChanged();
}

void TPartyHuntStorage::setPartyLeaderID(std::uint32_t partyLeaderID)
{
    if (m_partyLeaderID == partyLeaderID)
        return;
    m_partyLeaderID = partyLeaderID;
    recalculateTotals();
    emit partyLeaderIDChanged();
}

} // namespace dravo::cyclopedia
