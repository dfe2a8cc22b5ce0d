/*
 * Turns a hand-written list of spells into a constant map by spell id and hands out either the
 * whole map or a copy of one record. The first request, through either public function, starts the
 * build: each row is copied field by field into a record, its name is looked up from its words,
 * and the record moves into the map. Later requests only read that one shared map. Because the
 * names are translated during the build, the translations have to be installed before the first
 * request; a language chosen later leaves the names as they are.
 */
#include "game/spells/SpellInfo.h"

#include <QByteArray>

#include <initializer_list>
#include <utility>

namespace dravo::game {

namespace {

// One spell as written below; the name is made from the words.
struct TSpellRow {
    // The rows are filled by position, so the order of these fields is the order of the values in
    // each row. Braces reject a constant that does not fit its field, such as 300 for a group, but
    // two swapped values that both fit compile unnoticed. The ids have gaps, for example between
    // 33 and 36, so they cannot serve as positions in a list.
    std::uint16_t id;
    // Serves twice: as the text typed in chat and as the source of the translation id. Changing
    // the words therefore also asks for a new entry in the translations.
    const char *words;
    // Shown as written and not translated, unlike the name. The raw strings keep their quotation
    // marks as part of the text, so spell 9 has "Creature Name" with the marks, while spell 81 has
    // up|down without them.
    const char *parameterHints;
    // A number of ESpellGroup, and 1, 2 or 3 in every row. A spell that makes a rune is in group 3
    // even if the rune itself attacks: spell 8 has 3 here, its rune 3198 has 1.
    std::uint8_t groupPrimary;
    // 0 stands for no second group. A row that sets one also gives a cooldown for it further on,
    // and a row with 0 here has 0 there; keep the two in step.
    std::uint8_t groupSecondary;
    // Independent of the id: spell 2 uses tile 0 and spell 1 uses tile 5. Moving a tile in the
    // strip means changing the number here.
    std::uint16_t iconIndex;
    // Stands directly after the icon, and both are plain numbers, so check the order when adding a
    // row: spell 2 has icon 0 and price 2200. From spell 258 on every row has price 0 and level 0.
    std::uint32_t goldPrice;
    // 1 for INSTANT or 2 for RUNE, written as a bare number that nothing checks. Type 2 belongs to
    // the spells that make a rune, which the rune table refers to by spell id.
    std::int32_t type;
    // The level for casting the spell, not for using a rune made by it. Spell 5 asks for level 43,
    // while its rune 3160 asks for level 24.
    std::uint16_t minimumCasterLevel;
    // Stands next to another bool, so swapping the two compiles without complaint. In "true,
    // false" it is the first.
    bool premiumOnly;
    // True in every row of the attack group, and besides those only for the support spell 9,
    // "moveo tel". A new attack spell needs it set by hand, as it is not derived from the group.
    bool blockedWhenPowerless;
    // Plain vocation bytes, which must agree with what vocationByte gives, because AllVocations is
    // filled from there. NoVocation is an empty set, so spells 166 to 168 allow no vocation at
    // all; it does not mean that there is no restriction.
    std::set<std::uint8_t> allowedVocations;
    // The mana for the cast itself. For a rune spell this is apart from the mana of the rune:
    // spell 4 costs 120, using its rune 3152 costs 0.
    std::uint32_t manaCost;
    // At least 1 in each row of type 2, so making a rune always costs soul points; instant spells
    // have 0 to 3.
    std::uint8_t soulPointsCost;
    // Milliseconds before the same spell is available again, from 1000 up to 7200000 for spell
    // 264, which is two hours.
    std::int64_t cooldown;
    // Milliseconds for the whole primary group. Spell 24 has 40000 for itself but 4000 here, so
    // the other attack spells are held up for four seconds only.
    std::int64_t cooldownPrimaryGroup;
    // Milliseconds for the secondary group, and not necessarily the spell's own cooldown: spell
    // 260 has 10000 for itself, 2000 for group 1 and 6000 for group 9.
    std::int64_t cooldownSecondaryGroup;
    // An empty pair of braces at the end of a row leaves this without a value, which is not the
    // same as 0.
    std::optional<std::int32_t> damageType;
};

// The translation id of a spell's name: its words with blanks as "_".
QString spellName(const QString &words)
{
    // "kalen dor" becomes "spell_name_kalen_dor". The replacement works in place, hence the copy
    // of the words, which the caller still needs with their blanks. The result is kept in a
    // variable because the next line takes a bare pointer into it.
    const QByteArray id = "spell_name_" + QString(words).replace(QLatin1Char(' '), QLatin1Char('_')).toUtf8();
    // Without a matching translation qtTrId gives back the id itself, so a missing entry shows up
    // as "spell_name_..." in place of a name.
    return qtTrId(id.constData());
}

// Makes a new map on every call, with a translation lookup for each row, and so is meant to run
// only for the static table below. A new property of a spell needs three changes that fit
// together: a field in TSpellRow, a value at the same place in every row, and an assignment in the
// loop.
std::map<std::uint16_t, TSpellInfo> buildSpellInfoTable()
{
    // id, words, parameter hint, groups, icon, gold, type, level, premium,
    // powerless, vocations, mana, soul, cooldowns (own, primary, secondary
    // group), damage type
    const std::initializer_list<TSpellRow> rows {
        { 1, "kalen", "", 2, 0, 5, 0, 1, 8, false, false, { 2, 3, 4 }, 20, 0, 1000, 1000, 0, 7 },
        { 2, "kalen dor", "", 2, 0, 0, 2200, 1, 22, false, false, { 2, 3, 4 }, 46, 0, 1000, 1000, 0, 7 },
        { 3, "kalen sal", "", 2, 0, 1, 2900, 1, 29, false, false, { 4 }, 59, 0, 1000, 1000, 0, 7 },
        { 4, "velan dor", "", 3, 0, 73, 600, 2, 15, false, false, { 4 }, 120, 2, 2000, 2000, 0, 7 },
        { 5, "velan sal", "", 3, 0, 2, 4300, 2, 43, false, false, { 3, 4 }, 85, 1, 2000, 2000, 0, 7 },
        { 6, "moran fen", "", 3, 0, 3, 5000, 1, 50, true, false, AllVocations, 98, 0, 2000, 2000, 0, {} },
        { 7, "vemor lis zar", "", 3, 0, 4, 5700, 2, 57, false, false, { 3, 4 }, 111, 3, 2000, 2000, 0, 3 },
        { 8, "vemor zar", "", 3, 0, 6, 6400, 2, 64, false, false, { 3, 4 }, 124, 4, 2000, 2000, 0, 3 },
        { 9, "moveo tel", R"("Creature Name")", 3, 0, 117, 2000, 1, 25, false, true, { 3, 4 }, 0, 0, 2000,
            2000, 0, {} },
        { 10, "moveo ilm", "", 3, 0, 7, 7800, 1, 78, false, false, AllVocations, 150, 1, 2000, 2000, 0, {} },
        { 11, "moveo dor ilm", "", 3, 0, 8, 8500, 1, 85, false, false, AllVocations, 163, 3, 2000, 2000, 0,
            {} },
        { 12, "vedra ary", "", 3, 0, 9, 9200, 2, 92, false, false, { 3, 4 }, 176, 3, 2000, 2000, 0, {} },
        { 13, "kavor zar fen", "", 1, 0, 10, 900, 1, 9, false, true, { 3 }, 189, 0, 2000, 2000, 0, 3 },
        { 14, "vedun ost", "", 3, 0, 11, 1600, 2, 16, false, false, { 3, 4 }, 202, 5, 2000, 2000, 0, {} },
        { 15, "vemor brun", "", 3, 0, 12, 2300, 2, 23, true, false, { 3, 4 }, 215, 1, 2000, 2000, 0, 1 },
        { 16, "vemor pel brun", "", 3, 0, 13, 3000, 2, 30, false, false, { 3, 4 }, 228, 2, 2000, 2000, 0, 1 },
        { 17, "vedun pel brun", "", 3, 0, 14, 3700, 2, 37, false, false, { 3, 4 }, 241, 3, 2000, 2000, 0, 1 },
        { 18, "vedun pel fen", "", 3, 0, 15, 4400, 2, 44, false, false, { 3, 4 }, 254, 4, 2000, 2000, 0, {} },
        { 19, "kavor brun fen", "", 1, 0, 16, 5100, 1, 51, false, true, { 3 }, 267, 0, 2000, 2000, 0, 1 },
        { 20, "kivne", R"("Player Name")", 3, 0, 113, 80, 1, 8, false, false, AllVocations, 20, 0, 2000, 2000,
            0, {} },
        { 21, "vemor dor nek", "", 3, 0, 17, 6500, 2, 65, false, false, { 3, 4 }, 293, 2, 2000, 2000, 0, 6 },
        { 22, "kavor zar ilm", "", 1, 0, 18, 7200, 1, 72, false, true, { 4 }, 306, 0, 2000, 2000, 0, 3 },
        { 23, "kavor dor zar ilm", "", 1, 9, 20, 7900, 1, 79, false, true, { 3 }, 319, 0, 6000, 2000, 6000,
            3 },
        { 24, "kavor dor pel brun", "", 1, 7, 48, 8000, 1, 60, true, true, { 3 }, 1100, 0, 40000, 4000, 40000,
            1 },
        { 25, "vedun krah brun", "", 3, 0, 21, 9300, 2, 93, false, false, { 3, 4 }, 345, 1, 2000, 2000, 0,
            1 },
        { 26, "vedun krah ulg", "", 3, 0, 22, 1000, 2, 10, false, false, { 3, 4 }, 358, 2, 2000, 2000, 0, 2 },
        { 27, "vedun krah zar", "", 3, 0, 23, 1700, 2, 17, false, false, { 3, 4 }, 371, 3, 2000, 2000, 0, 3 },
        { 28, "vedun pel krah brun", "", 3, 0, 24, 2400, 2, 24, false, false, { 3, 4 }, 384, 4, 2000, 2000, 0,
            1 },
        { 29, "kasta ulg", "", 2, 0, 25, 3100, 1, 31, false, false, AllVocations, 397, 0, 1000, 1000, 0, {} },
        { 30, "vetis krah", "", 3, 0, 26, 3800, 2, 38, false, false, { 3, 4 }, 410, 1, 2000, 2000, 0, {} },
        { 31, "vesta ulg", "", 3, 0, 27, 4500, 2, 45, false, false, { 3, 4 }, 423, 2, 2000, 2000, 0, {} },
        { 32, "vedun pel krah ulg", "", 3, 0, 28, 5200, 2, 52, false, false, { 3, 4 }, 436, 3, 2000, 2000, 0,
            2 },
        { 33, "vedun pel krah zar", "", 3, 0, 29, 5900, 2, 59, false, false, { 3, 4 }, 449, 4, 2000, 2000, 0,
            3 },
        { 36, "kalen dor lum", "", 2, 0, 30, 8000, 1, 80, true, false, { 4 }, 488, 0, 1000, 1000, 0, 7 },
        { 38, "moveo tel ost", R"("Creature Name")", 3, 0, 31, 9400, 1, 94, false, false, { 2, 3 }, 514, 3,
            2000, 2000, 0, {} },
        { 39, "moran dor fen", "", 3, 0, 32, 1100, 1, 11, true, false, { 1, 2 }, 27, 0, 2000, 2000, 0, {} },
        { 42, "kavor quil", "", 1, 0, 33, 3200, 1, 32, false, true, { 4 }, 66, 0, 2000, 2000, 0, 1 },
        { 43, "kavor dor niv fen", "", 1, 0, 34, 3900, 1, 39, true, true, { 3 }, 79, 0, 2000, 2000, 0, 4 },
        { 44, "motal sal", "", 3, 0, 35, 4600, 1, 46, false, false, { 2, 3 }, 92, 3, 2000, 2000, 0, {} },
        { 45, "monar ept", "", 3, 0, 36, 5300, 1, 53, false, false, { 1, 2 }, 105, 0, 2000, 2000, 0, {} },
        { 49, "kavor pir brun", "", 1, 0, 37, 8100, 1, 81, false, true, { 3 }, 157, 0, 2000, 2000, 0, 1 },
        { 50, "vedun tel brun", "", 3, 0, 38, 8800, 2, 88, true, false, { 3, 4 }, 170, 1, 2000, 2000, 0, 1 },
        { 51, "kavor pir", "", 1, 0, 39, 9500, 1, 95, false, true, { 3 }, 183, 0, 2000, 2000, 0, {} },
        { 54, "vesta elu", "", 3, 0, 40, 2600, 2, 26, true, false, { 4 }, 222, 5, 2000, 2000, 0, {} },
        { 55, "vedun pel zar", "", 3, 0, 41, 3300, 2, 33, true, false, { 3, 4 }, 235, 1, 2000, 2000, 0, 3 },
        { 56, "kavor dor pel gol", "", 1, 7, 42, 4000, 1, 40, true, true, { 4 }, 248, 0, 40000, 4000, 40000,
            2 },
        { 57, "karum dor pir", "", 1, 0, 43, 4700, 1, 47, true, true, { 1 }, 261, 0, 2000, 2000, 0, {} },
        { 59, "karum lis", "", 1, 0, 19, 4000, 1, 70, true, true, { 1 }, 200, 0, 6000, 2000, 0, {} },
        { 61, "karum hul", "", 1, 0, 44, 7500, 1, 75, true, true, { 1 }, 313, 0, 2000, 2000, 0, {} },
        { 62, "karum dor hul", "", 1, 0, 45, 8200, 1, 82, true, true, { 1 }, 326, 0, 2000, 2000, 0, {} },
        { 75, "moveo zar ilm", "", 3, 0, 46, 8300, 1, 83, true, false, { 1, 2 }, 495, 0, 2000, 2000, 0, {} },
        { 76, "kasin gol", "", 3, 0, 47, 9000, 1, 90, true, false, AllVocations, 508, 1, 2000, 2000, 0, {} },
        { 77, "vemor gol", "", 3, 0, 49, 9700, 2, 97, false, false, { 3, 4 }, 21, 3, 2000, 2000, 0, 2 },
        { 78, "vetis gol", "", 3, 0, 50, 1400, 2, 14, true, false, { 3, 4 }, 34, 4, 2000, 2000, 0, {} },
        { 80, "karum", "", 1, 0, 51, 2800, 1, 28, true, true, { 1 }, 60, 0, 2000, 2000, 0, {} },
        { 81, "kasin fen", "up|down", 3, 0, 124, 500, 1, 12, true, false, AllVocations, 50, 0, 2000, 2000, 0,
            {} },
        { 82, "kalen dor pel tel", "", 2, 0, 52, 4200, 1, 42, true, false, { 2, 3, 4 }, 86, 0, 1000, 1000, 0,
            7 },
        { 83, "vesta nek", "", 3, 0, 53, 4900, 2, 49, true, false, { 3, 4 }, 99, 4, 2000, 2000, 0, {} },
        { 84, "kalen ary", R"("Player Name")", 2, 0, 54, 5600, 1, 56, true, false, { 4 }, 112, 0, 1000, 1000,
            0, 7 },
        { 86, "vedun krah gol", "", 3, 0, 55, 7000, 2, 70, true, false, { 3, 4 }, 138, 2, 2000, 2000, 0, {} },
        { 87, "karum nek", "", 1, 0, 56, 7700, 1, 77, true, true, { 1 }, 151, 0, 2000, 2000, 0, 6 },
        { 88, "karum zar", "", 1, 0, 57, 8400, 1, 84, true, true, { 1 }, 164, 0, 2000, 2000, 0, 3 },
        { 89, "karum brun", "", 1, 0, 58, 9100, 1, 91, true, true, { 1 }, 177, 0, 2000, 2000, 0, 1 },
        { 90, "kasta ost", "", 3, 0, 59, 800, 1, 8, true, false, { 2, 3 }, 190, 0, 2000, 2000, 0, {} },
        { 91, "vedun pel ulg", "", 3, 0, 60, 1500, 2, 15, true, false, { 3, 4 }, 203, 2, 2000, 2000, 0, 2 },
        { 92, "kavor dor nek", "", 3, 0, 141, 5000, 1, 41, true, false, { 3 }, 250, 0, 1800000, 2000, 0, {} },
        { 93, "kedra tel", "", 3, 0, 61, 2900, 1, 29, true, false, { 1, 2 }, 229, 0, 2000, 2000, 0, {} },
        { 94, "vedun krah sal", "", 3, 0, 62, 3600, 2, 36, true, false, { 4 }, 242, 5, 2000, 2000, 0, {} },
        { 105, "karum dor", "", 1, 0, 63, 2300, 1, 23, true, true, { 1 }, 385, 0, 2000, 2000, 0, {} },
        { 106, "karum pel", "", 1, 0, 64, 3000, 1, 30, true, true, { 1 }, 398, 0, 2000, 2000, 0, {} },
        { 107, "karum fen", "", 1, 0, 65, 3700, 1, 37, true, true, { 1 }, 411, 0, 2000, 2000, 0, {} },
        { 110, "kedra pir", "", 3, 0, 66, 5800, 1, 58, true, false, { 2, 3 }, 450, 3, 2000, 2000, 0, {} },
        { 111, "karum pir", "", 1, 0, 67, 6500, 1, 65, true, true, { 1 }, 463, 0, 2000, 2000, 0, {} },
        { 112, "karum niv", "", 1, 0, 68, 7200, 1, 72, true, true, { 1 }, 476, 0, 2000, 2000, 0, 4 },
        { 113, "karum gol", "", 1, 0, 69, 7900, 1, 79, true, true, { 1 }, 489, 0, 2000, 2000, 0, 2 },
        { 114, "vemor niv", "", 3, 0, 70, 8600, 2, 86, true, false, { 3, 4 }, 502, 5, 2000, 2000, 0, 4 },
        { 115, "vemor pel niv", "", 3, 0, 71, 9300, 2, 93, false, false, { 3, 4 }, 515, 1, 2000, 2000, 0, 4 },
        { 116, "vemor pel gol", "", 3, 0, 72, 1000, 2, 10, true, false, { 3, 4 }, 28, 2, 2000, 2000, 0, 2 },
        { 117, "vemor pel zar", "", 3, 0, 74, 1700, 2, 17, true, false, { 3, 4 }, 41, 3, 2000, 2000, 0, 3 },
        { 118, "kavor dor pel niv", "", 1, 7, 75, 2400, 1, 24, true, true, { 4 }, 54, 0, 40000, 4000, 40000,
            4 },
        { 119, "kavor dor pel zar", "", 1, 7, 76, 3100, 1, 31, true, true, { 3 }, 67, 0, 40000, 4000, 40000,
            3 },
        { 120, "kavor gol fen", "", 1, 0, 77, 3800, 1, 38, false, true, { 4 }, 80, 0, 2000, 2000, 0, 2 },
        { 121, "kavor niv fen", "", 1, 0, 78, 4500, 1, 45, false, true, { 3 }, 93, 0, 2000, 2000, 0, 4 },
        { 122, "karum lum", "", 1, 0, 79, 5200, 1, 52, true, true, { 1 }, 106, 0, 2000, 2000, 0, 5 },
        { 123, "kalen hul", "", 2, 0, 80, 5900, 1, 59, false, false, { 4 }, 119, 0, 1000, 1000, 0, 7 },
        { 124, "kavor pel lum", "", 1, 0, 81, 6600, 1, 66, true, true, { 4 }, 132, 0, 2000, 2000, 0, 5 },
        { 125, "kalen lum", "", 2, 0, 82, 7300, 1, 73, false, false, { 2, 3, 4 }, 145, 0, 1000, 1000, 0, 7 },
        { 126, "mitor pel ary", "", 3, 0, 83, 8000, 1, 80, true, false, { 2, 3 }, 158, 0, 2000, 2000, 0, {} },
        { 127, "motal pel ary", "", 3, 0, 84, 8700, 1, 87, true, false, { 1, 2 }, 171, 1, 2000, 2000, 0, {} },
        { 128, "molen pel ary", "", 3, 0, 85, 9400, 1, 94, true, false, { 2, 3 }, 184, 3, 2000, 2000, 0, {} },
        { 129, "morik pel ary", "", 3, 0, 86, 1100, 1, 11, true, false, { 1, 2 }, 197, 0, 2000, 2000, 0, {} },
        { 130, "vemor lum", "", 3, 0, 87, 1800, 2, 18, true, false, { 3, 4 }, 210, 1, 2000, 2000, 0, 5 },
        { 131, "moran zeth fen", "", 3, 0, 88, 2500, 1, 25, true, false, { 1, 2 }, 223, 3, 2000, 2000, 0,
            {} },
        { 132, "motal zeth", "", 3, 7, 89, 3200, 1, 32, true, false, { 2, 3 }, 236, 0, 2000, 2000, 2000, {} },
        { 133, "mitor zeth", "", 3, 7, 90, 3900, 1, 39, true, false, { 1, 2 }, 249, 1, 2000, 2000, 2000, {} },
        { 134, "motal zeth lum", "", 3, 7, 91, 4600, 1, 46, true, false, { 2, 3 }, 262, 3, 10000, 2000, 10000,
            {} },
        { 135, "mitor zeth lum", "", 3, 7, 92, 5300, 1, 53, true, false, { 1, 2 }, 275, 0, 10000, 2000, 10000,
            {} },
        { 138, "morik brun", "", 1, 0, 93, 7400, 1, 74, true, true, { 4 }, 314, 0, 2000, 2000, 0, 1 },
        { 139, "morik nek", "", 3, 0, 94, 8100, 1, 81, true, false, { 1, 2 }, 327, 1, 2000, 2000, 0, {} },
        { 140, "morik zar", "", 1, 0, 95, 8800, 1, 88, true, true, { 4 }, 340, 0, 2000, 2000, 0, 3 },
        { 141, "morik dask", "", 3, 0, 96, 9500, 1, 95, true, false, { 1, 2 }, 353, 0, 2000, 2000, 0, {} },
        { 142, "morik ulg", "", 3, 0, 97, 1200, 1, 12, true, false, { 2, 3 }, 366, 1, 2000, 2000, 0, {} },
        { 143, "morik lum", "", 3, 0, 98, 1900, 1, 19, true, false, { 1, 2 }, 379, 3, 2000, 2000, 0, {} },
        { 144, "kasta dask", "", 2, 0, 99, 2600, 1, 26, true, false, { 4 }, 392, 0, 1000, 1000, 0, {} },
        { 145, "kasta brun", "", 2, 0, 100, 3300, 1, 33, true, false, { 2, 3, 4 }, 405, 0, 1000, 1000, 0,
            {} },
        { 146, "kasta zar", "", 2, 0, 101, 4000, 1, 40, true, false, { 2, 3, 4 }, 418, 0, 1000, 1000, 0, {} },
        { 147, "kasta nek", "", 2, 0, 102, 4700, 1, 47, true, false, { 4 }, 431, 0, 1000, 1000, 0, {} },
        { 148, "karum quen hul", "", 1, 0, 103, 5400, 1, 54, true, true, { 1 }, 444, 0, 2000, 2000, 0, {} },
        { 149, "karum hask zar", "", 1, 4, 104, 6100, 1, 61, true, true, { 1 }, 457, 0, 8000, 2000, 8000, 3 },
        { 150, "karum dor brun", "", 1, 4, 105, 6800, 1, 68, true, true, { 1 }, 470, 0, 8000, 2000, 8000, 1 },
        { 151, "karum dor zar", "", 1, 4, 106, 7500, 1, 75, true, true, { 1 }, 483, 0, 8000, 2000, 8000, 3 },
        { 152, "karum dor niv", "", 1, 4, 107, 8200, 1, 82, true, true, { 1 }, 496, 0, 8000, 2000, 8000, 4 },
        { 153, "karum dor gol", "", 1, 4, 108, 8900, 1, 89, true, true, { 1 }, 509, 0, 8000, 2000, 8000, 2 },
        { 154, "karum grom brun", "", 1, 8, 109, 9600, 1, 96, true, true, { 1 }, 22, 0, 30000, 2000, 30000,
            1 },
        { 155, "karum grom zar", "", 1, 8, 110, 1300, 1, 13, true, true, { 1 }, 35, 0, 30000, 2000, 30000,
            3 },
        { 156, "karum grom niv", "", 1, 8, 111, 2000, 1, 20, true, true, { 1 }, 48, 0, 30000, 2000, 30000,
            4 },
        { 157, "karum grom gol", "", 1, 8, 112, 2700, 1, 27, true, true, { 1 }, 61, 0, 30000, 2000, 30000,
            2 },
        { 158, "kalen dor hul", "", 2, 0, 114, 3400, 1, 34, true, false, { 2, 3, 4 }, 74, 0, 1000, 1000, 0,
            7 },
        { 159, "molen", "", 2, 0, 115, 4100, 1, 41, true, false, { 4 }, 87, 0, 1000, 1000, 0, {} },
        { 160, "molen dor", "", 2, 0, 116, 4800, 1, 48, true, false, { 2, 3, 4 }, 100, 0, 1000, 1000, 0, {} },
        { 166, "kalen rel", "", 2, 0, 127, 0, 1, 1, false, false, NoVocation, 5, 0, 1000, 1000, 0, 7 },
        { 167, "kavor rel brun fen", "", 1, 0, 118, 9700, 1, 97, false, true, NoVocation, 191, 0, 2000, 2000,
            0, 1 },
        { 168, "vemor rel lis zar", "", 3, 0, 119, 1400, 2, 14, false, false, NoVocation, 204, 4, 2000, 2000,
            0, 3 },
        { 169, "karum lis brun", "", 1, 0, 120, 2100, 1, 21, false, true, { 1 }, 217, 0, 2000, 2000, 0, 1 },
        // The spells of a new character's default action bars, all of these
        // but "kavor sim pir": each is for the vocation whose bar holds it,
        // from a level and for mana a new character has.
        { 172, "karum sim gol", "", 1, 0, 121, 800, 1, 8, false, true, { 4 }, 20, 0, 2000, 2000, 0, 2 },
        { 173, "kavor sim niv fen", "", 1, 0, 122, 800, 1, 8, false, true, { 4 }, 30, 0, 2000, 2000, 0, 4 },
        { 174, "kalen sim", "", 2, 0, 123, 800, 1, 8, false, false, { 2, 3, 4 }, 25, 0, 1000, 1000, 0, 7 },
        { 175, "kalen sim hul", "", 2, 0, 125, 800, 1, 8, false, false, { 1 }, 25, 0, 1000, 1000, 0, 7 },
        { 176, "kavor sim pir", "", 1, 0, 126, 7000, 1, 70, false, true, { 4 }, 308, 0, 2000, 2000, 0, {} },
        { 177, "karum sim zar", "", 1, 0, 128, 800, 1, 8, false, true, { 3 }, 20, 0, 2000, 2000, 0, 3 },
        { 178, "kavor sim brun fen", "", 1, 0, 129, 800, 1, 8, false, true, { 3 }, 30, 0, 2000, 2000, 0, 1 },
        { 194, "moveo dor tel yth", "", 3, 0, 131, 1600, 1, 16, true, false, { 2, 3 }, 42, 3, 2000, 2000, 0,
            {} },
        { 195, "moveo dor tel fid", "", 3, 0, 132, 2300, 1, 23, true, false, { 1, 2 }, 55, 0, 2000, 2000, 0,
            {} },
        { 196, "moveo dor tel wyr", "", 3, 0, 133, 3000, 1, 30, true, false, { 2, 3 }, 68, 1, 2000, 2000, 0,
            {} },
        { 197, "moveo dor tel sorn", "", 3, 0, 134, 3700, 1, 37, true, false, { 1, 2 }, 81, 3, 2000, 2000, 0,
            {} },
        { 237, "kedra hask tel", "", 3, 0, 135, 4700, 1, 47, true, false, { 1, 2 }, 101, 0, 2000, 2000, 0,
            {} },
        { 238, "kasta hask tel", "", 3, 0, 136, 5400, 1, 54, true, false, { 2, 3 }, 114, 1, 2000, 2000, 0,
            {} },
        { 239, "kalen ard hul", "", 2, 0, 137, 6100, 1, 61, true, false, { 2, 3, 4 }, 127, 0, 1000, 1000, 0,
            7 },
        { 240, "kavor dor brun fen", "", 1, 0, 138, 6800, 1, 68, true, true, { 4 }, 140, 0, 2000, 2000, 0,
            1 },
        { 241, "kalen grom sal", "", 2, 0, 142, 7500, 1, 75, true, false, { 2, 3, 4 }, 153, 0, 1000, 1000, 0,
            7 },
        { 242, "kalen dor ary", R"("Player Name")", 2, 0, 143, 8200, 1, 82, true, false, { 2, 3, 4 }, 166, 0,
            1000, 1000, 0, 7 },
        { 243, "karum quen", "", 3, 6, 144, 8900, 1, 89, true, false, { 1, 2 }, 179, 0, 12000, 2000, 12000,
            {} },
        { 244, "karum dask", "", 3, 6, 145, 9600, 1, 96, true, false, { 2, 3 }, 192, 1, 12000, 2000, 12000,
            {} },
        { 245, "kasta sal", "", 3, 0, 146, 1300, 1, 13, true, false, { 1, 2 }, 205, 3, 2000, 2000, 0, {} },
        { 248, "kivne quen tel", "", 3, 0, 147, 3400, 1, 34, false, false, AllVocations, 244, 3, 2000, 2000,
            0, {} },
        { 258, "kavor zeth pel lum", "", 1, 0, 149, 0, 1, 0, true, true, { 4 }, 374, 0, 2000, 2000, 0, 5 },
        { 260, "kavor grom nek", "", 1, 9, 157, 0, 1, 0, true, true, { 3 }, 140, 0, 10000, 2000, 6000, 6 },
        { 261, "karum hask dask", "", 1, 0, 150, 0, 1, 0, true, true, { 1 }, 413, 0, 18000, 2000, 0, {} },
        { 262, "kavor oxar gol", "", 1, 10, 151, 0, 1, 0, true, true, { 4 }, 426, 0, 22000, 2000, 22000, 2 },
        { 263, "kavor oxar niv", "", 1, 10, 152, 0, 1, 0, true, true, { 3 }, 439, 0, 22000, 2000, 22000, 4 },
        { 264, "meska tel yth", "", 3, 0, 148, 0, 1, 0, true, false, { 1 }, 800, 0, 7200000, 2000, 0, {} },
        { 265, "meska tel fid", "", 3, 0, 153, 0, 1, 0, true, false, { 1, 2 }, 465, 1, 2000, 2000, 0, {} },
        { 266, "meska tel wyr", "", 3, 0, 154, 0, 1, 0, true, false, { 2, 3 }, 478, 3, 2000, 2000, 0, {} },
        { 267, "meska tel sorn", "", 3, 0, 155, 0, 1, 0, true, false, { 1, 2 }, 491, 0, 2000, 2000, 0, {} },
        { 268, "moveo krah lum", "", 3, 0, 158, 0, 1, 0, true, false, { 2, 3 }, 504, 1, 2000, 2000, 0, {} },
        // The paladin's and the knight's first strikes, on the fourth button
        // of their default action bars.
        { 270, "karum sim pir", "", 1, 0, 159, 0, 1, 0, false, true, { 2 }, 20, 0, 2000, 2000, 0, {} },
        { 271, "karum sim lis", "", 1, 0, 160, 0, 1, 0, false, true, { 1 }, 10, 0, 2000, 2000, 0, {} },
    };
    // Ordered by id, so anyone who walks the table meets the spells in ascending id, whatever the
    // order of the rows.
    std::map<std::uint16_t, TSpellInfo> table;
    // The elements of an initializer_list are constant, so the sets of vocations are copied out of
    // the rows and cannot be moved.
    for (const TSpellRow &row : rows) {
        // A fresh record for each row, since the last step of the loop moves its content away. A
        // field forgotten below would silently keep its default from TSpellInfo.
        TSpellInfo info;
        info.groupPrimary = row.groupPrimary;
        // The numbers go into the record unchecked; a group or type outside its enum would only be
        // noticed by the code that reads it.
        info.groupSecondary = row.groupSecondary;
        info.minimumCasterLevel = row.minimumCasterLevel;
        info.blockedWhenPowerless = row.blockedWhenPowerless;
        info.allowedVocations = row.allowedVocations;
        info.manaCost = row.manaCost;
        info.cooldown = row.cooldown;
        info.cooldownPrimaryGroup = row.cooldownPrimaryGroup;
        info.cooldownSecondaryGroup = row.cooldownSecondaryGroup;
        // Copies the absence of a value too, so spell 6 ends up without a damage type.
        info.damageType = row.damageType;
        info.enumId = row.id;
        // Reads one character per byte. Words with letters beyond ASCII, saved in a UTF-8 source,
        // would come out garbled both here and in the translation id.
        info.formulaRaw = QString::fromLatin1(row.words);
        // Has to follow the line above, as the name is made from the converted words.
        info.name = spellName(info.formulaRaw);
        info.parameterHints = QString::fromLatin1(row.parameterHints);
        info.iconIndex = row.iconIndex;
        info.goldPrice = row.goldPrice;
        info.type = row.type;
        info.premiumOnly = row.premiumOnly;
        info.soulPointsCost = row.soulPointsCost;
        // The key comes from the row, not from the record that is being moved. If two rows share
        // an id, the first stays and the second is dropped without a message, so a new row needs
        // an unused id.
        table.emplace(row.id, std::move(info));
    }
    return table;
}

} // namespace

// The reference stays valid until the program ends, and the map behind it never changes, so
// callers may keep pointers to its records.
const std::map<std::uint16_t, TSpellInfo> &getSpellInfoTable()
{
    // The initialiser runs once, at the first call; another thread that calls meanwhile waits
    // until the map is complete.
    static const std::map<std::uint16_t, TSpellInfo> table = buildSpellInfoTable();
    return table;
}

// Hands out a copy, which the caller may alter, for example to apply other costs, without touching
// the shared table.
std::optional<TSpellInfo> getSpellInfo(std::uint16_t spellId)
{
    const auto &table = getSpellInfoTable();
    const auto found = table.find(spellId);
    // An unknown id is an ordinary result, not an error: the runes 21351 and 21352 name spells 180
    // and 179, which have no row here. Callers have to test the optional before using it.
    if (found == table.end())
        return std::nullopt;
    // Copies the whole record including its set of vocations; code that looks at many spells does
    // better to read the table by reference.
    return found->second;
}

} // namespace dravo::game
