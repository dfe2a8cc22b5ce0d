/*
 * Sends synthetic key presses through the event filter into the shortcut handler and checks which
 * game actions come out. One fixture loads a small binding table for the set Knight into real
 * client options and collects published actions in a vector, which the tests compare with the
 * filter's return value. Clock, chat mode and options are shared with the handler, so a test can
 * change them between presses. A derived fixture works on the sets in those options and hands
 * set-switching actions directly to the handler.
 */
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandlerEventFilter.h"
#include "network/ManualClock.h"

#include <QKeyEvent>

#include <gtest/gtest.h>
#include <optional>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::config::THotkeyActionSetting;
using dravo::config::THotkeyOptions;

THotkeyActionSetting named(const char *action)
{
    THotkeyActionSetting setting;
    setting.action = QString::fromLatin1(action);
    return setting;
}

THotkeyActionSetting chatText(const char *text)
{
    THotkeyActionSetting setting;
    setting.chatText = QString::fromLatin1(text);
    return setting;
}

THotkeyActionSetting useObject(std::uint16_t object)
{
    THotkeyActionSetting setting;
    setting.useObject = object;
    return setting;
}

// Key presses go through the real filter into the handler, whose bindings
// come from real client options.
class KeyboardShortcutHandlerTest : public ::testing::Test {
protected:
    KeyboardShortcutHandlerTest()
    {
        THotkeyOptions options;
        options.setCurrentHotkeySet(QStringLiteral("Knight"));
        const auto off = dravo::config::ChatModeOff;
        const auto on = dravo::config::ChatModeOn;
        options.setHotkey(QStringLiteral("Knight"), off, QKeySequence(Qt::Key_F1), useObject(3031));
        options.setHotkey(QStringLiteral("Knight"), off, QKeySequence(Qt::Key_F2), chatText("exura"));
        options.setHotkey(
            QStringLiteral("Knight"), off, QKeySequence(Qt::Key_Space), named("AttackNextTarget"));
        options.setHotkey(QStringLiteral("Knight"), off, QKeySequence(Qt::Key_F12), named("TakeScreenshot"));
        options.setHotkey(QStringLiteral("Knight"), off, QKeySequence(Qt::Key_Q), chatText("hi"));
        // Keypad 5 and main-block 5 share a key code and differ only in the keypad modifier.
        // Binding them to opposite directions makes a mix-up show as a wrong action type.
        options.setHotkey(QStringLiteral("Knight"), off, QKeySequence(Qt::KeypadModifier + Qt::Key_5),
            named("MinimapScrollNorth"));
        options.setHotkey(
            QStringLiteral("Knight"), off, QKeySequence(Qt::Key_5), named("MinimapScrollSouth"));
        // This binding and the NoSuchAction one below are in the table but yield no action, so
        // their presses have to pass through like unbound keys.
        options.setHotkey(QStringLiteral("Knight"), off, QKeySequence(Qt::Key_Up), named("GoNorth"));
        options.setHotkey(QStringLiteral("Knight"), off, QKeySequence(Qt::ShiftModifier + Qt::Key_F3),
            named("NoSuchAction"));
        // The single chat-on binding. Plain Q is bound only in the chat-off table, so the two Q
        // presses tell which table is in use.
        options.setHotkey(QStringLiteral("Knight"), on, QKeySequence(Qt::ControlModifier + Qt::Key_Q),
            named("AttackNextTarget"));
        m_pOptions->setHotkeyOptions(options);
        QObject::connect(&m_handler, &TKeyboardShortcutHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) { m_published.push_back(pAction); });
    }

    // Returns the filter's verdict: true means the key was consumed, false that it goes on to its
    // receiver. The event lives on the stack, so the filter has to finish with it before
    // returning, and it gets no watched object to rely on.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        return m_handler.getEventFilter()->eventFilter(nullptr, &event);
    }

    EGameActionType publishedType(std::size_t index) const { return m_published.at(index)->getActionType(); }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::chat::TChatModeManager> m_pChatMode =
        std::make_shared<dravo::chat::TChatModeManager>();
    TKeyboardShortcutHandler m_handler { m_pOptions, m_pChatMode, m_pClock,
        [](const QString &text) -> std::uint16_t { return text == QLatin1String("exura") ? 1 : 0; } };
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

// A consumed press must publish exactly one action and a passed one none. The same key code can
// fall on either side: F1 is consumed alone but passes with Control, so modifiers take part in the
// lookup.
TEST_F(KeyboardShortcutHandlerTest, BoundPressesPublishAndAreConsumedOthersPass)
{
    struct TCase {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool consumed;
        // Only for a consumed key.
        std::optional<EGameActionType> actionType;
    };
    const TCase cases[] = {
        { "use object", Qt::Key_F1, Qt::NoModifier, true, EGameActionType::Use },
        { "attack", Qt::Key_Space, Qt::NoModifier, true, EGameActionType::AttackNextTarget },
        { "keypad 5", Qt::Key_5, Qt::KeypadModifier, true, EGameActionType::MinimapScrollNorth },
        { "main-block 5", Qt::Key_5, Qt::NoModifier, true, EGameActionType::MinimapScrollSouth },
        { "unbound key", Qt::Key_F4, Qt::NoModifier, false, std::nullopt },
        { "bound key with another modifier", Qt::Key_F1, Qt::ControlModifier, false, std::nullopt },
        { "walking name makes no action", Qt::Key_Up, Qt::NoModifier, false, std::nullopt },
        { "unknown action name", Qt::Key_F3, Qt::ShiftModifier, false, std::nullopt },
        { "bare modifier", Qt::Key_Shift, Qt::ShiftModifier, false, std::nullopt },
        { "chat-on binding while chat is off", Qt::Key_Q, Qt::ControlModifier, false, std::nullopt },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        m_published.clear();
        EXPECT_EQ(press(row.key, row.modifiers), row.consumed);
        ASSERT_EQ(m_published.size(), row.consumed ? 1u : 0u);
        if (row.consumed) {
            EXPECT_EQ(publishedType(0), row.actionType.value());
        }
    }
}

// In the use row, with times from its start, the press at 0 and the first repeat at 10 both act,
// so the press does not start the interval. Repeats at 60 and 109 come 50 and 99 ms after the last
// accepted one and are dropped. At 110 the full 100 ms have passed and the repeat acts, so dropped
// repeats do not restart the interval. A fresh press at 111 acts at once.
TEST_F(KeyboardShortcutHandlerTest, AutoRepeatIsThrottledPerActionType)
{
    struct TStep {
        // Milliseconds since the previous step, not since the start of the row.
        std::int64_t advance;
        int key;
        bool autoRepeat;
        // Also the expected return value of press: a throttled repeat is not consumed.
        bool published;
    };
    struct TCase {
        const char *name;
        std::vector<TStep> steps;
    };
    const TCase cases[] = {
        { "use every 100 ms",
            { { 0, Qt::Key_F1, false, true }, { 10, Qt::Key_F1, true, true }, { 50, Qt::Key_F1, true, false },
                { 49, Qt::Key_F1, true, false }, { 1, Qt::Key_F1, true, true },
                { 1, Qt::Key_F1, false, true } } },
        { "chat text once a second",
            { { 0, Qt::Key_Q, false, true }, { 5, Qt::Key_Q, true, true }, { 999, Qt::Key_Q, true, false },
                { 1, Qt::Key_Q, true, true } } },
        { "attack never repeats",
            { { 0, Qt::Key_Space, false, true }, { 1000, Qt::Key_Space, true, false },
                { 1000, Qt::Key_Space, false, true } } },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // Ten seconds is longer than the longest interval tested, one second, so a repeat accepted
        // in an earlier row cannot throttle this one.
        m_pClock->now += 10000;
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const TStep &step = row.steps[i];
            SCOPED_TRACE(i);
            m_pClock->now += step.advance;
            m_published.clear();
            EXPECT_EQ(press(step.key, Qt::NoModifier, step.autoRepeat), step.published);
            EXPECT_EQ(m_published.size(), step.published ? 1u : 0u);
        }
    }
}

// Keys held back by the dialog flag are not consumed, so they can still reach the dialog. The
// vector is not cleared in between, so one entry after three presses shows that F1 and Space
// published nothing.
TEST_F(KeyboardShortcutHandlerTest, WhileADialogHasFocusOnlyTheScreenshotKeyActs)
{
    m_handler.setDialogHasFocus(true);
    EXPECT_FALSE(press(Qt::Key_F1));
    EXPECT_FALSE(press(Qt::Key_Space));
    EXPECT_TRUE(press(Qt::Key_F12));
    ASSERT_EQ(m_published.size(), 1u);
    m_handler.setDialogHasFocus(false);
    EXPECT_TRUE(press(Qt::Key_F1));
}

// The temporary chat-on mode already selects the chat-on table. Each change takes effect on the
// next press without the options being stored again.
TEST_F(KeyboardShortcutHandlerTest, ChatModeSwapsTheBindingTable)
{
    m_pChatMode->setChatMode(dravo::chat::CHAT_TEMPORARY_ON);
    EXPECT_FALSE(press(Qt::Key_Q));
    EXPECT_TRUE(press(Qt::Key_Q, Qt::ControlModifier));
    m_pChatMode->setChatMode(dravo::chat::CHAT_OFF);
    EXPECT_TRUE(press(Qt::Key_Q));
    EXPECT_FALSE(press(Qt::Key_Q, Qt::ControlModifier));
}

TEST_F(KeyboardShortcutHandlerTest, ASpellTextIsMarkedAsSpell)
{
    ASSERT_TRUE(press(Qt::Key_F2));
    const auto pText =
        std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(m_published.at(0));
    ASSERT_TRUE(pText);
    EXPECT_TRUE(pText->isSpell());
    EXPECT_EQ(pText->getText(), QStringLiteral("exura"));
}

class HotkeySetSwitchTest : public KeyboardShortcutHandlerTest {
protected:
    // Selecting an unknown name creates that set, which is how the loop fills the table. If
    // current is not among names, its set is erased again while the name stays selected: names A
    // and B with current C leave sets A and B and the current name C.
    void setSets(const QStringList &names, const QString &current)
    {
        THotkeyOptions options;
        for (const QString &name : names)
            options.setCurrentHotkeySet(name);
        options.setCurrentHotkeySet(current);
        if (!names.contains(current))
            options.getHotkeySets().erase(current);
        m_pOptions->setHotkeyOptions(options);
        m_published.clear();
    }

    QString current() const { return m_pOptions->getHotkeyOptions().getCurrentHotkeySetName(); }

    void cycle(EGameActionType type)
    {
        m_handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(type));
    }
};

// The sorted order is Druid, Knight, Paladin, whatever order the sets were added in. The expected
// results treat a missing current name like index -1: next gives 0, Druid; previous gives -2,
// which wraps to 1 of three sets, Knight, or to 0 of two sets, A. A single set wraps to itself and
// is still announced.
TEST_F(HotkeySetSwitchTest, NextAndPreviousCycleThroughTheSortedSets)
{
    struct TCase {
        const char *name;
        QStringList sets;
        const char *current;
        EGameActionType type;
        const char *expected;
    };
    const QStringList three { QStringLiteral("Paladin"), QStringLiteral("Druid"), QStringLiteral("Knight") };
    const TCase cases[] = {
        { "next", three, "Druid", EGameActionType::NextHotkeySet, "Knight" },
        { "next wraps", three, "Paladin", EGameActionType::NextHotkeySet, "Druid" },
        { "previous wraps", three, "Druid", EGameActionType::PreviousHotkeySet, "Paladin" },
        { "next from a missing name", three, "Sorcerer", EGameActionType::NextHotkeySet, "Druid" },
        { "previous from a missing name", three, "Sorcerer", EGameActionType::PreviousHotkeySet, "Knight" },
        { "previous from a missing name, two sets", { QStringLiteral("A"), QStringLiteral("B") }, "C",
            EGameActionType::PreviousHotkeySet, "A" },
        { "single set", { QStringLiteral("A") }, "A", EGameActionType::NextHotkeySet, "A" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        setSets(row.sets, QString::fromLatin1(row.current));
        cycle(row.type);
        EXPECT_EQ(current(), QString::fromLatin1(row.expected));
        ASSERT_EQ(m_published.size(), 2u);
        EXPECT_EQ(publishedType(0), TGameActionSetStatusLine::ActionType);
        EXPECT_EQ(publishedType(1), TGameActionAddTextMessage::SystemChatMessageType);
    }
}

TEST_F(HotkeySetSwitchTest, NextAndPreviousWithoutSetsDoNothing)
{
    setSets({}, QStringLiteral("Gone"));
    ASSERT_TRUE(m_pOptions->getHotkeyOptions().getHotkeySets().empty());
    cycle(EGameActionType::NextHotkeySet);
    cycle(EGameActionType::PreviousHotkeySet);
    EXPECT_TRUE(m_published.empty());
    EXPECT_EQ(current(), QStringLiteral("Gone"));
}

// The flag adds the status line. The chat message comes either way, so a switch with false gives
// one action and with true gives two, the status line first.
TEST_F(HotkeySetSwitchTest, TryToSwitchFollowsTheAutoSwitchOptionAndAnnounceFlag)
{
    setSets({ QStringLiteral("Druid"), QStringLiteral("Knight") }, QStringLiteral("Druid"));
    m_handler.handleGameAction(
        std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Knight"), false));
    EXPECT_EQ(current(), QStringLiteral("Knight"));
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_EQ(publishedType(0), TGameActionAddTextMessage::SystemChatMessageType);

    m_published.clear();
    m_handler.handleGameAction(
        std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Druid"), true));
    ASSERT_EQ(m_published.size(), 2u);
    EXPECT_EQ(publishedType(0), TGameActionSetStatusLine::ActionType);

    // Asking for the set already in use, or for a name with no set, changes and announces nothing.
    m_published.clear();
    m_handler.handleGameAction(
        std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Druid"), true));
    m_handler.handleGameAction(
        std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Nobody"), true));
    EXPECT_TRUE(m_published.empty());

    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    options.setAutoSwitchHotkeyPreset(false);
    m_pOptions->setHotkeyOptions(options);
    m_handler.handleGameAction(
        std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Knight"), true));
    EXPECT_EQ(current(), QStringLiteral("Druid"));
    EXPECT_TRUE(m_published.empty());
}

// Binding a key in an unknown set creates it without selecting it, so Knight stays current. Next
// then moves from Knight to Other in sorted order, and the handler has to replace its table: F1
// passes and F4 acts.
TEST_F(HotkeySetSwitchTest, SwitchingSetsRebindsTheKeys)
{
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    options.setHotkey(QStringLiteral("Other"), dravo::config::ChatModeOff, QKeySequence(Qt::Key_F4),
        named("AttackNextTarget"));
    m_pOptions->setHotkeyOptions(options);
    EXPECT_TRUE(press(Qt::Key_F1));
    cycle(EGameActionType::NextHotkeySet);
    ASSERT_EQ(current(), QStringLiteral("Other"));
    EXPECT_FALSE(press(Qt::Key_F1));
    EXPECT_TRUE(press(Qt::Key_F4));
}

} // namespace
} // namespace inputhandling
