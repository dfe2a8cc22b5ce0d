// The character information the village keeps of its player besides the
// general statistics: a knight's combat values, a long history of deaths,
// two kills, a few items in the inventory and the depot, an outfit and a
// mount, its outfit without equipment and three titles. The achievements and
// the store purchases are refused as having no data.
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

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

constexpr quint8 NoData = 1;
constexpr int RecordedDeaths = 30;
constexpr quint32 FirstDeathTime = 1767225600;
constexpr quint32 SecondsPerDay = 86400;
constexpr quint16 Cheese = 3600;
constexpr quint16 ShortSword = 3356;
constexpr quint16 WolfPaw = 3603;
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

// A knight of her level with a sword and a shield: a few percent of each
// critical and leech value, fire and ice in part held off by her armour, the
// village's blessing.
TServerMessageWriter::TCombatStatistics combatStatistics()
{
    TServerMessageWriter::TCombatStatistics statistics;
    statistics.percentSkills = { { { 500, 500 }, { 1000, 1000 }, { 300, 0 }, { 150, 0 }, { 0, 0 }, { 0, 0 },
        { 0, 0 }, { 0, 0 } } };
    statistics.blessings = 1;
    statistics.possibleBlessings = 8;
    statistics.attack = 42;
    statistics.defense = 25;
    statistics.armor = 14;
    statistics.mitigationPercent = 3.42;
    // Fire and ice, as the resistances number them.
    statistics.damageReductions = { { 1, 800 }, { 4, -200 } };
    return statistics;
}

} // namespace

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
        writer.characterInfoItemSummary(
            { TServerMessageWriter::TItemPlace { { Cheese, 3 }, { ShortSword, 1 } }, {}, {},
                TServerMessageWriter::TItemPlace { { Cheese, 10 }, { WolfPaw, 5 } }, {} });
        break;
    case OutfitsAndMounts:
        writer.characterInfoOutfits(
            { { player.lookType, QStringLiteral("Citizen"), 1, 0 }, { 130, QStringLiteral("Noble"), 0, 2 } },
            player, { { 1, QStringLiteral("Village Pony"), 0, 1 } });
        break;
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
    case StorePurchases:
        writer.characterInfoError(type, NoData);
        break;
    default:
        // The account information and the skill wheel are not kept.
        break;
    }
}

} // namespace dravo::testserver
