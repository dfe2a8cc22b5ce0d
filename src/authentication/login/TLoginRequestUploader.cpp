#include "authentication/login/TLoginRequestUploader.h"

#include "authentication/login/TAuthenticationJsonDocumentHelper.h"
#include "config/clientoptions/TClientOptions.h"
#include "shared/clock/IClockService.h"
#include "shared/network/ServiceUrlPolicy.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

namespace dravo::authentication {

namespace {

const QString BalancingMessageResource = QStringLiteral(":/data/ImportantBalancingMessageData.json");

enum EServiceErrorCode : int {
    MissingTwoFactorToken = 6,
    MissingEMailLoginCode = 8,
    TooManyEMailCodeRequests = 9,
    EMailCodeRequestedRecently = 10,
};

} // namespace

TLoginRequestUploader::TLoginRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    const QUrl &loginServiceUrl, std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonDocumentHelper,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<config::TClientOptions> pClientOptions, QObject *parent)
    : TJsonDocumentUploaderBase(std::move(pSender), parent)
    , m_LoginServiceUrl(loginServiceUrl)
    , m_pJsonDocumentHelper(std::move(pJsonDocumentHelper))
    , m_pClockService(std::move(pClockService))
    , m_pClientOptions(std::move(pClientOptions))
{
    if (!m_pJsonDocumentHelper)
        throw std::invalid_argument("the login uploader needs a JSON document helper");
    if (!m_pClockService)
        throw std::invalid_argument("the login uploader needs a clock service");
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLoginRequestUploader::onFinished);
}

TLoginRequestUploader::~TLoginRequestUploader() = default;

void TLoginRequestUploader::upload(const QUrl &url, const QJsonDocument &document)
{
    if (!::shared::isAcceptableServiceUrl(url)) {
        // Nothing is sent: the document carries the password.
        m_errorCode = 0;
        m_errorMessage = tr("The login service address must be an https address.");
        onFinished(false, QJsonDocument());
        return;
    }
    TJsonDocumentUploaderBase::upload(url, document);
}

void TLoginRequestUploader::uploadLoginRequest(const TLoginCredentials &credentials)
{
    upload(m_LoginServiceUrl, m_pJsonDocumentHelper->createLoginRequestDocument(credentials));
}

void TLoginRequestUploader::uploadEMailCodeRequest(const TLoginCredentials &credentials)
{
    upload(m_LoginServiceUrl, m_pJsonDocumentHelper->createEMailCodeRequestDocument(credentials));
}

void TLoginRequestUploader::clearTutorialFlag(const QString &characterName)
{
    for (TCharacterListEntry &character : m_Characters) {
        if (character.name == characterName)
            character.tutorial = false;
    }
}

void TLoginRequestUploader::setDailyRewardCollected(const QString &characterName, bool collected)
{
    for (TCharacterListEntry &character : m_Characters) {
        if (character.name == characterName)
            character.dailyRewardState = collected ? TCharacterListEntry::DailyRewardCollected
                                                   : TCharacterListEntry::DailyRewardNotCollected;
    }
}

void TLoginRequestUploader::setCharacterOutfit(const TCharacterListEntry &worn)
{
    for (TCharacterListEntry &character : m_Characters) {
        if (character.name != worn.name)
            continue;
        character.outfitId = worn.outfitId;
        character.headColor = worn.headColor;
        character.torsoColor = worn.torsoColor;
        character.legsColor = worn.legsColor;
        character.detailColor = worn.detailColor;
        character.firstAddOn = worn.firstAddOn;
        character.secondAddOn = worn.secondAddOn;
    }
}

void TLoginRequestUploader::onFinished(bool UploadSuccessful, const QJsonDocument &ReplyFromServerJD)
{
    m_Characters.clear();
    m_Worlds.clear();
    m_PlaySessionData = TPlaySessionData();
    m_LastReplyTime = m_pClockService->getCurrentDateTime().toSecsSinceEpoch();

    const QJsonObject reply = ReplyFromServerJD.object();
    if (!UploadSuccessful) {
        handleFailure(reply);
        return;
    }
    if (const std::optional<bool> codeSent = m_pJsonDocumentHelper->readEMailCodeRequestSuccessful(reply)) {
        emit emailCodeRequestSuccessful(*codeSent);
        return;
    }
    readLoginReply(reply);
}

void TLoginRequestUploader::handleFailure(const QJsonObject &reply)
{
    switch (m_errorCode) {
    case MissingTwoFactorToken:
        emit loginFailedDueToMissingTwoFactorToken();
        return;
    case MissingEMailLoginCode:
        m_ShowResendButton = m_pJsonDocumentHelper->readShowResendButton(reply);
        emit loginFailedDueToMissingEMailLoginCode();
        return;
    case TooManyEMailCodeRequests:
        emit tooManyEmailCodeRequests();
        return;
    case EMailCodeRequestedRecently:
        emit alreadyRequestedEMailCodeRecently();
        return;
    case ReplyNotJsonErrorCode:
        emit loginFailedDueToInvalidServerResponse();
        return;
    default:
        emit loginFailed(m_errorMessage);
        return;
    }
}

void TLoginRequestUploader::readLoginReply(const QJsonObject &reply)
{
    const bool hasPlayData = m_pJsonDocumentHelper->readPlayData(reply, m_Characters, m_Worlds);
    const bool hasSession = m_pJsonDocumentHelper->readPlaySessionData(reply, m_PlaySessionData);
    if (!hasPlayData || !hasSession) {
        // Without a session key or worlds nobody can play; calling it a
        // success would open an empty character list.
        m_Characters.clear();
        m_Worlds.clear();
        m_PlaySessionData = TPlaySessionData();
        m_errorCode = ReplyNotJsonErrorCode;
        m_errorMessage = tr("The login service sent no account data.");
        emit loginFailedDueToInvalidServerResponse();
        return;
    }
    m_SurveyInvitation = m_pJsonDocumentHelper->readSurveyInvitation(reply);
    m_CharacterTradePayments.clear();
    m_pJsonDocumentHelper->readCharacterTradePayments(reply, m_CharacterTradePayments);
    m_ShowReturnerNotification = m_pJsonDocumentHelper->readReturnerNotification(reply);
    m_ShowEmergencyDialog = isEmergencyDialogDue();
    emit loginSuccessful(m_Characters, m_Worlds, m_PlaySessionData);
}

QJsonObject TLoginRequestUploader::readBalancingMessageData()
{
    QFile file(BalancingMessageResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool TLoginRequestUploader::isEmergencyDialogDue() const
{
    if (!m_pClientOptions)
        return false;
    const auto shownVersion = static_cast<std::uint32_t>(
        m_pClientOptions->getIntOption(config::EClientOption::emergencyDialogVersion));
    return isEmergencyNoticeDue(
        readBalancingMessageData(), m_pClockService->getCurrentDateTime().toSecsSinceEpoch(), shownVersion);
}

bool TLoginRequestUploader::isEmergencyNoticeDue(
    const QJsonObject &balancingData, std::int64_t now, std::uint32_t shownVersion)
{
    const auto id =
        static_cast<std::uint32_t>(balancingData.value(QLatin1String("id")).toVariant().toLongLong());
    const std::int64_t changed =
        balancingData.value(QLatin1String("dateOfCurrentChanges")).toVariant().toLongLong();
    // A date in the future wraps to a huge age, so it never counts as recent.
    const auto age = static_cast<std::uint32_t>(now - changed);
    return age <= EmergencyNoticePeriodSeconds && shownVersion < id;
}

} // namespace dravo::authentication
