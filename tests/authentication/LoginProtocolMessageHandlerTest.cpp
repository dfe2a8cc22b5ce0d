/*
 * Feeds protobuf login messages straight into the login handler and compares the signals that come
 * out, without a network or an event loop wait. The fixture writes outgoing logins and passed-on
 * replies into one event list, so a test can check their order as well as their content. The
 * handler, the authentication info and the XTEA helper share one key: a first challenge draws it,
 * the login carries it and the cipher runs under it. Announcing the secondary connection changes
 * what the next challenge produces. Parameterised suites cover the version text, the client type
 * table and the reply signals.
 */
#include "LoginReplyEvents.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "authentication/gameserverlogin/TLoginProtocolMessageHandler.h"
#include "shared/crypto/TXteaHelper.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::authentication::TAuthenticationAndEncryptionInfo;
using dravo::authentication::TLoginProtocolMessageHandler;
using dravo::network::EConnectionType;

// Equals what clientTypeForOperatingSystem returns for kind 3, so tests that need just some valid
// session-key client can skip the mapping.
constexpr int LinuxClientType = 7;
const QString Revision = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

// The two defaults differ from each other, so a login that swapped timestamp and random number
// would fail the comparison.
pp::GameserverMessageLoginChallenge challenge(quint32 timestamp = 0x01020304, quint32 randomNumber = 0x2A)
{
    pp::GameserverMessageLoginChallenge message;
    message.set_challenge_timestamp(timestamp);
    message.set_challenge_random_number(randomNumber);
    return message;
}

// A handler as the session makes it, with the texts the session fills in and
// every outgoing signal written into one ordered list.
class LoginHandlerTest : public ::testing::Test {
protected:
    // Has to run first in a test, because m_pHandler is null until then. The client type and build
    // identifier are constructor arguments, which is why the handler is made here and not as a
    // member initializer. The connections have no receiver object and last as long as the handler.
    void makeHandler(int clientType, const QString &buildIdentifier = QString())
    {
        m_pInfo->setCharacterName(QStringLiteral("Knight Zed"));
        m_pInfo->setSessionKey(QStringLiteral("session-key-of-the-test"));
        m_pInfo->setEMailAddress(QStringLiteral("zed@example.org"));
        m_pInfo->setPassword(QStringLiteral("secret"));
        // Forty times the same letter, which the secondary login test expects back unchanged as
        // the session key digest.
        m_pInfo->setSessionKeyDigest(QString(40, u'C'));
        m_pInfo->setAssetsHash(QStringLiteral("assets-hash"));
        m_pHandler = std::make_unique<TLoginProtocolMessageHandler>(m_pInfo, clientType, buildIdentifier);
        TLoginProtocolMessageHandler *handler = m_pHandler.get();
        QObject::connect(handler, &TLoginProtocolMessageHandler::sendLoginMessage,
            [this](const pp::GameclientMessageLogin &login) {
                m_logins.push_back(login);
                m_events.push_back("login");
            });
        QObject::connect(handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage,
            [this](const pp::GameclientMessageSecondaryLogin &login) {
                m_secondaryLogins.push_back(login);
                m_events.push_back("secondary login");
            });
        // The recorder keeps a reference to m_events, so a test may clear the vector halfway and
        // later events still arrive in it.
        recordLoginReplies(handler, m_events);
    }

    // Moves the handler into its second phase: after this, a challenge is answered with a
    // secondary login that repeats the text given here.
    void readyForSecondaryConnection()
    {
        pp::GameserverMessageReadyForSecondaryConnection ready;
        ready.set_secondary_login_text("second-text");
        m_pHandler->handleReadyForSecondaryConnectionMessage(ready);
    }

    // Declared before m_pInfo because members are initialised in declaration order and m_pInfo's
    // initializer takes this pointer. The test keeps its own share so it can look at the cipher
    // key directly.
    std::shared_ptr<dravo::shared::TXteaHelper> m_pXtea =
        std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo =
        std::make_shared<TAuthenticationAndEncryptionInfo>(m_pXtea);
    std::unique_ptr<TLoginProtocolMessageHandler> m_pHandler;
    std::vector<pp::GameclientMessageLogin> m_logins;
    std::vector<pp::GameclientMessageSecondaryLogin> m_secondaryLogins;
    std::vector<std::string> m_events;
};

// Kind 3 maps to client type 7, which logs in with the session key. The test follows one challenge
// through to every part of the login: versions, session texts, echoed challenge values and the
// key.
TEST_F(LoginHandlerTest, TheLinuxLoginCarriesTheVersionsTheSessionTextsAndAFreshKey)
{
    makeHandler(dravo::authentication::clientTypeForOperatingSystem(3));
    m_pHandler->handleLoginChallenge(challenge(), EConnectionType::ProtectedConnection);

    // The challenge is announced before the login goes out. Being an ASSERT, this also guards the
    // front() call below, which is undefined on an empty vector.
    ASSERT_EQ(m_events, (std::vector<std::string> { "challenge", "login" }));
    const pp::GameclientMessageLogin &login = m_logins.front();
    EXPECT_EQ(login.client_type(), LinuxClientType);
    EXPECT_EQ(login.protocol_version(), 1340u);
    EXPECT_EQ(login.client_version(), 1340u);
    EXPECT_EQ(login.client_version_text(), "13.40");
    EXPECT_EQ(login.meta_info_text(), "assets-hash");
    // A protected connection is written as 0; the tests with an unprotected one expect 1.
    EXPECT_EQ(login.connection_type(), 0);
    EXPECT_EQ(login.block().character_name(), "Knight Zed");
    EXPECT_EQ(login.block().session_key(), "session-key-of-the-test");
    // Checks presence, not emptiness: the two credential fields must be left unset in the block
    // when the session key is used.
    EXPECT_FALSE(login.block().has_email_address());
    EXPECT_FALSE(login.block().has_password());
    EXPECT_EQ(login.block().challenge_timestamp(), 0x01020304u);
    EXPECT_EQ(login.block().challenge_random_number(), 0x2Au);

    // The same 16 bytes are compared in three places: the login block, the info object and the
    // cipher. The cipher returns its key with the bytes of each word in the other order, so that
    // copy is converted before it is compared.
    const QByteArray key = QByteArray::fromStdString(login.block().xtea_key());
    EXPECT_EQ(key.size(), 16);
    EXPECT_EQ(key, m_pInfo->getXteaKey());
    // The session's cipher runs under the key the login carries.
    EXPECT_EQ(dravo::shared::convertWordByteOrder(
                  m_pXtea->getKey(), QDataStream::BigEndian, QDataStream::LittleEndian),
        key);
}

// Client type 4 selects the other half of the block: address and password are set and the session
// key stays unset, although the info object holds all three.
TEST_F(LoginHandlerTest, TheCredentialClientTypeSendsAddressAndPasswordInsteadOfTheSessionKey)
{
    makeHandler(4);
    m_pHandler->handleLoginChallenge(challenge(), EConnectionType::UnprotectedConnection);
    ASSERT_EQ(m_logins.size(), 1u);
    const pp::LoginRSAEncryptedBlock &block = m_logins.front().block();
    EXPECT_EQ(block.email_address(), "zed@example.org");
    EXPECT_EQ(block.password(), "secret");
    EXPECT_FALSE(block.has_session_key());
    EXPECT_EQ(m_logins.front().connection_type(), 1);
}

// The name becomes the test's suffix, so it must be unique within the suite and made of letters
// and digits.
struct VersionRow {
    const char *name;
    QString buildRevision;
    std::string versionText;
};

class LoginVersionTextTest : public LoginHandlerTest, public ::testing::WithParamInterface<VersionRow> { };

// The revision passes through loginBuildIdentifier first, so the test covers the filter and the
// appending together. The numeric client version stays 1340 whatever the text says.
TEST_P(LoginVersionTextTest, AppendsOnlyARealBuildRevision)
{
    makeHandler(LinuxClientType, dravo::authentication::loginBuildIdentifier(GetParam().buildRevision));
    m_pHandler->handleLoginChallenge(challenge(), EConnectionType::ProtectedConnection);
    ASSERT_EQ(m_logins.size(), 1u);
    EXPECT_EQ(m_logins.front().client_version_text(), GetParam().versionText);
    EXPECT_EQ(m_logins.front().client_version(), 1340u);
}

// A revision counts only as 40 hexadecimal digits that are not all zero. The rows break one
// condition at a time: 39 digits fail on length, while 39 digits plus a g have the right length
// and fail on the last character.
INSTANTIATE_TEST_SUITE_P(Revisions, LoginVersionTextTest,
    ::testing::Values(VersionRow { "None", QString(), "13.40" },
        VersionRow { "FortyHexDigits", Revision, "13.40." + Revision.toStdString() },
        // The stand-in of a build made outside a repository.
        VersionRow { "AllZeros", QString(40, u'0'), "13.40" },
        VersionRow { "TooShort", Revision.left(39), "13.40" },
        VersionRow { "NotHexadecimal", Revision.left(39) + u'g', "13.40" }),
    [](const auto &info) { return std::string(info.param.name); });

struct ClientTypeRow {
    int operatingSystemKind;
    int clientType;
};

class ClientTypeTest : public ::testing::TestWithParam<ClientTypeRow> { };

// Kinds 2 and 3 have their own client types, 6 and 7; kinds 0, 1 and 4 share type 5.
TEST_P(ClientTypeTest, FollowsTheOperatingSystem)
{
    EXPECT_EQ(dravo::authentication::clientTypeForOperatingSystem(GetParam().operatingSystemKind),
        GetParam().clientType);
}

INSTANTIATE_TEST_SUITE_P(OperatingSystems, ClientTypeTest,
    ::testing::Values(ClientTypeRow { 0, 5 }, ClientTypeRow { 1, 5 }, ClientTypeRow { 2, 6 },
        ClientTypeRow { 3, 7 }, ClientTypeRow { 4, 5 }));

class UnknownClientTypeTest : public LoginHandlerTest, public ::testing::WithParamInterface<int> { };

// The throw must come before any signal, so not even the "challenge" event may be recorded. FAIL
// leaves the test body at once, so the last check runs only after the expected exception was
// caught.
TEST_P(UnknownClientTypeTest, ThrowsAndSendsNothing)
{
    makeHandler(GetParam());
    try {
        m_pHandler->handleLoginChallenge(challenge(), EConnectionType::ProtectedConnection);
        FAIL() << "no exception";
    } catch (const std::runtime_error &exception) {
        EXPECT_STREQ(exception.what(), "unhandled enum value");
    }
    EXPECT_TRUE(m_events.empty());
}

// Zero, a negative number and 8, the number just above the highest client type in the table.
INSTANTIATE_TEST_SUITE_P(OutsideTheTable, UnknownClientTypeTest, ::testing::Values(0, 8, -1));

// Another extension and a null pointer must both pass without an event or a crash. Only a message
// with the challenge extension starts a login.
TEST_F(LoginHandlerTest, TakesTheChallengeWithItsConnectionTypeFromTheGenericMessageOnly)
{
    makeHandler(LinuxClientType);
    auto pOther = std::make_shared<pp::GameserverMessage>();
    pOther->MutableExtension(pp::gameserver_login_error)->set_text("not a challenge");
    m_pHandler->handleGameserverMessage(pOther);
    m_pHandler->handleGameserverMessage(nullptr);
    EXPECT_TRUE(m_events.empty());

    auto pChallenge = std::make_shared<pp::GameserverMessage>();
    *pChallenge->MutableExtension(pp::gameserver_login_challenge) = challenge(7, 9);
    // The connection type travels in the metadata of the generic message, not in the challenge, so
    // it has to survive the unpacking separately.
    pChallenge->mutable_metadata()->set_connection_type(1);
    m_pHandler->handleGameserverMessage(pChallenge);
    ASSERT_EQ(m_logins.size(), 1u);
    EXPECT_EQ(m_logins.front().connection_type(), 1);
    EXPECT_EQ(m_logins.front().block().challenge_timestamp(), 7u);
    EXPECT_EQ(m_logins.front().block().challenge_random_number(), 9u);
}

// A repeated challenge without a secondary announcement starts over: success falls back to false
// and a second full login goes out. The info object must then hold the key of the latest login,
// not of the first.
TEST_F(LoginHandlerTest, EveryFirstConnectionChallengeDrawsANewKeyAndResetsTheSuccess)
{
    makeHandler(LinuxClientType);
    m_pHandler->handleLoginChallenge(challenge(), EConnectionType::ProtectedConnection);
    m_pHandler->handleLoginSuccessMessage(pp::GameserverMessageLoginSuccess());
    EXPECT_TRUE(m_pHandler->isLoginSuccessful());

    m_pHandler->handleLoginChallenge(challenge(), EConnectionType::ProtectedConnection);
    EXPECT_FALSE(m_pHandler->isLoginSuccessful());
    ASSERT_EQ(m_logins.size(), 2u);
    EXPECT_NE(m_logins[0].block().xtea_key(), m_logins[1].block().xtea_key());
    EXPECT_EQ(QByteArray::fromStdString(m_logins[1].block().xtea_key()), m_pInfo->getXteaKey());
}

// The secondary login has to continue the session, so both the stored key and the cipher's own
// copy are saved beforehand and must be the same afterwards. Drawing a new key here would break
// the encryption already agreed on.
TEST_F(LoginHandlerTest, AfterTheSecondConnectionIsAnnouncedAChallengeGetsOneSecondaryLoginUnderTheSameKey)
{
    makeHandler(LinuxClientType);
    m_pHandler->handleLoginChallenge(challenge(), EConnectionType::ProtectedConnection);
    const QByteArray key = m_pInfo->getXteaKey();
    const QByteArray cipherKey = m_pXtea->getKey();
    readyForSecondaryConnection();
    m_events.clear();

    m_pHandler->handleLoginChallenge(challenge(5, 6), EConnectionType::UnprotectedConnection);
    // The list was cleared after the announcement, so this also shows that a secondary challenge
    // raises no "challenge" event.
    EXPECT_EQ(m_events, (std::vector<std::string> { "secondary login" }));
    ASSERT_EQ(m_secondaryLogins.size(), 1u);
    const pp::GameclientMessageSecondaryLogin &login = m_secondaryLogins.front();
    EXPECT_EQ(login.connection_type(), 1);
    EXPECT_EQ(login.block().session_key_digest(), std::string(40, 'C'));
    EXPECT_EQ(login.block().secondary_login_text(), "second-text");
    EXPECT_EQ(m_logins.size(), 1u);
    EXPECT_EQ(m_pInfo->getXteaKey(), key);
    EXPECT_EQ(m_pXtea->getKey(), cipherKey);
    EXPECT_TRUE(m_pInfo->isSecondaryConnection());
}

// Each reply has its own message type and handler method, so a row carries a function that builds
// and delivers the message instead of the message itself.
struct ReplyRow {
    const char *name;
    std::function<void(TLoginProtocolMessageHandler &)> deliver;
    std::vector<std::string> events;
};

class LoginReplyTest : public LoginHandlerTest, public ::testing::WithParamInterface<ReplyRow> { };

// None of these replies may mark the login as successful.
TEST_P(LoginReplyTest, BecomesItsSignal)
{
    makeHandler(LinuxClientType);
    GetParam().deliver(*m_pHandler);
    EXPECT_EQ(m_events, GetParam().events);
    EXPECT_FALSE(m_pHandler->isLoginSuccessful());
}

INSTANTIATE_TEST_SUITE_P(Replies, LoginReplyTest,
    ::testing::Values(ReplyRow { "Error",
                          [](TLoginProtocolMessageHandler &handler) {
                              pp::GameserverMessageLoginError message;
                              message.set_text("Your character is banished.");
                              handler.handleLoginErrorMessage(message);
                          },
                          { "error Your character is banished." } },
        ReplyRow { "EmptyError",
            [](TLoginProtocolMessageHandler &handler) {
                // A message without text still raises the signal, with an empty string; the
                // recorder's prefix then leaves "error " with its trailing space.
                handler.handleLoginErrorMessage(pp::GameserverMessageLoginError());
            },
            { "error " } },
        ReplyRow { "Wait",
            [](TLoginProtocolMessageHandler &handler) {
                pp::GameserverMessageLoginWait message;
                message.set_text("Too many players online.");
                message.set_wait_seconds(30);
                handler.handleLoginWaitMessage(message);
            },
            { "wait Too many players online. 30" } },
        ReplyRow { "Advice",
            [](TLoginProtocolMessageHandler &handler) {
                pp::GameserverMessageLoginAdvice message;
                message.set_text("Mind the stairs.");
                handler.handleLoginAdviceMessage(message);
            },
            { "advice Mind the stairs." } },
        ReplyRow { "ReadyForSecondaryConnection",
            [](TLoginProtocolMessageHandler &handler) {
                handler.handleReadyForSecondaryConnectionMessage(
                    pp::GameserverMessageReadyForSecondaryConnection());
            },
            { "ready for secondary" } }),
    [](const auto &info) { return std::string(info.param.name); });

// Encrypts under the first key, lets the info object draw a second, then puts the first back by
// hand to decrypt. The round trip succeeds only if generateXteaKey had really passed the first key
// to the shared helper. setKey takes the bytes as getXteaKey returns them.
TEST(AuthenticationAndEncryptionInfoTest, EachNewKeyKeysTheSessionCipher)
{
    auto pXtea = std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
    TAuthenticationAndEncryptionInfo info(pXtea);
    EXPECT_EQ(info.getXteaHelper(), pXtea);
    EXPECT_FALSE(info.isSecondaryConnection());
    info.generateXteaKey();
    const QByteArray first = info.getXteaKey();
    ASSERT_EQ(first.size(), 16);
    // The helper enciphers with it: a block comes back under that key only.
    const QByteArray block = QByteArray::fromHex("0001020304050607");
    const QByteArray enciphered = pXtea->encrypt(block);
    info.generateXteaKey();
    EXPECT_NE(info.getXteaKey(), first);
    pXtea->setKey(first);
    EXPECT_EQ(pXtea->decrypt(enciphered), block);
}

} // namespace
