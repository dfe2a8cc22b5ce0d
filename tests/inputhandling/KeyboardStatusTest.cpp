/*
 * Feeds key presses and releases through the event filter into the status storage and checks which
 * tracked keys count as held. The storage keeps the key of the latest press together with its
 * modifiers, so a new key replaces the old one instead of joining it. A signal spy counts the
 * storage's change signal over a whole test, which shows both real changes and events that must
 * stay quiet.
 */
#include "inputhandling/keyboard/TKeyEventHandler.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"

#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::input::TKeyboardStatusStorage;
using dravo::input::TKeyEventHandler;
using dravo::input::TKeyIdentifier;

// The flag marks a keypad key, which is what separates the two Home entries below.
const TKeyIdentifier Up { Qt::Key_Up, false };
const TKeyIdentifier Left { Qt::Key_Left, false };
const TKeyIdentifier KeypadHome { Qt::Key_Home, true };
const TKeyIdentifier Home { Qt::Key_Home, false };
const TKeyIdentifier Control { Qt::Key_Control, false };

// Key events go through the real event filter into the storage.
class KeyboardStatusTest : public testing::Test {
protected:
    KeyboardStatusTest()
        : m_pStorage(std::make_shared<TKeyboardStatusStorage>())
        , m_Handler(m_pStorage)
        , m_Changed(m_pStorage.get(), &TKeyboardStatusStorage::changed)
    {
        // Runs with the spy already listening, yet the tests count from 0: setting a list while
        // nothing is held sends no signal.
        m_pStorage->setTrackedKeys({ Up, Left, KeypadHome, Home, Control });
    }

    // The filter must return false: it only observes keys, and the event still goes on to its
    // receiver.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        EXPECT_FALSE(m_Handler.eventFilter(nullptr, &event));
    }

    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        EXPECT_FALSE(m_Handler.eventFilter(nullptr, &event));
    }

    std::optional<TKeyIdentifier> heldOf(const std::vector<TKeyIdentifier> &keys) const
    {
        return m_pStorage->findLastPressedKey(keys);
    }

    std::shared_ptr<TKeyboardStatusStorage> m_pStorage;
    TKeyEventHandler m_Handler;
    QSignalSpy m_Changed;
};

TEST_F(KeyboardStatusTest, ANewKeyReplacesTheHeldOneAndItsReleaseEmptiesTheState)
{
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(heldOf({ Up, Left }), Left);
    EXPECT_FALSE(m_pStorage->isKeyPressed(Up));
    release(Qt::Key_Left);
    EXPECT_FALSE(heldOf({ Up, Left }));
    EXPECT_EQ(m_Changed.count(), 3);
    // Up is still down, but its release changes nothing now.
    release(Qt::Key_Up);
    EXPECT_EQ(m_Changed.count(), 3);
}

TEST_F(KeyboardStatusTest, ModifiersFollowTheHeldKey)
{
    // The event of a modifier key itself reports that modifier as held.
    press(Qt::Key_Control);
    EXPECT_TRUE(m_pStorage->isKeyPressed(Control));
    EXPECT_FALSE(heldOf({ Up }));
    // Up replaces Control as the held key, but the event carries the Control modifier, so both
    // count as held.
    press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(heldOf({ Up, Control }), Control);
    EXPECT_EQ(heldOf({ Up }), Up);
}

TEST_F(KeyboardStatusTest, KeypadArrowsAreArrowsButOtherKeypadKeysStayApart)
{
    press(Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_TRUE(m_pStorage->isKeyPressed(Up));
    press(Qt::Key_Home, Qt::KeypadModifier);
    EXPECT_TRUE(m_pStorage->isKeyPressed(KeypadHome));
    EXPECT_FALSE(m_pStorage->isKeyPressed(Home));
}

// NumLock itself is untracked, so dropping the keypad key accounts for the single extra signal.
TEST_F(KeyboardStatusTest, NumLockDropsTheKeypadKeysBeforeItsOwnPress)
{
    press(Qt::Key_Home, Qt::KeypadModifier);
    const int before = m_Changed.count();
    press(Qt::Key_NumLock);
    EXPECT_FALSE(m_pStorage->isKeyPressed(KeypadHome));
    EXPECT_EQ(m_Changed.count(), before + 1);

    // Nothing from the keypad held: no signal.
    press(Qt::Key_Up);
    const int withUp = m_Changed.count();
    press(Qt::Key_NumLock);
    EXPECT_EQ(m_Changed.count(), withUp);
    EXPECT_TRUE(m_pStorage->isKeyPressed(Up));
}

// Some platforms send a release and press pair for each repeat of a key that is still down, so a
// repeat's release must not clear the state.
TEST_F(KeyboardStatusTest, AutoRepeatRebuildsTheSameStateQuietlyAndItsReleasesAreIgnored)
{
    press(Qt::Key_Up);
    press(Qt::Key_Up, Qt::NoModifier, true);
    release(Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_EQ(m_Changed.count(), 1);
    EXPECT_TRUE(m_pStorage->isKeyPressed(Up));
}

TEST_F(KeyboardStatusTest, UntrackedKeysAndAnInactiveApplicationChangeNothing)
{
    press(Qt::Key_A);
    EXPECT_EQ(m_Changed.count(), 0);

    press(Qt::Key_Up);
    m_pStorage->onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(m_pStorage->isKeyPressed(Up));
    EXPECT_EQ(m_Changed.count(), 2);
    // Presses are ignored while inactive, so Up stays released here and counts again only once the
    // application is active.
    press(Qt::Key_Up);
    EXPECT_FALSE(m_pStorage->isKeyPressed(Up));
    m_pStorage->onApplicationStateChanged(Qt::ApplicationActive);
    press(Qt::Key_Up);
    EXPECT_TRUE(m_pStorage->isKeyPressed(Up));
}

TEST_F(KeyboardStatusTest, NewTrackedKeysForgetWhatWasHeldButTheSameListKeepsIt)
{
    press(Qt::Key_Up);
    m_pStorage->setTrackedKeys({ Up, Left, KeypadHome, Home, Control });
    EXPECT_TRUE(m_pStorage->isKeyPressed(Up));
    // A different list clears the state even though it still contains Up. The two signals are the
    // first press and this clearing; the equal list above sent none.
    m_pStorage->setTrackedKeys({ Up });
    EXPECT_FALSE(m_pStorage->isKeyPressed(Up));
    EXPECT_EQ(m_Changed.count(), 2);
}

} // namespace
