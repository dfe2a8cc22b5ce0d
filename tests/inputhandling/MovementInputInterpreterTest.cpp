/*
 * Checks which held keys make the player walk or turn. The fixture puts key presses into a
 * keyboard storage and hotkeys into the client options, then asks the interpreter, which shares
 * both along with the chat mode manager, which direction is held. Changes of options or chat mode
 * reach the interpreter through its onHotkeyOptionsChanged slot, by a signal or by a direct call.
 * A last test covers when the chat mode manager emits its signal.
 */
#include "config/clientoptions/TClientOptions.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"
#include "inputhandling/keyboard/TPlayerMovementInputInterpreter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::input::TKeyIdentifier;
using dravo::input::TPlayerMovementInputInterpreter;
using THeldTest = bool (TPlayerMovementInputInterpreter::*)() const;

// The held keys go straight into the storage; the interpreter reads them.
class MovementInputInterpreterTest : public testing::Test {
protected:
    // The fixture itself connects both signals to the interpreter's slot. The tests that bind keys
    // or switch the chat mode count on this and never call the slot themselves.
    MovementInputInterpreterTest()
        : m_pKeyboard(std::make_shared<dravo::input::TKeyboardStatusStorage>())
        , m_pOptions(std::make_shared<dravo::config::TClientOptions>())
        , m_pChatMode(std::make_shared<dravo::chat::TChatModeManager>())
        , m_Interpreter(m_pKeyboard, m_pOptions, m_pChatMode)
    {
        QObject::connect(m_pOptions.get(), &dravo::config::TClientOptions::hotkeyOptionsChanged,
            &m_Interpreter, &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
        QObject::connect(m_pChatMode.get(), &dravo::chat::TChatModeManager::chatModeChanged, &m_Interpreter,
            &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    }

    // Edits a copy of the options and writes it back, so hotkeys from earlier calls stay. The set
    // that gets the hotkey must also be made the current one, hence the same name in both calls.
    void bind(dravo::config::TChatMode chatMode, const QKeySequence &keys, const QString &action)
    {
        dravo::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        dravo::config::THotkeyActionSetting setting;
        setting.action = action;
        options.setHotkey(QStringLiteral("Knight"), chatMode, keys, setting);
        options.setCurrentHotkeySet(QStringLiteral("Knight"));
        m_pOptions->setHotkeyOptions(options);
    }

    // Releases whatever was held, then presses the key.
    void hold(int key, bool keypad = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Without this a key from an earlier call would still count. After hold(Qt::Key_W) and
        // hold(Qt::Key_D), for example, W would keep isMovementKeyHeld true and break the check
        // that D does not walk.
        m_pKeyboard->clearPressedKeys(false);
        m_pKeyboard->onKeyPressed({ key, keypad }, modifiers);
    }

    // The interpreter is built from the three pointers, and members are initialised in the order
    // of declaration, so it has to stay last.
    std::shared_ptr<dravo::input::TKeyboardStatusStorage> m_pKeyboard;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    std::shared_ptr<dravo::chat::TChatModeManager> m_pChatMode;
    TPlayerMovementInputInterpreter m_Interpreter;
};

struct KeyCase {
    const char *name;
    TKeyIdentifier key;
    THeldTest held;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class DefaultMovementKeyTest : public MovementInputInterpreterTest,
                               public testing::WithParamInterface<KeyCase> { };

TEST_P(DefaultMovementKeyTest, WalksWithoutAnyHotkey)
{
    hold(GetParam().key.key, GetParam().key.isKeypad);
    EXPECT_TRUE((m_Interpreter.*GetParam().held)());
    EXPECT_TRUE(m_Interpreter.isMovementKeyHeld());
}

INSTANTIATE_TEST_SUITE_P(Keys, DefaultMovementKeyTest,
    testing::Values(KeyCase { "Up", { Qt::Key_Up, false }, &TPlayerMovementInputInterpreter::isGoNorthHeld },
        KeyCase { "Down", { Qt::Key_Down, false }, &TPlayerMovementInputInterpreter::isGoSouthHeld },
        KeyCase { "Left", { Qt::Key_Left, false }, &TPlayerMovementInputInterpreter::isGoWestHeld },
        KeyCase { "Right", { Qt::Key_Right, false }, &TPlayerMovementInputInterpreter::isGoEastHeld },
        KeyCase { "KeypadHome", { Qt::Key_Home, true }, &TPlayerMovementInputInterpreter::isGoNorthWestHeld },
        KeyCase {
            "KeypadPageUp", { Qt::Key_PageUp, true }, &TPlayerMovementInputInterpreter::isGoNorthEastHeld },
        KeyCase { "KeypadEnd", { Qt::Key_End, true }, &TPlayerMovementInputInterpreter::isGoSouthWestHeld },
        KeyCase { "KeypadPageDown", { Qt::Key_PageDown, true },
            &TPlayerMovementInputInterpreter::isGoSouthEastHeld }),
    [](const testing::TestParamInfo<KeyCase> &info) { return info.param.name; });

// Home, PageUp, End and PageDown walk diagonally only with the keypad flag set; here they come
// without it. Keypad 7 has the flag but is no default movement key.
TEST_F(MovementInputInterpreterTest, MainBlockNavigationKeysAndKeypadDigitsDoNotWalk)
{
    for (const TKeyIdentifier &key : { TKeyIdentifier { Qt::Key_Home, false },
             TKeyIdentifier { Qt::Key_PageUp, false }, TKeyIdentifier { Qt::Key_End, false },
             TKeyIdentifier { Qt::Key_PageDown, false }, TKeyIdentifier { Qt::Key_7, true } }) {
        hold(key.key, key.isKeypad);
        EXPECT_FALSE(m_Interpreter.isMovementKeyHeld()) << key.key;
    }
}

TEST_F(MovementInputInterpreterTest, MovementHotkeysOfTheCurrentChatModeWalk)
{
    bind(dravo::config::ChatModeOff, QKeySequence(Qt::Key_W), QStringLiteral("GoNorth"));
    bind(dravo::config::ChatModeOn, QKeySequence(Qt::Key_D), QStringLiteral("GoEast"));
    hold(Qt::Key_W);
    EXPECT_TRUE(m_Interpreter.isGoNorthHeld());
    hold(Qt::Key_D);
    EXPECT_FALSE(m_Interpreter.isMovementKeyHeld());

    // The temporary mode uses the hotkeys bound for ChatModeOn. From here W and D change roles: W
    // no longer walks and D walks east.
    m_pChatMode->setChatMode(dravo::chat::CHAT_TEMPORARY_ON);
    hold(Qt::Key_W);
    EXPECT_FALSE(m_Interpreter.isMovementKeyHeld());
    hold(Qt::Key_D);
    EXPECT_TRUE(m_Interpreter.isGoEastHeld());
}

// A is only the first key of the chord A, B, so pressing it alone must not walk. C has an empty
// action, and E has one that is not a movement.
TEST_F(MovementInputInterpreterTest, ChordsAndEmptyActionsAreNoMovementKeys)
{
    bind(dravo::config::ChatModeOff, QKeySequence(Qt::Key_A, Qt::Key_B), QStringLiteral("GoWest"));
    bind(dravo::config::ChatModeOff, QKeySequence(Qt::Key_C), QString());
    bind(dravo::config::ChatModeOff, QKeySequence(Qt::Key_E), QStringLiteral("Attack"));
    for (int key : { Qt::Key_A, Qt::Key_C, Qt::Key_E }) {
        hold(key);
        EXPECT_FALSE(m_Interpreter.isMovementKeyHeld()) << key;
    }
}

TEST_F(MovementInputInterpreterTest, MovementKeysBoundWithTheKeypadBitWalk)
{
    bind(dravo::config::ChatModeOff, QKeySequence(Qt::KeypadModifier | Qt::Key_8), QStringLiteral("GoNorth"));
    // For digits the keypad bit has to match, so 8 walks from the keypad but not from the main
    // block. For arrow keys the bit is ignored.
    bind(dravo::config::ChatModeOff, QKeySequence(Qt::KeypadModifier | Qt::Key_Left),
        QStringLiteral("GoSouth"));
    hold(Qt::Key_8, true);
    EXPECT_TRUE(m_Interpreter.isGoNorthHeld());
    hold(Qt::Key_8, false);
    EXPECT_FALSE(m_Interpreter.isMovementKeyHeld());
    // Arrow keys arrive without the keypad flag, whatever the binding says.
    hold(Qt::Key_Left, false);
    EXPECT_TRUE(m_Interpreter.isGoSouthHeld());
}

// The three with fields set the rotation options, held is what is pressed together with Up, and
// walks and turns are the expected answers.
struct RotationCase {
    const char *name;
    bool withCtrl;
    bool withShift;
    bool withAlt;
    Qt::KeyboardModifiers held;
    bool walks;
    bool turns;
};

class RotationModifierTest : public MovementInputInterpreterTest,
                             public testing::WithParamInterface<RotationCase> { };

TEST_P(RotationModifierTest, OnlyAllowedModifiersTurnAndAnyModifierStopsWalking)
{
    m_pOptions->setBoolOption(EClientOption::rotateWithCtrl, GetParam().withCtrl);
    m_pOptions->setBoolOption(EClientOption::rotateWithShift, GetParam().withShift);
    m_pOptions->setBoolOption(EClientOption::rotateWithAlt, GetParam().withAlt);
    // Called directly, so the test holds whether or not setBoolOption emits hotkeyOptionsChanged.
    m_Interpreter.onHotkeyOptionsChanged();
    hold(Qt::Key_Up, false, GetParam().held);
    EXPECT_EQ(m_Interpreter.isGoNorthHeld(), GetParam().walks);
    EXPECT_EQ(m_Interpreter.isRotateNorthHeld(), GetParam().turns);
}

// Turning needs at least one modifier, and each held one has to be allowed. With only Ctrl
// allowed, Ctrl turns, but Ctrl and Shift together neither turn nor walk. No option allows Meta,
// so it does not turn even with all three set.
INSTANTIATE_TEST_SUITE_P(Modifiers, RotationModifierTest,
    testing::Values(RotationCase { "Plain", true, false, false, Qt::NoModifier, true, false },
        RotationCase { "ShiftNotAllowed", true, false, false, Qt::ShiftModifier, false, false },
        RotationCase { "CtrlAllowed", true, false, false, Qt::ControlModifier, false, true },
        RotationCase { "CtrlAndShiftOnlyCtrlAllowed", true, false, false,
            Qt::ControlModifier | Qt::ShiftModifier, false, false },
        RotationCase { "AltAllowed", false, false, true, Qt::AltModifier, false, true },
        RotationCase { "MetaNeverTurns", true, true, true, Qt::MetaModifier, false, false }),
    [](const testing::TestParamInfo<RotationCase> &info) { return info.param.name; });

TEST_F(MovementInputInterpreterTest, TheRotationOptionsDecideWhichModifiersAreTracked)
{
    m_pOptions->setBoolOption(EClientOption::rotateWithCtrl, false);
    m_pOptions->setBoolOption(EClientOption::rotateWithShift, true);
    m_Interpreter.onHotkeyOptionsChanged();
    // A tracked modifier alone is held; an untracked one changes nothing.
    hold(Qt::Key_Shift, false, Qt::ShiftModifier);
    EXPECT_TRUE(m_pKeyboard->isKeyPressed({ Qt::Key_Shift, false }));
    // Goes to the storage directly because hold would first release Shift, which has to stay held
    // here.
    m_pKeyboard->onKeyPressed({ Qt::Key_Control, false }, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(m_pKeyboard->isKeyPressed({ Qt::Key_Shift, false }));
}

TEST(ChatModeManagerTest, AnnouncesOnlyARealChange)
{
    dravo::chat::TChatModeManager manager;
    // The spy counts only what is emitted after it is made, so it comes before the first
    // setChatMode. A new manager is already off, so CHAT_OFF is no change, and the second CHAT_ON
    // is none either.
    QSignalSpy changed(&manager, &dravo::chat::TChatModeManager::chatModeChanged);
    manager.setChatMode(dravo::chat::CHAT_OFF);
    EXPECT_EQ(changed.count(), 0);
    manager.setChatMode(dravo::chat::CHAT_ON);
    manager.setChatMode(dravo::chat::CHAT_ON);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(manager.isChatModeOn());
}

} // namespace
