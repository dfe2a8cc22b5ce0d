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
// The party flag of a party's leader.
constexpr quint8 PartyLeaderFlag = 4;
// Loot is valued at market prices.
constexpr quint8 MarketPrices = 0;
// What the companion has looted, used up, dealt and healed in the party's session.
constexpr quint64 CompanionGain = 150, CompanionWaste = 40, CompanionDamage = 310, CompanionHealing = 25;

} // namespace

bool TScriptedWorld::isUsedUpByUse(const TWorldObject &object)
{
    const worldobjects::TObjectType *pType = object.type();
    return pType != nullptr && pType->marketCategory == FoodCategory;
}

void TScriptedWorld::useUp(const TFoundObject &found, TWriter &writer)
{
    const quint16 typeID = found.pObject->typeID;
    if (!takeObject(found, 1, writer))
        return;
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
    writer.partyHuntAnalyser(static_cast<quint32>(running), PlayerID, MarketPrices, partyMembers());
}

std::vector<TServerMessageWriter::TPartyMember> TScriptedWorld::partyMembers() const
{
    if (!m_PartyFormedAt)
        return {};
    TWriter::TPartyMember player { PlayerID, m_Creatures.at(PlayerID).name };
    for (const auto &[typeID, count] : m_CombatRecord.looted)
        player.gain += worth(typeID) * static_cast<quint64>(count);
    for (const auto &[typeID, count] : m_CombatRecord.wasted)
        player.waste += worth(typeID) * static_cast<quint64>(count);
    player.damage = static_cast<quint64>(m_CombatRecord.damageDealt);
    std::vector<TWriter::TPartyMember> members { player };
    if (!m_OtherPlayers.empty()) {
        members.push_back({ m_OtherPlayers.front().creature.id, m_OtherPlayers.front().creature.name, true,
            CompanionGain, CompanionWaste, CompanionDamage, CompanionHealing });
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
