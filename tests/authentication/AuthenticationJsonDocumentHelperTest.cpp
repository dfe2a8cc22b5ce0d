#include "authentication/login/TAuthenticationJsonDocumentHelper.h"
#include "authentication/login/TLoginCredentials.h"
#include "authentication/login/TLoginRequestUploader.h"
#include "authentication/login/WorldEndpointCheck.h"
#include "shared/network/ServiceUrlPolicy.h"

#include <QJsonDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using dravo::authentication::TAuthenticationJsonDocumentHelper;
using dravo::authentication::TCharacterList;
using dravo::authentication::TCharacterListEntry;
using dravo::authentication::TLoginCredentials;
using dravo::authentication::TLoginRequestUploader;
using dravo::authentication::TPlaySessionData;
using dravo::authentication::TWorldList;

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// One character object, and what the reader must make of it.
struct CharacterCase {
    const char *name;
    const char *json;
    std::int32_t level;
    std::int32_t dailyRewardState;
    int headColor;
    bool firstAddOn;
    bool secondAddOn;
};

void PrintTo(const CharacterCase &row, std::ostream *out)
{
    *out << row.name;
}

class CharacterReadingTest : public ::testing::TestWithParam<CharacterCase> { };

TEST_P(CharacterReadingTest, BoundsEachValue)
{
    const CharacterCase &row = GetParam();
    TCharacterListEntry character;
    ASSERT_TRUE(TAuthenticationJsonDocumentHelper().readCharacter(parse(row.json), character));
    EXPECT_EQ(character.level, row.level);
    EXPECT_EQ(character.dailyRewardState, row.dailyRewardState);
    EXPECT_EQ(character.headColor, row.headColor);
    EXPECT_EQ(character.firstAddOn, row.firstAddOn);
    EXPECT_EQ(character.secondAddOn, row.secondAddOn);
}

INSTANTIATE_TEST_SUITE_P(Values, CharacterReadingTest,
    ::testing::Values(
        CharacterCase { "Plain",
            R"({"name":"A","worldid":1,"level":8,"dailyrewardstate":1,"headcolor":5,"addonsflags":1})", 8, 1,
            5, true, false },
        CharacterCase { "RewardStateAboveTwo", R"({"name":"A","worldid":1,"dailyrewardstate":7})", 0, 2, 0,
            false, false },
        CharacterCase { "RewardStateMissing", R"({"name":"A","worldid":1})", 0, 2, 0, false, false },
        CharacterCase { "RewardStateNegative", R"({"name":"A","worldid":1,"dailyrewardstate":-1})", 0, 0, 0,
            false, false },
        CharacterCase { "NegativeLevel", R"({"name":"A","worldid":1,"level":-5})", 0, 2, 0, false, false },
        CharacterCase { "FractionalLevel", R"({"name":"A","worldid":1,"level":2.5})", 0, 2, 0, false, false },
        CharacterCase { "LevelAsText", R"({"name":"A","worldid":1,"level":"9"})", 0, 2, 0, false, false },
        CharacterCase {
            "HugeLevel", R"({"name":"A","worldid":1,"level":1e12})", 2147483647, 2, 0, false, false },
        CharacterCase {
            "ColourKeepsLowByte", R"({"name":"A","worldid":1,"headcolor":300})", 0, 2, 44, false, false },
        CharacterCase {
            "ColourOutsidePalette", R"({"name":"A","worldid":1,"headcolor":200})", 0, 2, 0, false, false },
        CharacterCase {
            "LastPaletteColour", R"({"name":"A","worldid":1,"headcolor":133})", 0, 2, 133, false, false },
        CharacterCase { "BothAddOns", R"({"name":"A","worldid":1,"addonsflags":3})", 0, 2, 0, true, true },
        CharacterCase {
            "OtherBitsIgnored", R"({"name":"A","worldid":1,"addonsflags":4})", 0, 2, 0, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CharacterReading, NeedsNameAndWorldId)
{
    TCharacterListEntry character;
    const TAuthenticationJsonDocumentHelper helper;
    EXPECT_FALSE(helper.readCharacter(parse(R"({"worldid":1})"), character));
    EXPECT_FALSE(helper.readCharacter(parse(R"({"name":"A"})"), character));
    // Present but of the wrong type still counts: the value reads as empty.
    ASSERT_TRUE(helper.readCharacter(parse(R"({"name":5,"worldid":"x","ismale":1})"), character));
    EXPECT_TRUE(character.name.isEmpty());
    EXPECT_EQ(character.worldId, 0);
    EXPECT_FALSE(character.isMale);
}

TEST(PlayDataReading, SkipsIncompleteEntriesAndLetsTheLaterWorldWin)
{
    const QJsonObject reply = parse(R"({"playdata":{
        "characters":[{"name":"Twin","worldid":1},{"name":"Twin","worldid":2},{"level":3}],
        "worlds":[
          {"id":1,"name":"First","externaladdressunprotected":"a","externaladdressprotected":"b",
           "externalportunprotected":7171,"externalportprotected":7172,"location":"EUR","previewstate":0,"pvptype":1},
          {"id":1,"name":"Second","externaladdressunprotected":"a","externaladdressprotected":"b",
           "externalportunprotected":7171,"externalportprotected":7172,"location":"EUR","previewstate":0,"pvptype":1},
          {"id":2,"name":"Lacks pvp type","externaladdressunprotected":"a","externaladdressprotected":"b",
           "externalportunprotected":7171,"externalportprotected":7172,"location":"EUR","previewstate":0}]}})");
    TCharacterList characters;
    TWorldList worlds;
    ASSERT_TRUE(TAuthenticationJsonDocumentHelper().readPlayData(reply, characters, worlds));
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].name, QStringLiteral("Twin"));
    EXPECT_EQ(characters[1].worldId, 2);
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds.at(1).name, QStringLiteral("Second"));
    EXPECT_EQ(worlds.at(1).externalPortProtected, 7172);
}

TEST(PlayDataReading, NeedsBothArrays)
{
    TCharacterList characters;
    TWorldList worlds;
    const TAuthenticationJsonDocumentHelper helper;
    EXPECT_FALSE(helper.readPlayData(
        parse(R"({"playdata":{"characters":[{"name":"A","worldid":1}]}})"), characters, worlds));
    EXPECT_FALSE(helper.readPlayData(parse(R"({"playdata":[]})"), characters, worlds));
    EXPECT_TRUE(characters.empty());
}

TEST(SessionReading, StatusTextsAndDefaults)
{
    const TAuthenticationJsonDocumentHelper helper;
    const std::pair<const char *, std::int32_t> rows[] = {
        { R"({"session":{"status":"suspended"}})", TPlaySessionData::Suspended },
        { R"({"session":{"status":"frozen"}})", TPlaySessionData::Frozen },
        { R"({"session":{"status":"banished"}})", TPlaySessionData::Normal },
        { R"({"session":{"status":2}})", TPlaySessionData::Normal },
    };
    for (const auto &[json, status] : rows) {
        TPlaySessionData data;
        ASSERT_TRUE(helper.readPlaySessionData(parse(json), data)) << json;
        EXPECT_EQ(data.status, status) << json;
        EXPECT_TRUE(data.sessionKey.isEmpty());
    }
    TPlaySessionData data;
    EXPECT_FALSE(helper.readPlaySessionData(parse(R"({"session":"key"})"), data));
}

TEST(OptionalReplyParts, SurveyPaymentsAndNotices)
{
    const TAuthenticationJsonDocumentHelper helper;
    const QJsonObject reply = parse(R"({
        "session":{"returnernotification":true},
        "survey":{"id":4294967297,"invitationtext":"Tell us","invitationtoken":"t","endtimestamp":1700000000},
        "charactertradepayments":[{"name":"Seller","dueamount":250,"duetimestamp":1700000001}, 7]})");
    const auto survey = helper.readSurveyInvitation(reply);
    ASSERT_TRUE(survey.has_value());
    EXPECT_EQ(survey->surveyId, 1u); // a 64-bit id keeps its low 32 bits
    EXPECT_EQ(survey->invitationText, QStringLiteral("Tell us"));
    EXPECT_EQ(survey->endTime, 1700000000u);

    std::vector<dravo::trade::TDuePaymentInformation> payments;
    EXPECT_TRUE(helper.readCharacterTradePayments(reply, payments));
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0].dueAmount, 250);
    EXPECT_TRUE(payments[1].name.isEmpty());
    EXPECT_EQ(payments[1].dueTime, 0u);

    EXPECT_TRUE(helper.readReturnerNotification(reply));
    EXPECT_FALSE(helper.readReturnerNotification(parse(R"({"returnernotification":true})")));
    EXPECT_FALSE(helper.readSurveyInvitation(parse(R"({"survey":[1]})")).has_value());
}

TEST(RequestDocuments, OptionalKeysOnlyWhenGiven)
{
    TLoginCredentials credentials;
    credentials.m_EMailAddress = QStringLiteral("a@b.c");
    credentials.setPassword(QStringLiteral("pw"));
    const TAuthenticationJsonDocumentHelper helper;
    EXPECT_EQ(helper.createLoginRequestDocument(credentials).toJson(QJsonDocument::Compact),
        QByteArray(R"({"email":"a@b.c","password":"pw","stayloggedin":false,"type":"login"})"));
    credentials.m_TwoFactorToken = QStringLiteral("123456");
    credentials.m_EMailCode = QStringLiteral("ABCD");
    credentials.m_StayLoggedIn = true;
    const QJsonObject login = helper.createLoginRequestDocument(credentials).object();
    EXPECT_EQ(login.value(QLatin1String("token")).toString(), QStringLiteral("123456"));
    EXPECT_EQ(login.value(QLatin1String("emailcode")).toString(), QStringLiteral("ABCD"));
    EXPECT_TRUE(login.value(QLatin1String("stayloggedin")).toBool());
    EXPECT_EQ(helper.createEMailCodeRequestDocument(credentials).toJson(QJsonDocument::Compact),
        QByteArray(R"({"email":"a@b.c","password":"pw","type":"emailcoderequest"})"));
}

TEST(ServiceUrlPolicy, HttpsOrLoopbackOnly)
{
    const std::pair<const char *, bool> rows[] = {
        { "https://login.example.org/service", true },
        { "http://127.0.0.1:8080/login", true },
        { "http://127.5.5.5/login", true },
        { "http://localhost/login", true },
        { "http://[::1]:99/login", true },
        { "http://login.example.org/service", false },
        { "http://10.0.0.1/login", false },
        { "ftp://127.0.0.1/login", false },
        { "", false },
    };
    for (const auto &[url, acceptable] : rows)
        EXPECT_EQ(shared::isAcceptableServiceUrl(QUrl(QString::fromLatin1(url))), acceptable) << url;
}

TEST(EmergencyNotice, DueForFourWeeksAfterANewerChange)
{
    constexpr std::int64_t now = 1800000000;
    const QJsonObject balancing { { "id", 5 }, { "dateOfCurrentChanges", double(now - 2419200) } };
    EXPECT_TRUE(TLoginRequestUploader::isEmergencyNoticeDue(balancing, now, 4));
    EXPECT_FALSE(TLoginRequestUploader::isEmergencyNoticeDue(balancing, now + 1, 4));
    EXPECT_FALSE(TLoginRequestUploader::isEmergencyNoticeDue(balancing, now, 5));
    const QJsonObject future { { "id", 5 }, { "dateOfCurrentChanges", double(now + 60) } };
    EXPECT_FALSE(TLoginRequestUploader::isEmergencyNoticeDue(future, now, 4));
    EXPECT_FALSE(TLoginRequestUploader::isEmergencyNoticeDue(QJsonObject(), now, 0));
}

} // namespace

namespace {

TEST(WorldEndpointCheck, RefusesWorldsThatCannotBeReached)
{
    using dravo::authentication::TWorldListEntry;
    auto world = [](QString address, std::int32_t unprotectedPort, std::int32_t protectedPort) {
        TWorldListEntry entry;
        entry.id = 1;
        entry.name = QStringLiteral("Aurora");
        entry.externalAddressUnprotected = address;
        entry.externalAddressProtected = address;
        entry.externalPortUnprotected = unprotectedPort;
        entry.externalPortProtected = protectedPort;
        return TWorldList { { 1, entry } };
    };
    const QString noAddress = QStringLiteral("The login service sent no address for the world Aurora.");
    const QString badPort = QStringLiteral("The login service sent an invalid port for the world Aurora.");
    const struct {
        TWorldList worlds;
        std::int32_t worldId;
        QString problem;
    } rows[] = {
        { world(QStringLiteral("127.0.0.1"), 7171, 7172), 1, QString() },
        { world(QStringLiteral("127.0.0.1"), 1, 65535), 1, QString() },
        { world(QStringLiteral("127.0.0.1"), 7171, 7172), 2,
            QStringLiteral("The login service did not list the world of this character.") },
        { world(QStringLiteral("  "), 7171, 7172), 1, noAddress },
        { world(QStringLiteral("127.0.0.1"), 0, 7172), 1, badPort },
        { world(QStringLiteral("127.0.0.1"), 7171, 65536), 1, badPort },
        { world(QStringLiteral("127.0.0.1"), -1, 7172), 1, badPort },
    };
    for (const auto &row : rows)
        EXPECT_EQ(dravo::authentication::worldEndpointProblem(row.worlds, row.worldId), row.problem);
}

} // namespace
