// The account-creation dialog's controller against the stand-in account-
// creation service on 127.0.0.1: opening, the field checks while the player
// types, the world filters and the creation with its outcomes.
#include "authentication/view/accountcreation/TCreateAccountDialogController.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TestText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::authentication::TCreateAccountDialogController;
using dravo::gamewindow::TMessageDialogController;
using dravo::test::text;
using httptest::TScriptedReply;
using logintest::TLoginServiceTestServer;

// Wraps an object as a scripted reply of the service; the failure cases pass an empty object with
// an HTTP error status.
TScriptedReply jsonReply(const QJsonObject &object, int status = 200)
{
    return TScriptedReply::json(QJsonDocument(object), status);
}

// Gives each test its own running service and a controller that points to it. The controller is
// declared after the service and so destroyed before it.
class CreateAccountDialogControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // service without a port.
        ASSERT_TRUE(m_service.start());
        TLoginServiceTestServer::TAccountCreation creation;
        // Two worlds lie in Europe and two have optional PvP, but only Celdra is both. The filter
        // tests count on this: each filter alone leaves two worlds or one, and both together leave
        // just Celdra.
        creation.worlds = { TLoginServiceTestServer::creationWorld(QStringLiteral("Aurelia"),
                                QStringLiteral("Europe"), QStringLiteral("Open PvP")),
            TLoginServiceTestServer::creationWorld(
                QStringLiteral("Borvik"), QStringLiteral("America"), QStringLiteral("Optional PvP")),
            TLoginServiceTestServer::creationWorld(QStringLiteral("Celdra"), QStringLiteral("Europe"),
                QStringLiteral("Optional PvP"), 412, true) };
        creation.recommendedWorld = QStringLiteral("Celdra");
        creation.takenCharacterNames = QStringList { QStringLiteral("Mira Stonehand") };
        creation.takenEMailAddresses = QStringList { QStringLiteral("taken@example.org") };
        m_service.setAccountCreation(creation);
        // The two empty addresses belong to the challenge pages, which the fixture's tests do not
        // load.
        m_pController = std::make_unique<TCreateAccountDialogController>(
            nullptr, nullptr, m_service.accountCreationUrl(), QUrl(), QUrl());
    }

    // Runs the event loop until no operation is pending. Call it after the request was started, as
    // otherwise the condition already holds and nothing is waited for.
    void waitForReplies() { EXPECT_EVENTUALLY(!m_pController->asyncOperationInProgress()); }

    void open()
    {
        m_pController->showDialog();
        waitForReplies();
    }

    // A form that the service has judged complete, without asking it.
    void fillValidForm()
    {
        // Writes the properties directly, because the update methods would send a check to the
        // service. Call open first: the world and the character name come from there and are not
        // set here.
        m_pController->setProperty("accountEmail", QStringLiteral("new@example.org"));
        m_pController->setProperty("eMailDataValid", true);
        m_pController->setAccountPassword(QStringLiteral("Secret4Dravo"));
        m_pController->setAccountPasswordRepeat(QStringLiteral("Secret4Dravo"));
        m_pController->setProperty("passwordValid", true);
        m_pController->setTermsAndServicesAccepted(true);
        // In a helper the assertion leaves only the helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(m_pController->allDataValid());
    }

    // Counts the recorded requests of one kind. The service's requests spell the key as "type" or
    // "Type".
    int requestsOfKind(const QString &kind) const
    {
        int count = 0;
        // A key that is absent reads as an empty string, so joining both values gives the one that
        // is there. The sum is formed before the comparison, and the comparison before the choice
        // of 1 or 0.
        for (const QJsonObject &request : m_service.accountCreationRequests())
            count += request.value("type").toString() + request.value("Type").toString() == kind ? 1 : 0;
        return count;
    }

    QString shownError() { return m_pController->errorDialog().message(); }

    // Has to outlive the controller, which may still have requests open when a test ends.
    TLoginServiceTestServer m_service;
    // Made once the service listens, so that it has the service's port.
    std::unique_ptr<TCreateAccountDialogController> m_pController;
};

TEST_F(CreateAccountDialogControllerTest, OpeningSelectsTheRecommendedWorldWithItsFiltersAndASuggestedName)
{
    open();

    EXPECT_EQ(text(m_pController->property("selectedWorld").toString()), "Celdra");
    EXPECT_EQ(m_pController->property("selectedWorldPlayersOnline").toInt(), 412);
    EXPECT_TRUE(m_pController->property("selectedWorldPremiumOnly").toBool());
    EXPECT_EQ(text(m_pController->property("selectedWorldPvPTypeHelp").toString()),
        "create_account_dialog_optional_pvp_help");
    // The entry for all regions comes first, then each region once in the order in which the
    // worlds name it.
    EXPECT_EQ(m_pController->worldRegions(),
        (QStringList { QStringLiteral("all"), QStringLiteral("Europe"), QStringLiteral("America") }));
    // Index 1 is Europe, the region of the recommended world, so opening also sets the filters to
    // match the selection.
    EXPECT_EQ(m_pController->property("selectedWorldRegionFilterIndex").toInt(), 1);
    // Europe lists "all", "Open PvP", "Optional PvP".
    EXPECT_EQ(m_pController->property("selectedWorldPvPTypeFilterIndex").toInt(), 2);
    // The cast gives null if the property holds no item model, and the assertion stops the test
    // before the pointer is used.
    auto *pModel = qobject_cast<QAbstractItemModel *>(m_pController->worldsModel());
    ASSERT_NE(pModel, nullptr);
    // Europe together with optional PvP leaves only Celdra of the three worlds.
    EXPECT_EQ(pModel->rowCount(), 1);
    EXPECT_EQ(text(m_pController->property("characterName").toString()), "Brave Tarin");
    EXPECT_TRUE(m_pController->property("characterNameValid").toBool());
    EXPECT_TRUE(m_pController->characterDataValid());
    EXPECT_EQ(requestsOfKind(QStringLiteral("getaccountcreationstatus")), 1);
    EXPECT_EQ(requestsOfKind(QStringLiteral("GenerateCharacterName")), 1);
    EXPECT_EQ(requestsOfKind(QStringLiteral("CheckCharacterName")), 0) << "a generated name is not checked";
}

TEST_F(CreateAccountDialogControllerTest, FiltersHideTheSelectedWorldAndResetBringsTheRecommendedOneBack)
{
    open();
    auto *pModel = qobject_cast<QAbstractItemModel *>(m_pController->worldsModel());

    // "all" regions keep the PvP filter that is still set.
    m_pController->updateWorldRegionFilter(0);
    // Borvik and Celdra both have optional PvP, and Celdra stays selected because it is still
    // listed.
    EXPECT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(text(m_pController->property("selectedWorld").toString()), "Celdra");
    // Index 2 is America, which leaves only Borvik. The selected world is no longer in the list,
    // so the selection becomes empty instead of moving on to another world.
    m_pController->updateWorldRegionFilter(2);
    EXPECT_TRUE(m_pController->property("selectedWorld").toString().isEmpty());
    EXPECT_EQ(pModel->rowCount(), 1);

    m_pController->updateSelectedWorld(QStringLiteral("Borvik"));
    EXPECT_EQ(text(m_pController->property("selectedWorldRegion").toString()), "America");
    // Resets the filters along with the selection; with America still set, the recommended world
    // would be selected but not listed.
    m_pController->resetWorldSelection();
    EXPECT_EQ(text(m_pController->property("selectedWorld").toString()), "Celdra");
    EXPECT_EQ(m_pController->property("selectedWorldRegionFilterIndex").toInt(), 1);
    EXPECT_EQ(pModel->rowCount(), 1);
}

TEST_F(CreateAccountDialogControllerTest, OpeningAgainClosesTheOpenDialogBeforeItAsks)
{
    QSignalSpy closed(m_pController.get(), &TCreateAccountDialogController::dialogClosed);
    m_pController->showDialog();
    // The signal is counted before the event loop has run, so the closing is part of the call
    // itself and does not wait for a reply.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_pController->asyncOperationInProgress());
    // Lets the request finish before the fixture takes the service down.
    waitForReplies();
}

// A reply to the status request and the error text that the dialog should show for it.
struct StatusFailureCase {
    const char *name;
    TScriptedReply reply;
    QString shownError;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the type. It puts the row's name in the output instead of a dump of its bytes.
void PrintTo(const StatusFailureCase &row, std::ostream *out)
{
    *out << row.name;
}

class CreateAccountStatusFailureTest : public CreateAccountDialogControllerTest,
                                       public ::testing::WithParamInterface<StatusFailureCase> { };

TEST_P(CreateAccountStatusFailureTest, ShowsItsErrorAsPlainTextAndNoWorlds)
{
    // The script applies to the next request, so it has to be set before the dialog opens and asks
    // for the status.
    m_service.scriptNextAccountCreationReply(GetParam().reply);
    open();

    EXPECT_EQ(text(shownError()), text(GetParam().shownError));
    // The message comes from the service and may contain markup, as in the second row. Shown as
    // plain text, the tags appear as characters and are not rendered.
    EXPECT_EQ(m_pController->errorDialog().messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);
    EXPECT_EQ(m_pController->worldRegions().size(), 0);
    // Without worlds the opening ends at the status request, and no name is suggested.
    EXPECT_EQ(requestsOfKind(QStringLiteral("GenerateCharacterName")), 0);
}

// A status of 503 is replaced by the client's own text. An error inside a reply with status 200 is
// shown in the service's words, unchanged.
INSTANTIATE_TEST_SUITE_P(Failures, CreateAccountStatusFailureTest,
    ::testing::Values(StatusFailureCase { "Unavailable", jsonReply({}, 503),
                          QStringLiteral("create_account_dialog_error_account_creation_disabled") },
        StatusFailureCase { "ServiceError",
            jsonReply({ { "errorCode", 5 }, { "errorMessage", "<b>Closed</b> for maintenance" } }),
            QStringLiteral("<b>Closed</b> for maintenance") }));

TEST_F(CreateAccountDialogControllerTest, AnAddressThatIsNotHttpsGetsNoRequest)
{
    // Uses its own controller, because the fixture's address is on the loopback and may be asked
    // without HTTPS.
    TCreateAccountDialogController controller(
        nullptr, nullptr, QUrl(QStringLiteral("http://accounts.example.org/clientservices")), QUrl(), QUrl());
    controller.showDialog();
    EXPECT_EVENTUALLY(!controller.asyncOperationInProgress());

    // The refused address ends in the same message as a service that has switched account creation
    // off.
    EXPECT_EQ(
        text(controller.errorDialog().message()), "create_account_dialog_error_account_creation_disabled");
    EXPECT_TRUE(m_service.accountCreationRequests().isEmpty());
}

// The challenge pages talk back to the controller through a web channel, so
// they come only from where the service itself may be asked.
TEST(CreateAccountChallengePageTest, OnlyHttpsOrLoopbackPagesAreShown)
{
    // Scheme and host count together: plain HTTP passes only for a loopback host, and a loopback
    // host does not help another scheme such as ftp.
    const struct {
        const char *address;
        bool shown;
    } rows[] = { { "https://accounts.example.org/challenge", true },
        { "http://127.0.0.1:8080/challenge", true }, { "http://localhost/challenge", true },
        { "http://accounts.example.org/challenge", false }, { "file:///tmp/challenge.html", false },
        { "javascript:alert(1)", false }, { "ftp://127.0.0.1/challenge", false } };
    for (const auto &row : rows) {
        const QUrl address(QString::fromLatin1(row.address));
        // Passes the same address for both challenge pages, so one row checks that both properties
        // follow the same rule.
        TCreateAccountDialogController controller(nullptr, nullptr, QUrl(), address, address);
        // A refused page leaves its property as an empty address, so the view has nothing to load.
        const QUrl expected = row.shown ? address : QUrl();
        EXPECT_EQ(controller.property("recaptchaV2ContentUrl").toUrl(), expected) << row.address;
        EXPECT_EQ(controller.property("recaptchaV3ContentUrl").toUrl(), expected) << row.address;
    }
}

TEST_F(CreateAccountDialogControllerTest, EmptyFieldsAreNotSentAndLoseTheirValidityAtOnce)
{
    // Starts with all three marks set, since otherwise the checks below could not tell a cleared
    // mark from one that was never there.
    m_pController->setProperty("eMailDataValid", true);
    m_pController->setProperty("passwordValid", true);
    m_pController->setProperty("characterNameValid", true);

    m_pController->updateAccountEmail(QString());
    // Only the password is empty here; the filled repetition does not cause a request.
    m_pController->updateAccountPasswords(QString(), QStringLiteral("x"));
    m_pController->updateCharacterName(QString());

    EXPECT_FALSE(m_pController->property("eMailDataValid").toBool());
    EXPECT_FALSE(m_pController->property("passwordValid").toBool());
    EXPECT_FALSE(m_pController->property("characterNameValid").toBool());
    // There is no wait before these checks: the marks fall within the calls themselves and nothing
    // is left pending.
    EXPECT_FALSE(m_pController->asyncOperationInProgress());
    EXPECT_TRUE(m_service.accountCreationRequests().isEmpty());
}

TEST_F(CreateAccountDialogControllerTest, RepliesAboutInputThePlayerHasChangedSinceAreNotTaken)
{
    // Each of the three checks is sent with one value, and the field is changed before the event
    // loop runs. Every reply therefore arrives for a value that the form no longer holds.
    m_pController->updateAccountEmail(QStringLiteral("first@example.org"));
    m_pController->setProperty("accountEmail", QStringLiteral("second@example.org"));
    m_pController->updateAccountPasswords(QStringLiteral("Secret4Dravo"), QStringLiteral("Secret4Dravo"));
    m_pController->setAccountPassword(QStringLiteral("Secret4Dravoo"));
    m_pController->updateCharacterName(QStringLiteral("Mira Stonehand"));
    m_pController->setProperty("characterName", QStringLiteral("Tobin Ashwell"));
    waitForReplies();

    EXPECT_FALSE(m_pController->property("eMailDataValid").toBool());
    EXPECT_FALSE(m_pController->property("passwordValid").toBool());
    // The criteria describe one particular password, so those of an outdated one are dropped along
    // with its validity.
    EXPECT_TRUE(m_pController->property("passwordCriteria").toJsonArray().isEmpty());
    EXPECT_FALSE(m_pController->property("characterNameValid").toBool());
    // The error beside the field stays empty because it would refer to the new name, which nobody
    // has checked. The refusal goes to the error dialog instead.
    EXPECT_TRUE(m_pController->property("characterNameError").toString().isEmpty());
    // The outdated name was taken: that is still worth saying.
    EXPECT_EQ(text(shownError()), "create_account_dialog_name_taken");
}

TEST_F(CreateAccountDialogControllerTest, CurrentRepliesSetValidityStrengthAndCriteria)
{
    m_pController->updateAccountEmail(QStringLiteral("new@example.org"));
    // The repetition ends in a zero where the password has the letter o. The reply judges the
    // password alone, so passwordValid still becomes true.
    m_pController->updateAccountPasswords(QStringLiteral("Secret4Dravo"), QStringLiteral("Secret4Drav0"));
    m_pController->updateCharacterName(QStringLiteral("Mira Stonehand"));
    waitForReplies();

    EXPECT_TRUE(m_pController->property("eMailDataValid").toBool());
    EXPECT_TRUE(m_pController->property("passwordValid").toBool());
    // The strength from the reply forms the end of the text key, and the color goes with it.
    EXPECT_EQ(text(m_pController->property("passwordStrength").toString()),
        "create_account_dialog_password_strength_4");
    EXPECT_EQ(
        m_pController->property("passwordStrengthColor").value<QColor>(), QColor(QStringLiteral("green")));
    const QJsonArray criteria = m_pController->property("passwordCriteria").toJsonArray();
    ASSERT_EQ(criteria.size(), 5);
    // The last of the five criteria is met by the 4 in the password.
    EXPECT_EQ(text(criteria.at(4).toObject().value("criterionKey").toString()), "HasNumber");
    EXPECT_TRUE(criteria.at(4).toObject().value("criterionMet").toBool());
    // Accepting the terms removes the other reason for invalid account data, so the differing
    // repetition is the only one left.
    m_pController->setTermsAndServicesAccepted(true);
    EXPECT_FALSE(m_pController->accountDataValid()) << "the repetition differs";
    EXPECT_FALSE(m_pController->property("characterNameValid").toBool());
    EXPECT_EQ(
        text(m_pController->property("characterNameError").toString()), "create_account_dialog_name_taken");
    // A refused name that is still in the field is reported beside the field, and the dialog stays
    // out of it.
    EXPECT_TRUE(shownError().isEmpty());

    // The repetition never leaves the client.
    for (const QJsonObject &request : m_service.accountCreationRequests())
        EXPECT_FALSE(QJsonDocument(request).toJson().contains("Secret4Drav0"));
}

TEST_F(CreateAccountDialogControllerTest, AGeneratedNameIsValidEvenWithAnErrorText)
{
    // Pairs a generated name with an error text, to show that the name is accepted while the error
    // is still kept.
    m_service.scriptNextAccountCreationReply(
        jsonReply({ { "GeneratedName", "Odd Name" }, { "Error", "create_account_dialog_name_taken" } }));
    QSignalSpy nameChanged(m_pController.get(), &TCreateAccountDialogController::characterNameChanged);
    m_pController->suggestCharacterName();
    waitForReplies();

    // One signal for one reply: asking for a suggestion does not touch the old name before the new
    // one arrives.
    EXPECT_EQ(nameChanged.count(), 1);
    EXPECT_EQ(text(m_pController->property("characterName").toString()), "Odd Name");
    EXPECT_TRUE(m_pController->property("characterNameValid").toBool());
    EXPECT_EQ(
        text(m_pController->property("characterNameError").toString()), "create_account_dialog_name_taken");
}

TEST_F(CreateAccountDialogControllerTest, StartPlayingWaitsForNoCheckAndSendsTheWholeForm)
{
    open();
    fillValidForm();
    // The held reply keeps the address check pending for as long as the test needs it.
    m_service.scriptNextAccountCreationReply(
        jsonReply({ { "EMail", "new@example.org" }, { "IsValid", true } }).heldBack());
    m_pController->updateAccountEmail(QStringLiteral("new@example.org"));
    // Must do nothing while a check is running, even though the form was filled as valid before.
    m_pController->startPlaying(QString(), QString());
    // Waits until the check has really reached the service, as there would be nothing to release
    // before that.
    EXPECT_EVENTUALLY(m_service.http().heldCount() == 1);
    EXPECT_FALSE(m_pController->asyncStartPlayingInProgress());
    ASSERT_TRUE(m_service.http().releaseHeld(QLatin1String(TLoginServiceTestServer::AccountCreationPath)));
    waitForReplies();
    // The refused start was not stored for later either: once the check is done, still no creation
    // has been sent.
    EXPECT_EQ(requestsOfKind(QStringLiteral("CreateAccountAndCharacter")), 0);

    m_pController->setProperty("characterSexMale", false);
    m_pController->startPlaying(QString(), QStringLiteral("v3-token"));
    // Read before the event loop runs, so the mark is set by the call itself and not by the reply.
    EXPECT_TRUE(m_pController->asyncStartPlayingInProgress());
    waitForReplies();
    // The creation is the last request sent, after the status, the suggested name and the address
    // check. Its name and world come from the opening, the rest from the form and the arguments.
    const QJsonObject creation = m_service.accountCreationRequests().constLast();
    EXPECT_EQ(text(creation.value("Type").toString()), "CreateAccountAndCharacter");
    EXPECT_EQ(text(creation.value("EMail").toString()), "new@example.org");
    EXPECT_EQ(text(creation.value("Password").toString()), "Secret4Dravo");
    EXPECT_EQ(text(creation.value("CharacterName").toString()), "Brave Tarin");
    EXPECT_EQ(text(creation.value("CharacterSex").toString()), "female");
    EXPECT_EQ(text(creation.value("SelectedWorld").toString()), "Celdra");
    EXPECT_EQ(text(creation.value("ReCaptcha2Token").toString()), "");
    EXPECT_EQ(text(creation.value("ReCaptcha3Token").toString()), "v3-token");
    EXPECT_FALSE(m_pController->asyncStartPlayingInProgress());
}

TEST_F(CreateAccountDialogControllerTest, SuccessHandsOnTheCredentialsThenForgetsThem)
{
    // Starts capturing before the dialog opens, so that the search for the password below covers
    // the whole course.
    TLogCapture log;
    open();
    fillValidForm();
    QString createdPassword;
    QString createdEMail;
    // The values are copied into locals, because the controller clears its form after the signal
    // and the test compares them later.
    QObject::connect(m_pController.get(), &TCreateAccountDialogController::accountCreated,
        [&](const QString &eMail, const QString &password) {
            createdEMail = eMail;
            createdPassword = password;
            // The listener logs in before the form is cleared.
            EXPECT_EQ(text(m_pController->property("accountEmail").toString()), "new@example.org");
        });

    m_pController->startPlaying(QString(), QString());
    waitForReplies();

    EXPECT_EQ(text(createdEMail), "new@example.org");
    // The login's copy survives the wiping of the form.
    EXPECT_EQ(text(createdPassword), "Secret4Dravo");
    EXPECT_TRUE(m_pController->accountPassword().isEmpty());
    EXPECT_TRUE(m_pController->accountPasswordRepeat().isEmpty());
    EXPECT_TRUE(m_pController->property("accountEmail").toString().isEmpty());
    EXPECT_FALSE(m_pController->accountDataValid());
    // The world list is emptied with the form, so a later opening has to fetch it again.
    EXPECT_EQ(qobject_cast<QAbstractItemModel *>(m_pController->worldsModel())->rowCount(), 0);
    ASSERT_FALSE(log.messages().isEmpty());
    // The log tells only whether each challenge token was given. Both are empty here, so both read
    // false, and no token value is written.
    EXPECT_TRUE(log.messages().contains(QStringLiteral("Start playing( V2:false, V3:false )")));
    for (const QString &line : log.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("Secret4Dravo"))) << text(line);
}

// A run of replies, one for each press of the start button, and the state expected after the last
// of them.
struct CreationOutcomeCase {
    const char *name;
    QList<TScriptedReply> replies;
    QString shownError;
    bool formKept;
    bool recaptchaShown;
};

// The counterpart for this row type; the overload is picked by the type of the argument.
void PrintTo(const CreationOutcomeCase &row, std::ostream *out)
{
    *out << row.name;
}

class CreateAccountOutcomeTest : public CreateAccountDialogControllerTest,
                                 public ::testing::WithParamInterface<CreationOutcomeCase> { };

// The form counts as kept when address and password are both still there, and as cleared when both
// are empty. No row leads to accountCreated.
TEST_P(CreateAccountOutcomeTest, KeepsOrClearsTheFormAsTheServiceSays)
{
    open();
    fillValidForm();
    QSignalSpy created(m_pController.get(), &TCreateAccountDialogController::accountCreated);
    // Each reply is scripted just before its own start and waited for, so the second start of the
    // challenge row begins from the state that the first one left.
    for (const TScriptedReply &reply : GetParam().replies) {
        m_service.scriptNextAccountCreationReply(reply);
        m_pController->startPlaying(QStringLiteral("v2-token"), QString());
        waitForReplies();
    }

    EXPECT_EQ(created.count(), 0);
    // An empty expected text means that no error may appear. Otherwise a part of the text is
    // enough, as the network error also contains wording from Qt.
    if (GetParam().shownError.isEmpty())
        EXPECT_TRUE(shownError().isEmpty()) << text(shownError());
    else
        EXPECT_TRUE(shownError().contains(GetParam().shownError)) << text(shownError());
    EXPECT_EQ(m_pController->property("showRecaptchaV2").toBool(), GetParam().recaptchaShown);
    EXPECT_EQ(m_pController->property("accountEmail").toString().isEmpty(), !GetParam().formKept);
    EXPECT_EQ(m_pController->accountPassword().isEmpty(), !GetParam().formKept);
    EXPECT_FALSE(m_pController->asyncStartPlayingInProgress());
}

// Code 2 keeps the form so that the player can correct it, while code 4 clears it. A message given
// as an array is joined, so "Try" and "later" become "Try, later". An error after a challenge
// hides the challenge again, and an HTTP failure leaves the form as it was.
INSTANTIATE_TEST_SUITE_P(Outcomes, CreateAccountOutcomeTest,
    ::testing::Values(CreationOutcomeCase { "CorrectableErrorKeepsTheForm",
                          { jsonReply({ { "errorCode", 2 }, { "errorMessage", "Name <i>taken</i>" } }) },
                          QStringLiteral("Name <i>taken</i>"), true, false },
        CreationOutcomeCase { "OtherErrorClearsTheForm",
            { jsonReply({ { "errorCode", 4 }, { "errorMessage", QJsonArray { "Try", "later" } } }) },
            QStringLiteral("Try, later"), false, false },
        CreationOutcomeCase { "ChallengeRequested", { jsonReply({ { "IsRecaptcha2Requested", true } }) },
            QString(), true, true },
        CreationOutcomeCase { "ChallengeThenErrorReturnsToTheForm",
            { jsonReply({ { "IsRecaptcha2Requested", true } }),
                jsonReply({ { "errorCode", 2 }, { "errorMessage", "Wrong answer" } }) },
            QStringLiteral("Wrong answer"), true, false },
        CreationOutcomeCase {
            "NoOutcomeChangesNothing", { jsonReply({ { "Success", false } }) }, QString(), true, false },
        CreationOutcomeCase { "HttpFailureShowsTheNetworkError", { jsonReply({}, 500) },
            QStringLiteral("server replied"), true, false }));

TEST_F(CreateAccountDialogControllerTest, CapsLockEndsOnTheNextKeyReleaseAnywhere)
{
    m_pController->setProperty("capsLock", true);
    // An object unknown to the controller receives the keys, so the controller must watch events
    // for the whole application and not just for its own fields.
    QObject elsewhere;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // sendEvent delivers at once, so the result can be checked on the next line. The press alone
    // must leave the mark standing.
    QCoreApplication::sendEvent(&elsewhere, &press);
    EXPECT_TRUE(m_pController->property("capsLock").toBool());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    // The release of an ordinary letter clears the mark; it need not be the Caps Lock key itself.
    QCoreApplication::sendEvent(&elsewhere, &release);
    EXPECT_FALSE(m_pController->property("capsLock").toBool());
}

} // namespace
