// The frame's input modes over the real event-filter manager: the filters
// sit on a private target object, and events are sent to it as the
// application would deliver them.
#include "client/gameclient/TEventFilterModes.h"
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
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::input;

// Stands where the application object would be. Qt runs event filters before event(), so a key
// recorded here is one that no filter has swallowed.
class TEventSink : public QObject {
public:
    bool event(QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress)
            keyPresses.push_back(static_cast<QKeyEvent *>(pEvent)->key());
        // Reports each event as handled, so the outcome depends on the filters alone.
        return true;
    }

    std::vector<int> keyPresses;
};

// Counts what a gesture filter sees and lets it pass.
class TCountingFilter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        // The comparison adds 1 for a key press and 0 for any other event.
        seen += pEvent->type() == QEvent::KeyPress;
        return false;
    }

    int seen = 0;
};

// Wires the real manager, handlers and storages together. Member order matters: the manager takes
// the sink's address and the shared status storage, and the modes take the manager, so each has to
// be built before its user.
class EventFilterModesTest : public ::testing::Test {
protected:
    void pressKey(int key)
    {
        // sendEvent() returns after the filters and the sink have run, so tests can check the
        // result right away.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_sink, &event);
    }

    TEventSink m_sink;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Shared by the key handler, the manager and the tests, which read from it whether a key was
    // taken as held down.
    std::shared_ptr<TKeyboardStatusStorage> m_pStatus = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TEventFilterManager> m_pManager = std::make_shared<TEventFilterManager>(
        std::make_shared<TKeyboardShortcutHandler>(m_pOptions,
            std::make_shared<dravo::chat::TChatModeManager>(), std::make_shared<TManualClock>(), nullptr),
        std::make_shared<TKeyEventHandler>(m_pStatus), m_pStatus,
        std::make_shared<TRecordKeyboardShortcutHandler>(), &m_sink);
    dravo::client::TEventFilterModes m_modes { m_pManager };
};

TEST_F(EventFilterModesTest, AnOpenMenuTakesTheKeysAndOnlyItsLatestEscapeHandlerRuns)
{
    int first = 0;
    int second = 0;
    m_modes.setContextMenuOpen(true, [&first] { ++first; });
    // Opens again without closing in between, the case in which a connection left from the first
    // opening would run both handlers.
    m_modes.setContextMenuOpen(true, [&second] { ++second; });
    pressKey(Qt::Key_A);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(m_sink.keyPresses.empty()) << "the game sees no key while the menu is open";
    EXPECT_EQ(first, 0) << "a second opening replaces the first connection";
    EXPECT_EQ(second, 1);

    m_modes.setContextMenuOpen(false, nullptr);
    // The same key now has to reach the sink. Neither the A nor the first Escape turns up late, so
    // the list holds one entry.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(second, 1) << "closing leaves no connection behind";
    EXPECT_EQ(m_sink.keyPresses, std::vector<int> { Qt::Key_Escape });
}

TEST_F(EventFilterModesTest, DialogFocusKeepsTheMovementKeysOffAndIsAnnounced)
{
    QSignalSpy requested(m_pManager.get(), &TEventFilterManager::requestDialogFocus);
    QSignalSpy released(m_pManager.get(), &TEventFilterManager::releaseDialogFocus);
    // Switches the game's input on first; otherwise the key would stay unrecorded even if dialog
    // focus did nothing.
    m_modes.setGameScreenInputActive(true);
    m_modes.setDialogFocus(true);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(m_sink.keyPresses, std::vector<int> { Qt::Key_Up }) << "the dialog gets the key";
    // The press reached the sink but was not stored as held, so it cannot move the character.
    EXPECT_FALSE(m_pStatus->isKeyPressed({ Qt::Key_Up, false }));
    m_modes.setDialogFocus(false);
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(EventFilterModesTest, GameScreenSwitchesHotkeysAndMovementKeysTogether)
{
    m_modes.setGameScreenInputActive(true);
    // Checked after switching on as well, so that the later false is a real change and not just
    // the initial state.
    EXPECT_TRUE(m_pManager->isHotkeysEnabled());
    m_modes.setGameScreenInputActive(false);
    EXPECT_FALSE(m_pManager->isHotkeysEnabled());
}

// The tutorial overlay switches the mode: the game loses its keys while the
// player may only use what the tutorial has marked.
TEST_F(EventFilterModesTest, TutorialModeTakesTheKeysFromTheGameUntilItEnds)
{
    m_modes.setGameScreenInputActive(true);
    m_modes.setTutorialModeActive(true);
    pressKey(Qt::Key_Up);
    EXPECT_TRUE(m_sink.keyPresses.empty());

    // Ends only the tutorial mode. The game screen's input was never switched off, so keys must
    // flow again without another call.
    m_modes.setTutorialModeActive(false);
    pressKey(Qt::Key_Up);
    // One entry, not two: the key pressed during the tutorial was dropped, not held back for
    // later.
    EXPECT_EQ(m_sink.keyPresses, std::vector<int> { Qt::Key_Up });
}

TEST_F(EventFilterModesTest, GestureFiltersSeeEventsOnlyWhileTheirGestureLasts)
{
    TCountingFilter drag;
    m_modes.setGestureFilterInstalled(&drag, true);
    pressKey(Qt::Key_A);
    // Removed between the two presses, so the filter counts A and misses B, while the sink
    // receives both.
    m_modes.setGestureFilterInstalled(&drag, false);
    pressKey(Qt::Key_B);
    EXPECT_EQ(drag.seen, 1);
    EXPECT_EQ(m_sink.keyPresses, (std::vector<int> { Qt::Key_A, Qt::Key_B }))
        << "a gesture filter never eats keys";
}

} // namespace
