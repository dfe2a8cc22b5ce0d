/*
 * Turns each kind of sidebar widget options into a JSON object and back. A reader starts from a
 * record with default values, fills the fields of its own kind, then takes the shared height and
 * maximised state from the same flat object; a writer mirrors this. Enumerated values travel as
 * names through the tables at the top, and the switches of three kinds go through flag tables used
 * in both directions. Unknown names never fail a read: they are skipped in lists and replaced by a
 * default in single fields. Values without a name are left out on writing.
 */
#include "config/sidebar/SidebarWidgetOptionsJson.h"

#include "config/sidebar/SidebarNameTable.h"
#include "shared/json/JsonReaders.h"

#include <QJsonArray>

#include <limits>

namespace dravo::config {
namespace {

// The numbers follow EBattleListSortOrder. The names are what the JSON holds, so renaming one
// makes orders stored under the old name unknown.
const TSidebarNameTable &battleListSortOrderNames()
{
    static const TSidebarNameTable names {
        { 0, "byAgeAscending" },
        { 1, "byAgeDescending" },
        { 2, "byDistanceAscending" },
        { 3, "byDistanceDescending" },
        { 4, "byHitpointsAscending" },
        { 5, "byHitpointsDescending" },
        { 6, "byNameAscending" },
        { 7, "byNameDescending" },
    };
    return names;
}

// The filters have no enum in SidebarWidgetOptions.h; these numbers are what battleListFilters
// holds.
const TSidebarNameTable &battleListFilterNames()
{
    static const TSidebarNameTable names {
        { 0, "hidePlayers" },
        { 1, "hideKnights" },
        { 2, "hidePaladins" },
        { 3, "hideDruids" },
        { 4, "hideSorcerers" },
        { 5, "hideNPCs" },
        { 6, "hideMonsters" },
        { 7, "hideNonSkulledPlayers" },
        { 8, "hidePartyMembers" },
        { 9, "hidePlayerSummons" },
        { 10, "hideMembersOfOwnGuild" },
    };
    return names;
}

// The numbers have gaps, so a value such as 3 or 17 has no name and is dropped when the set is
// written.
const TSidebarNameTable &progressBarNames()
{
    static const TSidebarNameTable names {
        { 1, "experience" },
        { 2, "level" },
        { 4, "magiclevel" },
        { 10, "shielding" },
        { 11, "distancefighting" },
        { 12, "clubfighting" },
        { 13, "swordfighting" },
        { 14, "axefighting" },
        { 15, "fistfighting" },
        { 16, "fishing" },
        { 19, "stamina" },
        { 20, "offlinetraining" },
    };
    return names;
}

const TSidebarNameTable &vipSortKeyNames()
{
    static const TSidebarNameTable names { { 0, "byName" }, { 1, "byType" }, { 2, "byState" } };
    return names;
}

const TSidebarNameTable &trackerSortKeyNames()
{
    static const TSidebarNameTable names { { 0, "name" }, { 1, "completion" }, { 2, "remaining" } };
    return names;
}

const TSidebarNameTable &sortOrderNames()
{
    static const TSidebarNameTable names { { 0, "ascending" }, { 1, "descending" } };
    return names;
}

// The number 0 stands for the remaining cooldown here but for the name in the other trackers'
// table, so the two tables cannot be exchanged although both serve a key called sortKey.
const TSidebarNameTable &bossTrackerSortKeyNames()
{
    static const TSidebarNameTable names { { 0, "remainingCooldown" }, { 1, "name" } };
    return names;
}

const TSidebarNameTable &npcTradeSortFieldNames()
{
    static const TSidebarNameTable names { { 0, "name" }, { 1, "price" }, { 2, "weight" }, { 3, "amount" } };
    return names;
}

// The values of the names a member lists, in their order; unknown names and
// elements that are no strings are skipped.
std::vector<std::int32_t> readNames(
    const QJsonObject &object, const QString &key, const TSidebarNameTable &table)
{
    std::vector<std::int32_t> values;
    for (const QJsonValue &element : ::shared::getJsonArray(object, key)) {
        // toString gives an empty string for an element of another type, and no table lists an
        // empty name. With the filter table, ["hideKnights", true, "other", "hideNPCs"] gives { 1,
        // 5 }.
        if (const auto value = table.valueOf(element.toString()))
            values.push_back(*value);
    }
    return values;
}

// Takes a vector or a set; the names come out in the container's own order. A value outside the
// table is left out, so the array can be shorter than the container.
template<typename Container>
QJsonArray writeNames(const Container &values, const TSidebarNameTable &table)
{
    QJsonArray names;
    for (const std::int32_t value : values) {
        if (const auto name = table.nameOf(value))
            names.append(*name);
    }
    return names;
}

// A single enumerated member, taken as text whatever its JSON type.
std::int32_t readName(
    const QJsonObject &object, const QString &key, const TSidebarNameTable &table, std::int32_t defaultValue)
{
    // A missing key and a value that is no string both end as an empty string, which is not in the
    // table and so gives the default.
    return table.valueOf(object.value(key).toString()).value_or(defaultValue);
}

// Inserts no key at all for a value without a name, so that readName falls back to its default
// when the object is read again.
void writeName(QJsonObject &object, const QString &key, std::int32_t value, const TSidebarNameTable &table)
{
    if (const auto name = table.nameOf(value))
        object.insert(key, *name);
}

// Ties a JSON key to a bool member of the record, so one table drives both reading and writing.
// The default is used by the reader alone.
template<typename Record>
struct TFlag {
    // Points at a string literal in the tables below; the text is not owned and has to be Latin-1.
    const char *key;
    bool Record::*field;
    bool defaultValue;
};

// The array is passed by reference so that its length is deduced and the loop covers the whole
// table.
template<typename Record, std::size_t Count>
void readFlags(const QJsonObject &object, Record &record, const TFlag<Record> (&flags)[Count])
{
    // flag.field is resolved before the .* operator, so the assignment goes to the member that the
    // row points at.
    for (const auto &flag : flags)
        record.*flag.field = ::shared::getJsonBool(object, QString::fromLatin1(flag.key), flag.defaultValue);
}

template<typename Record, std::size_t Count>
void writeFlags(QJsonObject &object, const Record &record, const TFlag<Record> (&flags)[Count])
{
    // Switches are written even when they are at their default, so a stored object keeps its
    // meaning if a default changes later.
    for (const auto &flag : flags)
        object.insert(QString::fromLatin1(flag.key), record.*flag.field);
}

template<typename Record>
void readBaseFields(const QJsonObject &object, Record &record)
{
    // The cast to a reference assigns just the base part and leaves the fields of the derived
    // record alone. Both base fields are replaced, whatever the record's constructor gave them.
    static_cast<TSidebarWidgetBaseOptions &>(record) = readSidebarWidgetBaseOptions(object);
}

using TSpellListFlag = TFlag<TSpellListWidgetOptions>;
// The last column has to agree with the member initialisers of TSpellListWidgetOptions, so that a
// new record and one read without these keys carry the same switches.
const TSpellListFlag SpellListFlags[] = {
    { "showOnlyCurrentVocation", &TSpellListWidgetOptions::showOnlyCurrentVocation, false },
    { "showOnlyCurrentLevel", &TSpellListWidgetOptions::showOnlyCurrentLevel, false },
    { "showUnkownSpells", &TSpellListWidgetOptions::showUnkownSpells, false },
    { "showDruidSpells", &TSpellListWidgetOptions::showDruidSpells, true },
    { "showKnightSpells", &TSpellListWidgetOptions::showKnightSpells, true },
    { "showPaladinSpells", &TSpellListWidgetOptions::showPaladinSpells, true },
    { "showSorcererSpells", &TSpellListWidgetOptions::showSorcererSpells, true },
    { "showAttackSpellGroup", &TSpellListWidgetOptions::showAttackSpellGroup, true },
    { "showHealingSpellGroup", &TSpellListWidgetOptions::showHealingSpellGroup, true },
    { "showSupportSpellGroup", &TSpellListWidgetOptions::showSupportSpellGroup, true },
    { "showPremiumOnlySpells", &TSpellListWidgetOptions::showPremiumOnlySpells, true },
    { "showFreeSpells", &TSpellListWidgetOptions::showFreeSpells, true },
};

using TNpcTradeFlag = TFlag<TNpcTradeOptions>;
const TNpcTradeFlag NpcTradeFlags[] = {
    { "allowSellingEquippedItems", &TNpcTradeOptions::allowSellingEquippedItems, false },
    { "ignoreCapacityWhenBuying", &TNpcTradeOptions::ignoreCapacityWhenBuying, false },
    { "purchaseShoppingBagWhenBuying", &TNpcTradeOptions::purchaseShoppingBagWhenBuying, false },
    { "showNameFilter", &TNpcTradeOptions::showNameFilter, true },
    { "allowLargeTradesWithoutWarning", &TNpcTradeOptions::allowLargeTradesWithoutWarning, false },
};

using TImbuementTrackerFlag = TFlag<TImbuementTrackerWidgetOptions>;
const TImbuementTrackerFlag ImbuementTrackerFlags[] = {
    { "showAlmostGone", &TImbuementTrackerWidgetOptions::showAlmostGone, true },
    { "showUsed", &TImbuementTrackerWidgetOptions::showUsed, true },
    { "showAlmostNew", &TImbuementTrackerWidgetOptions::showAlmostNew, true },
    { "showEmptySlots", &TImbuementTrackerWidgetOptions::showEmptySlots, true },
};

} // namespace

TSidebarWidgetBaseOptions readSidebarWidgetBaseOptions(const QJsonObject &object)
{
    TSidebarWidgetBaseOptions options;
    options.contentHeight = ::shared::getClampedJsonInt(
        object, QStringLiteral("contentHeight"), std::numeric_limits<std::int32_t>::max(), 0);
    options.contentMaximized = ::shared::getJsonBool(object, QStringLiteral("contentMaximized"), true);
    return options;
}

// Serves a record of which only the base fields are wanted; the other overload does the work.
QJsonObject writeSidebarWidgetBaseOptions(const TSidebarWidgetBaseOptions &options)
{
    QJsonObject object;
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

// Adds to an object the caller may already have filled. insert replaces an existing key, so no
// kind of widget may use contentHeight or contentMaximized for a field of its own.
void writeSidebarWidgetBaseOptions(const TSidebarWidgetBaseOptions &options, QJsonObject &object)
{
    object.insert(QStringLiteral("contentHeight"), options.contentHeight);
    object.insert(QStringLiteral("contentMaximized"), options.contentMaximized);
}

TBattleListWidgetOptions readBattleListWidgetOptions(const QJsonObject &object)
{
    TBattleListWidgetOptions options;
    // Only the first stored order counts; the second place always falls back to age.
    const auto sortOrder =
        readNames(object, QStringLiteral("battleListSortOrder"), battleListSortOrderNames());
    // A stored ["byNameDescending", "byDistanceAscending"] is read as { 7, 2 } and becomes { 7, 0
    // }; a missing or wholly unknown list becomes { 0, 0 }. The result always has two elements.
    options.battleListSortOrder = { sortOrder.empty() ? byAgeAscending : sortOrder.front(), byAgeAscending };
    options.battleListFilters =
        readNames(object, QStringLiteral("battleListFilters"), battleListFilterNames());
    options.showFilters = ::shared::getJsonBool(object, QStringLiteral("showFilters"), true);
    options.isPartyView = ::shared::getJsonBoolOrFalse(object, QStringLiteral("isPartyView"));
    options.isPrimary = ::shared::getJsonBoolOrFalse(object, QStringLiteral("isPrimary"));
    options.name = ::shared::getJsonString(object, QStringLiteral("name"));
    // This also replaces the height of 38 set by the constructor, which therefore lasts only in
    // lists not read from JSON.
    readBaseFields(object, options);
    return options;
}

QJsonObject writeBattleListWidgetOptions(const TBattleListWidgetOptions &options)
{
    QJsonObject object;
    // Both places are written although the reader uses just the first: { 7, 0 } becomes
    // ["byNameDescending", "byAgeAscending"] and reads back as { 7, 0 }. A first value without a
    // name is dropped, and the second then moves to the front.
    object.insert(QStringLiteral("battleListSortOrder"),
        writeNames(options.battleListSortOrder, battleListSortOrderNames()));
    object.insert(
        QStringLiteral("battleListFilters"), writeNames(options.battleListFilters, battleListFilterNames()));
    object.insert(QStringLiteral("showFilters"), options.showFilters);
    object.insert(QStringLiteral("isPartyView"), options.isPartyView);
    object.insert(QStringLiteral("isPrimary"), options.isPrimary);
    object.insert(QStringLiteral("name"), options.name);
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TSkillsWidgetOptions readSkillsWidgetOptions(const QJsonObject &object)
{
    TSkillsWidgetOptions options;
    const auto bars = readNames(object, QStringLiteral("invisibleProgressBars"), progressBarNames());
    // The set removes duplicates: ["level", "fishing", "level"] ends as { 2, 16 }.
    options.invisibleProgressBars.insert(bars.begin(), bars.end());
    readBaseFields(object, options);
    return options;
}

QJsonObject writeSkillsWidgetOptions(const TSkillsWidgetOptions &options)
{
    QJsonObject object;
    // The set iterates in ascending order, so equal sets give equal arrays.
    object.insert(QStringLiteral("invisibleProgressBars"),
        writeNames(options.invisibleProgressBars, progressBarNames()));
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TSpellListWidgetOptions readSpellListWidgetOptions(const QJsonObject &object)
{
    TSpellListWidgetOptions options;
    readFlags(object, options, SpellListFlags);
    readBaseFields(object, options);
    return options;
}

QJsonObject writeSpellListWidgetOptions(const TSpellListWidgetOptions &options)
{
    QJsonObject object;
    writeFlags(object, options, SpellListFlags);
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TVipWidgetOptions readVipWidgetOptions(const QJsonObject &object)
{
    TVipWidgetOptions options;
    // Order and repeats are kept: ["byState", "byName"] gives { 2, 0 }. No fallback is added, so a
    // missing list leaves the order empty.
    options.vipSortOrder = readNames(object, QStringLiteral("vipSortOrder"), vipSortKeyNames());
    options.hideOfflineVips = ::shared::getJsonBoolOrFalse(object, QStringLiteral("hideOfflineVips"));
    options.showGrouped = ::shared::getJsonBoolOrFalse(object, QStringLiteral("showGrouped"));
    readBaseFields(object, options);
    return options;
}

QJsonObject writeVipWidgetOptions(const TVipWidgetOptions &options)
{
    QJsonObject object;
    object.insert(QStringLiteral("vipSortOrder"), writeNames(options.vipSortOrder, vipSortKeyNames()));
    object.insert(QStringLiteral("hideOfflineVips"), options.hideOfflineVips);
    object.insert(QStringLiteral("showGrouped"), options.showGrouped);
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TTrackerWidgetOptions readTrackerWidgetOptions(const QJsonObject &object)
{
    TTrackerWidgetOptions options;
    // The fallback 0 means trackerSortByName here and sortOrderAscending for the direction below,
    // the same as the struct's own defaults.
    options.sortKey = readName(object, QStringLiteral("sortKey"), trackerSortKeyNames(), 0);
    options.sortOrder = readName(object, QStringLiteral("sortOrder"), sortOrderNames(), 0);
    readBaseFields(object, options);
    return options;
}

QJsonObject writeTrackerWidgetOptions(const TTrackerWidgetOptions &options)
{
    QJsonObject object;
    writeName(object, QStringLiteral("sortKey"), options.sortKey, trackerSortKeyNames());
    writeName(object, QStringLiteral("sortOrder"), options.sortOrder, sortOrderNames());
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TBossTrackerWidgetOptions readBossTrackerWidgetOptions(const QJsonObject &object)
{
    TBossTrackerWidgetOptions options;
    // The fallback is the value the new record already holds, so this default is set in the struct
    // alone.
    options.sortKey = readName(object, QStringLiteral("sortKey"), bossTrackerSortKeyNames(), options.sortKey);
    readBaseFields(object, options);
    return options;
}

QJsonObject writeBossTrackerWidgetOptions(const TBossTrackerWidgetOptions &options)
{
    QJsonObject object;
    writeName(object, QStringLiteral("sortKey"), options.sortKey, bossTrackerSortKeyNames());
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TNpcTradeOptions readNpcTradeOptions(const QJsonObject &object)
{
    TNpcTradeOptions options;
    readFlags(object, options, NpcTradeFlags);
    options.sortFieldWhenBuying =
        npcTradeSortFieldNames()
            .valueOf(::shared::getJsonString(object, QStringLiteral("sortFieldWhenBuying")))
            .value_or(options.sortFieldWhenBuying);
    // An unknown name keeps the struct's default, which is 3, the amount, here and 0, the name,
    // for buying.
    options.sortFieldWhenSelling =
        npcTradeSortFieldNames()
            .valueOf(::shared::getJsonString(object, QStringLiteral("sortFieldWhenSelling")))
            .value_or(options.sortFieldWhenSelling);
    readBaseFields(object, options);
    return options;
}

QJsonObject writeNpcTradeOptions(const TNpcTradeOptions &options)
{
    QJsonObject object;
    writeFlags(object, options, NpcTradeFlags);
    // A field outside the table is left out like every other unnamed value and
    // reads back as its default.
    writeName(
        object, QStringLiteral("sortFieldWhenBuying"), options.sortFieldWhenBuying, npcTradeSortFieldNames());
    writeName(object, QStringLiteral("sortFieldWhenSelling"), options.sortFieldWhenSelling,
        npcTradeSortFieldNames());
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TDepotSearchWidgetOptions readDepotSearchWidgetOptions(const QJsonObject &object)
{
    TDepotSearchWidgetOptions options;
    options.showLockerOnly = ::shared::getJsonBoolOrFalse(object, QStringLiteral("showLockerOnly"));
    readBaseFields(object, options);
    return options;
}

QJsonObject writeDepotSearchWidgetOptions(const TDepotSearchWidgetOptions &options)
{
    QJsonObject object;
    object.insert(QStringLiteral("showLockerOnly"), options.showLockerOnly);
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

TImbuementTrackerWidgetOptions readImbuementTrackerWidgetOptions(const QJsonObject &object)
{
    TImbuementTrackerWidgetOptions options;
    // The table names each switch of this record, so nothing but the base fields remains to be
    // read.
    readFlags(object, options, ImbuementTrackerFlags);
    readBaseFields(object, options);
    return options;
}

QJsonObject writeImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions &options)
{
    QJsonObject object;
    writeFlags(object, options, ImbuementTrackerFlags);
    writeSidebarWidgetBaseOptions(options, object);
    return object;
}

} // namespace dravo::config
