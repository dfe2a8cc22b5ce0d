#include "loginservicetestserver/TLoginServiceTestServer.h"

#include "httptestserver/TTestCertificateAuthority.h"

#include <QJsonDocument>

namespace logintest {

using httptest::TRecordedRequest;
using httptest::TScriptedReply;

TLoginServiceTestServer::TLoginServiceTestServer(bool https)
{
    if (https) {
        const auto &authority = httptest::TTestCertificateAuthority::instance();
        m_pServer =
            std::make_unique<httptest::THttpTestServer>(authority.serverCertificate(), authority.serverKey());
    } else {
        m_pServer = std::make_unique<httptest::THttpTestServer>();
    }
    m_pServer->setResponder(
        QLatin1String(Path), [this](const TRecordedRequest &request) { return respond(request); });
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

void TLoginServiceTestServer::scriptNextReply(const TScriptedReply &reply)
{
    m_scripted.append(reply);
}

void TLoginServiceTestServer::scriptNextError(int errorCode, const QString &errorMessage)
{
    scriptNextReply(error(errorCode, errorMessage));
}

QJsonObject TLoginServiceTestServer::world(int id, const QString &name, const QString &address, int port)
{
    return { { "id", id }, { "name", name }, { "externaladdressunprotected", address },
        { "externaladdressprotected", address }, { "externalportunprotected", port },
        { "externalportprotected", port }, { "location", QStringLiteral("EUR") }, { "previewstate", 0 },
        { "pvptype", 0 } };
}

QJsonObject TLoginServiceTestServer::character(
    const QString &name, int worldId, int level, const QString &vocation)
{
    return { { "name", name }, { "worldid", worldId }, { "level", level }, { "vocation", vocation },
        { "ismale", true }, { "ishidden", false }, { "ismaincharacter", false }, { "tutorial", false },
        { "dailyrewardstate", 1 }, { "outfitid", 128 }, { "headcolor", 78 }, { "torsocolor", 69 },
        { "legscolor", 58 }, { "detailcolor", 76 }, { "addonsflags", 0 } };
}

QJsonObject TLoginServiceTestServer::session(const QString &sessionKey, bool isPremium)
{
    return { { "sessionkey", sessionKey }, { "ispremium", isPremium }, { "isreturner", false },
        { "showrewardnews", false }, { "fpstracking", false }, { "optiontracking", false },
        { "premiumuntil", 0 }, { "status", QStringLiteral("active") }, { "recoverysetupcomplete", true } };
}

TScriptedReply TLoginServiceTestServer::error(
    int errorCode, const QString &errorMessage, const QJsonObject &extra)
{
    QJsonObject reply = extra;
    reply.insert(QStringLiteral("errorCode"), errorCode);
    reply.insert(QStringLiteral("errorMessage"), errorMessage);
    return TScriptedReply::json(QJsonDocument(reply));
}

TScriptedReply TLoginServiceTestServer::respond(const TRecordedRequest &request)
{
    if (!m_scripted.isEmpty())
        return m_scripted.takeFirst();
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString type = body.value(QLatin1String("type")).toString();
    if (type == QLatin1String("login"))
        return answerLogin(body);
    if (type == QLatin1String("emailcoderequest"))
        return answerEMailCodeRequest(body);
    return error(1, QStringLiteral("Unknown request type."));
}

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

    const QJsonObject playData { { "characters", m_account.characters }, { "worlds", m_account.worlds } };
    return TScriptedReply::json(
        QJsonDocument(QJsonObject { { "playdata", playData }, { "session", m_account.session } }));
}

TScriptedReply TLoginServiceTestServer::answerEMailCodeRequest(const QJsonObject &request)
{
    if (request.value(QLatin1String("email")).toString() != m_account.eMailAddress ||
        request.value(QLatin1String("password")).toString() != m_account.password)
        return error(WrongCredentials, QStringLiteral("Account name or password is not correct."));
    if (++m_eMailCodeRequests > m_eMailCodeRequestLimit)
        return error(TooManyEMailCodeRequests, QStringLiteral("Too many e-mail code requests."));
    return TScriptedReply::json(QJsonDocument(QJsonObject { { "emailcoderequestsuccessful", true } }));
}

} // namespace logintest
