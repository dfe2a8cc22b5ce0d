/*
 * Builds the JSON requests of the account-creation service, posts them and reads values out of the
 * replies. A request document goes to postAccountServiceRequest, whose callback later gets the
 * status, the error text and, for status 200 only, the body. The caller turns that body into an
 * object and asks the object for its error code and message. Nothing is kept between calls, so
 * requests may overlap and their answers may come in any order.
 */
#include "authentication/view/accountcreation/AccountCreationService.h"

#include "shared/network/ServiceUrlPolicy.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <cmath>
#include <limits>

namespace dravo::authentication {
namespace {

// A reply larger than this is no answer of the service; the world list of a
// whole game fits many times over.
constexpr qint64 MaximumReplyBytes = 4 * 1024 * 1024;

QJsonDocument document(const QJsonObject &object)
{
    return QJsonDocument(object);
}

} // namespace

void postAccountServiceRequest(const QUrl &serviceUrl, const QJsonDocument &document,
    std::function<void(TAccountServiceReply)> onFinished)
{
    if (!::shared::isAcceptableServiceUrl(serviceUrl)) {
        qWarning().noquote() << "The account-creation service address" << serviceUrl.toDisplayString()
                             << "is not https: nothing is sent";
        // The status stays 0, so a caller that tests for 200 takes this as a failure.
        TAccountServiceReply refused;
        refused.errorString = QStringLiteral("Protocol \"%1\" is not supported").arg(serviceUrl.scheme());
        // Answered from the event loop, as a network failure would be.
        QTimer::singleShot(0, [onFinished = std::move(onFinished), refused] { onFinished(refused); });
        return;
    }
    // One manager per request, so that requests never wait for each other.
    auto *pManager = new QNetworkAccessManager;
    QNetworkRequest request(serviceUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *pReply = pManager->post(request, document.toJson(QJsonDocument::Compact));
    QObject::connect(
        pReply, &QNetworkReply::finished, pManager, [pManager, pReply, onFinished = std::move(onFinished)] {
            TAccountServiceReply reply;
            reply.httpStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            reply.errorString = pReply->errorString();
            // With another status the body stays empty and the caller has the error text to go by.
            // A longer body is cut off at the limit.
            if (reply.httpStatus == 200)
                reply.body = pReply->read(MaximumReplyBytes);
            // The reply is the manager's child and goes with it.
            pManager->deleteLater();
            // deleteLater only queues the deletion, so the manager and its reply still exist while
            // the callback runs.
            onFinished(std::move(reply));
        });
}

QJsonObject accountServiceReplyObject(const QByteArray &body)
{
    // Without a NUL the index is -1 and the whole body is read.
    const int end = body.indexOf('\0');
    const QByteArray text = end < 0 ? body : body.left(end);
    // A top-level array gives an empty object too.
    return QJsonDocument::fromJson(text).object();
}

// 2.0 gives 2, while 2.5, 3000000000 and the text "2" give 0. The range is tested before the cast,
// because converting a double that does not fit an int is undefined behaviour.
int readAccountServiceInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

bool replyHasNoError(const QJsonObject &reply)
{
    return readAccountServiceInteger(reply.value(QLatin1String("errorCode"))) == 0;
}

QString replyErrorMessage(const QJsonObject &reply)
{
    const QJsonValue message = reply.value(QLatin1String("errorMessage"));
    if (message.isString())
        return message.toString();
    if (!message.isArray())
        return QString();
    QStringList parts;
    // An element that is no string becomes an empty text but keeps its place: ["a", 5, "b"] gives
    // "a, , b".
    for (const QJsonValue &part : message.toArray())
        parts.append(part.toString());
    return parts.join(QLatin1String(", "));
}

QJsonDocument accountCreationStatusRequest()
{
    // JSON keys are case-sensitive and their case differs between the requests: "type" here and in
    // the e-mail check, "Type" in the others. Making them alike would change what is sent.
    return document({ { QStringLiteral("type"), QStringLiteral("getaccountcreationstatus") } });
}

QJsonDocument checkEMailRequest(const QString &eMailAddress)
{
    return document({ { QStringLiteral("type"), QStringLiteral("CheckEMail") },
        { QStringLiteral("Email"), eMailAddress } });
}

QJsonDocument checkPasswordRequest(const QString &password)
{
    return document({ { QStringLiteral("Type"), QStringLiteral("checkpassword") },
        { QStringLiteral("Password1"), password } });
}

QJsonDocument checkCharacterNameRequest(const QString &characterName)
{
    return document({ { QStringLiteral("Type"), QStringLiteral("CheckCharacterName") },
        { QStringLiteral("CharacterName"), characterName } });
}

QJsonDocument generateCharacterNameRequest()
{
    return document({ { QStringLiteral("Type"), QStringLiteral("GenerateCharacterName") } });
}

QJsonDocument createAccountAndCharacterRequest(const TCreateAccountRequestData &data)
{
    // Members with an empty value, such as a token not given, are sent as well.
    return document({ { QStringLiteral("Type"), QStringLiteral("CreateAccountAndCharacter") },
        { QStringLiteral("ReCaptcha2Token"), data.recaptcha2Token },
        { QStringLiteral("ReCaptcha3Token"), data.recaptcha3Token },
        { QStringLiteral("EMail"), data.eMailAddress }, { QStringLiteral("Password"), data.password },
        { QStringLiteral("CharacterName"), data.characterName },
        { QStringLiteral("CharacterSex"),
            data.characterSexMale ? QStringLiteral("male") : QStringLiteral("female") },
        { QStringLiteral("SelectedWorld"), data.selectedWorld },
        { QStringLiteral("ClientType"), QStringLiteral("Client") } });
}

} // namespace dravo::authentication
