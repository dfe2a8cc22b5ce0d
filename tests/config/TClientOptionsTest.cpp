/*
 * Drives a TClientOptions through its setters, JSON readers, resets and copies, and reads it back
 * through the typed getters. Getters and setters exist per kind of value, so the table tests carry
 * their expected value in a variant whose alternative selects the getter. Signal spies are created
 * after the set-up steps, so they count notifications from the tested calls alone. The second
 * group of tests runs completeHotkeySets, which fills hotkey sets from the default ones and takes
 * the stored options into account, so options and hotkeys have to be in place before it is called.
 */
#include "config/clientoptions/TClientOptions.h"

#include "config/hotkeys/DefaultHotkeySets.h"

#include <QSignalSpy>

#include <cmath>
#include <gtest/gtest.h>
#include <variant>

namespace {

using namespace dravo::config;
using O = EClientOption;
using TValue = std::variant<bool, int, float, QString>;

// The argument kindOf supplies only its alternative, its value is ignored: an expected 0.25f has
// index 2 and leads to getFloatOption. The case numbers follow the order of the alternatives in
// TValue, so both must change together. An alternative that differs from the option's kind ends in
// std::out_of_range from the getter.
TValue valueOf(const TClientOptions &options, O option, const TValue &kindOf)
{
    switch (kindOf.index()) {
    case 0:
        return options.getBoolOption(option);
    case 1:
        return options.getIntOption(option);
    case 2:
        return options.getFloatOption(option);
    default:
        return options.getStringOption(option);
    }
}

// The literal in expected decides how the option is read, so it must have the option's own kind:
// 1.0f for a float option, since a plain 1 would hold an int and ask the int getter.
struct DefaultRow {
    O option;
    const char *name;
    TValue expected;
};

// Names, kinds and defaults across the whole identifier range, including the
// misspelt keys and the sound options without their prefix.
const DefaultRow DefaultRows[] = {
    { O::actionBarBottomLocked, "actionBarBottomLocked", false },
    { O::actionBarsShowRight, "actionBarsShowRight", true },
    { O::characterSelectionSortColumn, "characterSelectionSortColumn", 1 },
    { O::controlSchemeIndex, "controlSchemeIndex", 2 },
    { O::keyboardDelayMs, "keyboardDelayMs", 250 },
    { O::lightAmbientLevel, "lightAmbientLevel", 0.25f },
    { O::lightLevelSeparatorLevel, "lightLevelSeparatorLevel", 0.8f },
    { O::gameWindowUpperPaneHeight, "gameWindowUpperPaneHeight", 362 },
    { O::gameWindowShowTragetFrame, "gameWindowShowTragetFrame", true },
    { O::frameRateLimit, "frameRateLimit", 60 },
    { O::antialiasingMode, "antialiasingMode", 2 },
    { O::creatueShowNpcIcon, "creatueShowNpcIcon", true },
    { O::playerHudArcHeight, "playerHudArcHeight", 0.35f },
    { O::playerHudArcOpacity, "playerHudArcOpacity", 1.0f },
    { O::playerHudShowArcs, "playerHudShowArcs", false },
    { O::statusPanelEnabled, "statusPanelEnabled", false },
    { O::colorizeLootStyle, "colorizeLootStyle", 1 },
    { O::loginEmailAddress, "loginEmailAddress", QString() },
    { O::screnshotsOnlyGameWindow, "screnshotsOnlyGameWindow", true },
    { O::soundAmbienceVolume, "soundAmbienceVolume", 100 },
    { O::ChatEnabled, "ChatEnabled", true },
    { O::soundMusicVolume, "soundMusicVolume", 50 },
    { O::NpcMessageseEnabled, "NpcMessageseEnabled", true },
    { O::soundVipEnabled, "soundVipEnabled", true },
};

// Two routes must give the same defaults: a store nobody touched, and a store that has read an
// object without any keys.
TEST(TClientOptionsTest, FreshStoreAndEmptyOptionsObjectGiveTheDefaults)
{
    TClientOptions fresh;
    TClientOptions readFromEmpty;
    // This value differs from the default, so the later comparison shows that reading an object
    // without the key resets the option instead of leaving it as it was.
    readFromEmpty.setStringOption(O::loginEmailAddress, QStringLiteral("someone@example.org"));
    const QJsonObject empty;
    readFromEmpty.readBoolOptionsFromJson(empty);
    readFromEmpty.readIntOptionsFromJson(empty);
    readFromEmpty.readFloatOptionsFromJson(empty);
    readFromEmpty.readStringOptionsFromJson(empty);
    readFromEmpty.readDateTimeOptionsFromJson(empty);

    for (const DefaultRow &row : DefaultRows) {
        EXPECT_EQ(getClientOptionName(row.option), QString::fromLatin1(row.name));
        // Floats are compared exactly here, which works because both sides start from the same
        // float literal and no arithmetic lies between them.
        EXPECT_EQ(valueOf(fresh, row.option, row.expected), row.expected) << row.name;
        EXPECT_EQ(valueOf(readFromEmpty, row.option, row.expected), row.expected) << row.name;
    }
    // The default index is 2, yet the scheme is 3: the option stores a position in the list of
    // schemes, and getControlScheme returns the scheme at that position.
    EXPECT_EQ(fresh.getControlScheme(), 3);
    EXPECT_EQ(fresh.getLootScheme(), 0);
    EXPECT_TRUE(fresh.hasEqualOptionValues(readFromEmpty));
}

// Pins the numeric values at several places of the enumeration. A shift of the numbers fails here
// even when names and defaults still match.
TEST(TClientOptionsTest, IdentifiersKeepTheirNumbers)
{
    EXPECT_EQ(static_cast<int>(O::statusBarEnabled), 102);
    EXPECT_EQ(static_cast<int>(O::antialiasingMode), 81);
    EXPECT_EQ(static_cast<int>(O::loginEmailAddress), 114);
    EXPECT_EQ(static_cast<int>(O::soundVipEnabled), 179);
    EXPECT_EQ(getClientOptionName(O::soundMasterVolumeOld), QStringLiteral("soundMasterVolumeOld"));
}

// The five writers add to one shared object, each for its own kind. A QJsonObject holds a key
// once, so two options written under the same name would lower the total below 180, just as a
// forgotten option would.
TEST(TClientOptionsTest, WritingTheOptionsObjectNamesEveryOptionOnce)
{
    TClientOptions options;
    QJsonObject object;
    options.writeBoolOptionsToJson(object);
    options.writeIntOptionsToJson(object);
    options.writeFloatOptionsToJson(object);
    options.writeStringOptionsToJson(object);
    options.writeDateTimeOptionsToJson(object);

    EXPECT_EQ(object.size(), 180);
    // JSON numbers are doubles, and 0.35f widened to double is about 0.34999999404, not 0.35. The
    // cast makes the expected side go through the same widening.
    EXPECT_EQ(object.value("playerHudArcHeight").toDouble(), static_cast<double>(0.35f));
    EXPECT_TRUE(object.value("quickLogin").isBool());
    EXPECT_EQ(object.value("soundMusicVolume").toInt(), 50);
    // The fallback "missing" is returned when the key is absent or holds no string, so this tells
    // an option written with its default from one that was left out.
    EXPECT_EQ(object.value("loginEmailAddress").toString(QStringLiteral("missing")), QString());
}

// Shows three outcomes. A number outside the range moves to the nearest bound, as 5 becomes 10 and
// 500 becomes 200 for the frame rate. A value of the wrong JSON type gives the default, so "90" in
// quotes yields 60 and a quickLogin of 0 yields true. A value without a limit passes through, as
// 9999 does for the arc width. The 2.5 is still a number and therefore ends at the lower bound 10,
// not at the default.
TEST(TClientOptionsTest, ReadingTheOptionsObjectClampsAndKeepsOrDropsValues)
{
    // The text is a whole object with a single key. It must be valid JSON, because a parse error
    // yields an empty object and every option would then simply take its default.
    struct Row {
        const char *json;
        O option;
        TValue expected;
    };
    const Row rows[] = {
        { R"({"frameRateLimit": 5})", O::frameRateLimit, 10 },
        { R"({"frameRateLimit": 500})", O::frameRateLimit, 200 },
        { R"({"frameRateLimit": -3})", O::frameRateLimit, 10 },
        { R"({"frameRateLimit": 2.5})", O::frameRateLimit, 10 },
        { R"({"frameRateLimit": "90"})", O::frameRateLimit, 60 },
        { R"({"keyboardDelayMs": -40})", O::keyboardDelayMs, 0 },
        { R"({"playerHudArcOpacity": 0.05})", O::playerHudArcOpacity, 0.2f },
        { R"({"lightAmbientLevel": 7})", O::lightAmbientLevel, 1.0f },
        { R"({"lightAmbientLevel": -2})", O::lightAmbientLevel, 0.0f },
        { R"({"playerHudArcHeight": 0.01})", O::playerHudArcHeight, 0.1f },
        { R"({"playerHudArcWidth": 9999})", O::playerHudArcWidth, 9999 },
        { R"({"quickLogin": false})", O::quickLogin, false },
        { R"({"quickLogin": 0})", O::quickLogin, true },
        { R"({"loginEmailAddress": "a@b.c"})", O::loginEmailAddress, QStringLiteral("a@b.c") },
        { R"({"loginEmailAddress": 5})", O::loginEmailAddress, QString() },
    };
    for (const Row &row : rows) {
        // Each row gets its own store, so a value read for one row cannot carry over into the
        // next.
        TClientOptions options;
        // With this in place, the row that gives the address as the number 5 shows that a value of
        // the wrong type replaces the earlier text by the default and does not keep it.
        options.setStringOption(O::loginEmailAddress, QStringLiteral("kept@example.org"));
        // Created after the setter above, so the count covers the readers only. They change values
        // without emitting optionChanged.
        QSignalSpy changes(&options, &TClientOptions::optionChanged);
        const QJsonObject object = QJsonDocument::fromJson(row.json).object();
        options.readBoolOptionsFromJson(object);
        options.readIntOptionsFromJson(object);
        options.readFloatOptionsFromJson(object);
        options.readStringOptionsFromJson(object);
        EXPECT_EQ(valueOf(options, row.option, row.expected), row.expected) << row.json;
        EXPECT_EQ(changes.count(), 0) << row.json;
    }
}

// Each option belongs to exactly one kind. Using the getter or setter of another kind throws
// std::out_of_range, and the setters do so before they store or announce anything, which the spy
// and the final read confirm.
TEST(TClientOptionsTest, OptionsOfAnotherKindThrowAndChangeNothing)
{
    TClientOptions options;
    QSignalSpy changes(&options, &TClientOptions::optionChanged);
    EXPECT_THROW(options.setIntOption(O::statusBarEnabled, 1), std::out_of_range);
    EXPECT_THROW(options.getFloatOption(O::frameRateLimit), std::out_of_range);
    EXPECT_THROW(options.setBoolOption(O::loginEmailAddress, true), std::out_of_range);
    EXPECT_THROW(options.getDateTimeOption(O::quickLogin), std::out_of_range);
    EXPECT_THROW(
        options.setDateTimeOption(O::quickLogin, QDateTime::currentDateTimeUtc()), std::out_of_range);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(options.getBoolOption(O::statusBarEnabled));
}

// The stored number is a position in a list, the scheme is the entry found there. Control scheme 1
// sits at position 0 and scheme 3 at position 2, so the two numbers differ; loot scheme 2 sits at
// position 2.
TEST(TClientOptionsTest, SchemesConvertThroughTheirListPositions)
{
    TClientOptions options;
    options.setControlScheme(1);
    EXPECT_EQ(options.getIntOption(O::controlSchemeIndex), 0);
    EXPECT_EQ(options.getControlScheme(), 1);
    options.resetControlScheme();
    EXPECT_EQ(options.getIntOption(O::controlSchemeIndex), 2);
    options.setLootScheme(2);
    EXPECT_EQ(options.getIntOption(O::lootSchemeIndex), 2);
    // A scheme that is not in the list has no position to store, so the setter itself throws.
    EXPECT_THROW(options.setLootScheme(5), std::logic_error);
    // The plain int setter accepts a position beyond the list. The error appears only when
    // getControlScheme tries to turn position 7 into a scheme.
    options.setIntOption(O::controlSchemeIndex, 7);
    EXPECT_THROW(options.getControlScheme(), std::logic_error);
}

// The flag given to resetToDefaults spares the sound options. NpcMessageseEnabled counts among
// them although its name lacks the sound prefix, while quickLogin and the button bar are reset
// either way.
TEST(TClientOptionsTest, ResetCanKeepTheSoundOptions)
{
    TClientOptions options;
    options.setIntOption(O::soundMusicVolume, 5);
    options.setBoolOption(O::NpcMessageseEnabled, false);
    options.setBoolOption(O::quickLogin, false);
    options.setButtonBarOptions(TButtonBarOptions {});

    options.resetToDefaults(true);
    EXPECT_EQ(options.getIntOption(O::soundMusicVolume), 5);
    EXPECT_FALSE(options.getBoolOption(O::NpcMessageseEnabled));
    EXPECT_TRUE(options.getBoolOption(O::quickLogin));
    EXPECT_EQ(options.getButtonBarOptions().enabledButtons.size(), 9u);
    EXPECT_EQ(options.getButtonBarOptions().disabledButtons.size(), 15u);
    // Positions count from zero, so this is the third enabled button. The order of the buttons is
    // part of the default, not just their number.
    EXPECT_EQ(options.getButtonBarOptions().enabledButtons.at(2), EControlButton::spellListWidget);

    // The volume still holds the 5 from above, because the first reset kept it. Its return to 50
    // is thus the effect of the flag alone.
    options.resetToDefaults(false);
    EXPECT_EQ(options.getIntOption(O::soundMusicVolume), 50);
}

// Copying takes over the option values and clears the confirmation flag set below, but leaves the
// hotkeys of the target alone, and it emits no optionChanged.
TEST(TClientOptionsTest, CopyingValuesFromDefaultsRestoresThemSilently)
{
    TClientOptions defaults;
    TClientOptions options;
    options.setFloatOption(O::lightAmbientLevel, 0.5f);
    options.setRendererChangeConfirmationRequired(true);
    THotkeyOptions hotkeys;
    hotkeys.setCurrentHotkeySet(QStringLiteral("Mine"));
    options.setHotkeyOptions(hotkeys);
    // Without a difference at this point, the equality after the copy would prove nothing.
    EXPECT_FALSE(options.hasEqualOptionValues(defaults));

    QSignalSpy changes(&options, &TClientOptions::optionChanged);
    options.copyOptionValuesFrom(defaults);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(options.hasEqualOptionValues(defaults));
    EXPECT_FALSE(options.isRendererChangeConfirmationRequired());
    EXPECT_EQ(options.getHotkeyOptions().getCurrentHotkeySetName(), QStringLiteral("Mine"));

    // A NaN compares unequal even to itself, so two stores holding it in the same option report a
    // difference straight after a copy.
    options.setFloatOption(O::lightAmbientLevel, std::nanf(""));
    TClientOptions copy;
    copy.copyOptionValuesFrom(options);
    EXPECT_FALSE(copy.hasEqualOptionValues(options)) << "a NaN never equals";
}

// Writing the bindings compares them with those of the current set and notifies only on a change.
// Empty tables for a set that does not exist are no change; the first real binding creates the set
// and emits one signal.
TEST(TClientOptionsTest, CurrentSetBindingsAreCreatedWhenMissing)
{
    TClientOptions options;
    QSignalSpy changed(&options, &TClientOptions::hotkeyOptionsChanged);
    options.setCurrentHotkeySetBindings(THotkeyBindingTables {});
    EXPECT_EQ(changed.count(), 0) << "a missing set counts as an empty table";

    THotkeyBindingTables tables;
    THotkeyActionSetting logout;
    logout.action = QStringLiteral("Logout");
    tables[ChatModeOff].push_back({ QKeySequence(Qt::Key_F1), logout });
    options.setCurrentHotkeySetBindings(tables);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(options.getCurrentHotkeySetBindings(), tables);
    // No set was made current beforehand, so the new one is stored under a default-constructed
    // name.
    EXPECT_EQ(options.getHotkeyOptions().getHotkeySets().count(QString()), 1u);
}

// Checks a known number and one outside the known values for each function. For the renderers 5
// still has a name and 6 has none; numbers without a name share one fallback text.
TEST(TClientOptionsTest, DisplayNamesOfRendererAndAntialiasing)
{
    EXPECT_EQ(rendererDisplayName(0), QStringLiteral("renderer_auto"));
    EXPECT_EQ(rendererDisplayName(5), QStringLiteral("renderer_anglev2"));
    EXPECT_EQ(rendererDisplayName(6), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(antialiasingModeDisplayName(2), QStringLiteral("antialiasingmode_retro"));
    EXPECT_EQ(antialiasingModeDisplayName(-1), QStringLiteral("dummy_unknown"));
}

} // namespace

namespace {

using namespace dravo::config;

// Looks the key up in the table's key index. An unbound key gives an empty set, so a test can
// compare present and absent bindings alike without touching an end iterator.
std::set<QString> actionsOn(const THotkeyBindingTable &table, const QKeySequence &key)
{
    std::set<QString> actions;
    const auto found = table.get<TByKeySequence>().find(key);
    if (found != table.get<TByKeySequence>().end())
        actions.insert(found->setting.action);
    return actions;
}

TEST(TClientOptionsHotkeyCompletionTest, AStoreWithoutSetsGetsTheVocationSets)
{
    TClientOptions options;
    THotkeyOptions none;
    // Switched off here so that finding it on afterwards is known to come from completeHotkeySets.
    none.setAutoSwitchHotkeyPreset(false);
    options.setHotkeyOptions(none);
    // The spy starts after setHotkeyOptions, so the zero below concerns the completion: it adds
    // sets and changes the current one without a signal.
    QSignalSpy changed(&options, &TClientOptions::hotkeyOptionsChanged);

    options.completeHotkeySets();

    EXPECT_EQ(options.getHotkeyOptions().hotkeySetNames(),
        (QStringList { "Druid", "Knight", "Paladin", "Sorcerer" }));
    EXPECT_EQ(options.getHotkeyOptions().getCurrentHotkeySetName(), QStringLiteral("Knight"));
    EXPECT_TRUE(options.getHotkeyOptions().isAutoSwitchHotkeyPreset());
    EXPECT_EQ(options.getHotkeyOptions().getHotkeySets().at("Druid").actionBarMappings.at(1).size(), 5u);
    EXPECT_EQ(changed.count(), 0);
}

// Starts from the default Knight set minus one shortcut, next to an untouched Paladin set.
// Completion must put back the one binding and add nothing else.
TEST(TClientOptionsHotkeyCompletionTest, AVocationSetMissingAGlobalShortcutGetsItBack)
{
    TClientOptions options;
    THotkeyOptions hotkeys;
    THotkeySet knight = loadDefaultHotkeySet(QStringLiteral("Knight"));
    knight.bindingTables[ChatModeOff].get<TByKeySequence>().erase(QKeySequence(QStringLiteral("Ctrl+B")));
    hotkeys.getHotkeySets()[QStringLiteral("Knight")] = knight;
    hotkeys.getHotkeySets()[QStringLiteral("Paladin")] = loadDefaultHotkeySet(QStringLiteral("Paladin"));
    hotkeys.setCurrentHotkeySet(QStringLiteral("Knight"));
    options.setHotkeyOptions(hotkeys);

    options.completeHotkeySets();

    const THotkeySets &sets = options.getHotkeyOptions().getHotkeySets();
    const THotkeyBindingTable &chatOff = sets.at("Knight").bindingTables.at(ChatModeOff);
    EXPECT_EQ(actionsOn(chatOff, QKeySequence(QStringLiteral("Ctrl+B"))),
        (std::set<QString> { "ToggleBattlelist" }));
    EXPECT_EQ(
        chatOff.size(), loadDefaultHotkeySet(QStringLiteral("Knight")).bindingTables.at(ChatModeOff).size());
    // Equality of hotkeys also depends on the order of the bindings, so this shows that a complete
    // set is neither extended nor reordered.
    EXPECT_EQ(sets.at("Paladin"), loadDefaultHotkeySet(QStringLiteral("Paladin")));
}

// A default shortcut is added only if its key is free, its action has no key yet in that table,
// and rotation does not claim the key. The three settings below each block some defaults: Logout
// on F5, GoNorth on W, and rotation with Alt.
TEST(TClientOptionsHotkeyCompletionTest, MissingGlobalShortcutsAreAddedUnlessKeyOrActionIsTaken)
{
    TClientOptions options;
    // Has to precede the completion, which takes the rotation modifiers from the options.
    options.setBoolOption(EClientOption::rotateWithAlt, true);
    THotkeyOptions hotkeys;
    THotkeyActionSetting walk;
    walk.action = QStringLiteral("GoNorth");
    THotkeyActionSetting logout;
    logout.action = QStringLiteral("Logout");
    // Making the set current creates it with tables for both chat modes. The lookup of ChatModeOn
    // below relies on that, since setHotkey alone would create just the table it writes to.
    hotkeys.setCurrentHotkeySet(QStringLiteral("Mine"));
    hotkeys.setHotkey(QStringLiteral("Mine"), ChatModeOff, QKeySequence(QStringLiteral("W")), walk);
    hotkeys.setHotkey(QStringLiteral("Mine"), ChatModeOff, QKeySequence(QStringLiteral("F5")), logout);
    options.setHotkeyOptions(hotkeys);

    options.completeHotkeySets();

    const THotkeyBindingTables &tables = options.getHotkeyOptions().getHotkeySets().at("Mine").bindingTables;
    const THotkeyBindingTable &chatOff = tables.at(ChatModeOff);
    // Alt turns with the arrow keys, so the minimap shortcut on Alt+Left stays out.
    EXPECT_TRUE(actionsOn(chatOff, QKeySequence(QStringLiteral("Alt+Left"))).empty());
    EXPECT_TRUE(actionsOn(chatOff, QKeySequence(QStringLiteral("Ctrl+L"))).empty())
        << "Logout is bound already";
    EXPECT_TRUE(actionsOn(chatOff, QKeySequence(QStringLiteral("Ctrl+Q"))).empty());
    EXPECT_EQ(actionsOn(chatOff, QKeySequence(QStringLiteral("Ctrl+B"))),
        (std::set<QString> { "ToggleBattlelist" }));
    EXPECT_EQ(actionsOn(chatOff, QKeySequence(QStringLiteral("W"))), (std::set<QString> { "GoNorth" }));
    EXPECT_EQ(actionsOn(chatOff, QKeySequence(QStringLiteral("F5"))), (std::set<QString> { "Logout" }));
    // Of the 63 defaults, nine stay out: Ctrl+L and Ctrl+Q (Logout), W (GoNorth), F5 (key taken),
    // Alt+W (turning north) and the four Alt+arrow minimap keys.
    EXPECT_EQ(chatOff.size(), 2u + 63u - 9u);
    // With chat on nothing is bound, but Alt with the arrows still turns.
    EXPECT_EQ(tables.at(ChatModeOn).size(), 54u - 4u);
    // The vocation sets are created only for a store without any set; a single set of the user's
    // own keeps them out.
    EXPECT_EQ(options.getHotkeyOptions().hotkeySetNames(), QStringList { "Mine" });
}

} // namespace
