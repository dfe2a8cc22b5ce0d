#pragma once

#include "authentication/login/TCharacterList.h"
#include "authentication/login/TDuePaymentInformation.h"
#include "authentication/login/TPlaySessionData.h"
#include "authentication/login/TSurveyInvitationData.h"
#include "authentication/login/TWorldList.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <vector>

namespace dravo::authentication {

class TLoginCredentials;

// Builds the documents posted to the login service and reads each part of its
// reply. Values of the wrong JSON type read as their defaults.
class TAuthenticationJsonDocumentHelper {
public:
    virtual ~TAuthenticationJsonDocumentHelper();

    virtual QJsonDocument createLoginRequestDocument(const TLoginCredentials &credentials) const;
    virtual QJsonDocument createEMailCodeRequestDocument(const TLoginCredentials &credentials) const;
    // False when a key of the world is missing.
    virtual bool readWorld(const QJsonObject &object, TWorldListEntry &world) const;
    // False without "name" or "worldid".
    virtual bool readCharacter(const QJsonObject &object, TCharacterListEntry &character) const;
    // False, reading nothing, unless "playdata" holds the arrays "characters" and "worlds".
    virtual bool readPlayData(const QJsonObject &reply, TCharacterList &characters, TWorldList &worlds) const;
    // False, reading nothing, unless "session" is an object.
    virtual bool readPlaySessionData(const QJsonObject &reply, TPlaySessionData &data) const;
    virtual std::optional<TSurveyInvitationData> readSurveyInvitation(const QJsonObject &reply) const;
    virtual bool readReturnerNotification(const QJsonObject &reply) const;
    virtual bool readShowResendButton(const QJsonObject &reply) const;
    // Appends the payments; true when the list is not empty afterwards.
    virtual bool readCharacterTradePayments(
        const QJsonObject &reply, std::vector<trade::TDuePaymentInformation> &payments) const;
    // Empty when the reply does not answer an e-mail code request.
    virtual std::optional<bool> readEMailCodeRequestSuccessful(const QJsonObject &reply) const;
};

} // namespace dravo::authentication
