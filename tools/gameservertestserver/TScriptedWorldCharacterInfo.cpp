// The character information the village keeps of its player besides the
// general statistics: a knight's combat values, a long history of deaths,
// two kills, the objects the character has where she keeps them, an outfit
// and a mount, its outfit without equipment, the house items she bought in
// the store, no achievements yet and three titles.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>
#include <functional>

namespace dravo::testserver {

namespace {

enum ECharacterInfoKind : quint8 {
    BaseInformation = 0,
    CombatStatistics = 2,
    RecentDeaths = 3,
    RecentKills = 4,
    Achievements = 5,
    ItemSummary = 6,
    OutfitsAndMounts = 7,
    StorePurchases = 8,
    Inspection = 9,
    Titles = 11,
};

constexpr int RecordedDeaths = 30;
constexpr quint32 FirstDeathTime = 1767225600;
constexpr quint32 SecondsPerDay = 86400;
constexpr quint8 CurrentTitle = 2;

using TEvents = std::vector<TServerMessageWriter::TCharacterEvent>;

// The deaths, newest first, on the page asked for.
TEvents deathsOnPage(quint16 entriesPerPage, quint16 page, quint16 &pages)
{
    const int perPage = std::max<int>(entriesPerPage, 1);
    pages = static_cast<quint16>((RecordedDeaths + perPage - 1) / perPage);
    const int first = (std::clamp<int>(page, 1, pages) - 1) * perPage;
    TEvents deaths;
    for (int death = first; death < std::min(first + perPage, RecordedDeaths); ++death) {
        const quint32 time = FirstDeathTime + static_cast<quint32>(RecordedDeaths - death) * SecondsPerDay;
        deaths.push_back(
            { time, QStringLiteral("Died at Level %1 by a rat.").arg(RecordedDeaths - death), 0 });
    }
    return deaths;
}

// What an object held or worn adds to the fight, in the demo's own simple
// figures; an object not named adds nothing.
struct TEquipmentFigures {
    const char *type;
    quint16 attack;
    quint16 defence;
    quint16 armour;
};
constexpr TEquipmentFigures EquipmentFigures[] = {
    { "short sword", 14, 10, 0 },
    { "sword", 16, 12, 0 },
    { "steel axe", 20, 8, 0 },
    { "wooden shield", 0, 15, 0 },
    { "leather helmet", 0, 0, 1 },
    { "leather armor", 0, 0, 4 },
    { "leather legs", 0, 0, 1 },
    { "leather boots", 0, 0, 1 },
};
// The hands hold what attacks and defends; without a weapon she fights
// with her fists.
constexpr quint8 RightHandSlot = 5, LeftHandSlot = 6, LastEquipmentSlot = 10;
constexpr quint16 FistAttack = 7;

const TEquipmentFigures *figuresOf(quint16 typeID)
{
    const worldobjects::TObjectType *pType = worldobjects::findObjectType(typeID);
    if (pType == nullptr)
        return nullptr;
    for (const TEquipmentFigures &figures : EquipmentFigures) {
        if (QLatin1String(figures.type) == QLatin1String(pType->name))
            return &figures;
    }
    return nullptr;
}

// Objects by type, with what containers among them hold; types with tiers
// at tier 0, the only one the world's objects have.
class TItemTally {
public:
    void add(const TWorldObject &object)
    {
        m_Counts[object.typeID] += object.count;
        if (object.contents)
            add(object.contents->objects);
    }
    void add(const std::vector<TWorldObject> &objects)
    {
        for (const TWorldObject &object : objects)
            add(object);
    }
    void add(quint16 typeID, quint32 count) { m_Counts[typeID] += count; }

    TServerMessageWriter::TItemPlace place() const
    {
        TServerMessageWriter::TItemPlace place;
        for (const auto &[typeID, count] : m_Counts) {
            const worldobjects::TObjectType *pType = worldobjects::findObjectType(typeID);
            std::optional<quint8> tier;
            if (pType != nullptr && pType->has(worldobjects::Upgradeable))
                tier = 0;
            place.push_back({ typeID, tier, static_cast<quint32>(std::min<quint64>(count, 0xFFFFFFFF)) });
        }
        return place;
    }

private:
    std::map<quint16, quint64> m_Counts;
};

} // namespace

std::array<TServerMessageWriter::TItemPlace, 5> TScriptedWorld::itemSummary() const
{
    TItemTally inventory, storeInbox, stash, depot;
    for (const auto &[slot, object] : m_Character.inventory) {
        if (slot != StoreInboxSlot)
            inventory.add(object);
        else if (object.contents)
            storeInbox.add(object.contents->objects);
    }
    for (const auto &[typeID, count] : m_Stash)
        stash.add(typeID, count);
    depot.add(m_pDepot->objects);
    // The world sends no mail: the inbox is empty.
    return { inventory.place(), storeInbox.place(), stash.place(), depot.place(), {} };
}

void TScriptedWorld::writeCharacterInfoKind(
    quint8 type, quint16 entriesPerPage, quint16 page, TWriter &writer) const
{
    const TCreatureDescription &player = creature(playerID());
    switch (type) {
    case BaseInformation:
        writer.characterInfoBaseInformation(
            player, playerVocationName(), m_Character.values.level, QStringLiteral("Village Friend"));
        break;
    case RecentDeaths: {
        quint16 pages = 1;
        const TEvents deaths = deathsOnPage(entriesPerPage, page, pages);
        writer.characterInfoRecentDeaths(std::clamp<quint16>(page, 1, pages), pages, deaths);
        break;
    }
    case RecentKills:
        writer.characterInfoRecentKills(1, 1,
            { { FirstDeathTime, QStringLiteral("Killed Orla Fenwick."), 0 },
                { FirstDeathTime + SecondsPerDay, QStringLiteral("Killed Tomas Ashdown."), 1 } });
        break;
    case ItemSummary:
        writer.characterInfoItemSummary(itemSummary());
        break;
    case OutfitsAndMounts: {
        // The citizen's, and those bought in the store.
        std::vector<TServerMessageWriter::TCollectedOutfit> outfits {
            { worldobjects::findOutfitType(QStringLiteral("citizen"))->id, QStringLiteral("Citizen"), 1, 0 }
        };
        for (const auto &[lookType, name] : m_Character.boughtOutfits)
            outfits.push_back({ lookType, name, 0, 2 });
        writer.characterInfoOutfits(outfits, player, { { 1, QStringLiteral("Village Pony"), 0, 1 } });
        break;
    }
    case Inspection:
        writer.characterInfoInspection(inspectedEquipment(), player);
        break;
    case Titles:
        writer.characterInfoTitles(CurrentTitle,
            { { 1, QStringLiteral("Rat Catcher"), QStringLiteral("Killed a hundred rats."), true, true },
                { CurrentTitle, QStringLiteral("Village Friend"), QStringLiteral("Helped the village."),
                    false, true },
                { 3, QStringLiteral("Wolf Bane"), QStringLiteral("Killed a thousand wolves."), true,
                    false } });
        break;
    case CombatStatistics:
        writer.characterInfoCombatStatistics(combatStatistics());
        break;
    case Achievements:
        writer.characterInfoNoAchievements();
        break;
    case StorePurchases: {
        std::vector<TServerMessageWriter::TStoreObjectCount> bought;
        for (const auto &[typeID, object] : m_Character.boughtHouseItems)
            bought.push_back(
                { typeID, object.first, static_cast<quint8>(std::min<quint32>(object.second, 0xFF)) });
        writer.characterInfoStorePurchases(bought);
        break;
    }
    default:
        // The account information and the skill wheel are not kept.
        break;
    }
}

TServerMessageWriter::TCombatStatistics TScriptedWorld::combatStatistics() const
{
    // A knight of her level: a few percent of each critical and leech value,
    // fire and ice in part held off by her armour, the village's blessing.
    TServerMessageWriter::TCombatStatistics statistics;
    statistics.percentSkills = { { { 500, 500 }, { 1000, 1000 }, { 300, 0 }, { 150, 0 }, { 0, 0 }, { 0, 0 },
        { 0, 0 }, { 0, 0 } } };
    statistics.blessings = 1;
    statistics.possibleBlessings = 8;
    // Fire and ice, as the resistances number them.
    statistics.damageReductions = { { 1, 800 }, { 4, -200 } };
    for (const auto &[slot, object] : m_Character.inventory) {
        const TEquipmentFigures *pFigures = slot <= LastEquipmentSlot ? figuresOf(object.typeID) : nullptr;
        if (pFigures == nullptr)
            continue;
        if (slot == RightHandSlot || slot == LeftHandSlot) {
            statistics.attack = static_cast<quint16>(statistics.attack + pFigures->attack);
            statistics.defense = static_cast<quint16>(statistics.defense + pFigures->defence);
        }
        statistics.armor = static_cast<quint16>(statistics.armor + pFigures->armour);
    }
    if (statistics.attack == 0)
        statistics.attack = FistAttack;
    // Each point of defence wards off a tenth of a percent of a blow, each
    // point of armour a twentieth.
    statistics.mitigationPercent = statistics.defense * 0.1 + statistics.armor * 0.05;
    return statistics;
}

} // namespace dravo::testserver
