#pragma once

#include "authentication/login/TCharacterList.h"
#include "authentication/login/TDuePaymentInformation.h"
#include "authentication/login/TPlaySessionData.h"
#include "authentication/login/TSurveyInvitationData.h"
#include "authentication/login/TWorldList.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::authentication {

class TAuthenticationJsonDocumentHelper;
class TLoginCredentials;

// Posts the login and e-mail code requests to the login service and keeps
// what the last reply said about the account.
class TLoginRequestUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    // Notices of game changes stay up for four weeks after the change.
    static constexpr std::uint32_t EmergencyNoticePeriodSeconds = 2419200;

    TLoginRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        const QUrl &loginServiceUrl, std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonDocumentHelper,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<config::TClientOptions> pClientOptions, QObject *parent = nullptr);
    ~TLoginRequestUploader() override;

    // Refuses, as a failed login, an address that is neither https nor loopback.
    void upload(const QUrl &url, const QJsonDocument &document) override;
    virtual void uploadLoginRequest(const TLoginCredentials &credentials);
    virtual void uploadEMailCodeRequest(const TLoginCredentials &credentials);
    virtual void clearTutorialFlag(const QString &characterName);
    // Whether the character's daily reward is collected, as the world tells
    // it during play: the reply's state is a day old by then.
    virtual void setDailyRewardCollected(const QString &characterName, bool collected);
    // The outfit the character wears now, as the world last showed it: the
    // list the player returns to shows it instead of the one worn at the login.
    virtual void setCharacterOutfit(const TCharacterListEntry &worn);

    const QUrl &loginServiceUrl() const { return m_LoginServiceUrl; }
    const TCharacterList &characters() const { return m_Characters; }
    const TWorldList &worlds() const { return m_Worlds; }
    const TPlaySessionData &playSessionData() const { return m_PlaySessionData; }
    std::int64_t lastReplyTime() const { return m_LastReplyTime; }
    const std::optional<TSurveyInvitationData> &surveyInvitation() const { return m_SurveyInvitation; }
    const std::vector<trade::TDuePaymentInformation> &characterTradePayments() const
    {
        return m_CharacterTradePayments;
    }
    bool showReturnerNotification() const { return m_ShowReturnerNotification; }
    bool showEmergencyDialog() const { return m_ShowEmergencyDialog; }
    bool showResendButton() const { return m_ShowResendButton; }
    const QString &errorMessage() const { return m_errorMessage; }
    int errorCode() const { return m_errorCode; }

    // The balancing notice that ships with the resources; empty when it is missing.
    static QJsonObject readBalancingMessageData();
    // `balancingData` holds "id" and "dateOfCurrentChanges"; `now` is Unix seconds.
    static bool isEmergencyNoticeDue(
        const QJsonObject &balancingData, std::int64_t now, std::uint32_t shownVersion);

public slots:
    void onFinished(bool UploadSuccessful, const QJsonDocument &ReplyFromServerJD);

signals:
    void loginSuccessful(const dravo::authentication::TCharacterList &CharacterList,
        const dravo::authentication::TWorldList &Worlds,
        const dravo::authentication::TPlaySessionData &PlaySessionData);
    void loginFailed(const QString &ErrorMessage);
    void loginFailedDueToMissingTwoFactorToken();
    void loginFailedDueToMissingEMailLoginCode();
    void loginFailedDueToInvalidServerResponse();
    void tooManyEmailCodeRequests();
    void alreadyRequestedEMailCodeRecently();
    void emailCodeRequestSuccessful(bool Value);

private:
    void handleFailure(const QJsonObject &reply);
    void readLoginReply(const QJsonObject &reply);
    bool isEmergencyDialogDue() const;

    QUrl m_LoginServiceUrl;
    std::shared_ptr<TAuthenticationJsonDocumentHelper> m_pJsonDocumentHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TCharacterList m_Characters;
    TWorldList m_Worlds;
    TPlaySessionData m_PlaySessionData;
    std::int64_t m_LastReplyTime = 0;
    std::optional<TSurveyInvitationData> m_SurveyInvitation;
    std::vector<trade::TDuePaymentInformation> m_CharacterTradePayments;
    bool m_ShowReturnerNotification = false;
    bool m_ShowEmergencyDialog = false;
    bool m_ShowResendButton = false;
};

} // namespace dravo::authentication
