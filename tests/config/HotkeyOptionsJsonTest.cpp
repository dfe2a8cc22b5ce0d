/*
 * Checks how hotkey settings, bindings and whole sets are turned into JSON and read back. The
 * first tests take single action settings through hotkeyActionSettingFromJson and its counterpart,
 * and the later ones take complete THotkeyOptions with their binding tables and action bar
 * mappings. Reading is lenient: malformed entries are dropped, and too long chat texts are also
 * reported in a list of problems passed by the caller. Sets equal to built-in ones may take a
 * shorter way, so the last two tests compare it with the reading of each binding.
 */
#include "config/hotkeys/HotkeyOptionsJson.h"

#include "KeySequenceText.h"
#include "config/hotkeys/DefaultHotkeySets.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo::config;

// Text that does not parse gives an empty object and no error, so a slip in a literal shows up
// only as default values in the result.
QJsonObject parseJson(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

using dravo::test::key;

// One case of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct SettingRow {
    const char *name;
    const char *json;
    THotkeyActionSetting expected;
};

// Lets a row state only the members that differ from a default setting, within a single
// expression.
THotkeyActionSetting make(std::function<void(THotkeyActionSetting &)> fill)
{
    THotkeyActionSetting setting;
    fill(setting);
    return setting;
}

class ActionSettingFromJsonTest : public ::testing::TestWithParam<SettingRow> { };

// The forms are tried in a fixed order and the first member present decides, even when its value
// is of the wrong type: with chatText 5 beside an action the result is an empty setting, not
// Logout.
TEST_P(ActionSettingFromJsonTest, ReadsTheFirstFormPresent)
{
    EXPECT_EQ(hotkeyActionSettingFromJson(parseJson(GetParam().json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, ActionSettingFromJsonTest,
    ::testing::Values(
        SettingRow { "chatTextWinsOverAction",
            R"({"chatText": "exura", "action": "Logout", "sendAutomatically": true})", make([](auto &s) {
                // The action in the same object is not taken over, so the expected setting has
                // none.
                s.chatText = "exura";
                s.sendAutomatically = true;
            }) },
        SettingRow { "chatTextOfAnotherTypeIsEmpty", R"({"chatText": 5, "action": "Logout"})",
            THotkeyActionSetting {} },
        SettingRow { "action", R"({"action": "Logout"})", make([](auto &s) { s.action = "Logout"; }) },
        SettingRow {
            "useObjectLow16Bits", R"({"useObject": 70000, "useType": "UseOnTarget"})", make([](auto &s) {
                // 70000 is 65536 + 4464, and only the low 16 bits are kept.
                s.useObject = 4464;
                s.useType = EHotkeyUseObjectType::UseOnTarget;
            }) },
        SettingRow { "useTypeIsCaseSensitive",
            R"({"useObject": 268, "useType": "equip", "useEquipSmartMode": true})",
            make([](auto &s) { s.useObject = 268; }) },
        SettingRow { "equipWithSmartMode",
            R"({"useObject": 268, "useType": "Equip", "useEquipSmartMode": true})", make([](auto &s) {
                // The smart mode is kept here because the type is spelt exactly "Equip". In the
                // row above, "equip" is not recognised, and both the type and the smart mode stay
                // at their defaults.
                s.useObject = 268;
                s.useType = EHotkeyUseObjectType::Equip;
                s.equipSmartMode = true;
            }) },
        SettingRow { "liquidWinsOverTier", R"({"useObject": 2874, "liquidType": 7, "upgradeTier": 2})",
            make([](auto &s) {
                // The object carries a tier as well, but the liquid type is looked at first and
                // the tier is then left unset.
                s.useObject = 2874;
                s.hasLiquidType = true;
                s.liquidType = 7;
            }) },
        SettingRow { "tierLow8Bits", R"({"useObject": 3031, "upgradeTier": 258})", make([](auto &s) {
                        // 258 is 256 + 2, and only the low 8 bits are kept.
                        s.useObject = 3031;
                        s.hasUpgradeTier = true;
                        s.upgradeTier = 2;
                    }) },
        SettingRow {
            "passiveAbility", R"({"passiveAbility": 3})", make([](auto &s) { s.passiveAbility = 3; }) },
        SettingRow { "nothing", R"({"sendAutomatically": true})", THotkeyActionSetting {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HotkeyActionSettingJsonTest, WrittenFormsReadBackEqual)
{
    // Each setting fills the members of one form only, since reading picks a single form and would
    // lose the rest. For the same reason none has both a liquid type and a tier. The default
    // setting must come back as the default.
    const THotkeyActionSetting settings[] = {
        make([](auto &s) {
            s.chatText = "exura";
            s.sendAutomatically = true;
        }),
        make([](auto &s) { s.action = "ToggleBattlelist"; }),
        make([](auto &s) {
            s.useObject = 268;
            s.useType = EHotkeyUseObjectType::Equip;
            s.equipSmartMode = true;
            s.hasUpgradeTier = true;
            s.upgradeTier = 3;
        }),
        make([](auto &s) {
            s.useObject = 2874;
            s.useType = EHotkeyUseObjectType::SelectUseTarget;
            s.hasLiquidType = true;
            s.liquidType = 11;
        }),
        make([](auto &s) { s.passiveAbility = 200; }),
        THotkeyActionSetting {},
    };
    // On a mismatch the written JSON is printed, which tells an error in writing from one in
    // reading.
    for (const THotkeyActionSetting &setting : settings)
        EXPECT_EQ(hotkeyActionSettingFromJson(hotkeyActionSettingToJson(setting)), setting)
            << QJsonDocument(hotkeyActionSettingToJson(setting)).toJson().toStdString();
}

TEST(HotkeyActionSettingJsonTest, ChatTextOf256UnitsIsTooLong)
{
    // 255 units are the longest text accepted; the test then steps over the edge by one.
    QJsonObject object { { "chatText", QString(255, QLatin1Char('a')) } };
    EXPECT_EQ(hotkeyActionSettingFromJson(object).chatText.size(), 255);
    // Inserting under an existing key replaces the value, so the object still has a single chat
    // text.
    object.insert("chatText", QString(256, QLatin1Char('a')));
    try {
        hotkeyActionSettingFromJson(object);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Hotkey chat text is too long.");
    }
}

TEST(HotkeyOptionsJsonTest, MissingFlagsAndMalformedBindingsTakeTheirDefaults)
{
    // Of the five entries in "b" only the two for F1 are usable, and the later one replaces the
    // earlier, which leaves F1 with Copy. The number as key, the string as setting and the bare
    // "F3" are dropped. In "a" the mapping whose bar is the string "2" goes the same way.
    QStringList problems;
    const THotkeyOptions options = hotkeyOptionsFromJson(parseJson(R"({
        "currentHotkeySetName": "Nowhere",
        "hotkeySets": {
            "b": {"chatOff": [
                {"keysequence": "F1", "actionsetting": {"action": "Logout"}},
                {"keysequence": 5, "actionsetting": {"action": "Copy"}},
                {"keysequence": "F2", "actionsetting": "Copy"},
                {"keysequence": "F1", "actionsetting": {"action": "Copy"}},
                "F3"
            ]},
            "a": {"chatOn": "not an array", "actionBarOptions": {"mappings": [
                {"actionBar": 2, "actionButton": 5, "actionsetting": {"chatText": "hi"}},
                {"actionBar": "2", "actionButton": 6, "actionsetting": {"chatText": "skipped"}}
            ]}}
        }
    })"),
        problems);

    // Malformed entries are passed over in silence; the list is not a record of everything that
    // was dropped.
    EXPECT_TRUE(problems.isEmpty());
    // The two flags are absent from the document and have different defaults, one false and one
    // true.
    EXPECT_FALSE(options.isAutoSwitchHotkeyPreset());
    EXPECT_TRUE(options.isShowStaticHotkeysFirst());
    // The sets are ordered by name, so "a" comes first although the document writes "b" before it.
    EXPECT_EQ(options.getCurrentHotkeySetName(), QStringLiteral("a")) << "unknown name selects the first set";

    const THotkeySet &b = options.getHotkeySets().at("b");
    // "b" has no chatOn member at all, yet both tables exist after reading, the second one empty.
    ASSERT_EQ(b.bindingTables.size(), 2u);
    const THotkeyBindingTable &chatOff = b.bindingTables.at(ChatModeOff);
    ASSERT_EQ(chatOff.size(), 1u);
    EXPECT_EQ(chatOff.get<TByTableOrder>().front().setting.action, QStringLiteral("Copy"));
    EXPECT_TRUE(b.bindingTables.at(ChatModeOn).empty());

    const THotkeySet &a = options.getHotkeySets().at("a");
    EXPECT_EQ(a.actionBarMappings.size(), 1u);
    EXPECT_EQ(a.actionBarMappings.at(2).at(5).chatText, QStringLiteral("hi"));
}

TEST(HotkeyOptionsJsonTest, TooLongChatTextDropsOnlyItsBindingWithAPrefixedMessage)
{
    // Well over the limit of 255 units, and used both in a key binding and in an action bar
    // mapping, each with a valid neighbour.
    const QString longText(300, QLatin1Char('x'));
    QJsonObject tooLong { { "chatText", longText } };
    QJsonObject document {
        { "autoSwitchHotkeyPreset", true },
        { "hotkeySets",
            QJsonObject { { "Set",
                QJsonObject { { "chatOff",
                                  QJsonArray { QJsonObject { { "keysequence", "Ctrl+B" },
                                                   { "actionsetting", tooLong } },
                                      QJsonObject { { "keysequence", "F1" },
                                          { "actionsetting", QJsonObject { { "action", "Logout" } } } } } },
                    { "actionBarOptions",
                        QJsonObject { { "mappings",
                            QJsonArray { QJsonObject { { "actionBar", 2 }, { "actionButton", 5 },
                                             { "actionsetting", tooLong } },
                                QJsonObject { { "actionBar", 2 }, { "actionButton", 6 },
                                    { "actionsetting",
                                        QJsonObject { { "action", "Copy" } } } } } } } } } } } },
    };
    QStringList problems;
    const THotkeyOptions options = hotkeyOptionsFromJson(document, problems);

    // The prefix tells the user's entry apart: the key sequence for a binding, the bar and button
    // for a mapping. The binding's problem comes before the mapping's.
    EXPECT_EQ(problems,
        (QStringList { "Ctrl+B: Hotkey chat text is too long.",
            "actionbar 2 button 5: Hotkey chat text is too long." }));
    const THotkeySet &set = options.getHotkeySets().at("Set");
    // The neighbours F1 and button 6 are still there, so one bad entry costs neither its table nor
    // its bar.
    ASSERT_EQ(set.bindingTables.at(ChatModeOff).size(), 1u);
    EXPECT_EQ(set.bindingTables.at(ChatModeOff).get<TByTableOrder>().front().keySequence, key("F1"));
    EXPECT_EQ(set.actionBarMappings.at(2).size(), 1u);
    EXPECT_EQ(set.actionBarMappings.at(2).count(6), 1u);
    EXPECT_TRUE(options.isAutoSwitchHotkeyPreset());
}

TEST(HotkeyOptionsJsonTest, SectionRoundTripKeepsEverythingButEmptySettings)
{
    THotkeyOptions options;
    // The second flag is set against its default of true, so a flag lost in writing would be
    // noticed.
    options.setAutoSwitchHotkeyPreset(false);
    options.setShowStaticHotkeysFirst(false);
    THotkeyActionSetting logout;
    logout.action = "Logout";
    THotkeyActionSetting exura;
    exura.chatText = "exura";
    exura.sendAutomatically = true;
    // F2 is set before F1, so the order in the table is not the order of the keys.
    options.setHotkey("Mage", ChatModeOff, key("F2"), exura);
    options.setHotkey("Mage", ChatModeOff, key("F1"), logout);
    options.setHotkey("Mage", ChatModeOn, key("Shift+Backtab"), logout);
    // A binding without any action, like the empty mapping for button 13 below, is there to be
    // left out of the file.
    options.setHotkey("Mage", ChatModeOn, key("F9"), THotkeyActionSetting {});
    options.getHotkeySets()["Mage"].actionBarMappings[3][12] = exura;
    options.getHotkeySets()["Mage"].actionBarMappings[3][13] = THotkeyActionSetting {};
    options.setCurrentHotkeySet("Mage");
    options.setCurrentHotkeySet("Empty");

    QStringList problems;
    const THotkeyOptions read = hotkeyOptionsFromJson(hotkeyOptionsToJson(options), problems);

    // The expectation is the original without its two empty settings. Bar 3 remains, as button 12
    // still has one.
    THotkeyOptions expected = options;
    expected.removeHotkey("Mage", ChatModeOn, key("F9"));
    expected.getHotkeySets()["Mage"].actionBarMappings[3].erase(13);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(read, expected);
}

// Sets kept as built in are written and read without going through each
// binding; what they give must be what going through each binding gives, and
// a set that differs from its built-in one in any binding must not pass for it.
TEST(HotkeyOptionsJsonTest, BuiltInSetsAndTheirChangedCopiesReadBackAsWritten)
{
    THotkeyActionSetting chat;
    chat.chatText = "hi";
    // Has a name because three rows need a change that does nothing.
    const std::function<void(THotkeyBindingTables &)> unchanged = [](THotkeyBindingTables &) {};
    // The set is loaded under builtIn, changed, and then stored under name; the two differ where a
    // set must not be judged by its name.
    struct Row {
        const char *name;
        const char *builtIn;
        std::function<void(THotkeyBindingTables &)> change;
    };
    // Custom holds Knight's bindings under a name of its own. The changed sets keep their built-in
    // names but lose a binding, get another setting or change their order. Emptied starts from a
    // name that gives empty tables and then lacks one of them.
    const Row rows[] = {
        { "GlobalShortcuts", "GlobalShortcuts", unchanged },
        { "Knight", "Knight", unchanged },
        { "Custom", "Knight", unchanged },
        { "Paladin", "Paladin",
            [](THotkeyBindingTables &tables) {
                tables[ChatModeOff].get<TByKeySequence>().erase(key("Ctrl+B"));
            } },
        { "Druid", "Druid",
            [&chat](THotkeyBindingTables &tables) {
                auto &byKey = tables[ChatModeOn].get<TByKeySequence>();
                // Replacing the element keeps its place in the table order, so this set differs
                // from the built-in one in a single setting and nothing else.
                byKey.replace(byKey.find(key("Ctrl+A")), THotkeyBinding { key("Ctrl+A"), chat });
            } },
        { "Sorcerer", "Sorcerer",
            [](THotkeyBindingTables &tables) {
                auto &inOrder = tables[ChatModeOff].get<TByTableOrder>();
                // Moves the first binding behind the last. The bindings are all the same and only
                // their order differs, which must be enough to tell the set from the built-in one.
                inOrder.relocate(inOrder.end(), inOrder.begin());
            } },
        { "Emptied", "Unknown", [](THotkeyBindingTables &tables) { tables.erase(ChatModeOn); } },
    };
    THotkeyOptions options;
    for (const Row &row : rows) {
        THotkeySet set = loadDefaultHotkeySet(row.builtIn);
        row.change(set.bindingTables);
        options.getHotkeySets()[row.name] = set;
    }
    options.setCurrentHotkeySet("Druid");

    const QJsonObject written = hotkeyOptionsToJson(options);
    for (const Row &row : rows) {
        const QJsonObject set = written["hotkeySets"][row.name].toObject();
        // This writes the tables alone, and serves as the reference for what the whole options
        // wrote for the set.
        const QJsonObject bindings = hotkeySetToJson(options.getHotkeySets().at(row.name).bindingTables);
        EXPECT_EQ(set["chatOff"], bindings["chatOff"]) << row.name;
        EXPECT_EQ(set["chatOn"], bindings["chatOn"]) << row.name;
    }
    THotkeyOptions expected = options;
    // The access itself creates the missing table: reading always gives both chat modes, so the
    // erased one comes back empty.
    expected.getHotkeySets()["Emptied"].bindingTables[ChatModeOn];
    // The same document is read both ways, and both must give the expected options without any
    // problem reported.
    for (const EBuiltInSets builtInSets : { EBuiltInSets::Recognised, EBuiltInSets::ReadAnew }) {
        QStringList problems;
        const THotkeyOptions read = hotkeyOptionsFromJson(written, problems, builtInSets);
        EXPECT_TRUE(problems.isEmpty());
        // Comparing set by set first names the set that differs; the comparison of the whole
        // options after it covers the flags and the current name too.
        for (const Row &row : rows) {
            EXPECT_EQ(read.getHotkeySets().at(row.name), expected.getHotkeySets().at(row.name))
                << row.name << (builtInSets == EBuiltInSets::Recognised ? " recognised" : " read anew");
        }
        EXPECT_EQ(read, expected);
    }
}

// A built-in set is recognised in the file by its written form; a file whose
// form differs in any member must read as going through each binding reads it.
TEST(HotkeyOptionsJsonTest, ABuiltInSetChangedInOneMemberOfTheFileIsReadAnew)
{
    THotkeyOptions options;
    options.getHotkeySets()["Knight"] = loadDefaultHotkeySet("Knight");
    const QJsonObject written = hotkeyOptionsToJson(options);
    // JSON objects taken out this way are copies, so nothing done to them changes the written
    // document.
    const QJsonObject set = written["hotkeySets"]["Knight"].toObject();
    const QJsonObject first = set["chatOff"][0].toObject();
    const QJsonObject setting = first["actionsetting"].toObject();
    // One of the changes below takes the setting's first member by begin(), which needs the object
    // to have one.
    ASSERT_FALSE(setting.isEmpty());

    struct Row {
        const char *name;
        std::function<void(QJsonObject &binding)> change;
    };
    // The first row is the control, where the set is still in its built-in form. Each other row
    // departs from it in the first chatOff binding only, so a comparison that looked at less than
    // every member would take the built-in set by mistake.
    const Row rows[] = {
        { "unchanged", [](QJsonObject &) {} },
        { "a chat text beside the setting's own member",
            [&setting](QJsonObject &binding) {
                // Chat text wins over an action when a setting is read, so an added member can
                // change the meaning although the old one is still there.
                QJsonObject changed = setting;
                changed.insert("chatText", "hi");
                binding["actionsetting"] = changed;
            } },
        { "a member of the setting removed",
            [](QJsonObject &binding) { binding["actionsetting"] = QJsonObject(); } },
        { "another value of the setting's member",
            [&setting](QJsonObject &binding) {
                QJsonObject changed = setting;
                // The number 42 stands where the setting had its own value, under whatever member
                // comes first.
                changed[changed.begin().key()] = QJsonValue(42);
                binding["actionsetting"] = changed;
            } },
        { "another key", [](QJsonObject &binding) { binding["keysequence"] = "Ctrl+Shift+F12"; } },
        { "a setting that is no object", [](QJsonObject &binding) { binding["actionsetting"] = "Logout"; } },
    };
    for (const Row &row : rows) {
        // A fresh copy for each row, so the changes do not add up.
        QJsonObject binding = first;
        row.change(binding);
        QJsonArray chatOff = set["chatOff"].toArray();
        // As every level is a copy, the binding has to be put back step by step: into the array,
        // the set, the sets and the document.
        chatOff[0] = binding;
        QJsonObject changedSet = set;
        changedSet["chatOff"] = chatOff;
        QJsonObject sets = written["hotkeySets"].toObject();
        sets["Knight"] = changedSet;
        QJsonObject document = written;
        document["hotkeySets"] = sets;

        QStringList recognisedProblems;
        QStringList readProblems;
        // Neither result is written out here: the reading of each binding is the measure for the
        // shorter way.
        EXPECT_EQ(hotkeyOptionsFromJson(document, recognisedProblems, EBuiltInSets::Recognised),
            hotkeyOptionsFromJson(document, readProblems, EBuiltInSets::ReadAnew))
            << row.name;
        // The problems are collected in separate lists, so that both ways must also report the
        // same ones.
        EXPECT_EQ(recognisedProblems, readProblems) << row.name;
    }
}

} // namespace
