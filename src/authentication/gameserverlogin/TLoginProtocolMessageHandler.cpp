#include "authentication/gameserverlogin/TLoginProtocolMessageHandler.h"

#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"

#include <QRegularExpression>

#include <stdexcept>

namespace dravo::authentication {

namespace pp = dravo::protobuf::protocol;

namespace {

const QString ClientVersionText = QStringLiteral("13.40");
constexpr std::uint32_t ProtocolVersion = 1340;
// The client type whose login block carries e-mail address and password
// instead of the session key.
constexpr int CredentialClientType = 4;

std::int32_t protocolClientType(int clientType)
{
    if (clientType < 1 || clientType > 7)
        throw std::runtime_error("unhandled enum value");
    return clientType;
}

// "13.40" gives 1340: the digits of the version text, at most four.
std::uint32_t clientVersionNumber()
{
    QString digits = ClientVersionText;
    digits.remove(QRegularExpression(QStringLiteral("\\D+")));
    return digits.left(4).toUInt();
}

} // namespace

int clientTypeForOperatingSystem(int operatingSystemKind)
{
    switch (operatingSystemKind) {
    case 2:
        return 6;
    case 3:
        return 7;
    default:
        return 5;
    }
}

QString loginBuildIdentifier(const QString &buildRevision)
{
    static const QRegularExpression revision(QStringLiteral("\\A[0-9a-fA-F]{40}\\z"));
    static const QRegularExpression zeros(QStringLiteral("\\A0+\\z"));
    if (!revision.match(buildRevision).hasMatch() || zeros.match(buildRevision).hasMatch())
        return QString();
    return buildRevision;
}

TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo, int clientType, const QString &buildIdentifier)
    : m_pInfo(std::move(pInfo))
    , m_clientType(clientType)
    , m_versionText(
          buildIdentifier.isEmpty() ? ClientVersionText : ClientVersionText + u'.' + buildIdentifier)
{
    qRegisterMetaType<::shared::TSeconds>("shared::TSeconds");
}

TLoginProtocolMessageHandler::~TLoginProtocolMessageHandler() = default;

void TLoginProtocolMessageHandler::handleLoginChallenge(
    const pp::GameserverMessageLoginChallenge &message, dravo::network::EConnectionType connectionType)
{
    if (m_pInfo->isSecondaryConnection()) {
        emitSendSecondaryLoginMessage(connectionType);
        return;
    }
    m_loginSuccessful = false;
    emitSendLoginMessage(message, connectionType);
}

void TLoginProtocolMessageHandler::handleGameserverMessage(std::shared_ptr<pp::GameserverMessage> pMessage)
{
    if (!pMessage || !pMessage->HasExtension(pp::gameserver_login_challenge))
        return;
    handleLoginChallenge(pMessage->GetExtension(pp::gameserver_login_challenge),
        dravo::network::connectionTypeFromProtocol(pMessage->metadata().connection_type()));
}

void TLoginProtocolMessageHandler::handleLoginErrorMessage(const pp::GameserverMessageLoginError &message)
{
    emit gameLoginErrorMessage(QString::fromStdString(message.text()));
}

void TLoginProtocolMessageHandler::handleLoginWaitMessage(const pp::GameserverMessageLoginWait &message)
{
    emit gameLoginWaitMessage(QString::fromStdString(message.text()), message.wait_seconds());
}

void TLoginProtocolMessageHandler::handleLoginAdviceMessage(const pp::GameserverMessageLoginAdvice &message)
{
    emit gameLoginAdviceMessage(QString::fromStdString(message.text()));
}

void TLoginProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess &)
{
    m_loginSuccessful = true;
}

void TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage(
    const pp::GameserverMessageReadyForSecondaryConnection &message)
{
    m_pInfo->setSecondaryConnection();
    m_pInfo->setSecondaryLoginText(QString::fromStdString(message.secondary_login_text()));
    emit gameReadyForSecondaryConnection();
}

void TLoginProtocolMessageHandler::emitSendLoginMessage(
    const pp::GameserverMessageLoginChallenge &challenge, dravo::network::EConnectionType connectionType)
{
    pp::GameclientMessageLogin login;
    login.set_client_type(protocolClientType(m_clientType));
    login.set_protocol_version(ProtocolVersion);
    login.set_client_version(clientVersionNumber());
    login.set_client_version_text(m_versionText.toStdString());
    login.set_meta_info_text(m_pInfo->getAssetsHash().toStdString());
    login.set_connection_type(dravo::network::protocolConnectionType(connectionType));

    pp::LoginRSAEncryptedBlock *pBlock = login.mutable_block();
    pBlock->set_character_name(m_pInfo->getCharacterName().toStdString());
    if (m_clientType == CredentialClientType) {
        pBlock->set_email_address(m_pInfo->getEMailAddress().toStdString());
        pBlock->set_password(m_pInfo->getPassword().toStdString());
    } else {
        pBlock->set_session_key(m_pInfo->getSessionKey().toStdString());
    }
    pBlock->set_challenge_timestamp(challenge.challenge_timestamp());
    pBlock->set_challenge_random_number(challenge.challenge_random_number());
    // Keyed before the login leaves: the server answers it with the new key.
    m_pInfo->generateXteaKey();
    pBlock->set_xtea_key(m_pInfo->getXteaKey().toStdString());

    emit gameLoginChallengeMessage();
    emit sendLoginMessage(login);
}

void TLoginProtocolMessageHandler::emitSendSecondaryLoginMessage(
    dravo::network::EConnectionType connectionType)
{
    pp::GameclientMessageSecondaryLogin login;
    login.set_connection_type(dravo::network::protocolConnectionType(connectionType));
    pp::SecondaryLoginRSAEncryptedBlock *pBlock = login.mutable_block();
    pBlock->set_session_key_digest(m_pInfo->getSessionKeyDigest().toStdString());
    pBlock->set_secondary_login_text(m_pInfo->getSecondaryLoginText().toStdString());
    emit sendSecondaryLoginMessage(login);
}

bool TLoginProtocolMessageHandler::isLoginSuccessful() const
{
    return m_loginSuccessful;
}

} // namespace dravo::authentication
