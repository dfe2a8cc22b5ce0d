#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>

class QJsonValue;
class QUrl;

namespace dravo::authentication {

// What came back for one request to the account-creation service. A request
// that got no HTTP answer has the status 0.
struct TAccountServiceReply {
    int httpStatus = 0;
    QByteArray body;
    QString errorString;
};

// Posts one JSON document to the account-creation service through a network
// access manager of its own and calls `onFinished` from the event loop when
// the answer is in. Only https addresses, or http on a loopback host, are
// used: any other address gets a failed reply without anything being sent.
void postAccountServiceRequest(const QUrl &serviceUrl, const QJsonDocument &document,
    std::function<void(TAccountServiceReply)> onFinished);

// The reply's top-level object: the text up to the first NUL byte, read as
// UTF-8 JSON. A body that does not parse gives an empty object.
QJsonObject accountServiceReplyObject(const QByteArray &body);
// A whole JSON number that fits an int, else 0.
int readAccountServiceInteger(const QJsonValue &value);
// "errorCode" is 0 or missing.
bool replyHasNoError(const QJsonObject &reply);
// "errorMessage" as one text; the elements of an array are joined with ", ".
QString replyErrorMessage(const QJsonObject &reply);

// The requests of the service, member names as the service spells them.
QJsonDocument accountCreationStatusRequest();
QJsonDocument checkEMailRequest(const QString &eMailAddress);
QJsonDocument checkPasswordRequest(const QString &password);
QJsonDocument checkCharacterNameRequest(const QString &characterName);
QJsonDocument generateCharacterNameRequest();

struct TCreateAccountRequestData {
    QString recaptcha2Token;
    QString recaptcha3Token;
    QString eMailAddress;
    QString password;
    QString characterName;
    bool characterSexMale = true;
    QString selectedWorld;
};
QJsonDocument createAccountAndCharacterRequest(const TCreateAccountRequestData &data);

} // namespace dravo::authentication
