// The views of the account-creation dialog and of the two store dialogs that
// confirm a choice, loaded with their controllers.
#include "authentication/view/accountcreation/TCreateAccountDialogController.h"
#include "client/ClientResources.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/view/TCharacterWorldTransferDialogController.h"
#include "store/view/TMainCharacterChangeDialogController.h"
#include "support/Eventually.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::authentication;
using namespace dravo::store;
using dravo::test::text;
using logintest::TLoginServiceTestServer;

// Shows the dialogs through their controllers, then acts as the player would by setting QML
// properties and calling QML functions by name, and checks the item, the controller or the signals
// that result. The two account tests also run a local login service that supplies worlds and
// records requests, so they wait for results, while the store dialogs are there as soon as
// showDialog returns. The engine and parent item belong to the fixture and are new for each test.
// Controllers are locals of the test bodies, so they are gone before the engine and parent they
// point to.
class AccountDialogViewsTest : public ::testing::Test {
protected:
    // Runs before each test, so both calls have to bear being repeated within one process.
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
    }

    // Searches the whole object tree below the dialog by objectName. A missing name is reported
    // but does not stop the test, and callers use the result at once, so a name changed in QML
    // must be changed here too.
    static QObject *child(QQuickItem *pDialog, const char *name)
    {
        QObject *pChild = pDialog->findChild<QObject *>(QString::fromLatin1(name));
        EXPECT_NE(pChild, nullptr) << name;
        return pChild;
    }

    // An untyped QML function returns a QVariant to C++, so the return slot must be one for the
    // call to match. Tests judge a call by what it changes and ignore the result.
    static QVariant call(QQuickItem *pDialog, const char *function)
    {
        QVariant result;
        QMetaObject::invokeMethod(pDialog, function, Q_RETURN_ARG(QVariant, result));
        return result;
    }

    QQmlEngine m_engine;
    QQuickItem m_dialogParent;
};

TEST_F(AccountDialogViewsTest, CreateAccountOpensOnTheFormAndItsWorldPageGoesBackToTheEarlierWorld)
{
    TLoginServiceTestServer service;
    ASSERT_TRUE(service.start());
    TLoginServiceTestServer::TAccountCreation creation;
    // The worlds differ in region as well as name, so going back can be checked on both.
    creation.worlds = { TLoginServiceTestServer::creationWorld(
                            QStringLiteral("Aurelia"), QStringLiteral("Europe"), QStringLiteral("Open PvP")),
        TLoginServiceTestServer::creationWorld(
            QStringLiteral("Borvik"), QStringLiteral("America"), QStringLiteral("Optional PvP")) };
    creation.recommendedWorld = QStringLiteral("Aurelia");
    // The answers must be in place before showDialog, which starts the requests for them.
    service.setAccountCreation(creation);
    // This test never submits the form, so the two challenge page addresses can stay empty.
    TCreateAccountDialogController controller(
        &m_engine, &m_dialogParent, service.accountCreationUrl(), QUrl(), QUrl());

    controller.showDialog();
    // Both conditions count: an item alone could still be waiting for the service's answers.
    EXPECT_EVENTUALLY(controller.dialogItem() != nullptr && !controller.asyncOperationInProgress());
    QQuickItem *pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(text(pDialog->property("currentDisplay").toString()), "FillForm");
    EXPECT_EQ(
        text(child(pDialog, "createAccountSelectedWorld")->property("text").toString()), "Aurelia (Europe)");
    // The test enters no name; the form already holds one when it opens.
    EXPECT_EQ(
        text(child(pDialog, "createAccountCharacterNameField")->property("text").toString()), "Brave Tarin");
    EXPECT_FALSE(child(pDialog, "createAccountStartButton")->property("enabled").toBool());

    call(pDialog, "openWorldSelection");
    EXPECT_EQ(text(pDialog->property("currentDisplay").toString()), "SelectWorld");
    controller.updateWorldRegionFilter(0);
    // Borvik replaces the recommended Aurelia, otherwise the check after going back would pass
    // without anything being restored.
    controller.updateSelectedWorld(QStringLiteral("Borvik"));
    // Escape on the world page is "back": the world from before comes back with its details.
    call(pDialog, "cancel");
    EXPECT_EQ(text(pDialog->property("currentDisplay").toString()), "FillForm");
    EXPECT_EQ(text(controller.property("selectedWorld").toString()), "Aurelia");
    EXPECT_EQ(text(controller.property("selectedWorldRegion").toString()), "Europe");
    // The same pointer shows that the first cancel only turned the page and neither closed nor
    // rebuilt the dialog.
    ASSERT_EQ(controller.dialogItem(), pDialog);

    // Escape on the form closes and clears the dialog.
    call(pDialog, "cancel");
    EXPECT_EQ(controller.dialogItem(), nullptr);
}

// The challenge pages run in Qt WebEngine, offscreen with the software scene
// graph; as root its processes need Chromium's sandbox switched off.
TEST_F(AccountDialogViewsTest, TheChallengePagesHandTheirTokensBackAndTheAccountIsMade)
{
    // Chromium reads these flags when Qt WebEngine starts, so they are set before the controller
    // exists. Flags already given in the environment are kept.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    TLoginServiceTestServer service;
    ASSERT_TRUE(service.start());
    TLoginServiceTestServer::TAccountCreation creation;
    creation.worlds = { TLoginServiceTestServer::creationWorld(
        QStringLiteral("Aurelia"), QStringLiteral("Europe"), QStringLiteral("Open PvP")) };
    creation.recommendedWorld = QStringLiteral("Aurelia");
    // With both settings the service wants a token from the invisible page first and then asks for
    // the interactive challenge, so one start leads to two creation requests.
    creation.captchaDeactivated = false;
    creation.interactiveChallenge = true;
    service.setAccountCreation(creation);
    TCreateAccountDialogController controller(&m_engine, &m_dialogParent, service.accountCreationUrl(),
        service.challengePageUrl(2), service.challengePageUrl(3));
    QSignalSpy created(&controller, &TCreateAccountDialogController::accountCreated);

    controller.showDialog();
    // The dialog holds the challenge pages, so it comes only once Qt WebEngine
    // has started its processes, which on a busy machine takes far longer
    // than the usual wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&controller] {
            return controller.dialogItem() != nullptr && !controller.asyncOperationInProgress();
        },
        30000))
        << "the dialog never showed";
    QQuickItem *pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The start button waits for the invisible page.
    EXPECT_TRUE(
        QTest::qWaitFor([pDialog] { return pDialog->property("recaptchaV3ViewAvailable").toBool(); }, 30000))
        << "the invisible challenge page never loaded";
    // The page's own frame stays on the page: its navigation is refused,
    // what it fetches meanwhile still comes.
    QObject *pInvisiblePage = nullptr;
    // The view is recognised by its class name, which needs no WebEngine header. If several match,
    // the last one found is kept.
    for (QObject *pChild : pDialog->findChildren<QObject *>()) {
        if (pChild->inherits("QQuickWebEngineView"))
            pInvisiblePage = pChild;
    }
    ASSERT_NE(pInvisiblePage, nullptr);
    // Returns true as soon as the service has seen the path, and false only after the full time,
    // so a check that expects false always costs its whole wait.
    const auto askedFor = [&service](const char *path, int milliseconds) {
        return QTest::qWaitFor(
            [&service, path] { return service.http().requestedPaths().contains(QLatin1String(path)); },
            milliseconds);
    };
    // Both requests come from one script, navigation first. Once the fetch arrives the script has
    // surely run, so a missing navigation request cannot merely mean that nothing was executed.
    QMetaObject::invokeMethod(pInvisiblePage, "runJavaScript",
        Q_ARG(QString,
            QStringLiteral(
                "window.location.href = '/clientservices/elsewhere'; fetch('/clientservices/fetched');")));
    EXPECT_TRUE(askedFor("/clientservices/fetched", 10000));
    EXPECT_FALSE(askedFor("/clientservices/elsewhere", 2000));

    // The validity flags are set by hand along with the values, so the test waits for no check of
    // address or password.
    controller.setProperty("accountEmail", QStringLiteral("new@example.org"));
    controller.setProperty("eMailDataValid", true);
    controller.setAccountPassword(QStringLiteral("Secret4Dravo"));
    controller.setAccountPasswordRepeat(QStringLiteral("Secret4Dravo"));
    controller.setProperty("passwordValid", true);
    controller.setTermsAndServicesAccepted(true);
    ASSERT_TRUE(child(pDialog, "createAccountStartButton")->property("enabled").toBool());

    // The service asks for the interactive challenge; its page hands the
    // solved token back through the web channel, which creates the account.
    call(pDialog, "startPlaying");
    EXPECT_TRUE(QTest::qWaitFor([&created] { return created.count() == 1; }, 30000))
        << "no account was made; asked: "
        << service.http().requestedPaths().join(QLatin1Char(' ')).toStdString() << " display "
        << pDialog->property("currentDisplay").toString().toStdString() << " v2 loaded "
        << pDialog->property("recaptchaV2ViewAvailable").toBool();
    // Each entry is the interactive token, a bar, then the invisible token. The first request
    // carries only the right side, the second only the left, and comparing whole lists also rules
    // out a third request.
    EXPECT_EQ(service.createAccountChallengeTokens(),
        (QStringList { QStringLiteral("|") + QLatin1String(TLoginServiceTestServer::InvisibleChallengeToken),
            QLatin1String(TLoginServiceTestServer::SolvedChallengeToken) + QStringLiteral("|") }));
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(text(created.at(0).at(0).toString()), "new@example.org");
    EXPECT_EQ(controller.dialogItem(), nullptr) << "the made account closes the dialog";
}

TEST_F(AccountDialogViewsTest, WorldTransferGoesThroughBothPagesToTheConfirmation)
{
    TCharacterWorldTransferDialogController controller(&m_engine, &m_dialogParent);
    QSignalSpy confirmed(&controller, &TCharacterWorldTransferDialogController::targetWorldConfirmed);
    dravo::store::TWorldTransferInformation information;
    // Borvik, at index 1, is the locked world; choosing it below takes the explanation's opacity
    // from 0 to 1.
    information.targetWorlds = { { QStringLiteral("Aurelia"), false, false, 0 },
        { QStringLiteral("Borvik"), false, true, 1 } };
    controller.showDialog(11, QStringLiteral("Mira"), information);
    QQuickItem *pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    QObject *pDefault = child(pDialog, "worldTransferDefaultButton");
    QObject *pWorlds = child(pDialog, "worldTransferWorldBox");
    EXPECT_TRUE(pDefault->property("enabled").toBool());
    EXPECT_EQ(pWorlds->property("currentIndex").toInt(), 0);
    EXPECT_EQ(child(pDialog, "worldTransferLockedExplanation")->property("opacity").toDouble(), 0.0);
    // A locked world may be chosen; only the explanation warns.
    pWorlds->setProperty("currentIndex", 1);
    EXPECT_EQ(child(pDialog, "worldTransferLockedExplanation")->property("opacity").toDouble(), 1.0);

    call(pDialog, "goOn");
    EXPECT_EQ(pDialog->property("page").toInt(), 2);
    EXPECT_FALSE(pDefault->property("enabled").toBool()) << "the consequences are not confirmed yet";
    // The call bypasses the disabled button, so goOn itself has to refuse while the box is
    // unchecked.
    call(pDialog, "goOn");
    EXPECT_EQ(confirmed.count(), 0);
    child(pDialog, "worldTransferConfirmBox")->setProperty("checked", true);
    call(pDialog, "goOn");
    ASSERT_EQ(confirmed.count(), 1);
    // The 11 given to showDialog comes back unchanged with the chosen world's name.
    EXPECT_EQ(confirmed.at(0).at(0).toUInt(), 11u);
    EXPECT_EQ(text(confirmed.at(0).at(1).toString()), "Borvik");
    EXPECT_EQ(controller.dialogItem(), nullptr);
}

TEST_F(AccountDialogViewsTest, WorldTransferWithAHindranceCannotGoOn)
{
    TCharacterWorldTransferDialogController controller(&m_engine, &m_dialogParent);
    dravo::store::TWorldTransferInformation information;
    information.isHouseOwner = true;
    // A target world is on offer, so owning a house is what blocks the transfer.
    information.targetWorlds = { { QStringLiteral("Aurelia") } };
    controller.showDialog(11, QStringLiteral("Mira"), information);
    QQuickItem *pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);

    EXPECT_FALSE(child(pDialog, "worldTransferDefaultButton")->property("enabled").toBool());
    EXPECT_EQ(text(child(pDialog, "worldTransferPossibility")->property("text").toString()),
        text(qtTrId("characterworldtransfer_transfer_not_possible")));
    // Called past the disabled button, goOn must still stay on page 1.
    call(pDialog, "goOn");
    EXPECT_EQ(pDialog->property("page").toInt(), 1);
}

TEST_F(AccountDialogViewsTest, MainCharacterChangeSelectsNothingUntilThePlayerDoes)
{
    TMainCharacterChangeDialogController controller(&m_engine, &m_dialogParent);
    QSignalSpy confirmed(&controller, &TMainCharacterChangeDialogController::mainCharChangeConfirmed);
    controller.showDialog(5,
        { { QStringLiteral("Tobin"), QStringLiteral("Borvik"), QStringLiteral("Druid"), 9 },
            { QStringLiteral("Quill"), QStringLiteral("Borvik"), QStringLiteral("Sorcerer"), 112 } });
    QQuickItem *pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    QObject *pTable = child(pDialog, "mainCharacterTable");
    QObject *pBuy = child(pDialog, "mainCharacterBuyButton");
    // An index of -1 means no row is selected, so the player cannot buy a preselected character by
    // accident.
    EXPECT_EQ(pTable->property("currentIndex").toInt(), -1);
    EXPECT_FALSE(pBuy->property("enabled").toBool());
    call(pDialog, "confirm");
    EXPECT_EQ(confirmed.count(), 0);

    // Rows count from 0, so index 1 is Quill; taking the first row by mistake would give Tobin.
    pTable->setProperty("currentIndex", 1);
    EXPECT_TRUE(pBuy->property("enabled").toBool());
    call(pDialog, "confirm");
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(text(confirmed.at(0).at(1).toString()), "Quill");

    controller.showDialog(6, {});
    // The item is fetched again because the confirmed dialog's pointer need not be the one now
    // shown.
    pDialog = controller.dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // Reading visible gives the effective state, so true also requires every ancestor to be
    // visible. With no characters the buy button is hidden, not just disabled.
    EXPECT_TRUE(child(pDialog, "mainCharacterNoneAvailable")->property("visible").toBool());
    EXPECT_FALSE(child(pDialog, "mainCharacterBuyButton")->property("visible").toBool());
}

} // namespace
