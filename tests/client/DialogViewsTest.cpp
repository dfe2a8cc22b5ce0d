/*
 * Loads dialog views in a real QML engine and checks the resulting items through their properties
 * and object names. A table of factories feeds one parameterised test, which takes each listed
 * controller through creating, showing and closing its view; the tests after it look closer at the
 * message dialog, the error popup and the shared frame. Client resources and QML types have to be
 * set up before a view is loaded, so the fixtures and the plain tests do that first. Engine and
 * parent item are declared ahead of the controller or dialog that uses them, so that they outlive
 * it.
 */
#include "authentication/view/login/TEmergencyDialogController.h"
#include "authentication/view/login/TReturnerRewardDialogController.h"
#include "authentication/view/twofactor/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "client/ClientResources.h"
#include "client/about/TAboutDialogController.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/dialogs/TGenericConfirmWithDontShowAgainDialogController.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "highscores/view/THighscoresDialogController.h"
#include "inputhandling/view/actionbars/TAssignObjectActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignPassiveAbilityActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignSpellActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignTextActionDialogController.h"
#include "inputhandling/view/actionbars/TRecordKeyboardShortcutDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "reporting/view/TCrashReportDialogController.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/QuickItemSearch.h"
#include "systemsurvey/view/TSurveyInvitationDialogController.h"
#include "trade/view/TCharacterTradeDuePaymentDialogController.h"

#include <QJSValue>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace dravo::gamewindow;
using namespace dravo::authentication;
using namespace dravo::client;
using namespace dravo::reporting;
using namespace systemsurvey;
using namespace dravo::trade;

// One row of the table. It holds a factory instead of a finished controller because rows are built
// before a fixture, and with it an engine and a parent item, exists.
struct ViewCase {
    const char *name;
    // Returning the base class lets controllers with different constructor arguments share one row
    // type and one test body.
    std::function<std::unique_ptr<TDialogControllerBase>(QQmlEngine *, QQuickItem *)> make;
    // Stands on the shared dialog frame: its caption bar, placement and keys.
    bool onFrame = true;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ViewCase. A failing row is then reported by its name instead of a dump of its bytes.
void PrintTo(const ViewCase &row, std::ostream *out)
{
    *out << row.name;
}

// googletest makes a new fixture for each row, so a row never meets the engine or the items left
// by another.
class DialogViewTest : public ::testing::TestWithParam<ViewCase> {
protected:
    void SetUp() override
    {
        // Runs again for each row in the same process, so this call and the registration below
        // must both bear repeating.
        dravo::client::initializeClientResources();
        // For the views that name the module's types.
        dravo::qmlcomponents::registerQmlTypes();
    }

    // Both members outlive the controller, which is a local of the test body. Members go in
    // reverse order, so the parent item is destroyed before the engine.
    QQmlEngine m_Engine;
    QQuickItem m_DialogParent;
};

// Every dialog's view loads, gets its controller and goes away on close.
TEST_P(DialogViewTest, LoadsWithItsControllerAndCloses)
{
    // The factory gets the addresses of fixture members, so the controller must not be kept beyond
    // the test body.
    std::unique_ptr<TDialogControllerBase> pController = GetParam().make(&m_Engine, &m_DialogParent);
    pController->createDialog();
    pController->showDialog();
    // An assertion, not an expectation: the checks that follow dereference the item and would
    // crash on null.
    QQuickItem *pItem = pController->dialogItem();
    ASSERT_NE(pItem, nullptr);
    // A view without this property yields a null QObject here, so the comparison fails for a
    // missing controller as well as for a wrong one.
    EXPECT_EQ(pItem->property("controller").value<QObject *>(), pController.get());
    EXPECT_TRUE(pItem->isVisible());
    if (GetParam().onFrame) {
        // findChild searches the whole object tree below the dialog, so the caption bar may sit at
        // any depth in the frame.
        auto *pCaptionBar = pItem->findChild<QQuickItem *>(QStringLiteral("dialogCaptionBar"));
        ASSERT_NE(pCaptionBar, nullptr) << "the dialog has a frame of its own";
    }

    // pItem must not be used after this call. The result is asked of the controller, which has to
    // have given up its item.
    pController->closeDialog();
    EXPECT_EQ(pController->dialogItem(), nullptr);
}

// Makes a new object at each call, so rows that take options share no settings and cannot
// influence each other.
std::shared_ptr<dravo::config::TClientOptions> options()
{
    return std::make_shared<dravo::config::TClientOptions>();
}

// A default-constructed storage is all the spell row hands its dialog; the test loads the view and
// assigns nothing.
std::shared_ptr<const dravo::game::TSpellInfoStorage> spellInfoStorage()
{
    return std::make_shared<const dravo::game::TSpellInfoStorage>();
}

std::shared_ptr<const dravo::game::TPassiveAbilityInfoStorage> passiveAbilityInfoStorage()
{
    return std::make_shared<const dravo::game::TPassiveAbilityInfoStorage>();
}

// Turns constructor arguments into a row's factory. TController is named by the caller and the
// rest is deduced, so maker<TEmergencyDialogController>(options()) later constructs the controller
// from engine, parent and those options. It fits only constructors that take engine and parent
// first; others need a lambda of their own.
template<typename TController, typename... TArguments>
std::function<std::unique_ptr<TDialogControllerBase>(QQmlEngine *, QQuickItem *)> maker(
    TArguments... arguments)
{
    // Captures by value, since the arguments of maker are gone by the time a test calls the
    // factory. A captured shared pointer keeps its object alive as long as the row. The arguments
    // must be copyable, as std::function requires of what it stores.
    return [=](QQmlEngine *pEngine, QQuickItem *pParent) -> std::unique_ptr<TDialogControllerBase> {
        return std::make_unique<TController>(pEngine, pParent, arguments...);
    };
}

// No name generator is given, so googletest numbers the cases: MessageDialog ends in /0, EnterText
// in /1. Inserting a row in the middle renumbers those after it, which matters to test filters
// that use the numbers.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogViewTest,
    ::testing::Values(ViewCase { "MessageDialog", maker<TMessageDialogController>() },
        ViewCase { "EnterText",
            [](QQmlEngine *pEngine, QQuickItem *pParent) -> std::unique_ptr<TDialogControllerBase> {
                // This constructor takes engine and parent last, so maker, which passes them
                // first, cannot build it.
                return std::make_unique<TGenericEnterTextDialogController>(
                    QStringLiteral("Name"), QStringLiteral("Enter a name"), 29, pEngine, pParent);
            } },
        ViewCase { "ConfirmWithDontShowAgain",
            maker<TGenericConfirmWithDontShowAgainDialogController>(
                QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("d")) },
        ViewCase { "Wait", maker<TWaitDialogController>() },
        ViewCase { "ReturnerReward", maker<TReturnerRewardDialogController>() },
        ViewCase { "About",
            maker<TAboutDialogController>(std::shared_ptr<dravo::shared::TDravoFileSystemHelper>(),
                QStringLiteral("13.40"), QString()) },
        ViewCase { "Emergency", maker<TEmergencyDialogController>(options()) },
        ViewCase { "SurveyInvitation", maker<TSurveyInvitationDialogController>(options()) },
        ViewCase { "CharacterTradeDuePayment", maker<TCharacterTradeDuePaymentDialogController>(options()) },
        ViewCase { "AssignSpell",
            maker<dravo::input::TAssignSpellActionDialogController>(std::uint8_t(1), spellInfoStorage()) },
        ViewCase { "AssignText", maker<dravo::input::TAssignTextActionDialogController>(std::uint8_t(1)) },
        ViewCase {
            "AssignObject", maker<dravo::input::TAssignObjectActionDialogController>(std::uint8_t(1)) },
        ViewCase { "AssignPassiveAbility",
            maker<dravo::input::TAssignPassiveAbilityActionDialogController>(
                std::uint8_t(1), passiveAbilityInfoStorage()) },
        ViewCase { "CrashReport", maker<TCrashReportDialogController>() },
        ViewCase { "Highscores",
            maker<dravo::highscores::THighscoresDialogController>(
                std::shared_ptr<::shared::IClockService>()) },
        ViewCase { "TwoFactorEMailCode",
            maker<TTwoFactorEMailCodeEnterTextDialogController>(
                QStringLiteral("Code"), QStringLiteral("Enter the code"), QStringLiteral("New code")) },
        ViewCase { "RecordKeyboardShortcut",
            [](QQmlEngine *pEngine, QQuickItem *pParent) -> std::unique_ptr<TDialogControllerBase> {
                // Again engine and parent come after another argument, here a null pointer, hence
                // the lambda in place of maker.
                return std::make_unique<dravo::input::TRecordKeyboardShortcutDialogController>(
                    nullptr, pEngine, pParent);
            } }));

// The button objects as the view's "buttons" property holds them.
QList<QObject *> buttonsOf(const QQuickItem &item)
{
    // A view without the property gives an invalid variant, which ends as an empty list, so
    // callers see a size of 0 and not a crash.
    QVariant value = item.property("buttons");
    // An array held by a QML var property can arrive wrapped in a QJSValue, and toList() on that
    // wrapper would be empty. toVariant() turns the array into a real list first.
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    QList<QObject *> buttons;
    // An element that is no QObject is added as null, so the size counts entries, not usable
    // buttons.
    for (const QVariant &button : value.toList())
        buttons.append(button.value<QObject *>());
    return buttons;
}

TEST(MessageDialogView, ShowsServerTextAsPlainTextAndRebuildsItsButtons)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQuickItem dialogParent;
    TMessageDialogController controller(&engine, &dialogParent);

    // Neither createDialog() nor showDialog() is called here: setting up the message has to be
    // enough for the item to exist.
    controller.setupMessageDialog(
        QStringLiteral("Error"), QStringLiteral("<img src=x>bad"), makeOkCancelButtons());
    QQuickItem *pItem = controller.dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("caption").toString(), QStringLiteral("Error"));
    EXPECT_EQ(buttonsOf(*pItem).size(), 2);
    auto *pMessage = pItem->findChild<QObject *>(QStringLiteral("messageText"));
    ASSERT_NE(pMessage, nullptr);
    // The text has to come through unchanged, neither escaped nor stripped of its tag.
    EXPECT_EQ(pMessage->property("text").toString(), QStringLiteral("<img src=x>bad"));
    // The unchanged text alone proves little, because a QML Text guesses its format by default and
    // would render the tag. Only the plain format keeps it visible.
    EXPECT_EQ(pMessage->property("textFormat").toInt(), static_cast<int>(Qt::PlainText));

    // The second setup works on the same item, whose pointer is still used below. Buttons added to
    // the old ones would make four.
    controller.setupMessageDialog(QStringLiteral("Again"), QStringLiteral("m"), makeYesNoButtons());
    // Both setups have two buttons, so the size cannot tell new buttons from stale ones; the label
    // of the first one does.
    const QList<QObject *> buttons = buttonsOf(*pItem);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0)->property("label").toString(), qtTrId("yes"));
}

// The logout question comes up just as the game screen gives way to the
// start screen, whose room the dialog is centred in: the dialog takes the
// height of its text and buttons, no more than the room has, without the QML
// engine finding a binding loop on the way.
TEST(MessageDialogView, TakesTheHeightOfItsTextAndButtonsInTheRoomItIsCentredIn)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    using EIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;
    // Layouts lay themselves out in a window; the offscreen platform draws
    // it without OpenGL.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // 600 leaves ample room for the text and buttons, while 120 puts the height limit to the test.
    // Each pass builds its own window, engine and controller, so no layout carries over.
    for (const qreal room : { 600.0, 120.0 }) {
        SCOPED_TRACE(room);
        // Made before the engine and the controller, so that warnings raised while the view loads
        // count too.
        TLogCapture log;
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(800, 600);
        // Being a child of the window's content item puts the dialog into a scene, without which
        // its layouts would not be polished.
        QQuickItem dialogParent(window.contentItem());
        dialogParent.setSize(QSizeF(800, 600));
        window.show();
        TMessageDialogController controller(&engine, &dialogParent);
        // The three buttons are looked up further down by index: messageDialogButton0 is "Exit"
        // and messageDialogButton2 is "Cancel".
        controller.setupMessageDialog(QStringLiteral("Warning"),
            QStringLiteral("Do you want to log out or exit?"),
            { TMessageDialogButton(EIdentifier::OK, QStringLiteral("Exit")),
                TMessageDialogButton(EIdentifier::USER_DEFINED, QStringLiteral("Log out")),
                TMessageDialogButton(EIdentifier::CANCEL, QStringLiteral("Cancel")) });
        QQuickItem *pDialog = controller.dialogItem();
        ASSERT_NE(pDialog, nullptr);
        QQuickItem centre(&dialogParent);
        // Only this item's height changes between the passes. The dialog's parent stays 600 high,
        // so a dialog measured against its parent would fail the 120 pass.
        centre.setSize(QSizeF(400, room));
        pDialog->setProperty("centerAtElement", QVariant::fromValue(&centre));

        // The dialog and its buttons have different parents, so their rectangles compare only in
        // scene coordinates.
        const auto sceneRect = [](const QQuickItem *pItem) {
            return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        };
        // Looks at the first and the last button, which bound the row. A button that is missing or
        // still has no width means the layout is not done, so the answer is false and not a
        // failure.
        const auto buttonsInside = [&] {
            const QRectF dialog = sceneRect(pDialog);
            for (const char *name : { "messageDialogButton0", "messageDialogButton2" }) {
                const auto *pButton = dravo::test::findQuickItem(pDialog, QLatin1String(name));
                if (pButton == nullptr || pButton->width() <= 0 || !dialog.contains(sceneRect(pButton)))
                    return false;
            }
            return true;
        };
        // Layouts settle in a later polish, not within the calls above, so the condition is waited
        // for instead of read once.
        EXPECT_EVENTUALLY(buttonsInside());
        // At 120 this is the real limit. At 600 a dialog that is far too tall would still pass,
        // which the next check covers.
        EXPECT_LE(pDialog->height(), room);
        // Holds for the 600 pass alone: there the dialog is free to take its natural height, so
        // the gap below the buttons should be just the content margin, give or take one pixel.
        if (room > 200) {
            // No empty band below the buttons.
            const auto *pButton = dravo::test::findQuickItem(pDialog, QStringLiteral("messageDialogButton0"));
            EXPECT_NEAR(sceneRect(pDialog).bottom() - sceneRect(pButton).bottom(),
                pDialog->property("contentMargin").toReal(), 1.0);
        }
        // Any captured warning fails the test, not just a binding loop. Comparing the joined text
        // makes the failure print the warnings themselves.
        EXPECT_EQ(log.warnings().join(QLatin1Char('\n')).toStdString(), "");
    }
}

// The application's error popup shows texts made of file paths and system
// errors; markup in them stays visible as typed.
TEST(ErrorDialogView, ShowsItsTextsAsPlainText)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/ErrorDialog.qml")));
    QQuickItem parent;
    // Creation is split in two so that the message and the parent are in place before
    // completeCreate() finishes the bindings and runs the completion handlers.
    QObject *pDialog = component.beginCreate(engine.rootContext());
    ASSERT_NE(pDialog, nullptr) << component.errorString().toStdString();
    // An object from beginCreate() belongs to the caller. Declared after the engine and the
    // parent, the owner deletes the dialog before either of them goes.
    std::unique_ptr<QObject> owner(pDialog);
    pDialog->setProperty("message", QStringLiteral("<img src=x>/home/<b>me</b>"));
    // Sets the visual parent only and passes no ownership, so it does not clash with the owner
    // above.
    qobject_cast<QQuickItem *>(pDialog)->setParentItem(&parent);
    component.completeCreate();

    auto *pMessage = pDialog->findChild<QObject *>(QStringLiteral("messageText"));
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->property("text").toString(), QStringLiteral("<img src=x>/home/<b>me</b>"));
    EXPECT_EQ(pMessage->property("textFormat").toInt(), static_cast<int>(Qt::PlainText));
}

// The frame every dialog is built on: hidden until the stack shows it,
// centred but never past the top-left corner, keys handed to its functions.
class DravoDialogFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        // For the views that name the module's types.
        dravo::qmlcomponents::registerQmlTypes();
    }

    // Builds a DravoDialog around the given QML body, which must consist of whole lines. The
    // default body counts return and cancel calls and keeps the last other key, for tests to read
    // back as properties. Returns null if the QML fails to compile or create; the reason stays in
    // m_component.errorString().
    QQuickItem *makeDialog(QQuickItem *pParent,
        const QByteArray &body = "    width: 200; height: 100\n"
                                 "    property int returns: 0\n"
                                 "    property int cancels: 0\n"
                                 "    property int lastKey: 0\n"
                                 "    initialFocusItem: field\n"
                                 "    onReturnPressedFunction: function() { returns++ }\n"
                                 "    onCancelPressedFunction: function() { cancels++ }\n"
                                 "    onKeyPressedFunction: function(key, modifiers) { lastKey = key }\n"
                                 "    TextInput { id: field; objectName: \"field\" }\n")
    {
        // The source comes from memory. The URL names no existing resource; it serves as the base
        // for relative paths and shows up in error messages.
        m_component.setData("import QtQuick 2.15\n"
                            "import \"qrc:/qmlcomponents\"\n"
                            "DravoDialog {\n" +
                body + "}\n",
            QUrl(QStringLiteral("qrc:/test/FrameDialog.qml")));
        auto *pDialog = qobject_cast<QQuickItem *>(m_component.beginCreate(m_engine.rootContext()));
        if (pDialog == nullptr)
            return nullptr;
        // The first call hands ownership to the parent, which deletes the dialog when the test
        // ends; the second places it in the parent's scene. Both come before completeCreate(), so
        // that bindings on the parent see its size.
        pDialog->setParent(pParent);
        pDialog->setParentItem(pParent);
        m_component.completeCreate();
        return pDialog;
    }

    // Delivers straight to the item and returns once it is handled, so neither a window nor active
    // focus is needed.
    static void press(QQuickItem *pItem, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(pItem, &event);
    }

    // Must stay ahead of the component, which is constructed with this engine's address and has to
    // be destroyed before it.
    QQmlEngine m_engine;
    QQmlComponent m_component { &m_engine };
};

TEST_F(DravoDialogFrameTest, StartsHiddenCentredAndTakesTheFocusWhenShown)
{
    QQuickItem parent;
    parent.setSize(QSizeF(800, 600));
    QQuickItem *pDialog = makeDialog(&parent);
    ASSERT_NE(pDialog, nullptr) << m_component.errorString().toStdString();
    EXPECT_FALSE(pDialog->isVisible());
    // The default body is 200 by 100, so centring in 800 by 600 gives (800 - 200) / 2 = 300 and
    // (600 - 100) / 2 = 250.
    EXPECT_EQ(pDialog->position(), QPointF(300, 250));

    pDialog->setVisible(true);
    // hasFocus() tells of focus within the item's scope. Active focus would need a window, which
    // this test does not have.
    EXPECT_TRUE(pDialog->findChild<QQuickItem *>(QStringLiteral("field"))->hasFocus());
}

TEST_F(DravoDialogFrameTest, NeverBeyondTheTopOrLeftEdgeOfASmallParent)
{
    QQuickItem parent;
    parent.setSize(QSizeF(100, 50));
    QQuickItem *pDialog = makeDialog(&parent);
    ASSERT_NE(pDialog, nullptr) << m_component.errorString().toStdString();
    // Plain centring would give (100 - 200) / 2 = -50 and (50 - 100) / 2 = -25; both are held at
    // 0, which keeps the top-left corner reachable.
    EXPECT_EQ(pDialog->position(), QPointF(0, 0));
}

// Laid out higher than its parent, the dialog is as high as the parent; its
// header and footer stand whole inside it, and only the content between
// them scrolls.
TEST_F(DravoDialogFrameTest, ALowDialogScrollsItsContentBetweenHeaderAndFooter)
{
    QQuickItem parent;
    parent.setSize(QSizeF(800, 300));
    // Asks for 400 of content on top of the frame's own height, which is more than the parent's
    // 300 whatever the frame takes.
    QQuickItem *pDialog = makeDialog(&parent,
        "    width: 400\n"
        "    layoutHeight: frameHeight + 400\n"
        "    header: Rectangle { objectName: \"tabs\"; height: 30 }\n"
        "    footer: Rectangle { objectName: \"buttons\"; height: 40 }\n"
        "    Rectangle { objectName: \"page\"; anchors.fill: parent }\n");
    ASSERT_NE(pDialog, nullptr) << m_component.errorString().toStdString();
    EXPECT_EQ(pDialog->height(), 300);
    // A name that is not found gives a null rectangle, which no rectangle contains, so a missing
    // header or footer fails the checks below.
    const auto sceneRect = [pDialog](const char *name) {
        const auto *pItem = pDialog->findChild<QQuickItem *>(QLatin1String(name));
        return pItem ? pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())) : QRectF();
    };
    const QRectF dialog = pDialog->mapRectToScene(QRectF(0, 0, pDialog->width(), pDialog->height()));
    const QRectF tabs = sceneRect("tabs");
    const QRectF buttons = sceneRect("buttons");
    // The header gives itself no width; the frame stretches it to the dialog's 400 less 16 on
    // either side, 368.
    EXPECT_EQ(tabs.width(), 400 - 2 * 16);
    EXPECT_TRUE(dialog.contains(tabs)) << tabs.y();
    EXPECT_TRUE(dialog.contains(buttons)) << buttons.y();
    // The page keeps its full 400 inside a dialog of 300. It is not squeezed, which is why it has
    // to scroll.
    EXPECT_EQ(sceneRect("page").height(), 400);

    auto *pScroller = pDialog->findChild<QQuickItem *>(QStringLiteral("dialogContentScroller"));
    ASSERT_NE(pScroller, nullptr);
    EXPECT_TRUE(pScroller->property("scrolls").toBool());
    const QRectF content = sceneRect("dialogContentScroller");
    EXPECT_GE(content.top(), tabs.bottom());
    EXPECT_LE(content.bottom(), buttons.top());
    // Scrolls by 100 and then compares with the rectangles taken before: header and footer must
    // not have moved at all.
    pScroller->setProperty("contentY", 100);
    EXPECT_EQ(sceneRect("tabs"), tabs);
    EXPECT_EQ(sceneRect("buttons"), buttons);
}

// A dialog whose content can be laid out lower gives it the room between
// header and footer, and nothing scrolls.
TEST_F(DravoDialogFrameTest, ALowDialogLaysOutContentThatMayBeLowerInTheRoomItHas)
{
    QQuickItem parent;
    parent.setSize(QSizeF(800, 300));
    // The same dialog as in the scrolling test but for minimumContentHeight, which allows the
    // content to shrink from 400 down to 100.
    QQuickItem *pDialog = makeDialog(&parent,
        "    width: 400\n"
        "    layoutHeight: frameHeight + 400\n"
        "    minimumContentHeight: 100\n"
        "    header: Rectangle { height: 30 }\n"
        "    footer: Rectangle { height: 40 }\n"
        "    Rectangle { objectName: \"page\"; anchors.fill: parent }\n");
    ASSERT_NE(pDialog, nullptr) << m_component.errorString().toStdString();
    EXPECT_EQ(pDialog->height(), 300);
    const auto *pPage = pDialog->findChild<QQuickItem *>(QStringLiteral("page"));
    ASSERT_NE(pPage, nullptr);
    // frameHeight is what the dialog needs besides its content. If it were 120, the page would get
    // 300 - 120 = 180, still above the minimum of 100. Reading it from the dialog keeps the test
    // independent of the frame's measures.
    EXPECT_EQ(pPage->height(), 300 - pDialog->property("frameHeight").toReal());
    EXPECT_FALSE(pDialog->findChild<QQuickItem *>(QStringLiteral("dialogContentScroller"))
                     ->property("scrolls")
                     .toBool());
}

TEST_F(DravoDialogFrameTest, KeysGoToTheDialogsFunctions)
{
    QQuickItem parent;
    QQuickItem *pDialog = makeDialog(&parent);
    ASSERT_NE(pDialog, nullptr) << m_component.errorString().toStdString();
    // F5 goes last because lastKey remembers just one key.
    for (int key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Cancel, Qt::Key_F5 })
        press(pDialog, key);
    // Return and Enter both count as return, Escape and Cancel both as cancel, hence two each out
    // of five presses.
    EXPECT_EQ(pDialog->property("returns").toInt(), 2);
    EXPECT_EQ(pDialog->property("cancels").toInt(), 2);
    EXPECT_EQ(pDialog->property("lastKey").toInt(), Qt::Key_F5);
}

} // namespace
