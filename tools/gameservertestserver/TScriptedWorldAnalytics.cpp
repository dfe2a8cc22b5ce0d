// What the scripted world tells the client's analysers beyond the fights: the
// objects the player uses up, the blows every fight shows, and the party's
// shared hunting session; and the party's shared experience.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>

namespace dravo::testserver {

namespace {

// The market category of food, which is eaten when used.
constexpr quint8 FoodCategory = 6;
// The party flags of a party's leader and of its other members, and of both
// while they share their experience.
constexpr quint8 PartyLeaderFlag = 4, PartyMemberFlag = 3;
constexpr quint8 SharingLeaderFlag = 6, SharingMemberFlag = 5;
// The party's channel, which the client has not joined: its texts reach the server log.
constexpr quint16 PartyChannelID = 1;
// What the party hunt requests of the client ask for.
constexpr quint8 PartyHuntReset = 0, PartyHuntLootType = 1;
// What the companion has looted, used up, dealt and healed in the party's session.
constexpr quint64 CompanionGain = 150, CompanionWaste = 40, CompanionDamage = 310, CompanionHealing = 25;

} // namespace

bool TScriptedWorld::isUsedUpByUse(quint16 typeID)
{
    const worldobjects::TObjectType *pType = worldobjects::findObjectType(typeID);
    return pType != nullptr && pType->marketCategory == FoodCategory;
}

void TScriptedWorld::useUp(const TFoundObject &found, TWriter &writer)
{
    const quint16 typeID = found.pObject->typeID;
    if (takeObject(found, 1, writer))
        countAsUsedUp(typeID, writer);
}

bool TScriptedWorld::useUpCarried(quint16 typeID, TWriter &writer)
{
    if (!removeCarried(typeID, 1, writer))
        return false;
    countAsUsedUp(typeID, writer);
    return true;
}

void TScriptedWorld::countAsUsedUp(quint16 typeID, TWriter &writer)
{
    writer.itemWasted(typeID);
    ++m_CombatRecord.wasted[typeID];
    if (isUsedUpByUse(typeID))
        eat(typeID, writer);
}

int TScriptedWorld::blowAtPlayer(quint32 monsterID)
{
    const int strength = m_Monsters.at(monsterID).spawn.damage;
    // Rolled for the first blow too, so that every later roll, and the loot,
    // come out as they always did.
    const int rolled = static_cast<int>(m_Random.bounded(strength + 1));
    return m_MonstersThatHit.insert(monsterID).second ? strength : rolled;
}

void TScriptedWorld::formParty()
{
    TCharacterState::TParty &party =
        m_Character.party ? *m_Character.party : m_Character.party.emplace(TCharacterState::TParty {});
    party.formedAt = QDateTime::currentSecsSinceEpoch();
    party.startRecord = m_CombatRecord;
    showPartyShields();
}

void TScriptedWorld::showPartyShields()
{
    // Everyone sees the party's shields, on whatever field the world describes them.
    quint8 leader = 0, member = 0;
    bool companionLeads = false;
    if (m_Character.party) {
        const bool sharing = m_Character.party->sharesExperience;
        leader = sharing ? SharingLeaderFlag : PartyLeaderFlag;
        member = sharing ? SharingMemberFlag : PartyMemberFlag;
        companionLeads = m_Character.party->companionLeads;
    }
    m_Creatures.at(playerID()).partyFlag = companionLeads ? member : leader;
    if (!m_OtherPlayers.empty())
        m_Creatures.at(m_OtherPlayers.front().creature.id).partyFlag = companionLeads ? leader : member;
}

void TScriptedWorld::writePartyShields(TWriter &writer) const
{
    writer.flat(
        EFlatMessage::CreatureParty, { playerID(), quint64 { m_Creatures.at(playerID()).partyFlag } });
    if (!m_OtherPlayers.empty()) {
        const quint32 companion = m_OtherPlayers.front().creature.id;
        writer.flat(
            EFlatMessage::CreatureParty, { companion, quint64 { m_Creatures.at(companion).partyFlag } });
    }
}

void TScriptedWorld::tellTheParty(const QString &text, TWriter &writer) const
{
    writer.flat(EFlatMessage::ChannelTextMessage,
        { quint64 { PartyManagementMode }, quint64 { PartyChannelID }, text });
}

void TScriptedWorld::shareExperience(TClientMessageReader &reader, TWriter &writer)
{
    const bool share = reader.u8() != 0;
    // Only the leader of a party shares, and only what is not shared yet.
    if (!m_Character.party || m_Character.party->companionLeads ||
        m_Character.party->sharesExperience == share)
        return;
    m_Character.party->sharesExperience = share;
    showPartyShields();
    writePartyShields(writer);
    tellTheParty(share ? QStringLiteral("Shared Experience has been activated.")
                       : QStringLiteral("Shared Experience has been deactivated."),
        writer);
}

void TScriptedWorld::passLeadership(TClientMessageReader &reader, TWriter &writer)
{
    const quint32 newLeader = reader.u32();
    // The party has one other member to take it.
    if (!m_Character.party || m_Character.party->companionLeads || m_OtherPlayers.empty() ||
        newLeader != m_OtherPlayers.front().creature.id)
        return;
    m_Character.party->companionLeads = true;
    showPartyShields();
    writePartyShields(writer);
    tellTheParty(QStringLiteral("%1 is now the leader of your party.").arg(creature(newLeader).name), writer);
    reportPartyHunt(writer);
}

void TScriptedWorld::answerPartyHuntRequest(TClientMessageReader &reader, TWriter &writer)
{
    // The session's reset and its prices are the leader's to choose.
    if (!m_Character.party || m_Character.party->companionLeads)
        return;
    const quint8 action = reader.u8();
    if (action == PartyHuntReset) {
        formParty();
        m_Character.party->companionHunted = false;
    } else if (action == PartyHuntLootType) {
        m_Character.party->lootType = reader.u8() != 0 ? 1 : 0;
    }
    reportPartyHunt(writer);
}

void TScriptedWorld::writePartyState(TWriter &writer)
{
    if (!m_Character.party)
        return;
    writer.flat(
        EFlatMessage::CreatureParty, { playerID(), quint64 { m_Creatures.at(playerID()).partyFlag } });
    // A member out of sight is described all the same, so that the client
    // can list the whole party from the moment the player enters.
    if (!m_OtherPlayers.empty()) {
        const quint32 companion = m_OtherPlayers.front().creature.id;
        if (m_KnownToClient.insert(companion).second)
            writer.creatureData(m_Creatures.at(companion));
    }
    reportPartyHunt(writer);
}

void TScriptedWorld::reportPartyHunt(TWriter &writer) const
{
    if (!m_Character.party)
        return;
    const TCharacterState::TParty &party = *m_Character.party;
    const qint64 running = std::max<qint64>(0, QDateTime::currentSecsSinceEpoch() - party.formedAt);
    const quint32 leader =
        party.companionLeads && !m_OtherPlayers.empty() ? m_OtherPlayers.front().creature.id : playerID();
    writer.partyHuntAnalyser(static_cast<quint32>(running), leader, party.lootType, partyMembers());
}

QString TScriptedWorld::partyLeader() const
{
    if (!m_Character.party)
        return {};
    return m_Character.party->companionLeads && !m_OtherPlayers.empty() ? m_OtherPlayers.front().creature.name
                                                                        : m_Creatures.at(playerID()).name;
}

std::vector<TServerMessageWriter::TPartyMember> TScriptedWorld::partyMembers() const
{
    if (!m_Character.party)
        return {};
    const TCharacterState::TParty &party = *m_Character.party;
    // What was counted since the session began, at the village's prices.
    const auto valueSinceStart = [this](
                                     const std::map<quint16, int> &now, const std::map<quint16, int> &start) {
        quint64 value = 0;
        for (const auto &[typeID, count] : now) {
            const auto before = start.find(typeID);
            const int since = count - (before != start.end() ? before->second : 0);
            value += worth(typeID) * static_cast<quint64>(std::max(0, since));
        }
        return value;
    };
    TWriter::TPartyMember player { playerID(), m_Creatures.at(playerID()).name };
    player.gain = valueSinceStart(m_CombatRecord.looted, party.startRecord.looted);
    player.waste = valueSinceStart(m_CombatRecord.wasted, party.startRecord.wasted);
    player.damage = static_cast<quint64>(m_CombatRecord.damageDealt - party.startRecord.damageDealt);
    std::vector<TWriter::TPartyMember> members { player };
    if (!m_OtherPlayers.empty()) {
        TWriter::TPartyMember companion { m_OtherPlayers.front().creature.id,
            m_OtherPlayers.front().creature.name };
        if (party.companionHunted) {
            companion.gain = CompanionGain;
            companion.waste = CompanionWaste;
            companion.damage = CompanionDamage;
            companion.healing = CompanionHealing;
        }
        members.push_back(companion);
    }
    return members;
}

quint64 TScriptedWorld::worth(quint16 typeID) const
{
    const auto *pType = worldobjects::findObjectType(QStringLiteral("gold coin"));
    if (pType != nullptr && pType->id == typeID)
        return 1;
    quint64 best = 0;
    for (const TWorldDescription::TNpc &npc : m_Npcs) {
        for (const TWorldDescription::TWare &ware : npc.wares) {
            if (ware.typeID == typeID)
                best = std::max<quint64>(best, ware.sellPrice);
        }
    }
    return best;
}

} // namespace dravo::testserver
