// The tutorial's fixed hints in their real views: which caption, picture and
// view each hint id brings, and how the island's welcome popup takes the
// hint dialog's place and gives it back.
#include "client/ClientResources.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/TutorialGameActions.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "tutorial/view/TTutorialHintDialogController.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using dravo::tutorial::TTutorialHintDialogController;

// One engine and two bare items stand in for the game window: the first item is the parent handed
// to the controller, the second the pane the views centre on. The controllers are locals of the
// test bodies, so they are destroyed before the engine and the items whose addresses they were
// given.
class TutorialHintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        // The dialogs' buttons are heard through the module's sound service.
        dravo::qmlcomponents::registerQmlTypes();
        // The captions are compared as English texts, so the translation has to be there. A failed
        // load is fatal and skips the test body; TearDown still runs, where removing a translator
        // that was not installed does nothing.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/client.en.qm")));
        QCoreApplication::installTranslator(&m_Translator);
    }

    // The application keeps a pointer to this member, so it is taken out here and later tests in
    // the same process do not see its texts.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Hands the action straight to the controller without a router. The tests read the controller
    // right after this call without running the event loop, so they rely on the view and the texts
    // being set before it returns.
    void showHint(TTutorialHintDialogController &controller, int hintID)
    {
        controller.handleGameAction(std::make_shared<dravo::input::TGameActionShowTutorialHint>(hintID));
    }

    // The shown view by its name; empty without one.
    static QString shownView(const TTutorialHintDialogController &controller)
    {
        // isVisible() also takes the item's ancestors into account, so a view that exists but is
        // hidden counts as no view.
        const QQuickItem *pItem = controller.dialogItem();
        return pItem && pItem->isVisible() ? pItem->objectName() : QString();
    }

    QTranslator m_Translator;
    QQmlEngine m_Engine;
    QQuickItem m_DialogParent;
    QQuickItem m_MapWindowPane;
};

TEST_F(TutorialHintDialogTest, EachHintBringsItsCaptionPictureAndView)
{
    struct TCase {
        int hintID;
        const char *caption;
        const char *imagePath;
        const char *view;
    };
    // Hints 1 and 2 share a picture but not a view, so the view cannot be told from the picture.
    // The ids 0 and 11 are refused and expect empty texts and no item; id 4 is used in the next
    // test.
    const TCase cases[] = {
        { 1, "Alternative Controls", "/images/tutorial/hint_01_alternativecontrols.png",
            "tutorialHintDialog" },
        { 2, "Welcome to Brinmoor", "/images/tutorial/hint_01_alternativecontrols.png",
            "brinmoorTutorialPopup" },
        { 3, "Your Vocation", "/images/tutorial/hint_vocationchange_knight.png", "tutorialHintDialog" },
        { 5, "Your Vocation", "/images/tutorial/hint_vocationchange_sorcerer.png", "tutorialHintDialog" },
        { 6, "Your Vocation", "/images/tutorial/hint_vocationchange_druid.png", "tutorialHintDialog" },
        { 7, "Arrival on the Mainland", "/images/tutorial/hint_arrival_knight.png", "tutorialHintDialog" },
        { 10, "Arrival on the Mainland", "/images/tutorial/hint_arrival_druid.png", "tutorialHintDialog" },
        { 0, "", "", "" },
        { 11, "", "", "" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.hintID);
        // A new controller for each row, so that a view or text left by the row before can neither
        // satisfy nor spoil this one.
        TTutorialHintDialogController controller(&m_Engine, &m_DialogParent, &m_MapWindowPane);
        QSignalSpy changed(&controller, &TTutorialHintDialogController::displayDataChanged);
        showHint(controller, row.hintID);
        EXPECT_EQ(controller.caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(controller.imagePath(), QString::fromLatin1(row.imagePath));
        EXPECT_EQ(shownView(controller), QString::fromLatin1(row.view));
        // The first character of the caption decides: "Your Vocation" expects one signal, an empty
        // caption none. A hint sets caption and picture together, yet announces them once.
        EXPECT_EQ(changed.count(), *row.caption ? 1 : 0);
        if (QQuickItem *pItem = controller.dialogItem()) {
            EXPECT_EQ(pItem->property("controller").value<QObject *>(), &controller);
            EXPECT_EQ(pItem->property("centerAtElement").value<QQuickItem *>(), &m_MapWindowPane)
                << "centred on the map";
        }
    }

    // The single setters announce separately: the first "Hint" makes the count 1, the same text
    // again leaves it at 1, and the picture makes it 2.
    TTutorialHintDialogController controller(&m_Engine, &m_DialogParent, &m_MapWindowPane);
    QSignalSpy changed(&controller, &TTutorialHintDialogController::displayDataChanged);
    controller.setCaption(QStringLiteral("Hint"));
    controller.setCaption(QStringLiteral("Hint"));
    controller.setImagePath(QStringLiteral("/images/tutorial/crest.png"));
    EXPECT_EQ(changed.count(), 2) << "only a new value is announced";
}

// One controller goes through the hints 1, 2, 4, 11 and 3, and each step builds on the view the
// step before left, so the order of the blocks matters.
TEST_F(TutorialHintDialogTest, TheWelcomePopupTakesTheDialogsPlaceUntilItIsClosed)
{
    TTutorialHintDialogController controller(&m_Engine, &m_DialogParent, &m_MapWindowPane);
    showHint(controller, 1);
    // The replaced view may be deleted at once or later. The QPointer turns null by itself on
    // deletion, so the check below can accept either a deleted item or one merely taken out of its
    // parent.
    const QPointer<QQuickItem> pHintDialog = controller.dialogItem();
    ASSERT_EQ(shownView(controller), QStringLiteral("tutorialHintDialog"));

    showHint(controller, 2);
    EXPECT_EQ(shownView(controller), QStringLiteral("brinmoorTutorialPopup"));
    EXPECT_TRUE(pHintDialog.isNull() || pHintDialog->parentItem() == nullptr) << "the hint dialog is gone";

    // Another hint while the popup is open changes the texts, not the view.
    const QPointer<QQuickItem> pPopup = controller.dialogItem();
    showHint(controller, 4);
    EXPECT_EQ(controller.dialogItem(), pPopup.data());
    EXPECT_EQ(controller.imagePath(), QStringLiteral("/images/tutorial/hint_vocationchange_paladin.png"));

    // Invalid hints forget the texts but close nothing.
    showHint(controller, 11);
    EXPECT_EQ(shownView(controller), QStringLiteral("brinmoorTutorialPopup"));
    EXPECT_TRUE(controller.caption().isEmpty());

    // Back is off on the first page; the last page's button reads OK and closes.
    QQuickItem *pNext = pPopup->findChild<QQuickItem *>(QStringLiteral("brinmoorNextButton"));
    QQuickItem *pBack = pPopup->findChild<QQuickItem *>(QStringLiteral("brinmoorBackButton"));
    ASSERT_NE(pNext, nullptr);
    ASSERT_NE(pBack, nullptr);
    EXPECT_FALSE(pBack->isEnabled());
    EXPECT_EQ(pNext->property("text").toString(), QStringLiteral("Next"));
    // The spy starts here, so that whatever was signalled when the popup replaced the hint dialog
    // is not counted.
    QSignalSpy closed(&controller, &TTutorialHintDialogController::dialogClosed);
    // Two clicks lead from page 0 to page 2, the last one, and close nothing. The third click, on
    // the button now reading OK, gives the one dialogClosed and drops the item.
    for (int page = 0; page < 2; ++page)
        QMetaObject::invokeMethod(pNext, "clicked");
    EXPECT_TRUE(pBack->isEnabled());
    EXPECT_EQ(pPopup->property("pageIndex").toInt(), 2);
    EXPECT_EQ(pNext->property("text").toString(), QStringLiteral("OK"));
    EXPECT_EQ(closed.count(), 0);
    QMetaObject::invokeMethod(pNext, "clicked");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(controller.dialogItem(), nullptr);

    // With no popup open any more, the hint picks its view afresh, unlike hint 4 above, which had
    // to leave the popup in place.
    showHint(controller, 3);
    EXPECT_EQ(shownView(controller), QStringLiteral("tutorialHintDialog")) << "the hint dialog comes back";
    EXPECT_EQ(controller.caption(), QStringLiteral("Your Vocation"));
}

} // namespace
