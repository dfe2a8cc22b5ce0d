#pragma once

#include "httptestserver/THttpTestServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace logintest {

// A login web service for tests on 127.0.0.1, over HTTP or, with the test
// certificate authority's server certificate, HTTPS. It knows one account and
// answers "login" and "emailcoderequest" the way the real service does;
// tests can put scripted replies in front of it (a failure, a body that is
// not JSON, a late answer). Its account-creation service, at its own address,
// judges the fields of a new account and, once it creates one, makes it the
// account that logs in.
class TLoginServiceTestServer {
public:
    static constexpr const char *Path = "/login";
    static constexpr const char *AccountCreationPath = "/clientservices/accountcreation";
    static constexpr const char *InteractiveChallengePath = "/clientservices/challenge-v2";
    static constexpr const char *InvisibleChallengePath = "/clientservices/challenge-v3";
    static constexpr const char *WebChannelScriptPath = "/clientservices/qwebchannel.js";

    enum EErrorCode : int {
        WrongCredentials = 3,
        MissingTwoFactorToken = 6,
        MissingEMailCode = 8,
        TooManyEMailCodeRequests = 9,
        EMailCodeRequestedRecently = 10,
    };

    struct TAccount {
        QString eMailAddress = QStringLiteral("player@example.org");
        QString password = QStringLiteral("correct horse");
        // Asked for when not empty.
        QString twoFactorToken;
        QString eMailCode;
        QJsonArray characters;
        QJsonArray worlds;
        QJsonObject session;
        // The survey the player is invited to, when not empty.
        QJsonObject survey;
    };

    struct TAccountCreation {
        // Otherwise the status request gets HTTP 503.
        bool enabled = true;
        bool captchaDeactivated = true;
        QJsonArray worlds;
        QString recommendedWorld;
        QStringList generatedNames { QStringLiteral("Brave Tarin") };
        QStringList takenCharacterNames;
        QStringList takenEMailAddresses;
        // A creation is asked to pass the interactive challenge first, until
        // it brings the token the stand-in challenge page hands out.
        bool interactiveChallenge = false;
    };
    // What the stand-in challenge pages hand out: the invisible page as its
    // window.v3Token, the interactive one through the client's web channel.
    static constexpr const char *InvisibleChallengeToken = "stand-in-invisible-challenge";
    static constexpr const char *SolvedChallengeToken = "stand-in-solved-challenge";

    explicit TLoginServiceTestServer(bool https = false);
    ~TLoginServiceTestServer();

    bool start();
    QUrl url() const;
    QUrl accountCreationUrl() const;
    // The challenge pages, version 2 (interactive) or 3 (invisible).
    QUrl challengePageUrl(int version) const;
    httptest::THttpTestServer &http() { return *m_pServer; }

    void setAccount(const TAccount &account) { m_account = account; }
    // From the next login on the account is a premium or a free one.
    void setPremium(bool premium);
    const TAccount &account() const { return m_account; }
    // From the next login on the account's characters are listed as the
    // source gives them at that login, as a login service lists them from
    // the game world's records: their outfits and levels as they are now.
    void setCharacterSource(std::function<QJsonArray()> source) { m_characterSource = std::move(source); }
    // After this many code requests the service answers "too many".
    void setEMailCodeRequestLimit(int limit) { m_eMailCodeRequestLimit = limit; }

    void setAccountCreation(const TAccountCreation &accountCreation) { m_accountCreation = accountCreation; }
    // The bodies of the account-creation requests, in the order they came.
    QList<QJsonObject> accountCreationRequests() const;
    // The challenge tokens of each request to make an account, as
    // "interactive|invisible" (an empty side for a token not sent).
    QStringList createAccountChallengeTokens() const;

    // The next request gets this reply instead of the account's answer.
    void scriptNextReply(const httptest::TScriptedReply &reply);
    void scriptNextAccountCreationReply(const httptest::TScriptedReply &reply);
    void scriptNextError(int errorCode, const QString &errorMessage);

    static QJsonObject world(int id, const QString &name, const QString &address, int port);
    static QJsonObject character(const QString &name, int worldId, int level, const QString &vocation);
    static QJsonObject session(const QString &sessionKey, bool isPremium);
    static QJsonObject creationWorld(const QString &name, const QString &region, const QString &pvpType,
        int playersOnline = 100, bool premiumOnly = false);
    static httptest::TScriptedReply error(
        int errorCode, const QString &errorMessage, const QJsonObject &extra = QJsonObject());

private:
    httptest::TScriptedReply respond(const httptest::TRecordedRequest &request);
    httptest::TScriptedReply answerLogin(const QJsonObject &request);
    httptest::TScriptedReply answerEMailCodeRequest(const QJsonObject &request);
    httptest::TScriptedReply respondToAccountCreation(const httptest::TRecordedRequest &request);
    httptest::TScriptedReply answerPasswordCheck(const QJsonObject &request) const;
    httptest::TScriptedReply answerAccountCreation(const QJsonObject &request);

    std::unique_ptr<httptest::THttpTestServer> m_pServer;
    TAccount m_account;
    std::function<QJsonArray()> m_characterSource;
    QList<httptest::TScriptedReply> m_scripted;
    TAccountCreation m_accountCreation;
    QList<httptest::TScriptedReply> m_scriptedAccountCreation;
    int m_generatedNames = 0;
    int m_eMailCodeRequests = 0;
    int m_eMailCodeRequestLimit = 3;
};

} // namespace logintest
