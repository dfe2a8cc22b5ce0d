/*
 * Sends key, wheel and mouse events to a private object that carries the manager's filters, and
 * checks where each one ends: in the key status storage, as a published game action, or at the
 * object itself. The manager's setters switch between modes such as game world, dialog, recording
 * and context menu, and the tests overlap and undo them to fix which filter wins. Delivery is
 * synchronous, so checks can follow a send directly; masked mouse events are the exception, as
 * they come back posted. Up and F12 are bound to hotkeys, but only Up is tracked.
 */
#include "config/clientoptions/TClientOptions.h"
#include "inputhandling/eventfilters/InputEventFilters.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyEventHandler.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"
#include "network/ManualClock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;

// Receives whatever the installed filters let through, so a test sees which
// events reach the focused item.
class TEventSink : public QObject {
public:
    // Event filters run before event(), so whatever a filter consumes never gets here. Returning
    // true marks every event as handled, including the types that are not recorded.
    bool event(QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress)
            keyPresses.push_back(static_cast<QKeyEvent *>(pEvent)->key());
        if (pEvent->type() == QEvent::Wheel)
            ++wheels;
        if (pEvent->type() == QEvent::MouseButtonPress) {
            const auto *pMouse = static_cast<QMouseEvent *>(pEvent);
            // Both values are kept, since a filter can change the button that caused the press and
            // the set of buttons held during it.
            mousePresses.emplace_back(pMouse->button(), pMouse->buttons());
        }
        return true;
    }

    std::vector<int> keyPresses;
    int wheels = 0;
    std::vector<std::pair<Qt::MouseButton, Qt::MouseButtons>> mousePresses;
};

const TKeyIdentifier Up { Qt::Key_Up, false };

// The manager installs the real filters on a private target object, and
// events are sent to that object as the application would deliver them.
class EventFilterManagerTest : public ::testing::Test {
protected:
    EventFilterManagerTest()
    {
        dravo::config::THotkeyOptions options;
        // Both hotkeys below are stored under this same set name and for chat mode off. A hotkey
        // in another set would not belong to the current one.
        options.setCurrentHotkeySet(QStringLiteral("Set"));
        dravo::config::THotkeyActionSetting attack;
        attack.action = QStringLiteral("AttackNextTarget");
        options.setHotkey(
            QStringLiteral("Set"), dravo::config::ChatModeOff, QKeySequence(Qt::Key_Up), attack);
        dravo::config::THotkeyActionSetting screenshot;
        screenshot.action = QStringLiteral("TakeScreenshot");
        options.setHotkey(
            QStringLiteral("Set"), dravo::config::ChatModeOff, QKeySequence(Qt::Key_F12), screenshot);
        // The shortcut handler was built earlier, with the same m_pOptions, so it has to take up
        // hotkeys that are set after its construction.
        m_pOptions->setHotkeyOptions(options);
        // F12 and A are left out on purpose of the tracked keys: the storage answers for Up alone.
        m_pStatus->setTrackedKeys({ Up });
        // Counts the actions without looking at which one came, so the tests tell Up from F12 by
        // the moment the count rises.
        QObject::connect(m_pShortcuts.get(), &TKeyboardShortcutHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &) { ++m_published; });
    }

    // Sends an event to the sink through the filters installed on it.
    void sendKey(
        QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        // The event can live on the stack because sendEvent returns only after delivery and takes
        // no ownership.
        QKeyEvent event(type, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(&m_sink, &event);
    }

    // Being in the game world means both switches are on: hotkeys publish actions and the tracker
    // records held keys.
    void enterGameWorld()
    {
        m_manager.setHotkeysEnabled(true);
        m_manager.setKeyTrackingEnabled(true);
    }

    // Declared before m_manager, which gets its address, and therefore destroyed after it.
    TEventSink m_sink;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TKeyboardShortcutHandler> m_pShortcuts =
        std::make_shared<TKeyboardShortcutHandler>(m_pOptions,
            std::make_shared<dravo::chat::TChatModeManager>(), std::make_shared<TManualClock>(), nullptr);
    std::shared_ptr<TKeyboardStatusStorage> m_pStatus = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_pRecorder =
        std::make_shared<TRecordKeyboardShortcutHandler>();
    // The key event handler and the manager share m_pStatus: the first records presses in it, and
    // the manager can release them when the mode changes. The tests read the same object.
    TEventFilterManager m_manager { m_pShortcuts, std::make_shared<TKeyEventHandler>(m_pStatus), m_pStatus,
        m_pRecorder, &m_sink };
    int m_published = 0;
};

TEST_F(EventFilterManagerTest, InTheGameWorldTheKeyTrackerSeesABoundKeyBeforeTheHotkeyConsumesIt)
{
    enterGameWorld();
    sendKey(QEvent::KeyPress, Qt::Key_Up);
    // Pressed and published by one event: the tracker has noted Up before the hotkey filter
    // consumed it. In the reverse order the hotkey would fire, but the key would not count as
    // held.
    EXPECT_TRUE(m_pStatus->isKeyPressed(Up));
    EXPECT_EQ(m_published, 1);
    EXPECT_TRUE(m_sink.keyPresses.empty());
    // A is neither bound nor tracked, so it passes both filters and reaches the sink.
    sendKey(QEvent::KeyPress, Qt::Key_A);
    EXPECT_EQ(m_sink.keyPresses, std::vector<int> { Qt::Key_A });
}

TEST_F(EventFilterManagerTest, ADialogReleasesHeldKeysAndLetsOnlyItsKeysThrough)
{
    enterGameWorld();
    sendKey(QEvent::KeyPress, Qt::Key_Up);
    ASSERT_TRUE(m_pStatus->isKeyPressed(Up));
    m_manager.setDialogHasFocus(true);
    // No release event was sent. Taking the focus must clear the held key itself, since the
    // release may go to the dialog and the key would otherwise stay down.
    EXPECT_FALSE(m_pStatus->isKeyPressed(Up));
    EXPECT_TRUE(m_pShortcuts->getDialogHasFocus());
    sendKey(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_FALSE(m_pStatus->isKeyPressed(Up));
    // With a dialog in front, Up belongs to the dialog: it reaches the sink, is not tracked and
    // publishes nothing, although it is bound.
    EXPECT_EQ(m_sink.keyPresses, std::vector<int> { Qt::Key_Up });
    sendKey(QEvent::KeyPress, Qt::Key_F12);
    // The count is 2 from the first Up in the game and this F12; the Up sent to the dialog added
    // none. F12 still works as a hotkey here and is consumed, so the sink keeps its single key.
    EXPECT_EQ(m_published, 2);
    EXPECT_EQ(m_sink.keyPresses.size(), 1u);

    // Back in the game, the tracker again sees keys before the hotkey filter.
    m_manager.setDialogHasFocus(false);
    sendKey(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_TRUE(m_pStatus->isKeyPressed(Up));
    EXPECT_EQ(m_published, 3);
}

TEST_F(EventFilterManagerTest, RecordingTakesEveryPressAsOneSequence)
{
    enterGameWorld();
    // Recording starts while the menu is open and the menu closes afterwards. Closing it must not
    // end the recording or bring back the filters of the game world.
    m_manager.setContextMenuOpen(true);
    m_manager.setRecordingShortcut(true);
    m_manager.setContextMenuOpen(false);
    QSignalSpy recorded(&m_manager, &TEventFilterManager::keyboardShortcutRecorded);
    sendKey(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
    // An auto-repeat of the same press: it is swallowed but not recorded again, which is why four
    // presses give three sequences.
    sendKey(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier, true);
    // As the platform sends it: the state before the press, which Qt turns
    // into the held modifier.
    sendKey(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    sendKey(QEvent::KeyPress, Qt::Key_Escape);
    ASSERT_EQ(recorded.count(), 3);
    EXPECT_EQ(recorded.at(0).at(0).value<QKeySequence>(), QKeySequence(Qt::ControlModifier + Qt::Key_Up));
    EXPECT_EQ(recorded.at(1).at(0).value<QKeySequence>(), QKeySequence(Qt::ShiftModifier));
    // Escape is recorded like other keys and does not cancel the recording.
    EXPECT_EQ(recorded.at(2).at(0).value<QKeySequence>(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(m_sink.keyPresses.empty());
    EXPECT_EQ(m_published, 0);
    EXPECT_FALSE(m_pStatus->isKeyPressed(Up));

    // After recording ends, Up is a hotkey again: the recorded count stays at 3 and the first
    // action is published.
    m_manager.setRecordingShortcut(false);
    sendKey(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(recorded.count(), 3);
    EXPECT_EQ(m_published, 1);
}

TEST_F(EventFilterManagerTest, AContextMenuSwallowsKeysAndEscapeClosesIt)
{
    enterGameWorld();
    m_manager.setContextMenuOpen(true);
    // The signal belongs to the filter that discards the keys, so the spy watches the filter and
    // not the manager.
    QSignalSpy escape(m_manager.getDiscardAllKeyboardInputEventFilter(),
        &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
    sendKey(QEvent::KeyPress, Qt::Key_Up);
    sendKey(QEvent::KeyPress, Qt::Key_Escape);
    // Only Escape signals. Up is discarded silently, without being tracked, published or passed
    // on.
    EXPECT_EQ(escape.count(), 1);
    EXPECT_TRUE(m_sink.keyPresses.empty());
    EXPECT_EQ(m_published, 0);
    EXPECT_FALSE(m_pStatus->isKeyPressed(Up));
    m_manager.setContextMenuOpen(false);
    sendKey(QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(m_published, 1);
}

TEST_F(EventFilterManagerTest, TutorialModeSwallowsKeysAndWheelEvenWithAMenuOpen)
{
    enterGameWorld();
    m_manager.setTutorialModeEnabled(true);
    // Opening and closing a menu in tutorial mode must leave the swallowing in place. If closing
    // it restored the normal filters, the A and the wheel below would get through.
    m_manager.setContextMenuOpen(true);
    m_manager.setContextMenuOpen(false);
    sendKey(QEvent::KeyPress, Qt::Key_A);
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&m_sink, &wheel);
    EXPECT_TRUE(m_sink.keyPresses.empty());
    EXPECT_EQ(m_sink.wheels, 0);
    m_manager.setTutorialModeEnabled(false);
    // The same wheel event is sent a second time. Now that the mode is off it arrives, which shows
    // that the mode alone held it back.
    QCoreApplication::sendEvent(&m_sink, &wheel);
    sendKey(QEvent::KeyPress, Qt::Key_A);
    EXPECT_EQ(m_sink.wheels, 1);
    EXPECT_EQ(m_sink.keyPresses.size(), 1u);
}

TEST_F(EventFilterManagerTest, TheGameWindowSeesOnlyLeftAndRightButtons)
{
    m_manager.setGameWindowActive(true);
    const auto sendPress = [this](Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), QPointF(3, 4), button,
            buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_sink, &event);
    };
    sendPress(Qt::MiddleButton, Qt::MiddleButton);
    sendPress(Qt::LeftButton, Qt::LeftButton | Qt::MiddleButton);
    sendPress(Qt::RightButton, Qt::RightButton);
    // Masked events come back posted, after the one that passed unchanged.
    QCoreApplication::sendPostedEvents(&m_sink);
    using TPress = std::pair<Qt::MouseButton, Qt::MouseButtons>;
    // Right passes unchanged and arrives at once, so it comes first although it was sent last. The
    // middle press is masked to no button, and left with middle held is masked to left alone; both
    // follow in their sending order.
    const std::vector<TPress> expected { { Qt::RightButton, Qt::RightButton }, { Qt::NoButton, Qt::NoButton },
        { Qt::LeftButton, Qt::LeftButton } };
    EXPECT_EQ(m_sink.mousePresses, expected);

    m_manager.setGameWindowActive(false);
    m_sink.mousePresses.clear();
    // Outside the game window the middle button passes unmasked and directly, so no posted events
    // need to be delivered before the check.
    sendPress(Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(m_sink.mousePresses, (std::vector<TPress> { { Qt::MiddleButton, Qt::MiddleButton } }));
}

} // namespace
} // namespace inputhandling
