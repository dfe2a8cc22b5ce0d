// The cyclopedia's messages: market prices, the bestiary, a character's
// statistics, the cyclopedia map and the houses.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the cyclopedia's messages from values the caller has already gathered, each beginning
// with its opcode. The character and map messages add a second byte for the kind of page or data.
// Several layouts depend on the data: a race's page grows with the progress, and a house's entry
// with its state. The reader repeats these decisions from the values sent earlier, so such a value
// has to be written before the fields that depend on it.
enum ECyclopediaOpcode : quint8 {
    CyclopediaStaticHouseData = 198,
    CyclopediaCurrentHouseData = 199,
    MarketStatistics = 205,
    MonsterCyclopedia = 213,
    MonsterCyclopediaMonsters = 214,
    MonsterCyclopediaRace = 215,
    MonsterCyclopediaBonusEffects = 216,
    MonsterCyclopediaNewDetails = 217,
    CyclopediaCharacterInfo = 218,
    CyclopediaMapData = 221,
};

enum ECharacterInfoType : quint8 { GeneralStatistics = 1 };

enum EMapDataKind : quint8 { AreaUnlock = 1, PlayerArea = 10 };

// The state decides how much of a house's entry is written in cyclopediaCurrentHouseData.
enum EHouseState : quint8 { Auctioned = 0, Unoccupied = 1, Rented = 2 };

// The character information's ids of the skills, in the order of the
// player's skill list: magic level, fist, club, sword, axe, distance,
// shielding, fishing.
constexpr std::array<quint8, 8> CharacterInfoSkillIDs { 1, 11, 9, 8, 10, 7, 6, 13 };

} // namespace

void TServerMessageWriter::marketStatistics(const std::vector<std::pair<TMarketKind, quint64>> &prices)
{
    u8(MarketStatistics);
    u16(static_cast<quint16>(prices.size()));
    for (const auto &[kind, price] : prices) {
        marketKind(kind);
        u64(price);
    }
}

void TServerMessageWriter::monsterCyclopedia(const std::vector<TBestiaryClassification> &classifications)
{
    u8(MonsterCyclopedia);
    u16(static_cast<quint16>(classifications.size()));
    for (const TBestiaryClassification &classification : classifications) {
        string16(classification.name);
        u16(classification.totalRaces);
        // Known races follow the total, so the pair reads as 12 in all, 5 of them known.
        u16(classification.knownRaces);
    }
}

void TServerMessageWriter::monsterCyclopediaMonsters(
    const QString &classification, const std::vector<TBestiaryEntry> &races)
{
    u8(MonsterCyclopediaMonsters);
    string16(classification);
    u16(static_cast<quint16>(races.size()));
    for (const TBestiaryEntry &race : races) {
        u16(race.raceID);
        u8(race.progress);
        // A race without progress has no rarity byte, so its entry is one byte shorter than the
        // others.
        if (race.progress != 0)
            u8(race.rarity);
        // No animus mastery.
        u16(0);
    }
    // Comes once after the list, and also when there are no races.
    u16(0);
}

// The page is written in stages, and progress says where it stops. At 0 it ends after the kill
// steps, 1 adds difficulty, rarity and loot, 2 the combat values, 3 sensitivities and locations,
// and 4 the charm. A race with progress 2 thus ends after the mitigation. New fields must go into
// the right stage, or the reader loses its place.
void TServerMessageWriter::monsterCyclopediaRace(const TBestiaryRace &race)
{
    u8(MonsterCyclopediaRace);
    u16(race.raceID);
    string16(race.classification);
    u8(race.progress);
    // No animus mastery: its bonus and value.
    u16(0);
    u16(0);
    u32(race.kills);
    // The steps have no count before them, and they are sent at progress 0 too.
    for (const quint16 kills : race.killsForDetails)
        u16(kills);
    if (race.progress < 1)
        return;
    u8(race.difficulty);
    u8(race.rarity);
    u8(static_cast<quint8>(race.loot.size()));
    for (const TBestiaryLoot &loot : race.loot) {
        u16(loot.typeID);
        u8(loot.lootRarity);
        // Not only during special events.
        u8(0);
        // An entry with type ID 0 ends after the event flag, without name and drop count. The next
        // entry follows directly.
        if (loot.typeID != 0) {
            string16(loot.name);
            u8(loot.dropCount);
        }
    }
    if (race.progress < 2)
        return;
    u16(race.bonusPoints);
    u8(race.attackType);
    // No spellcaster.
    u8(0);
    u32(race.hitpoints);
    u32(race.experience);
    u16(race.speed);
    u16(race.armor);
    // No mitigation.
    fixedPoint(0.0, 2);
    if (race.progress < 3)
        return;
    u8(static_cast<quint8>(race.sensitivities.size()));
    for (const auto &[damageType, percent] : race.sensitivities) {
        u8(damageType);
        u16(static_cast<quint16>(percent));
    }
    u16(static_cast<quint16>(race.locations.size()));
    for (const QString &location : race.locations)
        string16(location);
    // The charm's two bytes are missing below progress 4, not zero.
    if (race.progress < 4)
        return;
    // No charm assigned; the flag that follows then.
    u8(0);
    u8(0);
}

void TServerMessageWriter::monsterCyclopediaNewDetails(quint16 raceID)
{
    u8(MonsterCyclopediaNewDetails);
    u16(raceID);
}

void TServerMessageWriter::monsterCyclopediaBonusEffects(
    qint32 bonusPoints, const std::vector<TBestiaryCharm> &charms, quint8 remainingAssignments)
{
    u8(MonsterCyclopediaBonusEffects);
    // The points are signed, and the cast keeps the bits: -5 goes out as 4294967291 and is -5
    // again when read as signed.
    u32(static_cast<quint32>(bonusPoints));
    u8(static_cast<quint8>(charms.size()));
    for (const TBestiaryCharm &charm : charms) {
        u8(charm.id);
        string16(charm.name);
        string16(charm.description);
        u8(0);
        u16(charm.price);
        // Locked charms are listed as well, with their price and a 0 here.
        u8(charm.unlocked ? 1 : 0);
        u8(0);
    }
    u8(remainingAssignments);
    u16(0);
}

// Gathers its figures from the player's stored values, the skills and the statistics' own fields.
// They are interleaved in the order of the layout, so the grouping of the structures must not be
// used to reorder the lines.
void TServerMessageWriter::characterInfoGeneralStatistics(const TCharacterStatistics &statistics)
{
    u8(CyclopediaCharacterInfo);
    u8(GeneralStatistics);
    // No error.
    u8(0);
    const TPlayerValues &values = statistics.values;
    u64(values.experience);
    u16(values.level);
    u8(statistics.levelPercent);
    // The gains go out without a count, so their number and order are fixed.
    for (const quint16 gain : values.experienceGain)
        u16(gain);
    // No store experience boost running, and none to buy.
    u16(0);
    u8(0);
    u32(values.hitpoints);
    u32(values.maxHitpoints);
    u32(values.mana);
    u32(values.maxMana);
    u8(values.soulpoints);
    u16(values.staminaMinutes);
    u16(values.foodSeconds);
    u16(values.offlineTrainingMinutes);
    u16(statistics.speed);
    u16(values.baseSpeed);
    // The total capacity comes before the base one, and what is still free comes last.
    u32(statistics.skills.totalCapacity);
    u32(statistics.skills.baseCapacity);
    u32(statistics.freeCapacity);
    u8(static_cast<quint8>(CharacterInfoSkillIDs.size()));
    // The same index picks the ID and the skill: 0 gives ID 1 with magic level, 7 gives ID 13 with
    // fishing. The skill list therefore needs at least eight entries in that order, and a changed
    // order would show values under the wrong skill.
    for (std::size_t i = 0; i < CharacterInfoSkillIDs.size(); ++i) {
        u8(CharacterInfoSkillIDs.at(i));
        skill(statistics.skills.skills.at(i));
    }
    // No magic boosts by element.
    u8(0);
}

void TServerMessageWriter::cyclopediaMapAreaUnlock(const std::vector<TUnlockedArea> &areas,
    const std::vector<quint16> &explored, const std::vector<quint16> &explorable)
{
    u8(CyclopediaMapData);
    u8(AreaUnlock);
    u16(static_cast<quint16>(areas.size()));
    for (const TUnlockedArea &area : areas) {
        u16(area.areaID);
        u8(area.state);
        u8(area.sharePercent);
    }
    // Two lists with a count each, the explored sub-areas before the explorable ones. Pointers
    // spare a copy of both vectors.
    for (const std::vector<quint16> *pSubAreas : { &explored, &explorable }) {
        u16(static_cast<quint16>(pSubAreas->size()));
        for (const quint16 subAreaID : *pSubAreas)
            u16(subAreaID);
    }
}

// Shares its opcode with the area unlock message, and the kind byte tells the two apart.
void TServerMessageWriter::cyclopediaMapPlayerArea(quint16 areaID)
{
    u8(CyclopediaMapData);
    u8(PlayerArea);
    u16(areaID);
}

void TServerMessageWriter::cyclopediaStaticHouseData(quint8 ownedHouses, quint8 mostHouses,
    const std::vector<quint32> &owned, const std::vector<quint32> &onAuction)
{
    u8(CyclopediaStaticHouseData);
    // No time the character's houses wait for; the houses of all kinds, then
    // the houses and flats, then the guild halls, of which the world has none.
    u32(0);
    // Three figures for owned houses, then three for the most allowed. With one house owned out of
    // two, the six bytes are 1, 1, 0, 2, 2, 2.
    u8(ownedHouses);
    u8(ownedHouses);
    u8(0);
    u8(mostHouses);
    u8(mostHouses);
    u8(mostHouses);
    u8(static_cast<quint8>(owned.size()));
    for (const quint32 houseID : owned)
        u32(houseID);
    // This count is 16 bits wide, while the one for the character's own houses is a single byte.
    u16(static_cast<quint16>(onAuction.size()));
    for (const quint32 houseID : onAuction)
        u32(houseID);
}

void TServerMessageWriter::cyclopediaCurrentHouseData(const std::vector<THouseState> &houses)
{
    u8(CyclopediaCurrentHouseData);
    u16(static_cast<quint16>(houses.size()));
    for (const THouseState &house : houses) {
        u32(house.houseID);
        u8(house.rentable ? 1 : 0);
        u8(house.state);
        // Only a house on auction has this part. An unoccupied one ends with its state.
        if (house.state == Auctioned) {
            string16(house.highestBidder);
            // No own bid, bidding open.
            u8(0);
            u8(0);
            // Without a bidder the end and the highest bid are left out, so the empty name is what
            // tells the reader to skip them.
            if (!house.highestBidder.isEmpty()) {
                u32(house.auctionEnd);
                u64(house.highestBid);
            }
        }
        // Auctioned and unoccupied houses are complete here, and the loop goes on with the next
        // one.
        if (house.state != Rented)
            continue;
        string16(house.renter);
        u32(house.paidUntil);
        u8(house.ownHouse ? 1 : 0);
        // Both flags are there only for the player's own house, and 0 means allowed. For another's
        // house the entry ends with the 0 before them.
        if (house.ownHouse) {
            // Moving out and transferring allowed.
            u8(0);
            u8(0);
        }
    }
}

} // namespace dravo::testserver
