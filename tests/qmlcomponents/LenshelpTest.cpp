/*
 * Checks the help mode from the placement of its popup up to the events that end it. The placement
 * is a plain function and is tested on rectangles alone. The remaining tests share a fixture with
 * a QML engine, a window that is not shown and a manager bound to a main frame item; they feed the
 * manager actions or send Qt events, then read the result from its controller. Signal spies count
 * the announcements, so a repeated request that emits too much is noticed as well as one that
 * emits nothing.
 */
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/LenshelpGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "qmlcomponents/items/TLenshelpManager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::qmlcomponents::lenshelpPopupPosition;
using dravo::qmlcomponents::TLenshelpManager;
using dravo::qmlcomponents::TLenshelpQuickItem;

TEST(LenshelpPopupPlacementTest, BesideTheTriggerWhereItFits)
{
    // The area spans x from 5 to 475 and y from 5 to 347; all expected corners follow from these
    // edges and the popup's 100 x 50.
    const QRectF area(5, 5, 470, 342);
    const QSizeF popup(100, 50);
    struct Row {
        const char *what;
        QRectF trigger;
        QPointF corner;
    };
    // Second row: with tops aligned the popup would end at 310 + 50 = 360, below 347, so it moves
    // up to 330 - 50 = 280. Third row: 440 + 100 passes 475, so it goes left to 420 - 100 = 320.
    // Last row: the trigger reaches from -40 to 20 and is cut to 5 to 20 before the popup is put
    // at its right edge.
    const Row rows[] = {
        { "right, tops aligned", { 50, 50, 20, 20 }, { 70, 50 } },
        { "right, bottoms aligned", { 50, 310, 20, 20 }, { 70, 280 } },
        { "left near the right edge", { 420, 50, 20, 20 }, { 320, 50 } },
        { "above a wide trigger", { 5, 200, 470, 20 }, { 5, 150 } },
        { "below a wide trigger at the top", { 5, 5, 470, 20 }, { 5, 25 } },
        { "clipped into the area first", { -40, 50, 60, 20 }, { 20, 50 } },
    };
    for (const Row &row : rows)
        EXPECT_EQ(lenshelpPopupPosition(area, popup, row.trigger), row.corner) << row.what;
    // Too tall to go beside, above or below: the area's top, right of the trigger.
    EXPECT_EQ(lenshelpPopupPosition(area, QSizeF(100, 300), QRectF(50, 100, 20, 100)), QPointF(70, 5));
    // Fits nowhere: the area's top-left corner.
    EXPECT_EQ(lenshelpPopupPosition(area, QSizeF(470, 342), QRectF(50, 100, 20, 100)), QPointF(5, 5));
}

// Members are destroyed in reverse order, so the frame goes before the window it is shown in and
// before the engine that created it.
class LenshelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Window.resize(1024, 768);
        QQmlComponent frame(&m_Engine);
        frame.setData("import QtQuick 2.15\nItem { width: 1024; height: 768 }", QUrl());
        // create() hands the object to the caller. The cast gives null if the QML did not load or
        // its root is no item, and the fatal check then keeps the test body from running with a
        // null frame.
        m_pMainFrame.reset(qobject_cast<QQuickItem *>(frame.create()));
        ASSERT_TRUE(m_pMainFrame);
        // Sets only the visual parent; the unique_ptr remains the owner of the frame.
        m_pMainFrame->setParentItem(m_Window.contentItem());
        m_pManager = std::make_unique<TLenshelpManager>(&m_Engine, m_pMainFrame.get());
    }

    // Ends the manager while the frame and the engine it was given still exist.
    void TearDown() override { m_pManager.reset(); }

    // The position is relative to the main frame. The item is a child of the frame but belongs to
    // the returned pointer, so a test has to let go of it before the fixture's frame dies, which a
    // local variable ensures.
    std::unique_ptr<TLenshelpQuickItem> itemAt(const QRectF &rect)
    {
        auto pItem = std::make_unique<TLenshelpQuickItem>(m_pMainFrame.get());
        pItem->setPosition(rect.topLeft());
        pItem->setSize(rect.size());
        return pItem;
    }

    // Builds the request to explain a topic; the rectangle is the trigger that the popup is placed
    // beside.
    static std::shared_ptr<dravo::input::IGameAction> showAction(int topic, const QRectF &rect)
    {
        return std::make_shared<dravo::input::TGameActionShowLenshelp>(
            dravo::input::TLenshelpTopic { topic, {}, rect });
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_pMainFrame;
    std::unique_ptr<TLenshelpManager> m_pManager;
};

TEST_F(LenshelpTest, ItemsShowOnlyWhileTheModeIsOnAndTheFirstClickEndsIt)
{
    // Made before the mode starts, whereas pDuring is made in the middle of it; both must follow
    // the mode.
    auto pBefore = itemAt({ 10, 10, 40, 40 });
    EXPECT_FALSE(pBefore->isVisible());
    QSignalSpy modes(m_pManager.get(), &TLenshelpManager::lenshelpModeChanged);
    // The toggle action switches the mode on, and the direct call after it finds it on already,
    // hence one signal for both.
    m_pManager->handleGameAction(
        std::make_shared<dravo::input::TGameActionOfType<dravo::input::EGameActionType::ToggleLenshelp>>());
    m_pManager->enableLenshelp();
    EXPECT_EQ(modes.count(), 1);
    EXPECT_TRUE(pBefore->isVisible());
    EXPECT_TRUE(pBefore->isEnabled());
    auto pDuring = itemAt({ 60, 10, 40, 40 });
    EXPECT_TRUE(pDuring->isVisible());
    ASSERT_TRUE(m_pManager->controller().popup());

    // A key press ends the mode and goes on to its target.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QObject target;
    // The target is a bare QObject that knows nothing of the manager, so the mode can end only if
    // events are watched for the whole application.
    QCoreApplication::sendEvent(&target, &key);
    EXPECT_FALSE(TLenshelpManager::isLenshelpModeActive());
    EXPECT_FALSE(pDuring->isVisible());
    EXPECT_EQ(modes.count(), 2);
    // The mode is already off, so this must not emit again.
    m_pManager->disableLenshelp();
    EXPECT_EQ(modes.count(), 2);

    // Switched on again, a new popup is made; a click ends it and is swallowed.
    m_pManager->enableLenshelp();
    ASSERT_TRUE(m_pManager->controller().popup());
    dravo::qmlcomponents::TNotMouseMoveEventFilter filter;
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Returning true is how an event filter tells Qt to stop the event there. The filter is asked
    // directly for this answer before the press is sent through the application.
    EXPECT_TRUE(filter.eventFilter(&target, &press));
    QCoreApplication::sendEvent(&target, &press);
    EXPECT_FALSE(TLenshelpManager::isLenshelpModeActive());
    // Two starts and two ends give four signals in total.
    EXPECT_EQ(modes.count(), 4);
}

TEST_F(LenshelpTest, ShowAndHideActionsAnnounceOnlyChanges)
{
    m_pManager->enableLenshelp();
    auto &controller = m_pManager->controller();
    // The spies are made after the mode is on, so signals from setting up the popup are not
    // counted.
    QSignalSpy contents(&controller, &dravo::gamewindow::TLenshelpController::contentChanged);
    QSignalSpy visibility(&controller, &dravo::gamewindow::TLenshelpController::lenshelpVisibleChanged);

    m_pManager->handleGameAction(showAction(1104, { 100, 100, 32, 32 }));
    EXPECT_TRUE(controller.lenshelpVisible());
    EXPECT_EQ(contents.count(), 1);
    // Same topic and same trigger, so there is nothing to announce.
    m_pManager->handleGameAction(showAction(1104, { 100, 100, 32, 32 }));
    EXPECT_EQ(contents.count(), 1);
    // The trigger alone has moved by one field width of 32. That counts as new content but not as
    // a change of visibility. The popup then sits at x = 132 + 32 = 164.
    m_pManager->handleGameAction(showAction(1104, { 132, 100, 32, 32 }));
    EXPECT_EQ(contents.count(), 2);
    EXPECT_EQ(visibility.count(), 1);
    // The popup sits right of the door's field.
    EXPECT_EQ(controller.popup()->position(), QPointF(164, 100));
    // Topics without an explanation and topic 0 leave it as it is.
    m_pManager->handleGameAction(showAction(0, { 10, 10, 32, 32 }));
    m_pManager->handleGameAction(showAction(4242, { 10, 10, 32, 32 }));
    EXPECT_EQ(contents.count(), 2);

    m_pManager->handleGameAction(
        std::make_shared<dravo::input::TGameActionOfType<dravo::input::EGameActionType::HideLenshelp>>());
    EXPECT_FALSE(controller.lenshelpVisible());
    EXPECT_EQ(visibility.count(), 2);
    m_pManager->handleGameAction(
        std::make_shared<dravo::input::TGameActionOfType<dravo::input::EGameActionType::HideLenshelp>>());
    // The two hide actions together raise the content count from 2 to 4, while the visibility
    // count stays at 2 because the second one finds the popup hidden.
    EXPECT_EQ(contents.count(), 4);
    EXPECT_EQ(visibility.count(), 2);
    // Hiding an explanation does not end the mode; hovering something else could show the next
    // one.
    EXPECT_TRUE(TLenshelpManager::isLenshelpModeActive());
    m_pManager->disableLenshelp();
}

TEST_F(LenshelpTest, HoveringAnItemExplainsItsWholeBoundsWithoutATrigger)
{
    m_pManager->enableLenshelp();
    auto pItem = itemAt({ 20, 30, 40, 40 });
    pItem->setCaption(QStringLiteral("Skills"));
    pItem->setContent(QStringLiteral("What your character can do."));
    // The width of 0 makes the trigger rectangle empty despite its height of 10, so the item's
    // whole bounds are expected in its place.
    pItem->setTriggerRect(QRectF(0, 0, 0, 10));
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF());
    QCoreApplication::sendEvent(pItem.get(), &enter);
    auto &controller = m_pManager->controller();
    EXPECT_EQ(controller.caption(), QStringLiteral("Skills"));
    // In the coordinates of the main frame, not of the item, whose own bounds would start at 0, 0.
    EXPECT_EQ(controller.triggerRect(), QRectF(20, 30, 40, 40));
    EXPECT_TRUE(controller.lenshelpVisible());
    QHoverEvent leave(QEvent::HoverLeave, QPointF(), QPointF(5, 5));
    QCoreApplication::sendEvent(pItem.get(), &leave);
    EXPECT_FALSE(controller.lenshelpVisible());
    // Leaving clears the text too, so no stale caption is left behind the hidden popup.
    EXPECT_TRUE(controller.caption().isEmpty());
    m_pManager->disableLenshelp();
}

} // namespace
