#pragma once

#include "network/packet/ConnectionTypes.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::authentication {

class TAuthenticationAndEncryptionInfo;

// The client type of the login message for an operating-system kind
// (1 Windows, 2 macOS, 3 Linux): 5, 6 or 7; 5 for anything else.
int clientTypeForOperatingSystem(int operatingSystemKind);

// The build identifier the login message appends to its version text: the
// build's revision when it is 40 hexadecimal digits, empty when the build has
// none (no revision, or the all-zero stand-in of a build outside a repository).
QString loginBuildIdentifier(const QString &buildRevision);

// Answers the game server's login challenge of a live session: with the login
// message, under a fresh XTEA key, on the first connection, and with the
// secondary login on the second one. Turns the server's login replies into
// signals for the session.
class TLoginProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The build identifier is the output of loginBuildIdentifier.
    TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo, int clientType,
        const QString &buildIdentifier);
    ~TLoginProtocolMessageHandler() override;

signals:
    void sendLoginMessage(dravo::protobuf::protocol::GameclientMessageLogin message);
    void sendSecondaryLoginMessage(dravo::protobuf::protocol::GameclientMessageSecondaryLogin message);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSecondsUntilNextTry);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameReadyForSecondaryConnection();

public slots:
    virtual void handleLoginChallenge(
        const dravo::protobuf::protocol::GameserverMessageLoginChallenge &message,
        dravo::network::EConnectionType connectionType);
    // Takes the challenge from the generic signal: it needs the connection
    // type of the message's metadata.
    virtual void handleGameserverMessage(
        std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage);
    virtual void handleLoginErrorMessage(
        const dravo::protobuf::protocol::GameserverMessageLoginError &message);
    virtual void handleLoginWaitMessage(const dravo::protobuf::protocol::GameserverMessageLoginWait &message);
    virtual void handleLoginAdviceMessage(
        const dravo::protobuf::protocol::GameserverMessageLoginAdvice &message);
    virtual void handleLoginSuccessMessage(
        const dravo::protobuf::protocol::GameserverMessageLoginSuccess &message);
    virtual void handleReadyForSecondaryConnectionMessage(
        const dravo::protobuf::protocol::GameserverMessageReadyForSecondaryConnection &message);
    virtual void emitSendLoginMessage(
        const dravo::protobuf::protocol::GameserverMessageLoginChallenge &challenge,
        dravo::network::EConnectionType connectionType);
    virtual void emitSendSecondaryLoginMessage(dravo::network::EConnectionType connectionType);
    virtual bool isLoginSuccessful() const;

private:
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo;
    int m_clientType = 0;
    QString m_versionText;
    bool m_loginSuccessful = false;
};

} // namespace dravo::authentication
