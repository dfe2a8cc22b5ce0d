/*
 * Exercises sidebar widget controllers against real QML items in a shown window: the sizes they
 * report, the close signal, sidebar id changes and the keyboard focus. The fixture builds the
 * window and a bare widget inside it; the tests then call the controller or act on its QML item
 * and read the outcome from getters and signal spies. The focus test adds two widgets that share
 * one event filter manager, so the manager's state can be compared with what each widget believes.
 */
#include "SidebarTestWindow.h"
#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerWithFocusHandling.h"
#include "inputhandling/eventfilters/InputEventFilters.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyEventHandler.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"
#include "shared/clock/TClockService.h"
#include "support/Eventually.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::NoSidebar;
using dravo::gamewindow::TSidebarWidgetControllerBase;
using dravo::gamewindow::TSidebarWidgetControllerWithFocusHandling;

class SidebarWidgetControllerBaseTest : public ::testing::Test {
protected:
    TSidebarTestWindow m_window;
    // Initialised from m_window, so it must stay declared after it. It is also destroyed first,
    // while the engine and the root item still exist.
    TTestSidebarWidget m_widget { m_window.rootItem(), m_window.engine() };
};

TEST_F(SidebarWidgetControllerBaseTest, SizesComeFromTheItemWithDefaultsWithoutIt)
{
    EXPECT_EQ(m_widget.neededHeight(), 57);
    m_widget.setInitialContentHeight(100);
    // The frame adds 19 pixels to the content: 100 + 19 = 119.
    EXPECT_EQ(m_widget.neededHeight(), 119);
    EXPECT_EQ(m_widget.maximizedContentHeight(), 100);
    // Zero is no size.
    m_widget.setInitialContentHeight(0);
    EXPECT_EQ(m_widget.neededHeight(), 119);

    delete m_widget.widgetQuickItem();
    EXPECT_EQ(m_widget.widgetQuickItem(), nullptr);
    EXPECT_EQ(m_widget.widgetIdentifier(), -1);
    // Without the item the getters fall back to fixed answers, not to the last sizes: 57 here,
    // although 119 was reported just before.
    EXPECT_EQ(m_widget.neededHeight(), 57);
    EXPECT_EQ(m_widget.maximizedContentHeight(), 0);
    EXPECT_TRUE(m_widget.isMaximized());
}

TEST_F(SidebarWidgetControllerBaseTest, AnItemDestroyedFromOutsideClosesTheWidgetOnce)
{
    QSignalSpy closed(&m_widget, &TSidebarWidgetControllerBase::widgetClosed);
    delete m_widget.widgetQuickItem();
    EXPECT_EQ(closed.count(), 1);
    m_widget.onSidebarDestroyed();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SidebarWidgetControllerBaseTest, SizesAppliedWhileThePlayerResizesAreIgnored)
{
    QMetaObject::invokeMethod(m_widget.widgetQuickItem(), "manuallyResizing");
    m_widget.setInitialContentHeight(200);
    // Both setters are ignored during the resizing, so the false passed here does not minimise the
    // widget either.
    m_widget.setInitialContentHeightAndMaximized(200, false);
    EXPECT_EQ(m_widget.neededHeight(), 57);
    EXPECT_TRUE(m_widget.isMaximized());
    // The options are saved once the resizing has settled.
    EXPECT_EVENTUALLY_EQ(m_widget.savedOptions, 1);
    m_widget.setInitialContentHeight(200);
    EXPECT_EQ(m_widget.neededHeight(), 219);
}

TEST_F(SidebarWidgetControllerBaseTest, SidebarIdChangesAreAnnouncedOnlyWhenReal)
{
    QSignalSpy changed(&m_widget, &TSidebarWidgetControllerBase::sidebarIdChanged);
    EXPECT_EQ(m_widget.parentSidebarId(), NoSidebar);
    // Setting 3 is announced, the repeated 3 is not, and clearing it is again: two signals for
    // three calls.
    m_widget.setParentSidebarId(3);
    m_widget.setParentSidebarId(3);
    m_widget.clearParentSidebarId();
    EXPECT_EQ(changed.count(), 2);
}

class TFocusWidget : public TSidebarWidgetControllerWithFocusHandling {
public:
    TFocusWidget(TSidebarTestWindow &window, std::shared_ptr<dravo::input::TEventFilterManager> pManager)
        : TSidebarWidgetControllerWithFocusHandling(QUrl(QStringLiteral("qrc:/test/TestSidebarWidget.qml")),
              window.rootItem(), window.engine(), std::move(pManager))
    {
    }
    void initializeWidget(std::shared_ptr<dravo::game::IGameSession>) override { }
    void saveWidgetOptions() override { }
    void onWidgetOptionsChanged() override { }
};

TEST_F(SidebarWidgetControllerBaseTest, TheDialogFocusGoesToOneWidgetAtATime)
{
    using namespace dravo::input;
    // Handed to the filter manager as a raw pointer, so it is declared first and outlives it.
    QObject filterTarget;
    auto pStatus = std::make_shared<TKeyboardStatusStorage>();
    auto pFilters = std::make_shared<TEventFilterManager>(
        std::make_shared<TKeyboardShortcutHandler>(std::make_shared<dravo::config::TClientOptions>(),
            std::make_shared<dravo::chat::TChatModeManager>(), std::make_shared<::shared::TClockService>(0),
            nullptr),
        std::make_shared<TKeyEventHandler>(pStatus), pStatus,
        std::make_shared<TRecordKeyboardShortcutHandler>(), &filterTarget);
    TFocusWidget first(m_window, pFilters);
    TFocusWidget second(m_window, pFilters);
    QSignalSpy firstFocus(&first, &TFocusWidget::focusChanged);

    first.takeFocus();
    // Taking a focus the widget already has emits nothing.
    first.takeFocus();
    EXPECT_TRUE(first.hasFocus());
    EXPECT_TRUE(pFilters->isDialogHasFocus());
    EXPECT_EQ(firstFocus.count(), 1);

    second.takeFocus();
    EXPECT_FALSE(first.hasFocus());
    // Losing the focus is a change as well, so the count goes from 1 to 2.
    EXPECT_EQ(firstFocus.count(), 2);
    EXPECT_TRUE(second.hasFocus());

    // Hiding the holder must also release the focus in the shared manager, which would otherwise
    // go on reporting a dialog focus that no widget has.
    second.hideWidget();
    EXPECT_FALSE(second.hasFocus());
    EXPECT_FALSE(pFilters->isDialogHasFocus());
}

} // namespace
