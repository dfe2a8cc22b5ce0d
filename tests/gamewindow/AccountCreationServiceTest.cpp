// How replies of the account-creation service are read and how its requests
// are written, and the world list with its filters and order.
#include "authentication/view/accountcreation/AccountCreationService.h"

#include "authentication/view/accountcreation/TWorldSelectionSortProxyModel.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace dravo::authentication;
using dravo::test::text;

// One row holds a raw reply body and the two readings it must give. The name comes first so that a
// failing row can be told by it.
struct ReplyCase {
    const char *name;
    QByteArray body;
    bool noError;
    QString errorMessage;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ReplyCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ReplyCase &row, std::ostream *out)
{
    *out << row.name;
}

class AccountServiceReplyTest : public ::testing::TestWithParam<ReplyCase> { };

TEST_P(AccountServiceReplyTest, ErrorCodeAndMessageAreReadAsTheServiceMeansThem)
{
    // The body is parsed once and both readers work on the resulting object. A body that is no
    // JSON must therefore still give an object: the empty one, which has no code and so counts as
    // no error.
    const QJsonObject reply = accountServiceReplyObject(GetParam().body);
    EXPECT_EQ(replyHasNoError(reply), GetParam().noError);
    EXPECT_EQ(text(replyErrorMessage(reply)), text(GetParam().errorMessage));
}

// Only a whole JSON number counts as a code: 3 and 1 are errors, while "2" and 2.5 read as 0 and
// thus as success. The row with the NUL gives its length by hand, 1 + 7 = 8 bytes, because a
// QByteArray built from the bare literal would end at the NUL and the tail would be lost.
INSTANTIATE_TEST_SUITE_P(Replies, AccountServiceReplyTest,
    ::testing::Values(ReplyCase { "MissingCodeIsNoError", R"({"IsValid":true})", true, QString() },
        ReplyCase { "NonJsonBodyIsAnEmptyObject", "<html>busy</html>", true, QString() },
        ReplyCase { "TextUpToTheFirstNul",
            QByteArray(R"({"errorCode":3,"errorMessage":"late"})") + QByteArray("\0garbage", 8), false,
            QStringLiteral("late") },
        ReplyCase { "ArrayIsJoined", R"({"errorCode":1,"errorMessage":["one","two","three"]})", false,
            QStringLiteral("one, two, three") },
        ReplyCase { "MessageOfAnotherTypeIsEmpty", R"({"errorCode":1,"errorMessage":7})", false, QString() },
        ReplyCase { "CodeAsTextReadsAsZero", R"({"errorCode":"2"})", true, QString() },
        ReplyCase { "FractionalCodeReadsAsZero", R"({"errorCode":2.5})", true, QString() }));

TEST(AccountServiceRequestTest, MemberNamesAreSpelledAsTheServiceExpects)
{
    // Comparing the whole compact text also shows that the request has no further member.
    EXPECT_EQ(accountCreationStatusRequest().toJson(QJsonDocument::Compact),
        QByteArray(R"({"type":"getaccountcreationstatus"})"));
    // The check names the address "Email"; creation and the check's reply say "EMail".
    const QJsonObject eMail = checkEMailRequest(QStringLiteral("a@b.org")).object();
    // QJsonObject looks names up case-sensitively, and a missing member reads as an empty string.
    // A change from "type" to "Type" therefore fails here, although the password check below does
    // use "Type".
    EXPECT_EQ(eMail.value("type").toString(), QStringLiteral("CheckEMail"));
    EXPECT_EQ(eMail.value("Email").toString(), QStringLiteral("a@b.org"));
    EXPECT_EQ(checkPasswordRequest(QStringLiteral("pw")).object().value("Type").toString(),
        QStringLiteral("checkpassword"));

    // Only two fields are set; the rest keep their defaults. The "female" below is the text made
    // from the false flag, not a text passed in.
    TCreateAccountRequestData data;
    data.eMailAddress = QStringLiteral("a@b.org");
    data.characterSexMale = false;
    const QJsonObject creation = createAccountAndCharacterRequest(data).object();
    EXPECT_EQ(creation.value("Type").toString(), QStringLiteral("CreateAccountAndCharacter"));
    EXPECT_EQ(creation.value("EMail").toString(), QStringLiteral("a@b.org"));
    EXPECT_EQ(creation.value("CharacterSex").toString(), QStringLiteral("female"));
    EXPECT_EQ(creation.value("ClientType").toString(), QStringLiteral("Client"));
    // Both tokens go along even without a challenge.
    ASSERT_TRUE(creation.value("ReCaptcha2Token").isString());
    // isString tells an empty token from a missing member, which toString alone can't do because
    // it gives an empty string for both.
    ASSERT_TRUE(creation.value("ReCaptcha3Token").isString());
    EXPECT_TRUE(creation.value("ReCaptcha3Token").toString().isEmpty());
}

// Builds a list entry with just the name and the two texts the catalogue groups by. The parameters
// share one type, so swapped arguments would compile.
QJsonObject world(const char *name, const char *region, const char *pvpType)
{
    return { { "Name", name }, { "Region", region }, { "PvPType", pvpType } };
}

TEST(WorldCatalogueTest, RegionsAndPvPTypesFollowTheOrderOfTheirFirstWorld)
{
    // The input tells first appearance from alphabetical order: Aurelia brings Europe before
    // Borvik brings America. Dunmor repeats both texts of Aurelia and must add no second entry.
    const TWorldCatalogue catalogue = readWorldCatalogue(
        QJsonArray { world("Aurelia", "Europe", "Open PvP"), world("Borvik", "America", "Optional PvP"),
            world("Celdra", "Europe", "Optional PvP"), world("Dunmor", "Europe", "Open PvP") });

    EXPECT_EQ(catalogue.regions,
        (QStringList { QStringLiteral("all"), QStringLiteral("Europe"), QStringLiteral("America") }));
    EXPECT_EQ(catalogue.pvpTypesByRegion.value(QStringLiteral("Europe")),
        (QStringList { QStringLiteral("all"), QStringLiteral("Open PvP"), QStringLiteral("Optional PvP") }));
    EXPECT_EQ(catalogue.pvpTypesByRegion.value(QStringLiteral("America")),
        (QStringList { QStringLiteral("all"), QStringLiteral("Optional PvP") }));
    // The key "all" gathers the types of both regions, again without duplicates.
    EXPECT_EQ(catalogue.pvpTypesByRegion.value(QStringLiteral("all")),
        (QStringList { QStringLiteral("all"), QStringLiteral("Open PvP"), QStringLiteral("Optional PvP") }));
    // The size is asserted because the next line indexes into the list. Grouping leaves the worlds
    // in input order, so Celdra stays third.
    ASSERT_EQ(catalogue.worlds.size(), 4u);
    EXPECT_EQ(catalogue.worlds[2].name, QStringLiteral("Celdra"));
}

TEST(WorldCatalogueTest, MembersOfTheWrongTypeReadAsTheirDefault)
{
    // This world has the types mixed up: a bool where a number is read and a text where a number
    // is read. Neither is converted, so they give false and 0.
    QJsonObject odd = world("Aurelia", "Europe", "Open PvP");
    odd.insert("PremiumOnly", true);
    odd.insert("PlayersOnline", "12");
    QJsonObject premium = world("Borvik", "Europe", "Open PvP");
    // The premium flag is a number in the reply; 1 reads as true.
    premium.insert("PremiumOnly", 1);
    premium.insert("PlayersOnline", 412);
    const TWorldCatalogue catalogue = readWorldCatalogue(QJsonArray { odd, premium, QJsonValue(5) });

    ASSERT_EQ(catalogue.worlds.size(), 3u);
    EXPECT_FALSE(catalogue.worlds[0].premiumOnly);
    EXPECT_EQ(catalogue.worlds[0].playersOnline, 0);
    EXPECT_TRUE(catalogue.worlds[1].premiumOnly);
    EXPECT_EQ(catalogue.worlds[1].playersOnline, 412);
    // An element that is no object is a world without name.
    EXPECT_TRUE(catalogue.worlds[2].name.isEmpty());
}

// Reads the rows through the proxy model, so the result shows sorting and filtering together.
QStringList shownNames(const TWorldSelectionSortProxyModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.worldName(model.index(row, 0)));
    return names;
}

TEST(WorldSelectionModelTest, SortsByNameCaseSensitiveAndFiltersByExactTexts)
{
    // The names are given out of order, with one in lower case. 'Z' is 0x5A and 'c' is 0x63, so
    // Zeta precedes celdra; a comparison that ignored case would swap them.
    TWorldSelectionSortProxyModel model;
    model.setWorlds(readWorldCatalogue(
        QJsonArray { world("celdra", "Europe", "Open PvP"), world("Borvik", "America", "Open PvP"),
            world("Aurelia", "Europe", "Optional PvP"), world("Zeta", "Europe", "Open PvP") })
                        .worlds);

    // Upper-case letters come before every lower-case one.
    EXPECT_EQ(shownNames(model),
        (QStringList { QStringLiteral("Aurelia"), QStringLiteral("Borvik"), QStringLiteral("Zeta"),
            QStringLiteral("celdra") }));
    // Both filters must match. Europe leaves Aurelia, Zeta and celdra, and the PvP type then
    // removes Aurelia.
    model.setWorldRegionFilter(QStringLiteral("Europe"));
    model.setWorldPvPTypeFilter(QStringLiteral("Open PvP"));
    EXPECT_EQ(shownNames(model), (QStringList { QStringLiteral("Zeta"), QStringLiteral("celdra") }));
    // The filter compares exactly, so a different first letter matches no world.
    model.setWorldRegionFilter(QStringLiteral("europe"));
    EXPECT_TRUE(shownNames(model).isEmpty());
    // One call drops the region and the PvP filter, which brings back the four rows.
    model.resetFilter();
    EXPECT_EQ(model.rowCount(), 4);
    // New worlds come without filters.
    model.setWorldRegionFilter(QStringLiteral("Europe"));
    // This world has no region, so a region filter left over from before would hide it.
    WorldData borvik;
    borvik.name = QStringLiteral("Borvik");
    model.setWorlds({ borvik });
    EXPECT_EQ(shownNames(model), (QStringList { QStringLiteral("Borvik") }));
    EXPECT_TRUE(model.worldRegionFilter().isEmpty());
}

} // namespace
