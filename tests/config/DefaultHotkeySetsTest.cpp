/*
 * Checks the built-in hotkey sets as loadDefaultHotkeySet returns them, and how
 * mergeHotkeyBindings joins two groups of tables. A set holds one binding table per chat mode and
 * action bar mappings by bar and button. Each table can be read by key sequence or in table order,
 * and the tests use the first to look up single keys and the second where position matters. The
 * named sets share the same bindings and differ in their action bar mappings.
 */
#include "config/hotkeys/DefaultHotkeySets.h"

#include "KeySequenceText.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::config;

using dravo::test::key;

// Returns a pointer into the given set, or null where the key is unbound, so the set must outlive
// the result. A chat mode without a table makes at() throw.
const THotkeyBinding *findBinding(const THotkeySet &set, TChatMode chatMode, const char *keyText)
{
    const auto &index = set.bindingTables.at(chatMode).get<TByKeySequence>();
    const auto found = index.find(key(keyText));
    return found == index.end() ? nullptr : &*found;
}

TEST(DefaultHotkeySetsTest, EverySetHoldsTheGlobalShortcutsAndItsMappings)
{
    struct Row {
        const char *name;
        std::size_t mappings;
        const char *button4Text;
    };
    // Serves as the yardstick: every set must have the same bindings as this one, in both chat
    // modes.
    const THotkeySet global = loadDefaultHotkeySet("GlobalShortcuts");
    for (const Row row : { Row { "GlobalShortcuts", 0, nullptr }, Row { "Knight", 4, "karum sim lis" },
             Row { "Paladin", 4, "karum sim pir" }, Row { "Druid", 5, "karum sim gol" },
             Row { "Sorcerer", 5, "karum sim zar" } }) {
        const THotkeySet set = loadDefaultHotkeySet(row.name);
        EXPECT_EQ(set.bindingTables.at(ChatModeOff).size(), 63u) << row.name;
        EXPECT_EQ(set.bindingTables.at(ChatModeOn).size(), 54u) << row.name;
        EXPECT_EQ(set.bindingTables, global.bindingTables) << row.name;
        const auto bar = set.actionBarMappings.find(1);
        // GlobalShortcuts maps nothing on bar 1, so the lookup may end at end(), which counts as
        // zero buttons.
        EXPECT_EQ(bar == set.actionBarMappings.end() ? 0u : bar->second.size(), row.mappings) << row.name;
        // A null text marks the row without mappings. Without this guard the lines below would go
        // through end().
        if (row.button4Text) {
            EXPECT_EQ(bar->second.at(4).chatText, QString::fromLatin1(row.button4Text));
            EXPECT_TRUE(bar->second.at(4).sendAutomatically);
            EXPECT_EQ(bar->second.at(1).useObject, 7876);
            EXPECT_EQ(bar->second.at(1).useType, EHotkeyUseObjectType::UseOnYourself);
        }
    }
    // Gives the binding tables alone, without the action bar mappings that set Paladin apart.
    EXPECT_EQ(getDefaultHotkeyMappings("Paladin"), global.bindingTables);
}

TEST(DefaultHotkeySetsTest, ChatModesDifferInWalkingAndEnter)
{
    const THotkeySet global = loadDefaultHotkeySet("GlobalShortcuts");
    struct Row {
        TChatMode chatMode;
        const char *key;
        const char *action;
    };
    // An empty action stands for a key that is not bound in that mode. W walks only while chat is
    // off, and Ctrl+A selects text only while it is on.
    const Row rows[] = {
        { ChatModeOff, "W", "GoNorth" },
        { ChatModeOn, "W", "" },
        { ChatModeOff, "Return", "ChatModeTemporaryOn" },
        { ChatModeOn, "Return", "PressEnterInChat" },
        { ChatModeOff, "Num+Enter", "ChatModeTemporaryOn" },
        { ChatModeOn, "Ctrl+A", "SelectAll" },
        { ChatModeOff, "Ctrl+A", "" },
        { ChatModeOff, "Shift+Backtab", "PreviousChannel" },
        { ChatModeOn, "F12", "TriggerActionButton_1.12" },
        { ChatModeOff, "Esc", "StopPlayer" },
    };
    for (const Row &row : rows) {
        const THotkeyBinding *binding = findBinding(global, row.chatMode, row.key);
        const QString action = binding ? binding->setting.action : QString();
        EXPECT_EQ(action, QString::fromLatin1(row.action)) << row.key;
    }
    // The first entry in table order is part of the built-in data, so a change of order alone
    // fails here.
    EXPECT_EQ(global.bindingTables.at(ChatModeOff).get<TByTableOrder>().front().keySequence, key("Ctrl+B"));
    EXPECT_EQ(global.bindingTables.at(ChatModeOn).get<TByTableOrder>().front().keySequence, key("Ctrl+A"));
}

TEST(DefaultHotkeySetsTest, UnknownNamesGiveAnEmptySetWithBothTables)
{
    // The lower-case "knight" shows that names are matched by case. Both names still give a table
    // for each chat mode, so callers can use at() without a check.
    for (const char *name : { "knight", "" }) {
        const THotkeySet set = loadDefaultHotkeySet(name);
        EXPECT_EQ(set.bindingTables.size(), 2u) << name;
        EXPECT_TRUE(set.bindingTables.at(ChatModeOff).empty()) << name;
        EXPECT_TRUE(set.actionBarMappings.empty()) << name;
    }
}

TEST(DefaultHotkeySetsTest, CopiesAreIndependent)
{
    // Clearing this copy must not reach the data that the second load returns, even if the sets
    // are built once and kept.
    THotkeySet first = loadDefaultHotkeySet("Knight");
    first.bindingTables.at(ChatModeOff).clear();
    first.actionBarMappings.clear();
    const THotkeySet second = loadDefaultHotkeySet("Knight");
    EXPECT_EQ(second.bindingTables.at(ChatModeOff).size(), 63u);
    EXPECT_EQ(second.actionBarMappings.at(1).size(), 4u);
}

TEST(DefaultHotkeySetsTest, MergeReplacesEqualKeysAtTheEnd)
{
    THotkeyActionSetting logout;
    logout.action = "Logout";
    THotkeyActionSetting copy;
    copy.action = "Copy";
    THotkeyBindingTables base;
    base[ChatModeOff].push_back({ key("F1"), logout });
    base[ChatModeOff].push_back({ key("F2"), logout });
    THotkeyBindingTables added;
    added[ChatModeOff].push_back({ key("F1"), copy });
    added[ChatModeOn].push_back({ key("F3"), copy });

    const THotkeyBindingTables merged = mergeHotkeyBindings(base, added);
    const auto &chatOff = merged.at(ChatModeOff).get<TByTableOrder>();
    // Base F1, F2 and added F1 give F2, F1: the old F1 leaves its place and the new one is
    // appended.
    ASSERT_EQ(chatOff.size(), 2u);
    EXPECT_EQ(chatOff.front().keySequence, key("F2"));
    EXPECT_EQ(chatOff.back(), (THotkeyBinding { key("F1"), copy }));
    // The base has no table for this mode, so it comes wholly from the added ones.
    EXPECT_EQ(merged.at(ChatModeOn).size(), 1u);
}

} // namespace
