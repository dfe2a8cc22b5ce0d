#include "authentication/login/TAuthenticationJsonDocumentHelper.h"

#include "authentication/login/TLoginCredentials.h"

#include <QJsonArray>

#include <algorithm>
#include <climits>
#include <cmath>

namespace dravo::authentication {

namespace {

// Outfit palette indices run from 0 to 133; anything above shows as index 0.
constexpr int HighestOutfitColorIndex = 133;

double wholeNumberOr(const QJsonValue &value, double fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    return std::isfinite(number) && std::floor(number) == number ? number : fallback;
}

// A whole number limited to 0..upper; `fallback` when absent or not whole.
std::int32_t boundedInteger(
    const QJsonObject &object, const char *key, double fallback = 0, double upper = INT_MAX)
{
    const double number = wholeNumberOr(object.value(QLatin1String(key)), fallback);
    return static_cast<std::int32_t>(std::clamp(number, 0.0, upper));
}

std::int32_t wholeInteger(const QJsonObject &object, const char *key)
{
    const double number = wholeNumberOr(object.value(QLatin1String(key)), 0);
    return static_cast<std::int32_t>(std::clamp(number, double(INT_MIN), double(INT_MAX)));
}

// Kept as 32 bits the way the service's 64-bit stamps and ids are meant.
std::uint32_t lowUnsigned32(const QJsonObject &object, const char *key)
{
    const double number = wholeNumberOr(object.value(QLatin1String(key)), 0);
    if (number < 0 || number >= 18446744073709551616.0)
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(number));
}

QString stringValue(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

bool boolValue(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

std::uint8_t outfitColor(const QJsonObject &object, const char *key)
{
    const int index = boundedInteger(object, key) & 0xFF;
    return static_cast<std::uint8_t>(index > HighestOutfitColorIndex ? 0 : index);
}

} // namespace

TAuthenticationJsonDocumentHelper::~TAuthenticationJsonDocumentHelper() = default;

QJsonDocument TAuthenticationJsonDocumentHelper::createLoginRequestDocument(
    const TLoginCredentials &credentials) const
{
    QJsonObject request;
    request.insert(QStringLiteral("type"), QStringLiteral("login"));
    request.insert(QStringLiteral("email"), credentials.m_EMailAddress);
    request.insert(QStringLiteral("password"), credentials.password());
    if (!credentials.m_TwoFactorToken.isEmpty())
        request.insert(QStringLiteral("token"), credentials.m_TwoFactorToken);
    if (!credentials.m_EMailCode.isEmpty())
        request.insert(QStringLiteral("emailcode"), credentials.m_EMailCode);
    request.insert(QStringLiteral("stayloggedin"), credentials.m_StayLoggedIn);
    return QJsonDocument(request);
}

QJsonDocument TAuthenticationJsonDocumentHelper::createEMailCodeRequestDocument(
    const TLoginCredentials &credentials) const
{
    QJsonObject request;
    request.insert(QStringLiteral("type"), QStringLiteral("emailcoderequest"));
    request.insert(QStringLiteral("email"), credentials.m_EMailAddress);
    request.insert(QStringLiteral("password"), credentials.password());
    return QJsonDocument(request);
}

bool TAuthenticationJsonDocumentHelper::readWorld(const QJsonObject &object, TWorldListEntry &world) const
{
    static const char *const keys[] = { "id", "name", "externaladdressunprotected",
        "externaladdressprotected", "externalportunprotected", "externalportprotected", "location",
        "previewstate", "pvptype" };
    for (const char *key : keys) {
        if (!object.contains(QLatin1String(key)))
            return false;
    }
    world.id = wholeInteger(object, "id");
    world.name = stringValue(object, "name");
    world.externalAddressUnprotected = stringValue(object, "externaladdressunprotected");
    world.externalAddressProtected = stringValue(object, "externaladdressprotected");
    world.externalPortUnprotected = wholeInteger(object, "externalportunprotected");
    world.externalPortProtected = wholeInteger(object, "externalportprotected");
    world.location = stringValue(object, "location");
    world.previewState = wholeInteger(object, "previewstate");
    world.pvpType = wholeInteger(object, "pvptype");
    return true;
}

bool TAuthenticationJsonDocumentHelper::readCharacter(
    const QJsonObject &object, TCharacterListEntry &character) const
{
    if (!object.contains(QLatin1String("name")) || !object.contains(QLatin1String("worldid")))
        return false;
    character.name = stringValue(object, "name");
    character.worldId = boundedInteger(object, "worldid");
    character.level = boundedInteger(object, "level");
    character.vocation = stringValue(object, "vocation");
    character.isMale = boolValue(object, "ismale");
    character.isHidden = boolValue(object, "ishidden");
    character.isMainCharacter = boolValue(object, "ismaincharacter");
    character.tutorial = boolValue(object, "tutorial");
    character.dailyRewardState = boundedInteger(object, "dailyrewardstate", 2, 2);
    character.outfitId = static_cast<std::uint16_t>(boundedInteger(object, "outfitid"));
    character.headColor = outfitColor(object, "headcolor");
    character.torsoColor = outfitColor(object, "torsocolor");
    character.legsColor = outfitColor(object, "legscolor");
    character.detailColor = outfitColor(object, "detailcolor");
    const std::int32_t addOns = boundedInteger(object, "addonsflags");
    character.firstAddOn = (addOns & 1) != 0;
    character.secondAddOn = (addOns & 2) != 0;
    return true;
}

bool TAuthenticationJsonDocumentHelper::readPlayData(
    const QJsonObject &reply, TCharacterList &characters, TWorldList &worlds) const
{
    const QJsonValue playData = reply.value(QLatin1String("playdata"));
    const QJsonValue characterArray = playData.toObject().value(QLatin1String("characters"));
    const QJsonValue worldArray = playData.toObject().value(QLatin1String("worlds"));
    if (!playData.isObject() || !characterArray.isArray() || !worldArray.isArray())
        return false;

    for (const QJsonValue element : characterArray.toArray()) {
        TCharacterListEntry character;
        if (readCharacter(element.toObject(), character))
            characters.push_back(character);
    }
    for (const QJsonValue element : worldArray.toArray()) {
        TWorldListEntry world;
        if (readWorld(element.toObject(), world))
            worlds[world.id] = world;
    }
    return true;
}

bool TAuthenticationJsonDocumentHelper::readPlaySessionData(
    const QJsonObject &reply, TPlaySessionData &data) const
{
    const QJsonValue sessionValue = reply.value(QLatin1String("session"));
    if (!sessionValue.isObject())
        return false;
    const QJsonObject session = sessionValue.toObject();
    data.sessionKey = stringValue(session, "sessionkey");
    data.isPremium = boolValue(session, "ispremium");
    data.isReturner = boolValue(session, "isreturner");
    data.showRewardNews = boolValue(session, "showrewardnews");
    data.fpsTracking = boolValue(session, "fpstracking");
    data.optionTracking = boolValue(session, "optiontracking");
    data.premiumUntil = wholeInteger(session, "premiumuntil");
    const QString status = stringValue(session, "status");
    data.status = status == QLatin1String("frozen") ? TPlaySessionData::Frozen
        : status == QLatin1String("suspended")      ? TPlaySessionData::Suspended
                                                    : TPlaySessionData::Normal;
    data.recoverySetupComplete = boolValue(session, "recoverysetupcomplete");
    return true;
}

std::optional<TSurveyInvitationData> TAuthenticationJsonDocumentHelper::readSurveyInvitation(
    const QJsonObject &reply) const
{
    const QJsonValue surveyValue = reply.value(QLatin1String("survey"));
    if (!surveyValue.isObject())
        return std::nullopt;
    const QJsonObject survey = surveyValue.toObject();
    TSurveyInvitationData invitation;
    invitation.surveyId = lowUnsigned32(survey, "id");
    invitation.invitationText = stringValue(survey, "invitationtext");
    invitation.invitationToken = stringValue(survey, "invitationtoken");
    invitation.endTime = lowUnsigned32(survey, "endtimestamp");
    return invitation;
}

bool TAuthenticationJsonDocumentHelper::readReturnerNotification(const QJsonObject &reply) const
{
    return boolValue(reply.value(QLatin1String("session")).toObject(), "returnernotification");
}

bool TAuthenticationJsonDocumentHelper::readShowResendButton(const QJsonObject &reply) const
{
    return boolValue(reply, "showresendbutton");
}

bool TAuthenticationJsonDocumentHelper::readCharacterTradePayments(
    const QJsonObject &reply, std::vector<trade::TDuePaymentInformation> &payments) const
{
    const QJsonValue paymentArray = reply.value(QLatin1String("charactertradepayments"));
    if (paymentArray.isArray()) {
        for (const QJsonValue element : paymentArray.toArray()) {
            const QJsonObject payment = element.toObject();
            payments.push_back({ stringValue(payment, "name"), wholeInteger(payment, "dueamount"),
                lowUnsigned32(payment, "duetimestamp") });
        }
    }
    return !payments.empty();
}

std::optional<bool> TAuthenticationJsonDocumentHelper::readEMailCodeRequestSuccessful(
    const QJsonObject &reply) const
{
    const QJsonValue value = reply.value(QLatin1String("emailcoderequestsuccessful"));
    if (value.isUndefined())
        return std::nullopt;
    return value.toBool();
}

} // namespace dravo::authentication
