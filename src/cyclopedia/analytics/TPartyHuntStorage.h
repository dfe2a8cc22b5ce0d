#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dravo::cyclopedia {

// One member of the party's hunting session, as the server reports it.
struct TPartyMemberData {
    std::uint32_t m_characterID = 0;
    // Resolved from the names the server sent; empty in incoming data.
    QString m_name;
    bool m_isInParty = false;
    std::int64_t m_gain = 0;
    std::int64_t m_waste = 0;
    // Gain less waste; worked out by the storage.
    std::int64_t m_balance = 0;
    std::int64_t m_damageDealt = 0;
    std::int64_t m_healingDone = 0;

    bool operator==(const TPartyMemberData &other) const
    {
        return m_characterID == other.m_characterID && m_name == other.m_name &&
            m_isInParty == other.m_isInParty && m_gain == other.m_gain && m_waste == other.m_waste &&
            m_balance == other.m_balance && m_damageDealt == other.m_damageDealt &&
            m_healingDone == other.m_healingDone;
    }
};

// The party's shared hunting session as the server reports it: when it
// began, who leads, whether loot counts at the leader's or at market prices,
// and each member's gain, waste, balance, damage and healing with the
// party's totals. Nothing of it is kept with the character.
class TPartyHuntStorage : public QObject {
    Q_OBJECT

public:
    using TMemberNames = std::unordered_map<std::uint32_t, QString>;

    TPartyHuntStorage() = default;

    // An empty name list keeps the names known; an empty member list forgets them.
    void setPartyMembers(std::vector<TPartyMemberData> members, const TMemberNames &names);
    void recalculateTotals();
    void setLootType(bool leaderPrices);
    // Unix seconds.
    void setSessionStart(std::int32_t sessionStart);
    void setPartyLeaderID(std::uint32_t partyLeaderID);

    const std::vector<TPartyMemberData> &getPartyMembers() const { return m_partyMembers; }
    // True: loot counts at the party leader's prices.
    bool getLootType() const { return m_lootType; }
    std::int32_t getSessionStart() const { return m_sessionStart; }
    std::uint32_t getPartyLeaderID() const { return m_partyLeaderID; }
    // The sums stop at the largest and smallest 64-bit values.
    std::int64_t getTotalGain() const { return m_totalGain; }
    std::int64_t getTotalWaste() const { return m_totalWaste; }
    std::int64_t getTotalBalance() const { return m_totalBalance; }

signals:
    void partyHuntDataChanged();
    void lootTypeChanged();
    void sessionStartChanged();
    void partyLeaderIDChanged();

private:
    std::vector<TPartyMemberData> m_partyMembers;
    TMemberNames m_memberNames;
    bool m_lootType = false;
    std::int32_t m_sessionStart = 0;
    std::uint32_t m_partyLeaderID = 0;
    std::int64_t m_totalGain = 0;
    std::int64_t m_totalWaste = 0;
    std::int64_t m_totalBalance = 0;
};

} // namespace dravo::cyclopedia
