/*
 * Answers login and account-creation requests from one account held in memory, so that a test
 * decides what the client gets to see. The constructor ties each path to a responder and start()
 * opens the server. A login or creation request first takes a waiting scripted reply from its own
 * queue; only when there is none is its JSON body read and passed on by type. Both services share
 * m_account: a successful creation overwrites it, and the next login is checked against the new
 * values.
 */
#include "loginservicetestserver/TLoginServiceTestServer.h"

#include "httptestserver/TTestCertificateAuthority.h"

#include <QFile>
#include <QJsonDocument>
#include <QWebChannel>

#include <algorithm>

namespace logintest {

using httptest::TRecordedRequest;
using httptest::TScriptedReply;

namespace {

// The invisible challenge: the client reads the token and calls the page's
// function when the player starts to play.
const char *const InvisibleChallengePage = R"(<!DOCTYPE html>
<html><head><title>Stand-in challenge</title></head><body>
<script>
window.v3Token = "%1";
function execCreateAccount() { window.v3Executed = true; }
</script>
</body></html>
)";

// The interactive challenge, solved a moment after it has loaded, as a
// player's click would: the token goes back through the client's channel.
const char *const InteractiveChallengePage = R"(<!DOCTYPE html>
<html><head><title>Stand-in challenge</title>
<script src="%1"></script>
</head><body>
<p>I am not a robot.</p>
<script>
new QWebChannel(qt.webChannelTransport, function(channel) {
    var solve = function() {
        setTimeout(function() { channel.objects.callbackObject.imnotarobotCallback("%2"); }, 300);
    };
    if (document.readyState === "complete")
        solve();
    else
        window.addEventListener("load", solve);
});
</script>
</body></html>
)";

TScriptedReply webChannelScript()
{
    // The script that comes with Qt's web channel, as a page would bring it.
    // It is a resource of the web channel's library, which a program loads
    // only when it uses one of the library's classes.
    const QWebChannel channel;
    // The object is needed only for having been constructed, which ties this program to the
    // library and so to its resource; without it the open below could fail.
    Q_UNUSED(channel)
    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    // Without the resource the page gets a 404, and its script then has no QWebChannel to hand the
    // token back through.
    if (!script.open(QIODevice::ReadOnly))
        return TScriptedReply::bytes("not found", "text/plain", 404);
    return TScriptedReply::bytes(script.readAll(), "application/javascript");
}

} // namespace

TLoginServiceTestServer::TLoginServiceTestServer(bool https)
{
    if (https) {
        const auto &authority = httptest::TTestCertificateAuthority::instance();
        m_pServer =
            std::make_unique<httptest::THttpTestServer>(authority.serverCertificate(), authority.serverKey());
    } else {
        m_pServer = std::make_unique<httptest::THttpTestServer>();
    }
    // The responders that answer from the account hold this, so the object must stay where it is.
    // The unique_ptr member rules out copying it, and the declared destructor keeps an implicit
    // move from appearing.
    m_pServer->setResponder(
        QLatin1String(Path), [this](const TRecordedRequest &request) { return respond(request); });
    m_pServer->setResponder(QLatin1String(AccountCreationPath),
        [this](const TRecordedRequest &request) { return respondToAccountCreation(request); });
    m_pServer->setResponder(QLatin1String(InvisibleChallengePath), [](const TRecordedRequest &) {
        return TScriptedReply::html(
            QString::fromLatin1(InvisibleChallengePage).arg(QLatin1String(InvisibleChallengeToken)));
    });
    // Both values go into one arg() call, which fills %1 and %2 in a single pass; chained calls
    // would also replace a place marker that came in with the first value.
    m_pServer->setResponder(QLatin1String(InteractiveChallengePath), [](const TRecordedRequest &) {
        return TScriptedReply::html(
            QString::fromLatin1(InteractiveChallengePage)
                .arg(QLatin1String(WebChannelScriptPath), QLatin1String(SolvedChallengeToken)));
    });
    m_pServer->setResponder(
        QLatin1String(WebChannelScriptPath), [](const TRecordedRequest &) { return webChannelScript(); });
}

TLoginServiceTestServer::~TLoginServiceTestServer() = default;

bool TLoginServiceTestServer::start()
{
    return m_pServer->start();
}

QUrl TLoginServiceTestServer::url() const
{
    return m_pServer->url(QLatin1String(Path));
}

QUrl TLoginServiceTestServer::accountCreationUrl() const
{
    return m_pServer->url(QLatin1String(AccountCreationPath));
}

// Only 2 selects the interactive page; every other number gives the invisible one.
QUrl TLoginServiceTestServer::challengePageUrl(int version) const
{
    return m_pServer->url(QLatin1String(version == 2 ? InteractiveChallengePath : InvisibleChallengePath));
}

// Built anew from the server's record at each call. A body that is not a JSON object still counts,
// as an empty object, so the length of the list is the number of requests to this address.
QList<QJsonObject> TLoginServiceTestServer::accountCreationRequests() const
{
    QList<QJsonObject> bodies;
    for (const TRecordedRequest &request : m_pServer->requests()) {
        if (request.target == AccountCreationPath)
            bodies.append(QJsonDocument::fromJson(request.body).object());
    }
    return bodies;
}

// Picks the creations out by their capitalised "Type" and keeps refused ones too. A creation sent
// back for the interactive challenge and then repeated gives two entries, the first with nothing
// before the bar, the second starting with the solved token.
QStringList TLoginServiceTestServer::createAccountChallengeTokens() const
{
    QStringList tokens;
    for (const QJsonObject &request : accountCreationRequests()) {
        if (request.value("Type").toString() == QLatin1String("CreateAccountAndCharacter"))
            tokens.append(request.value("ReCaptcha2Token").toString() + QLatin1Char('|') +
                request.value("ReCaptcha3Token").toString());
    }
    return tokens;
}

void TLoginServiceTestServer::scriptNextAccountCreationReply(const TScriptedReply &reply)
{
    m_scriptedAccountCreation.append(reply);
}

// Replies queue up: after two calls the next two requests to the login address get them in that
// order, whatever those requests ask for. The account-creation address has a queue of its own.
void TLoginServiceTestServer::scriptNextReply(const TScriptedReply &reply)
{
    m_scripted.append(reply);
}

void TLoginServiceTestServer::scriptNextError(int errorCode, const QString &errorMessage)
{
    scriptNextReply(error(errorCode, errorMessage));
}

// The protected and the unprotected entry are the same, so the client reaches the server whichever
// of them it picks. The id is what a character's "worldid" refers to, and the name is what a new
// account's chosen world is looked up by.
QJsonObject TLoginServiceTestServer::world(int id, const QString &name, const QString &address, int port)
{
    return { { "id", id }, { "name", name }, { "externaladdressunprotected", address },
        { "externaladdressprotected", address }, { "externalportunprotected", port },
        { "externalportprotected", port }, { "location", QStringLiteral("EUR") }, { "previewstate", 0 },
        { "pvptype", 0 } };
}

// The look and the flags are fixed values; a test that needs others changes them in the object it
// gets back. The worldId has to be the id of one of the account's worlds for the character to
// belong to it.
QJsonObject TLoginServiceTestServer::character(
    const QString &name, int worldId, int level, const QString &vocation)
{
    return { { "name", name }, { "worldid", worldId }, { "level", level }, { "vocation", vocation },
        { "ismale", true }, { "ishidden", false }, { "ismaincharacter", false }, { "tutorial", false },
        { "dailyrewardstate", 1 }, { "outfitid", 128 }, { "headcolor", 78 }, { "torsocolor", 69 },
        { "legscolor", 58 }, { "detailcolor", 76 }, { "addonsflags", 0 } };
}

// Touches this one key and leaves the rest of the session, "premiumuntil" included, as it was. If
// the session has no such key yet, it is added.
void TLoginServiceTestServer::setPremium(bool premium)
{
    m_account.session[QStringLiteral("ispremium")] = premium;
}

// "premiumuntil" is 0 for a premium account as well; a caller that wants an end date puts it into
// the returned object.
QJsonObject TLoginServiceTestServer::session(const QString &sessionKey, bool isPremium)
{
    return { { "sessionkey", sessionKey }, { "ispremium", isPremium }, { "isreturner", false },
        { "showrewardnews", false }, { "fpstracking", false }, { "optiontracking", false },
        { "premiumuntil", 0 }, { "status", QStringLiteral("active") }, { "recoverysetupcomplete", true } };
}

// An entry of the creation service's world list, with capitalised keys, unlike those of world(). A
// new character finds its world by comparing names with the account's own worlds, so a world
// offered here needs an entry of the same name there.
QJsonObject TLoginServiceTestServer::creationWorld(
    const QString &name, const QString &region, const QString &pvpType, int playersOnline, bool premiumOnly)
{
    // 1 March 2021, 12:00 UTC: the middle of a month in every time zone.
    return { { "Name", name }, { "Region", region }, { "PvPType", pvpType },
        { "PlayersOnline", playersOnline }, { "CreationDate", 1614600000 },
        { "PremiumOnly", premiumOnly ? 1 : 0 }, { "TransferType", QStringLiteral("regular") } };
}

TScriptedReply TLoginServiceTestServer::error(
    int errorCode, const QString &errorMessage, const QJsonObject &extra)
{
    // The code and the message go in after the extra keys and so win over keys of the same name.
    // With MissingEMailCode and showresendbutton the reply has three keys: errorCode 8, the
    // message and the button's flag.
    QJsonObject reply = extra;
    reply.insert(QStringLiteral("errorCode"), errorCode);
    reply.insert(QStringLiteral("errorMessage"), errorMessage);
    return TScriptedReply::json(QJsonDocument(reply));
}

TScriptedReply TLoginServiceTestServer::respond(const TRecordedRequest &request)
{
    // A scripted reply is used up before the body is looked at, so the request it answers changes
    // nothing: an e-mail code request answered this way is not counted against the limit.
    if (!m_scripted.isEmpty())
        return m_scripted.takeFirst();
    // A body that is not a JSON object gives an empty type and ends at the error at the bottom.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString type = body.value(QLatin1String("type")).toString();
    if (type == QLatin1String("login"))
        return answerLogin(body);
    if (type == QLatin1String("emailcoderequest"))
        return answerEMailCodeRequest(body);
    return error(1, QStringLiteral("Unknown request type."));
}

// The checks run in a fixed order and the first that fails decides the reply. For an account with
// both a token and a code, the right password alone gets error 6, password and token get error 8,
// and only all three together get the characters.
TScriptedReply TLoginServiceTestServer::answerLogin(const QJsonObject &request)
{
    if (request.value(QLatin1String("email")).toString() != m_account.eMailAddress ||
        request.value(QLatin1String("password")).toString() != m_account.password)
        return error(WrongCredentials, QStringLiteral("Account name or password is not correct."));
    if (!m_account.twoFactorToken.isEmpty() &&
        request.value(QLatin1String("token")).toString() != m_account.twoFactorToken)
        return error(MissingTwoFactorToken, QStringLiteral("Two-factor token required for authentication."));
    if (!m_account.eMailCode.isEmpty() &&
        request.value(QLatin1String("emailcode")).toString() != m_account.eMailCode)
        return error(
            MissingEMailCode, QStringLiteral("E-mail code required."), { { "showresendbutton", true } });

    // The source's list goes into this reply only; m_account.characters keeps its own, which
    // counts again once the source is removed.
    const QJsonArray characters = m_characterSource ? m_characterSource() : m_account.characters;
    const QJsonObject playData { { "characters", characters }, { "worlds", m_account.worlds } };
    QJsonObject reply { { "playdata", playData }, { "session", m_account.session } };
    // Without a survey the key is left out altogether rather than sent as an empty object.
    if (!m_account.survey.isEmpty())
        reply.insert(QStringLiteral("survey"), m_account.survey);
    return TScriptedReply::json(QJsonDocument(reply));
}

TScriptedReply TLoginServiceTestServer::answerEMailCodeRequest(const QJsonObject &request)
{
    if (request.value(QLatin1String("email")).toString() != m_account.eMailAddress ||
        request.value(QLatin1String("password")).toString() != m_account.password)
        return error(WrongCredentials, QStringLiteral("Account name or password is not correct."));
    // Counted up before the comparison: with the limit of 3 the first three requests succeed and
    // the fourth is refused. Requests with wrong credentials have returned above and do not count.
    // Setting a new account or limit does not start the count again.
    if (++m_eMailCodeRequests > m_eMailCodeRequestLimit)
        return error(TooManyEMailCodeRequests, QStringLiteral("Too many e-mail code requests."));
    return TScriptedReply::json(QJsonDocument(QJsonObject { { "emailcoderequestsuccessful", true } }));
}

TScriptedReply TLoginServiceTestServer::respondToAccountCreation(const TRecordedRequest &request)
{
    if (!m_scriptedAccountCreation.isEmpty())
        return m_scriptedAccountCreation.takeFirst();
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // The first two kinds of request name their kind "type", the others "Type".
    const QString type =
        body.value(QLatin1String("type")).toString() + body.value(QLatin1String("Type")).toString();
    if (type == QLatin1String("getaccountcreationstatus")) {
        if (!m_accountCreation.enabled)
            return TScriptedReply::json(QJsonDocument(QJsonObject()), 503);
        return TScriptedReply::json(QJsonDocument(QJsonObject { { "Worlds", m_accountCreation.worlds },
            { "IsCaptchaDeactivated", m_accountCreation.captchaDeactivated },
            { "RecommendedWorld", m_accountCreation.recommendedWorld } }));
    }
    if (type == QLatin1String("CheckEMail")) {
        // Key names are case-sensitive: this request says "Email", while its reply and the request
        // to create an account say "EMail".
        const QString address = body.value(QLatin1String("Email")).toString();
        const bool valid = address.contains(QLatin1Char('@')) &&
            !m_accountCreation.takenEMailAddresses.contains(address, Qt::CaseInsensitive);
        return TScriptedReply::json(
            QJsonDocument(QJsonObject { { "EMail", address }, { "IsValid", valid } }));
    }
    if (type == QLatin1String("checkpassword"))
        return answerPasswordCheck(body);
    if (type == QLatin1String("CheckCharacterName")) {
        const QString name = body.value(QLatin1String("CharacterName")).toString();
        QJsonObject reply { { "CharacterName", name } };
        // Letter case makes no difference: with "Brave Tarin" taken, "brave tarin" is taken too.
        // The error keys are added for a taken name only.
        const bool available = !m_accountCreation.takenCharacterNames.contains(name, Qt::CaseInsensitive);
        reply.insert(QStringLiteral("IsAvailable"), available);
        if (!available) {
            reply.insert(QStringLiteral("errorCode"), 1);
            reply.insert(QStringLiteral("errorMessage"), QStringLiteral("create_account_dialog_name_taken"));
        }
        return TScriptedReply::json(QJsonDocument(reply));
    }
    if (type == QLatin1String("GenerateCharacterName")) {
        const QStringList &names = m_accountCreation.generatedNames;
        // Goes through the names in turn and starts over: two names come as first, second, first.
        // The test for an empty list also keeps the remainder from dividing by zero.
        const QString name = names.isEmpty() ? QString() : names.at(m_generatedNames++ % names.size());
        return TScriptedReply::json(QJsonDocument(QJsonObject { { "GeneratedName", name } }));
    }
    if (type == QLatin1String("CreateAccountAndCharacter"))
        return answerAccountCreation(body);
    return error(1, QStringLiteral("Unknown request type."));
}

// Judges the password by five requirements and reports each one, so that the client can show which
// are missing. Nothing is stored; the creation itself does not repeat this check.
TScriptedReply TLoginServiceTestServer::answerPasswordCheck(const QJsonObject &request) const
{
    const QString password = request.value(QLatin1String("Password1")).toString();
    // Takes one of QChar's tests as a member function pointer and tells whether at least one
    // character passes it.
    const auto has = [&password](bool (QChar::*test)() const) {
        return std::any_of(
            password.begin(), password.end(), [test](QChar character) { return (character.*test)(); });
    };
    // The count below runs over this object, so a requirement added here takes part in validity
    // and strength without further change.
    const QJsonObject requirements { { "PasswordLength", password.size() >= 10 && password.size() <= 29 },
        { "InvalidCharacters", !has(&QChar::isSpace) }, { "HasLowerCase", has(&QChar::isLower) },
        { "HasUpperCase", has(&QChar::isUpper) }, { "HasNumber", has(&QChar::isDigit) } };
    int met = 0;
    for (const QJsonValue &value : requirements)
        met += value.toBool() ? 1 : 0;
    // "Abcdefgh12" has ten characters and meets all five requirements: valid, strength 4, green.
    // "abc" meets two, no space and a lower-case letter: not valid, strength 1, red.
    return TScriptedReply::json(QJsonDocument(QJsonObject { { "Password1", password },
        { "PasswordValid", met == requirements.size() }, { "PasswordStrength", met - 1 },
        { "PasswordStrengthColor",
            met == requirements.size() ? QStringLiteral("green") : QStringLiteral("red") },
        { "PasswordRequirements", requirements } }));
}

// All refusals come before the first change, so a refused creation leaves the account and the
// lists of taken names as they were.
TScriptedReply TLoginServiceTestServer::answerAccountCreation(const QJsonObject &request)
{
    const QString address = request.value(QLatin1String("EMail")).toString();
    if (m_accountCreation.takenEMailAddresses.contains(address, Qt::CaseInsensitive))
        return error(2, QStringLiteral("This e-mail address is already in use."), { { "Success", false } });
    // Not an error reply: the flag sends the client to the interactive challenge, and the same
    // request passes here once it brings that page's token.
    if (m_accountCreation.interactiveChallenge &&
        request.value(QLatin1String("ReCaptcha2Token")).toString() != QLatin1String(SolvedChallengeToken))
        return TScriptedReply::json(
            QJsonDocument(QJsonObject { { "Success", false }, { "IsRecaptcha2Requested", true } }));
    const QString characterName = request.value(QLatin1String("CharacterName")).toString();
    if (m_accountCreation.takenCharacterNames.contains(characterName, Qt::CaseInsensitive))
        return error(2, QStringLiteral("The character name is already taken."), { { "Success", false } });
    // The new account is the one that logs in from now on, with its one character.
    const QString worldName = request.value(QLatin1String("SelectedWorld")).toString();
    // Stays 0 when no world of the account has the selected name; of several with that name the
    // last one counts.
    int worldId = 0;
    for (const QJsonValue &world : m_account.worlds) {
        if (world.toObject().value(QLatin1String("name")).toString() == worldName)
            worldId = world.toObject().value(QLatin1String("id")).toInt();
    }
    m_account.eMailAddress = address;
    m_account.password = request.value(QLatin1String("Password")).toString();
    // With both cleared, the new address and password are enough for the next login. The worlds,
    // the session and the survey carry over from the previous account.
    m_account.twoFactorToken.clear();
    m_account.eMailCode.clear();
    m_account.characters = { character(characterName, worldId, 1, QStringLiteral("None")) };
    // A source left in place would take precedence in answerLogin() and list its characters
    // instead of the new one.
    m_characterSource = nullptr;
    // From here on a second creation with the same address or name is refused.
    m_accountCreation.takenCharacterNames.append(characterName);
    m_accountCreation.takenEMailAddresses.append(address);
    return TScriptedReply::json(QJsonDocument(QJsonObject { { "Success", true } }));
}

} // namespace logintest
