/*
 * Checks the hotkey containers: options hold sets by name, a set holds one binding table per chat
 * mode, and a table can be walked in its own order or searched by key. Tests bind keys through
 * THotkeyOptions and then compare the tables, or lists derived from them such as the keys in use.
 * The UnreadHotkeySetsTest fixture covers sets that are handed over as a reader function and read
 * when first used, and it counts those reads. The remaining tests cover when a single action
 * setting is empty and which text it shows.
 */
#include "config/hotkeys/THotkeyOptions.h"

#include "KeySequenceText.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace dravo::config;

THotkeyActionSetting actionSetting(const char *action)
{
    THotkeyActionSetting setting;
    setting.action = QString::fromLatin1(action);
    return setting;
}

// Settings are compared as a whole, so a lookup has to use a setting built the same way, including
// the automatic sending.
THotkeyActionSetting chatSetting(const char *text)
{
    THotkeyActionSetting setting;
    setting.chatText = QString::fromLatin1(text);
    setting.sendAutomatically = true;
    return setting;
}

// Keeps the table order, so the expected lists in the tests check the sequence of the bindings as
// well as their keys. Portable text makes the result independent of platform and language.
std::vector<QString> keyTexts(const THotkeyBindingTable &table)
{
    std::vector<QString> texts;
    for (const THotkeyBinding &binding : table.get<TByTableOrder>())
        texts.push_back(binding.keySequence.toString(QKeySequence::PortableText));
    return texts;
}

// Sorted by text, because the set's own order is that of QKeySequence and not alphabetical.
// Expected lists have to be written in text order, for example "Ctrl+W" before "F5" before "W".
std::vector<QString> keyTexts(const std::set<QKeySequence> &keys)
{
    std::vector<QString> texts;
    for (const QKeySequence &key : keys)
        texts.push_back(key.toString(QKeySequence::PortableText));
    std::sort(texts.begin(), texts.end());
    return texts;
}

using dravo::test::key;

// Binding a key again removes the old entry and appends the new one: Ctrl+B, F1 turns into F1,
// Ctrl+B. The tables of the two chat modes are independent, so Ctrl+B with chat on keeps its own
// action.
TEST(THotkeyOptionsTest, RebindingAKeyReplacesItAtTheEndOfTheTableOrder)
{
    THotkeyOptions options;
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("Ctrl+B"), actionSetting("ToggleBattlelist"));
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F1"), actionSetting("Logout"));
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("Ctrl+B"), actionSetting("Copy"));
    options.setHotkey(QStringLiteral("Set"), ChatModeOn, key("Ctrl+B"), actionSetting("SelectAll"));

    // A reference, not a copy, so the check after the removals sees the changed table.
    const THotkeyBindingTables &tables = options.getHotkeySets().at(QStringLiteral("Set")).bindingTables;
    EXPECT_EQ(keyTexts(tables.at(ChatModeOff)), (std::vector<QString> { "F1", "Ctrl+B" }));
    EXPECT_EQ(tables.at(ChatModeOff).get<TByTableOrder>().back().setting.action, QStringLiteral("Copy"));
    EXPECT_EQ(keyTexts(tables.at(ChatModeOn)), (std::vector<QString> { "Ctrl+B" }));

    options.removeHotkey(QStringLiteral("Set"), ChatModeOff, key("F1"));
    // Removing from a set that does not exist is accepted and does nothing to the other sets.
    options.removeHotkey(QStringLiteral("Missing"), ChatModeOff, key("F1"));
    EXPECT_EQ(keyTexts(tables.at(ChatModeOff)), (std::vector<QString> { "Ctrl+B" }));
}

// The lookup goes through the current set, which is why one is chosen first. Results follow the
// order of binding, so F2 comes before F1.
TEST(THotkeyOptionsTest, EqualSettingsOnSeveralKeysAreFoundInBindingOrder)
{
    THotkeyOptions options;
    options.setCurrentHotkeySet(QStringLiteral("Set"));
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F2"), chatSetting("exura"));
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F1"), chatSetting("exura"));
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F3"), chatSetting("exori"));

    const auto keys = options.getKeySequencesForAction(ChatModeOff, chatSetting("exura"));
    EXPECT_EQ(keys, (std::vector<QKeySequence> { key("F2"), key("F1") }));
    EXPECT_TRUE(options.getKeySequencesForAction(ChatModeOn, chatSetting("exura")).empty());
}

// Making a set current creates it with both chat tables, even if they stay empty. Binding a key
// creates just the table it needs, so code that looks up the other mode with at() depends on how
// the set came about.
TEST(THotkeyOptionsTest, SetsAreCreatedWithTheTablesTheOperationNeeds)
{
    THotkeyOptions options;
    options.setCurrentHotkeySet(QStringLiteral("New"));
    options.setHotkey(QStringLiteral("Touched"), ChatModeOn, key("F1"), actionSetting("Logout"));

    const THotkeySets &sets = options.getHotkeySets();
    EXPECT_EQ(options.getCurrentHotkeySetName(), QStringLiteral("New"));
    EXPECT_EQ(sets.at(QStringLiteral("New")).bindingTables.size(), 2u);
    EXPECT_TRUE(sets.at(QStringLiteral("New")).bindingTables.at(ChatModeOff).empty());
    EXPECT_EQ(sets.at(QStringLiteral("Touched")).bindingTables.size(), 1u);
    EXPECT_EQ(sets.at(QStringLiteral("Touched")).bindingTables.count(ChatModeOn), 1u);
}

TEST(THotkeyOptionsTest, SetNamesSortCaseSensitivelyAndIndexesOutsideAreIgnored)
{
    THotkeyOptions options;
    // Each call creates a set and makes it current, so "B" is the current one after the loop.
    for (const char *name : { "c", "a", "B" })
        options.setCurrentHotkeySet(QString::fromLatin1(name));

    // Upper case sorts before lower case, as the comparison goes by character code: B is 66, a is
    // 97 and c is 99.
    EXPECT_EQ(options.hotkeySetNames(), (QStringList { "B", "a", "c" }));
    EXPECT_EQ(getHotkeySetIndex(options, QStringLiteral("a")), 1);
    // The index of an unknown name is -1, and the loop below shows that selecting by that index
    // leaves the current set as it is.
    EXPECT_EQ(getHotkeySetIndex(options, QStringLiteral("A")), -1);

    // With three sets the valid indexes run from 0 to 2, so these are the values just outside on
    // either side.
    for (const int index : { -1, 3 }) {
        options.setCurrentHotkeySetByIndex(index);
        EXPECT_EQ(options.getCurrentHotkeySetName(), QStringLiteral("B")) << index;
    }
    options.setCurrentHotkeySetByIndex(2);
    EXPECT_EQ(options.getCurrentHotkeySetName(), QStringLiteral("c"));
}

// For each enabled modifier the four arrow keys count as used, and so does the modifier with each
// key that walks in a straight direction. W with GoNorth therefore adds Ctrl+W and Alt+W. F5 walks
// diagonally and adds nothing. The second row thus has two bound keys plus five combinations for
// each of two modifiers, twelve in all.
TEST(THotkeyOptionsTest, UsedKeysAddRotationCombinationsOfEnabledModifiers)
{
    THotkeyOptions options;
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("W"), actionSetting("GoNorth"));
    options.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F5"), actionSetting("GoNorthWest"));

    struct Row {
        bool ctrl;
        bool shift;
        bool alt;
        std::vector<QString> expected;
    };
    const Row rows[] = {
        { false, false, false, { "F5", "W" } },
        { true, false, true,
            { "Alt+Down", "Alt+Left", "Alt+Right", "Alt+Up", "Alt+W", "Ctrl+Down", "Ctrl+Left", "Ctrl+Right",
                "Ctrl+Up", "Ctrl+W", "F5", "W" } },
    };
    for (const Row &row : rows) {
        EXPECT_EQ(keyTexts(options.getUsedKeySequences(
                      QStringLiteral("Set"), ChatModeOff, row.ctrl, row.shift, row.alt)),
            row.expected);
    }
    // The arrow combinations do not depend on any binding, so they are reported for a set that
    // does not exist too.
    EXPECT_EQ(
        keyTexts(options.getUsedKeySequences(QStringLiteral("Missing"), ChatModeOff, false, true, false)),
        (std::vector<QString> { "Shift+Down", "Shift+Left", "Shift+Right", "Shift+Up" }));
}

// Starting from equal copies, each variant changes one thing that equality has to notice: the
// order of bindings, an action bar mapping, or a display option.
TEST(THotkeyOptionsTest, EqualityLooksAtTableOrderAndMappings)
{
    THotkeyOptions first;
    first.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F1"), actionSetting("Logout"));
    first.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F2"), actionSetting("Copy"));
    THotkeyOptions second = first;
    EXPECT_EQ(first, second);

    // The same binding is set again, which moves F1 behind F2. The content is unchanged and only
    // the order differs.
    second.setHotkey(QStringLiteral("Set"), ChatModeOff, key("F1"), actionSetting("Logout"));
    EXPECT_NE(first, second) << "same bindings in another order";

    THotkeyOptions third = first;
    third.getHotkeySets()[QStringLiteral("Set")].actionBarMappings[1][3] = chatSetting("exura");
    EXPECT_NE(first, third);

    THotkeyOptions fourth = first;
    fourth.setShowStaticHotkeysFirst(false);
    EXPECT_NE(first, fourth);
}

// Sets whose reader counts its reads, each binding F1 to the set's name.
class UnreadHotkeySetsTest : public ::testing::Test {
protected:
    // Registers a set by its reader and its stored JSON form. The reader keeps the fixture pointer
    // and the bare name pointer, so the options must not read it after the fixture is gone, and
    // the name has to be a string literal or live as long.
    void addUnread(THotkeyOptions &options, const char *name)
    {
        options.addUnreadHotkeySet(
            QString::fromLatin1(name),
            [this, name] {
                ++m_reads[name];
                THotkeySet set;
                bindHotkey(set.bindingTables[ChatModeOff], key("F1"), actionSetting(name));
                // The bare subscript creates an empty table, so the set has tables for both chat
                // modes.
                set.bindingTables[ChatModeOn];
                return set;
            },
            QJsonObject { { "stored", QString::fromLatin1(name) } });
    }

    // Reads per set name. A set that was never read has no entry, which lets a test check for an
    // empty map instead of zeros.
    std::map<std::string, int> m_reads;
};

// Follows the counters through a sequence of calls, so the order of the statements matters. Names,
// indexes, copies and the choice of the current set leave each set unread; access to its content
// reads it once and keeps the result.
TEST_F(UnreadHotkeySetsTest, ASetIsReadOnceAsItIsFirstUsedAndNotForItsName)
{
    THotkeyOptions options;
    addUnread(options, "Knight");
    addUnread(options, "Paladin");
    addUnread(options, "Druid");
    options.setCurrentHotkeySet(QStringLiteral("Knight"));
    EXPECT_EQ(options.hotkeySetNames(), (QStringList { "Druid", "Knight", "Paladin" }));
    EXPECT_TRUE(options.hasHotkeySet(QStringLiteral("Paladin")));
    EXPECT_EQ(getHotkeySetIndex(options, QStringLiteral("Paladin")), 2);
    // These options also have a set named Knight, but the other names differ. That settles the
    // comparison before any content is needed.
    THotkeyOptions other;
    addUnread(other, "Sorcerer");
    other.setCurrentHotkeySet(QStringLiteral("Knight"));
    EXPECT_NE(options, other) << "sets of other names";
    // Copied while all sets are unread, so the copy carries the readers along and will run them
    // itself later.
    const THotkeyOptions copy = options;
    ASSERT_NE(options.storedFormOfUnreadSet(QStringLiteral("Paladin")), nullptr);
    EXPECT_EQ(
        *options.storedFormOfUnreadSet(QStringLiteral("Paladin")), (QJsonObject { { "stored", "Paladin" } }));
    EXPECT_TRUE(m_reads.empty()) << "names, copies, stored forms and sets of other names read nothing";

    // The first access to content: it runs the reader of Knight and no other.
    ASSERT_NE(options.currentHotkeySet(), nullptr);
    EXPECT_EQ(
        options.currentHotkeySet()->bindingTables.at(ChatModeOff).get<TByTableOrder>().front().setting.action,
        QStringLiteral("Knight"));
    options.setHotkey(QStringLiteral("Knight"), ChatModeOff, key("F2"), actionSetting("Logout"));
    // F2 is still there, so the lookup returns the set kept from the first read. Running the
    // reader again would give a set with F1 alone.
    EXPECT_EQ(keyTexts(options.findHotkeySet(QStringLiteral("Knight"))->bindingTables.at(ChatModeOff)),
        (std::vector<QString> { "F1", "F2" }))
        << "changed after it was read";
    EXPECT_EQ(m_reads, (std::map<std::string, int> { { "Knight", 1 } }));
    // Once a set has been read it can be changed, as F2 was added here, so the stored form no
    // longer stands for it and is not offered any more.
    EXPECT_EQ(options.storedFormOfUnreadSet(QStringLiteral("Knight")), nullptr) << "read, it is the options'";

    // Asking for all sets reads those still unread. Knight stays at one read.
    EXPECT_EQ(options.getHotkeySets().size(), 3u);
    EXPECT_EQ(m_reads, (std::map<std::string, int> { { "Druid", 1 }, { "Knight", 1 }, { "Paladin", 1 } }));
    // The copy has kept nothing from the original's reads, so each of its three readers runs and
    // the counts go from one to two.
    EXPECT_EQ(copy.getHotkeySets().size(), 3u);
    EXPECT_EQ(m_reads, (std::map<std::string, int> { { "Druid", 2 }, { "Knight", 2 }, { "Paladin", 2 } }))
        << "a copy made unread reads its own";
    EXPECT_NE(copy, options) << "the binding added to the original";
}

// A completion applies at once to sets already read and is remembered for the others, to be
// applied when their reader runs. Both sets start out the same, so both must end with the same
// additions.
TEST_F(UnreadHotkeySetsTest, ACompletionReachesTheSetsReadLaterWithTheModifiersItWasGiven)
{
    // B walks north: with Ctrl rotating, Ctrl+B turns instead of opening the battle list.
    const auto walkingOnB = [] {
        THotkeySet set;
        bindHotkey(set.bindingTables[ChatModeOff], key("B"), actionSetting("GoNorth"));
        set.bindingTables[ChatModeOn];
        return set;
    };
    THotkeyOptions options;
    options.getHotkeySets()[QStringLiteral("Read")] = walkingOnB();
    options.addUnreadHotkeySet(QStringLiteral("Unread"), walkingOnB, QJsonObject());
    // The first flag makes Ctrl a rotation modifier. It must also hold for the set read
    // afterwards, or Ctrl+B would be bound there and not in the other.
    options.completeHotkeySets(THotkeySetCompletion { true, false, false });

    for (const char *name : { "Read", "Unread" }) {
        const THotkeyBindingTable &chatOff =
            options.findHotkeySet(QString::fromLatin1(name))->bindingTables.at(ChatModeOff);
        const auto &byKey = chatOff.get<TByKeySequence>();
        // An assertion that ends the test, because the next line dereferences the iterator.
        ASSERT_NE(byKey.find(key("Ctrl+L")), byKey.end()) << name << ": a global shortcut is added";
        EXPECT_EQ(byKey.find(key("Ctrl+L"))->setting.action, QStringLiteral("Logout")) << name;
        EXPECT_EQ(byKey.find(key("Ctrl+B")), byKey.end()) << name << ": Ctrl+B rotates";
    }
}

// Sending automatically, the use type and the liquid flag only qualify some other content, so they
// do not make a setting count as filled. A passive ability does.
TEST(THotkeyActionSettingTest, EmptinessIgnoresTheModifiersOfAKind)
{
    THotkeyActionSetting setting;
    setting.sendAutomatically = true;
    setting.useType = EHotkeyUseObjectType::Equip;
    setting.hasLiquidType = true;
    EXPECT_TRUE(setting.isEmpty());
    setting.passiveAbility = 1;
    EXPECT_FALSE(setting.isEmpty());
}

TEST(THotkeyActionSettingTest, DisplayTextFollowsTheKindOfTheSetting)
{
    struct Row {
        THotkeyActionSetting setting;
        QString expected;
    };
    // Takes a plain number so that a row can pass 7, a use type without a text of its own, which
    // gives the message for an invalid type.
    auto useObject = [](int useType) {
        THotkeyActionSetting setting;
        setting.useObject = 268;
        setting.useType = static_cast<EHotkeyUseObjectType>(useType);
        return setting;
    };
    THotkeyActionSetting passive;
    passive.passiveAbility = 3;
    // Filled with both a chat text and an action to show which wins: the chat text is displayed.
    THotkeyActionSetting chatAndAction = chatSetting("exura");
    chatAndAction.action = QStringLiteral("Logout");

    // Without loaded translations a translation id stands for itself.
    const Row rows[] = {
        { THotkeyActionSetting {}, "hotkey_empty" },
        { chatAndAction, "exura" },
        { useObject(1), "hotkey_use_object_on_yourself" },
        { useObject(4), "hotkey_equip_object" },
        { useObject(7), "invalid use object type" },
        { actionSetting("ToggleBattlelist"), "ToggleBattlelist" },
        { actionSetting("ToggleLeftActionBar2"), "ToggleLeftActionBar2" },
        { actionSetting("GoNorth"), "GoNorth" },
        { actionSetting("NotAnAction"), "NotAnAction" },
        { passive, "" },
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.setting.getDisplayText(), row.expected) << row.expected.toStdString();
}

// The number before the dot selects the group of bars: 2 is at the bottom, 4 on the left and 9 on
// the right. Only the start of the text is checked, as the rest names the single button.
TEST(THotkeyActionSettingTest, ActionButtonTriggersNameTheirBarGroup)
{
    struct Row {
        const char *action;
        const char *side;
    };
    for (const Row row : { Row { "TriggerActionButton_2.12", "bottom" },
             Row { "TriggerActionButton_4.7", "left" }, Row { "TriggerActionButton_9.1", "right" } }) {
        const QString text = actionSetting(row.action).getDisplayText();
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(row.side) + QStringLiteral(" actionbar: ")))
            << text.toStdString();
    }
}

// The replacement is case sensitive: "Backtab" becomes "Tab", while "backtab" passes through
// unchanged.
TEST(THotkeyOptionsTest, BacktabIsShownAsTab)
{
    EXPECT_EQ(normalizeBacktabKeyName(QStringLiteral("Shift+Backtab")), QStringLiteral("Shift+Tab"));
    EXPECT_EQ(normalizeBacktabKeyName(QStringLiteral("Shift+backtab")), QStringLiteral("Shift+backtab"));
}

} // namespace
