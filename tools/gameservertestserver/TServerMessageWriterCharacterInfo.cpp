// The cyclopedia's character information besides the general statistics:
// the character's box, the combat values, deaths and kills page by page,
// items, outfits and mounts, equipment and titles.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the cyclopedia's character pages, which share one opcode and are told apart by the kind
// in the second byte. Each method begins with the same three bytes, opcode, kind and NoError, and
// then adds the layout of its page. The methods hold no state and depend on no order among
// themselves. Parts the test server has no data for are written as zeros or empty lists, because
// the fields behind them would otherwise be read from the wrong place.
constexpr quint8 CyclopediaCharacterInfo = 218;

// Kind 1, the general statistics, is missing here because characterInfoGeneralStatistics writes it
// with an enumeration of its own.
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

constexpr quint8 NoError = 0;

} // namespace

void TServerMessageWriter::characterInfoBaseInformation(
    const TCreatureDescription &character, const QString &vocation, quint16 level, const QString &title)
{
    u8(CyclopediaCharacterInfo);
    u8(BaseInformation);
    u8(NoError);
    string16(character.name);
    string16(vocation);
    u16(level);
    u16(character.lookType);
    // The colours follow whatever the look type is. There is no branch for look type 0 as in
    // killTracking.
    for (const quint8 colour : { character.head, character.body, character.legs, character.feet })
        u8(colour);
    // No add-ons; the character is the player's own.
    u8(0);
    u8(1);
    string16(title);
}

void TServerMessageWriter::characterInfoCombatStatistics(const TCombatStatistics &statistics)
{
    u8(CyclopediaCharacterInfo);
    u8(CombatStatistics);
    u8(NoError);
    // The pairs go out without a count, current value before base value, so their number and order
    // in percentSkills are part of the layout.
    for (const auto &[value, baseValue] : statistics.percentSkills) {
        u16(value);
        u16(baseValue);
    }
    // Cleave, the magic shield's two bonuses, the five perfect shots and
    // damage reflection: none.
    for (int value = 0; value < 9; ++value)
        u16(0);
    u8(statistics.blessings);
    u8(statistics.possibleBlessings);
    u16(statistics.attack);
    u8(statistics.attackElement);
    u8(statistics.specialAttackConversion);
    u8(statistics.specialAttackElement);
    u16(statistics.defense);
    u16(statistics.armor);
    fixedPoint(statistics.mitigationPercent, 2);
    // An element without a reduction can be left out of the list, as each entry names its element.
    u8(static_cast<quint8>(statistics.damageReductions.size()));
    for (const auto &[element, percent] : statistics.damageReductions) {
        u8(element);
        u16(static_cast<quint16>(percent));
    }
    // No concoctions.
    u8(0);
}

// Does no paging itself: page and pages are written as given and the list is written whole. The
// caller passes just the deaths that belong on this page.
void TServerMessageWriter::characterInfoRecentDeaths(
    quint16 page, quint16 pages, const std::vector<TCharacterEvent> &deaths)
{
    u8(CyclopediaCharacterInfo);
    u8(RecentDeaths);
    u8(NoError);
    u16(page);
    u16(pages);
    u16(static_cast<quint16>(deaths.size()));
    for (const TCharacterEvent &death : deaths) {
        u32(death.time);
        string16(death.description);
    }
}

// Paged by the caller like the deaths, but each entry ends with one more byte, the kind of the
// kill. The two layouts are therefore not interchangeable.
void TServerMessageWriter::characterInfoRecentKills(
    quint16 page, quint16 pages, const std::vector<TCharacterEvent> &kills)
{
    u8(CyclopediaCharacterInfo);
    u8(RecentKills);
    u8(NoError);
    u16(page);
    u16(pages);
    u16(static_cast<quint16>(kills.size()));
    for (const TCharacterEvent &kill : kills) {
        u32(kill.time);
        string16(kill.description);
        u8(kill.kind);
    }
}

// The five places are told apart by their position alone, so their order in the array matters. An
// empty place still writes its count of 0, which keeps the later ones in position.
void TServerMessageWriter::characterInfoItemSummary(const std::array<TItemPlace, 5> &places)
{
    u8(CyclopediaCharacterInfo);
    u8(ItemSummary);
    u8(NoError);
    for (const TItemPlace &place : places) {
        u16(static_cast<quint16>(place.size()));
        for (const TItemCount &item : place) {
            u16(item.typeID);
            // The tier is there only for items that have one, and no flag announces it. An entry
            // without a tier has six bytes, one with a tier seven, so the reader has to know from
            // the type ID which to expect.
            if (item.tier)
                u8(*item.tier);
            u32(item.count);
        }
    }
}

// Sends the page in its empty form. The last of the three zeros is the length of the list, so no
// entries follow it.
void TServerMessageWriter::characterInfoNoAchievements()
{
    u8(CyclopediaCharacterInfo);
    u8(Achievements);
    u8(NoError);
    // Points, secret achievements and the list.
    u16(0);
    u16(0);
    u16(0);
}

void TServerMessageWriter::characterInfoStorePurchases(const std::vector<TStoreObjectCount> &objects)
{
    u8(CyclopediaCharacterInfo);
    u8(StorePurchases);
    u8(NoError);
    // No experience boosts, blessings, prey slots, wildcards, collection
    // tokens, charm expansion, hirelings, their jobs or outfits.
    u32(0);
    u32(0);
    // Eight single bytes after the two 32-bit zeros. The count of the objects must come right
    // behind them, even if nothing was bought.
    for (int none = 0; none < 8; ++none)
        u8(0);
    u16(static_cast<quint16>(objects.size()));
    for (const TStoreObjectCount &object : objects) {
        u16(object.typeID);
        string16(object.name);
        u8(object.count);
    }
}

void TServerMessageWriter::characterInfoOutfits(const std::vector<TCollectedOutfit> &outfits,
    const TCreatureDescription &colours, const std::vector<TCollectedOutfit> &mounts)
{
    u8(CyclopediaCharacterInfo);
    u8(OutfitsAndMounts);
    u8(NoError);
    // Outfits and mounts share this layout except for the add-ons, which mounts do not have.
    // Capturing colours by reference is enough, since the lambda is used only within this call.
    const auto collection = [this, &colours](const std::vector<TCollectedOutfit> &entries, bool withAddons) {
        u16(static_cast<quint16>(entries.size()));
        for (const TCollectedOutfit &entry : entries) {
            u16(entry.id);
            string16(entry.name);
            if (withAddons)
                u8(entry.addons);
            u8(entry.source);
            // No store offer.
            u32(0);
        }
        // The colours belong to the list as a whole and are left out when it is empty. Without
        // mounts, for example, just the count 0 is written and the summon skins' 0 follows at
        // once.
        if (!entries.empty()) {
            for (const quint8 colour : { colours.head, colours.body, colours.legs, colours.feet })
                u8(colour);
        }
    };
    collection(outfits, true);
    collection(mounts, false);
    // No summon skins.
    u16(0);
}

void TServerMessageWriter::characterInfoInspection(
    const std::vector<TInspectedObject> &equipment, const TCreatureDescription &character)
{
    u8(CyclopediaCharacterInfo);
    u8(Inspection);
    u8(NoError);
    // The helper writes the objects' part, and the character's name has to follow directly after
    // it.
    inspectedEquipment(equipment);
    string16(character.name);
    u16(character.lookType);
    for (const quint8 colour : { character.head, character.body, character.legs, character.feet })
        u8(colour);
    // No add-ons, no details.
    u8(0);
    u8(0);
}

void TServerMessageWriter::characterInfoTitles(quint8 currentTitle, const std::vector<TTitle> &titles)
{
    u8(CyclopediaCharacterInfo);
    u8(Titles);
    u8(NoError);
    // Written as given, without a check that the title is in the list below.
    u8(currentTitle);
    u8(static_cast<quint8>(titles.size()));
    for (const TTitle &title : titles) {
        u8(title.id);
        string16(title.name);
        string16(title.description);
        u8(title.permanent ? 1 : 0);
        // Titles still locked may be listed too, as this flag sets them apart.
        u8(title.unlocked ? 1 : 0);
    }
}

} // namespace dravo::testserver
