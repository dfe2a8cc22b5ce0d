// The cyclopedia of the scripted world: the bestiary of its monsters with
// what the player's kills revealed, the character's statistics, the
// cyclopedia map's areas and the houses.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

// Kills that reveal the stages of a race's details: its values, its haunts,
// and the full entry with its charm. The first kill makes the race known
// with its loot.
constexpr std::array<quint16, 3> KillsForDetails { 1, 5, 10 };
// The elements the bestiary shows a race's sensitivity to; the village's
// races take each as it comes.
constexpr std::array<quint8, 8> ShownElements { 0, 2, 1, 6, 3, 5, 4, 7 };
constexpr qint16 NeutralSensitivity = 100;
// How a race attacks, as the bestiary's values name it.
constexpr quint8 MeleeAttack = 0, NoAttack = 2;

enum EMonstersRequest : quint8 { MonstersOfClassification = 0, MonstersByRace = 1 };
enum ECharacterInfoRequest : quint8 {
    GeneralStatisticsRequest = 1,
    RecentDeathsRequest = 3,
    RecentKillsRequest = 4
};
enum EHouseAction : quint8 { ShowTownHouses = 0 };

// What the bestiary lists of a loot: a rare drop is a rarer loot group.
TServerMessageWriter::TBestiaryLoot bestiaryLoot(const TWorldDescription::TLoot &loot)
{
    const wo::TObjectType *pType = wo::findObjectType(loot.typeID);
    constexpr int Common = 500;
    return { loot.typeID, static_cast<quint8>(loot.chance >= Common ? 0 : 1),
        pType ? QLatin1String(pType->name) : QString(), static_cast<quint8>(loot.maximum > 1 ? 1 : 0) };
}

} // namespace

void TScriptedWorld::countBestiaryKill(const TWorldDescription::TMonster &spawn, TWriter &writer)
{
    if (spawn.raceID == 0)
        return;
    const quint8 progress = bestiaryProgress(spawn.raceID);
    ++m_Character.bestiaryKills[spawn.raceID];
    if (bestiaryProgress(spawn.raceID) != progress)
        writer.monsterCyclopediaNewDetails(spawn.raceID);
    // The tracker follows every kill of a tracked race.
    if (isMonsterTracked(spawn))
        writeMonsterTracker(writer);
}

quint8 TScriptedWorld::bestiaryProgress(quint16 raceID) const
{
    const auto found = m_Character.bestiaryKills.find(raceID);
    const quint32 kills = found == m_Character.bestiaryKills.end() ? 0 : found->second;
    if (kills == 0)
        return 0;
    return static_cast<quint8>(1 +
        std::count_if(KillsForDetails.begin(), KillsForDetails.end(),
            [kills](quint16 needed) { return kills >= needed; }));
}

TServerMessageWriter::TBestiaryEntry TScriptedWorld::bestiaryEntry(
    const TWorldDescription::TMonster &race) const
{
    return { race.raceID, bestiaryProgress(race.raceID), 0 };
}

bool TScriptedWorld::isMonsterTracked(const TWorldDescription::TMonster &race) const
{
    return isRaceTracked(race.raceID, race.creature.name == QLatin1String("Rat"));
}

void TScriptedWorld::writeMonsterTracker(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TTrackedCreature> tracked;
    for (const TWorldDescription::TMonster &race : m_BestiaryRaces) {
        if (!isMonsterTracked(race))
            continue;
        const auto found = m_Character.bestiaryKills.find(race.raceID);
        const quint32 kills = found == m_Character.bestiaryKills.end() ? 0 : found->second;
        tracked.push_back({ race.raceID, kills, KillsForDetails, kills >= KillsForDetails.back() });
    }
    writer.bestiaryTracker(0, tracked);
}

void TScriptedWorld::writeBestiaryClassifications(TWriter &writer) const
{
    std::vector<TServerMessageWriter::TBestiaryClassification> classifications;
    for (const TWorldDescription::TMonster &race : m_BestiaryRaces) {
        auto found = std::find_if(classifications.begin(), classifications.end(),
            [&race](const auto &classification) { return classification.name == race.classification; });
        if (found == classifications.end())
            found = classifications.insert(classifications.end(), { race.classification, 0, 0 });
        ++found->totalRaces;
        found->knownRaces += bestiaryProgress(race.raceID) > 0 ? 1 : 0;
    }
    writer.monsterCyclopedia(classifications);
}

void TScriptedWorld::writeBestiaryCharms(TWriter &writer) const
{
    // The village's charms: one the player has and one the bonus points buy.
    // A character without premium time may assign two of them, as the store
    // that sells more assignments tells; premium time lifts the limit.
    constexpr quint8 FreeCharmAssignments = 2;
    writer.monsterCyclopediaBonusEffects(CharmPoints,
        { { 1, QStringLiteral("Dodge"), QStringLiteral("Sometimes avoids a blow."), 100, true },
            { 2, QStringLiteral("Wound"), QStringLiteral("Sometimes deals a wound."), 120, false } },
        m_PlayerPremium ? TServerMessageWriter::NoCharmAssignmentLimit : FreeCharmAssignments);
}

void TScriptedWorld::writeBestiaryRaces(TClientMessageReader &reader, TWriter &writer) const
{
    std::vector<TServerMessageWriter::TBestiaryEntry> entries;
    QString classification;
    switch (reader.u8()) {
    case MonstersOfClassification:
        classification = reader.string();
        for (const TWorldDescription::TMonster &race : m_BestiaryRaces) {
            if (race.classification == classification)
                entries.push_back(bestiaryEntry(race));
        }
        break;
    case MonstersByRace:
        for (quint16 count = reader.u16(); count > 0; --count) {
            const quint16 raceID = reader.u16();
            for (const TWorldDescription::TMonster &race : m_BestiaryRaces) {
                if (race.raceID == raceID)
                    entries.push_back(bestiaryEntry(race));
            }
        }
        break;
    default:
        return;
    }
    writer.monsterCyclopediaMonsters(classification, entries);
}

void TScriptedWorld::writeBestiaryRace(quint16 raceID, TWriter &writer) const
{
    const auto found = std::find_if(m_BestiaryRaces.begin(), m_BestiaryRaces.end(),
        [raceID](const TWorldDescription::TMonster &race) { return race.raceID == raceID; });
    if (found == m_BestiaryRaces.end())
        return;
    const auto kills = m_Character.bestiaryKills.find(raceID);
    TServerMessageWriter::TBestiaryRace race;
    race.raceID = raceID;
    race.classification = found->classification;
    race.progress = bestiaryProgress(raceID);
    race.kills = kills == m_Character.bestiaryKills.end() ? 0 : kills->second;
    race.killsForDetails = KillsForDetails;
    // Trivial for the weakest monsters, easy for the rest.
    constexpr int TrivialHitpoints = 30;
    race.difficulty = found->hitpoints < TrivialHitpoints ? 1 : 2;
    for (const TWorldDescription::TLoot &loot : found->loot)
        race.loot.push_back(bestiaryLoot(loot));
    race.attackType = found->damage > 0 ? MeleeAttack : NoAttack;
    race.hitpoints = static_cast<quint32>(found->hitpoints);
    race.experience = static_cast<quint32>(found->experience);
    race.speed = found->creature.speed;
    for (const quint8 element : ShownElements)
        race.sensitivities.push_back({ element, NeutralSensitivity });
    race.locations = found->locations;
    writer.monsterCyclopediaRace(race);
}

void TScriptedWorld::writeCharacterInfo(TClientMessageReader &reader, TWriter &writer) const
{
    reader.u32();
    const quint8 type = reader.u8();
    quint16 entriesPerPage = 0;
    quint16 page = 1;
    if (type == RecentDeathsRequest || type == RecentKillsRequest) {
        entriesPerPage = reader.u16();
        page = reader.u16();
    }
    // The world keeps only the character's own information.
    if (type != GeneralStatisticsRequest) {
        writeCharacterInfoKind(type, entriesPerPage, page, writer);
        return;
    }
    TServerMessageWriter::TCharacterStatistics statistics;
    statistics.values = m_Character.values;
    statistics.speed = creature(playerID()).speed;
    statistics.skills = playerSkills();
    statistics.freeCapacity = m_Character.values.capacity;
    writer.characterInfoGeneralStatistics(statistics);
}

void TScriptedWorld::writeCyclopediaMap(TWriter &writer) const
{
    if (!m_Cyclopedia)
        return;
    writer.cyclopediaMapAreaUnlock(
        m_Cyclopedia->areas, m_Cyclopedia->exploredSubAreas, m_Cyclopedia->explorableSubAreas);
    writer.cyclopediaMapPlayerArea(m_Cyclopedia->playerArea);
}

void TScriptedWorld::writeHouses(TClientMessageReader &reader, TWriter &writer) const
{
    // The world has one town: every town's houses are its houses.
    if (!m_Cyclopedia || reader.u8() != ShowTownHouses)
        return;
    reader.string();
    writer.cyclopediaCurrentHouseData(m_Cyclopedia->houses);
    writeHouseBalance(writer);
}

} // namespace dravo::testserver
