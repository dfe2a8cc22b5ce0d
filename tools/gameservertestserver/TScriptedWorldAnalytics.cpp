// What the scripted world tells the client's analysers beyond the fights: the
// objects the player uses up, the blows every fight shows, and the party's
// shared hunting session.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>

namespace dravo::testserver {

namespace {

// The market category of food, which is eaten when used.
constexpr quint8 FoodCategory = 6;
// The party flags of a party's leader and of its other members.
constexpr quint8 PartyLeaderFlag = 4, PartyMemberFlag = 3;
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
    m_PartyFormedAt = QDateTime::currentSecsSinceEpoch();
    m_PartyStartRecord = m_CombatRecord;
    // Everyone sees the party's shields, on whatever field the world describes them.
    m_Creatures.at(PlayerID).partyFlag = PartyLeaderFlag;
    if (!m_OtherPlayers.empty())
        m_Creatures.at(m_OtherPlayers.front().creature.id).partyFlag = PartyMemberFlag;
}

void TScriptedWorld::answerPartyHuntRequest(TClientMessageReader &reader, TWriter &writer)
{
    if (!m_PartyFormedAt)
        return;
    const quint8 action = reader.u8();
    if (action == PartyHuntReset) {
        formParty();
        m_CompanionHunted = false;
    } else if (action == PartyHuntLootType) {
        m_PartyLootType = reader.u8() != 0 ? 1 : 0;
    }
    reportPartyHunt(writer);
}

void TScriptedWorld::writePartyState(TWriter &writer) const
{
    if (!m_PartyFormedAt)
        return;
    writer.flat(EFlatMessage::CreatureParty, { PlayerID, quint64 { PartyLeaderFlag } });
    reportPartyHunt(writer);
}

void TScriptedWorld::reportPartyHunt(TWriter &writer) const
{
    if (!m_PartyFormedAt)
        return;
    const qint64 running = std::max<qint64>(0, QDateTime::currentSecsSinceEpoch() - *m_PartyFormedAt);
    writer.partyHuntAnalyser(static_cast<quint32>(running), PlayerID, m_PartyLootType, partyMembers());
}

std::vector<TServerMessageWriter::TPartyMember> TScriptedWorld::partyMembers() const
{
    if (!m_PartyFormedAt)
        return {};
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
    TWriter::TPartyMember player { PlayerID, m_Creatures.at(PlayerID).name };
    player.gain = valueSinceStart(m_CombatRecord.looted, m_PartyStartRecord.looted);
    player.waste = valueSinceStart(m_CombatRecord.wasted, m_PartyStartRecord.wasted);
    player.damage = static_cast<quint64>(m_CombatRecord.damageDealt - m_PartyStartRecord.damageDealt);
    std::vector<TWriter::TPartyMember> members { player };
    if (!m_OtherPlayers.empty()) {
        TWriter::TPartyMember companion { m_OtherPlayers.front().creature.id,
            m_OtherPlayers.front().creature.name };
        if (m_CompanionHunted) {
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
