/*
 * Drives dialogs built from QML against a live dialog stack and checks what is visible, in which
 * order it is drawn and who holds the keys. No test hands a dialog to m_stack, yet showing one
 * changes the stack's list. Results are read from item visibility, from the focus calls kept by
 * TFocusRecorder and from the dialogVisible signals counted by m_visible. Both recordings run from
 * the start of a test, so their expected values include the earlier steps.
 */
#include "TIgnoredEventFilterModes.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "input/gameactions/FeatureGameActions.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::gamewindow::TDialogControllerBase;
using dravo::gamewindow::TDialogStackController;

// Keeps the dialog focus calls in order, so a test can compare the whole sequence, but only the
// last state of the context menu. The callback passed with the menu state is dropped and never
// runs.
class TFocusRecorder : public TIgnoredEventFilterModes {
public:
    void setContextMenuOpen(bool open, std::function<void()>) override { contextMenuOpen = open; }
    void setDialogFocus(bool hasFocus) override { focus.push_back(hasFocus); }

    bool contextMenuOpen = false;
    std::vector<bool> focus;
};

class TTestDialog : public TDialogControllerBase {
public:
    TTestDialog(QQmlEngine *pEngine, QQuickItem *pParent, const char *url = "qrc:/test/TestDialog.qml")
        : TDialogControllerBase(pEngine, pParent)
        , m_url(QString::fromLatin1(url))
    {
    }
    void createDialog() override { createDialogItem(m_url); }
    void onBecameTopmostDialog() override { ++topmostCalls; }
    bool standsOverDialogBelow() const override { return isMessage; }

    // A dialog without an item counts as not shown, and the shield is then not touched.
    bool shown() const { return dialogItem() && dialogItem()->isVisible() && mouseShieldItem()->isVisible(); }

    int topmostCalls = 0;
    bool isMessage = false;

private:
    QUrl m_url;
};

class DialogStackTest : public ::testing::Test {
protected:
    // The dialogs' shield reads the client's style, which reads the colours
    // C++ registers for QML.
    DialogStackTest() { dravo::qmlcomponents::registerQmlTypes(); }

    // The flag is set before createDialog, so the dialog has its final kind before its items
    // exist. The caller owns the dialog; engine and placeholder are fixture members and outlive
    // it.
    std::unique_ptr<TTestDialog> makeDialog(bool isMessage = false)
    {
        auto pDialog = std::make_unique<TTestDialog>(&m_engine, &m_placeholder);
        pDialog->isMessage = isMessage;
        pDialog->createDialog();
        return pDialog;
    }

    // Which of two dialogs the scene draws over the other: their shields
    // are siblings, drawn by z and then in the order they were made.
    bool drawnOver(const TTestDialog &upper, const TTestDialog &lower) const
    {
        const QQuickItem *pUpper = upper.mouseShieldItem();
        const QQuickItem *pLower = lower.mouseShieldItem();
        if (pUpper->z() != pLower->z())
            return pUpper->z() > pLower->z();
        // With equal z the later sibling wins: of two shields with z 0 at positions 0 and 1, the
        // second is on top.
        const QList<QQuickItem *> siblings = m_placeholder.childItems();
        return siblings.indexOf(const_cast<QQuickItem *>(pUpper)) >
            siblings.indexOf(const_cast<QQuickItem *>(pLower));
    }

    QQmlEngine m_engine;
    QQuickItem m_placeholder;
    std::shared_ptr<TFocusRecorder> m_pFocus = std::make_shared<TFocusRecorder>();
    // Takes m_pFocus in its initialiser and is observed by m_visible, so these three members must
    // keep this order.
    TDialogStackController m_stack { m_pFocus };
    QSignalSpy m_visible { &m_stack, &TDialogStackController::dialogVisible };
};

TEST_F(DialogStackTest, OnlyTheTopmostDialogIsVisibleAndHidingItUncoversTheOneBelow)
{
    auto pA = makeDialog();
    auto pB = makeDialog();
    ASSERT_NE(pA->dialogItem(), nullptr);
    EXPECT_EQ(pA->dialogItem()->parentItem(), pA->getPlaceholderItem()) << "the item lies in its shield";
    EXPECT_EQ(pA->mouseShieldItem()->parentItem(), &m_placeholder);

    pA->showDialog();
    pB->showDialog();
    EXPECT_TRUE(pB->shown());
    EXPECT_FALSE(pA->dialogItem()->isVisible());
    EXPECT_FALSE(pA->mouseShieldItem()->isVisible());
    EXPECT_EQ(m_stack.dialogs(), (std::vector<TDialogControllerBase *> { pA.get(), pB.get() }));

    pB->hideDialog();
    EXPECT_TRUE(pA->shown());
    EXPECT_FALSE(pB->dialogItem()->isVisible());
    EXPECT_EQ(pA->topmostCalls, 2) << "topmost when shown and again when uncovered";
    EXPECT_TRUE(pB->dialogItem()) << "hiding keeps the items";

    pA->hideDialog();
    // Showing A, showing B and uncovering A each report true; hiding A, with nothing left below,
    // reports false.
    EXPECT_EQ(m_pFocus->focus, (std::vector<bool> { true, true, true, false }));
    ASSERT_EQ(m_visible.count(), 4);
    EXPECT_FALSE(m_visible.last().at(0).toBool());
}

// The market's "Your offer has been created." stands over the market, which
// stays in sight behind it; a dialog opened over both covers them, and
// leaving it shows them again.
TEST_F(DialogStackTest, AMessageStandsOverTheDialogBelowWhichStaysInSight)
{
    auto pMarket = makeDialog();
    auto pMessage = makeDialog(true);
    auto pStore = makeDialog();
    pMarket->showDialog();
    pMessage->showDialog();
    EXPECT_TRUE(pMarket->shown());
    EXPECT_TRUE(pMessage->shown());
    EXPECT_TRUE(drawnOver(*pMessage, *pMarket));
    EXPECT_EQ(pMarket->topmostCalls, 1) << "below, it is not topmost";

    pStore->showDialog();
    EXPECT_TRUE(pStore->shown());
    EXPECT_FALSE(pMessage->shown());
    EXPECT_FALSE(pMarket->shown());

    pStore->hideDialog();
    EXPECT_TRUE(pMarket->shown());
    EXPECT_TRUE(pMessage->shown());
    pMessage->hideDialog();
    EXPECT_TRUE(pMarket->shown());
    // One call came from showing the market and one from hiding the message. Hiding the store
    // added none, since the message was then on top.
    EXPECT_EQ(pMarket->topmostCalls, 2);

    // A message over a dialog made again after it still stands over it.
    pMarket->closeDialog();
    // The new shield joins the placeholder's children after the message's, so by creation order
    // alone the market would be drawn over the message. Showing the message has to change that.
    pMarket->createDialog();
    pMarket->showDialog();
    pMessage->showDialog();
    EXPECT_TRUE(drawnOver(*pMessage, *pMarket));
    // Shown again over the message, the market covers it.
    pMarket->showDialog();
    EXPECT_FALSE(pMessage->shown());
    EXPECT_TRUE(drawnOver(*pMarket, *pMessage));
}

TEST_F(DialogStackTest, ShowingAStackedDialogAgainMovesItToTheTop)
{
    auto pA = makeDialog();
    auto pB = makeDialog();
    pA->showDialog();
    pB->showDialog();
    pA->showDialog();
    EXPECT_TRUE(pA->shown());
    EXPECT_FALSE(pB->dialogItem()->isVisible());
    EXPECT_TRUE(pB->isOnDialogStack()) << "covered, not removed";

    // QSignalSpy stores arguments as QVariant, so the pointer type has to be registered before the
    // spy records it.
    qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
    using dravo::qmlcomponents::TSoundHelperService;
    QSignalSpy sounds(TSoundHelperService::instance().get(), &TSoundHelperService::publishGameAction);
    // The sound spy starts after three shows, so its single entry belongs to this one, in which A
    // is already on top.
    pA->showDialog();
    EXPECT_EQ(m_stack.dialogs().size(), 2u);
    // m_visible has counted since the start: A, B, A and A again. Three of these shows were A's,
    // hence the three topmost calls.
    EXPECT_EQ(m_visible.count(), 4) << "announced again";
    EXPECT_EQ(pA->topmostCalls, 3);
    ASSERT_EQ(sounds.count(), 1) << "heard again";
    const auto pSound = sounds.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    ASSERT_EQ(pSound->getActionType(), dravo::input::TGameActionSoundTrigger::ActionType);
    const auto &trigger = std::any_cast<const dravo::sound::TSoundTriggerData &>(
        std::static_pointer_cast<dravo::input::TGameActionSoundTrigger>(pSound)->getValue());
    EXPECT_EQ(std::get<dravo::sound::TNumericSound>(trigger).numericSoundEffectID,
        static_cast<std::uint32_t>(TSoundHelperService::OPEN_DIALOG_OR_WIDGET));
}

TEST_F(DialogStackTest, ClosingDestroysTheItemsAndANewCreateMakesThemAgain)
{
    auto pA = makeDialog();
    QSignalSpy closed(pA.get(), &TDialogControllerBase::dialogClosed);
    pA->showDialog();
    QPointer<QQuickItem> pOldItem = pA->dialogItem();
    pA->closeDialog();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(pA->dialogItem(), nullptr);
    EXPECT_EQ(pA->mouseShieldItem(), nullptr);
    EXPECT_FALSE(pA->isOnDialogStack());
    // No event loop runs in this test, so a pending deleteLater takes effect only when its event
    // is sent by hand; the null receiver stands for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOldItem.isNull());
    pA->createDialog();
    EXPECT_NE(pA->dialogItem(), nullptr);

    TTestDialog neverMade(&m_engine, &m_placeholder);
    QSignalSpy neverClosed(&neverMade, &TDialogControllerBase::dialogClosed);
    // Closing announces itself even when no items were ever made, so a listener waiting for
    // dialogClosed still hears of it.
    neverMade.closeDialog();
    EXPECT_EQ(neverClosed.count(), 1);
}

TEST_F(DialogStackTest, ADestroyedOrItemlessDialogLeavesTheStack)
{
    auto pA = makeDialog();
    {
        // Destroyed at the end of this block while still shown. pA was never shown, so the stack
        // must end up empty.
        auto pB = makeDialog();
        pB->showDialog();
    }
    EXPECT_EQ(m_stack.dialogs(), (std::vector<TDialogControllerBase *> {}));

    TTestDialog broken(&m_engine, &m_placeholder, "qrc:/test/BrokenDialog.qml");
    broken.createDialog();
    EXPECT_EQ(broken.dialogItem(), nullptr) << "the error is logged and the dialog has no item";
    broken.showDialog();
    EXPECT_TRUE(broken.isOnDialogStack());
    broken.closeDialog();
    EXPECT_FALSE(broken.isOnDialogStack());
    EXPECT_FALSE(m_pFocus->focus.back()) << "the game gets its keys back";
}

TEST_F(DialogStackTest, ShowingADialogClosesTheContextMenu)
{
    dravo::gamewindow::TContextMenuController menu(&m_engine, &m_placeholder, m_pFocus);
    QSignalSpy menuClosed(&menu, &dravo::gamewindow::TContextMenuController::contextMenuClosed);
    auto pA = makeDialog();
    pA->showDialog();
    EXPECT_EQ(menuClosed.count(), 1) << "even when no menu was open";
}

TEST_F(DialogStackTest, TheShieldDarkensOnlyOnRequest)
{
    auto pA = makeDialog();
    QQuickItem *pShield = pA->mouseShieldItem();
    EXPECT_FALSE(pShield->property("mouseShieldVisible").toBool());
    pA->setMouseShieldVisible(true);
    // property() gives an invalid QVariant for an unknown name, and that converts to false. This
    // is the check that tells a real value from a missing one.
    EXPECT_TRUE(pShield->property("mouseShieldVisible").toBool());
    pA->setMouseShieldVisible(false);
    EXPECT_FALSE(pShield->property("mouseShieldVisible").toBool());
}

TEST(QuickItemFactoryTest, ABrokenComponentThrowsAfterACriticalLogLine)
{
    QQmlEngine engine;
    QQuickItem parent;
    EXPECT_THROW(dravo::gamewindow::createQuickItem(
                     QUrl(QStringLiteral("qrc:/test/BrokenDialog.qml")), &engine, &parent, nullptr),
        std::runtime_error);
    EXPECT_THROW(dravo::gamewindow::createQuickItem(
                     QUrl(QStringLiteral("qrc:/test/Missing.qml")), &engine, &parent, nullptr),
        std::runtime_error);
    QObject owner;
    QQuickItem *pItem = dravo::gamewindow::createQuickItem(
        QUrl(QStringLiteral("qrc:/test/TestDialog.qml")), &engine, &parent, &owner);
    // The visual parent places the item in the scene, the QObject parent deletes it. owner is
    // declared last and so is destroyed first, taking the item with it while the visual parent
    // still exists.
    EXPECT_EQ(pItem->parentItem(), &parent);
    EXPECT_EQ(pItem->parent(), &owner);
}

} // namespace
