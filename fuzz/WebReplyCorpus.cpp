/*
 * Builds the reply and cache documents that seed the web-reply target and says for each whether
 * its reader takes it. Small helpers make the bodies, some through the login test server, the news
 * serializer and the tutorial generator, so that those seeds follow the formats of that code.
 * webReplySeeds lists the bodies in a table by kind and puts the kind byte in front of each. One
 * body may stand under several kinds with different outcomes, because the kind decides which
 * reader gets it.
 */
#include "WebReplyCorpus.h"

#include "WebReplyReading.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"
#include "news/cache/NewsDataJson.h"
#include "news/storage/TNewsData.h"
#include "news/storage/TNewsEntry.h"
#include "shared/webservice/JsonUpdateTimestamp.h"
#include "tutorialgenerator/TTutorialDocuments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Named, so that the files of a unity build keep their helpers apart.
namespace webreplycorpus {
namespace {

using K = EWebReplyKind;
using TLogin = logintest::TLoginServiceTestServer;

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A second overload, as a JSON document can have an array at its top level too; the hints document
// and the "reply-array" seed need that.
QByteArray json(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray loginReply()
{
    // The characters carry the numbers 1 and 2, the same as the two worlds, so a change to one
    // list should be matched in the other.
    const QJsonObject playData {
        { "characters",
            QJsonArray { TLogin::character(QStringLiteral("Knight"), 1, 8, QStringLiteral("Knight")),
                TLogin::character(QStringLiteral("Sorcerer"), 2, 30, QStringLiteral("Sorcerer")) } },
        { "worlds",
            QJsonArray { TLogin::world(1, QStringLiteral("Mildor"), QStringLiteral("127.0.0.1"), 7172),
                TLogin::world(2, QStringLiteral("Vesta"), QStringLiteral("127.0.0.1"), 7173) } }
    };
    return json(QJsonObject { { "playdata", playData }, { "session", TLogin::session("key", true) } });
}

QByteArray newsDocument()
{
    dravo::news::TNewsData data;
    data.maxEditDate = 1773400000;
    // These counts are written by hand and have to agree with the loop below: entries 1 and 2 are
    // game contents, entry 3 is support.
    data.categoryCounts = { { dravo::news::ENewsCategory::GAME_CONTENTS, 2 },
        { dravo::news::ENewsCategory::SUPPORT, 1 } };
    // Ids run from 1 and indexes from 0, so entry 3 has index 2. Entry 2 alone has the returner
    // type, which puts both types into the document.
    for (std::uint32_t id = 1; id <= 3; ++id) {
        dravo::news::TNewsEntry::TFields fields;
        fields.id = id;
        fields.index = id - 1;
        fields.category =
            id == 3 ? dravo::news::ENewsCategory::SUPPORT : dravo::news::ENewsCategory::GAME_CONTENTS;
        fields.type = id == 2 ? dravo::news::ENewsType::RETURNER : dravo::news::ENewsType::REGULAR;
        fields.headline = QStringLiteral("Headline %1").arg(id);
        fields.text = QStringLiteral("<p>The <b>news</b> of day %1.</p>").arg(id);
        // Each entry is displayed a day after the one before it: entry 1 from 1773386400, entry 2
        // from 1773472800. The sum is unsigned 32-bit arithmetic, with ample room for these
        // values.
        fields.displayFrom = QDateTime::fromSecsSinceEpoch(1773300000 + id * 86400, Qt::UTC);
        fields.campaignId = static_cast<std::int32_t>(id) * 10;
        data.entries.push_back(std::make_shared<dravo::news::TNewsEntry>(fields));
    }
    return dravo::news::newsDataToJson(data).toJson(QJsonDocument::Compact);
}

// Start and end are seconds since the epoch, kept as 64-bit integers; the colours, the priority
// and the pattern of the description are the same for each event.
QJsonObject event(const QString &name, qint64 start, qint64 end, bool seasonal)
{
    return { { "startdate", start }, { "enddate", end }, { "name", name },
        { "description", QStringLiteral("What happens during %1.").arg(name) }, { "colorlight", "#64a0d8" },
        { "colordark", "#1f4e79" }, { "displaypriority", 1 }, { "isseasonal", seasonal } };
}

QByteArray eventsDocument()
{
    // The two events overlap, from 1773300000 to 1773400000, and only the second is seasonal, so a
    // reader meets two events running at once and both values of the flag.
    return json(QJsonObject { { "eventlist",
        QJsonArray { event(QStringLiteral("Double Loot"), 1773000000, 1773400000, false),
            event(QStringLiteral("Spring Festival"), 1773300000, 1774000000, true) } } });
}

QByteArray hintsDocument()
{
    // The hints differ in their optional fields: one has the emergency flag, one a display period
    // and a link, and the last only its title and text.
    return json(QJsonArray { QJsonObject { { "title", "Emergency" }, { "richText", "<b>Servers down</b>" },
                                 { "emergency", false } },
        QJsonObject { { "title", "Dated" }, { "richText", "A <a href=\"https://example.org\">hint</a>" },
            { "displayAfter", "2026-03-01T00:00:00Z" }, { "displayUntil", "2026-04-01T00:00:00Z" } },
        QJsonObject { { "title", "Undated" }, { "richText", "Any time." } } });
}

QByteArray tutorialHints()
{
    // Only the lesson's values are set here; the layout of the document is left to
    // walkLessonHints.
    dravo::tutorialgenerator::TWalkLesson lesson;
    lesson.progressTime = 500;
    lesson.progress = QStringLiteral("walked");
    lesson.conditionTime = 1500;
    lesson.target = { 32100, 32200, 7 };
    lesson.text = QStringLiteral("Walk to the marked field.");
    return dravo::tutorialgenerator::walkLessonHints(lesson).toJson(QJsonDocument::Compact);
}

// A cache as the client writes it: the numbers and when they were fetched.
QByteArray cache(QJsonObject numbers, qint64 fetchedSecondsBeforeNoon)
{
    // The stamp counts back from a fixed noon in UTC and not from the system clock, so the bytes
    // do not change from run to run. An age of 60 gives 11:59:00, and 3 * 86400 gives noon three
    // days earlier.
    QJsonDocument document(numbers);
    ::shared::setJsonLastUpdateTimestamp(
        document, QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC).addSecs(-fetchedSecondsBeforeNoon));
    return document.toJson(QJsonDocument::Compact);
}

} // namespace
} // namespace webreplycorpus

// Replaying these seeds with expectSeedsReadAsTheClientDoes needs at least one taken seed for each
// kind, so a new kind needs a row with true here, and a row that is the only taken one of its kind
// cannot simply be dropped.
std::vector<TSelectedSeed> webReplySeeds()
{
    using namespace webreplycorpus;
    // The plain reply and both caches use these same numbers, so the fresh and the old cache
    // differ in nothing but their time stamp.
    const QJsonObject boosted { { "creatureraceid", 42 }, { "bossraceid", 1200 } };
    const QJsonObject online { { "playersonline", 8211 }, { "twitchstreams", 12 }, { "twitchviewer", 310 },
        { "gamingyoutubestreams", 3 }, { "gamingyoutubeviewer", 45 } };
    // Stands in the table under both reply and cache kinds and is refused in each of those rows.
    const QByteArray notJson("<html>502 Bad Gateway</html>");
    // Refused as a general reply, a login and news, but taken as a boosted creature: that last row
    // is meant to be true.
    const QByteArray serviceError = TLogin::error(TLogin::WrongCredentials, "Wrong password.").body;
    // The body is kept without its kind byte, which is added from the kind when the seeds are
    // built.
    struct TRow {
        const char *name;
        K kind;
        QByteArray body;
        bool taken;
    };
    // For the cache kinds of the boosted creature and the online numbers, age alone decides
    // between two otherwise equal rows: 60 seconds is taken, three days is refused.
    const TRow rows[] = {
        { "reply-object", K::Reply, json(QJsonObject { { "errorCode", 0 } }), true },
        { "reply-array", K::Reply, json(QJsonArray { 1, 2 }), true },
        { "reply-service-error", K::Reply, serviceError, false },
        { "reply-not-json", K::Reply, notJson, false },
        { "login", K::Login, loginReply(), true },
        { "login-wrong-password", K::Login, serviceError, false },
        { "login-two-factor", K::Login, TLogin::error(TLogin::MissingTwoFactorToken, "Token.").body, false },
        { "login-email-code", K::Login,
            TLogin::error(TLogin::MissingEMailCode, "Code.", { { "showresendbutton", true } }).body, false },
        { "login-email-code-sent", K::Login, json(QJsonObject { { "emailcoderequestsuccessful", true } }),
            false },
        { "login-not-json", K::Login, notJson, false },
        { "account-creation-status", K::AccountCreation,
            json(QJsonObject { { "Worlds",
                                   QJsonArray { TLogin::creationWorld(QStringLiteral("Mildor"),
                                       QStringLiteral("EUR"), QStringLiteral("Open PvP")) } },
                { "IsCaptchaDeactivated", true }, { "RecommendedWorld", "Mildor" } }),
            true },
        { "account-creation-name-taken", K::AccountCreation,
            json(QJsonObject { { "CharacterName", "Knight" }, { "IsAvailable", false }, { "errorCode", 1 },
                { "errorMessage", QJsonArray { "This name is taken.", "Try another." } } }),
            false },
        { "start-screen-hints", K::StartScreenHints, hintsDocument(), true },
        { "start-screen-hints-not-json", K::StartScreenHints, notJson, false },
        { "boosted-creature", K::BoostedCreature, json(boosted), true },
        { "boosted-creature-error", K::BoostedCreature, serviceError, true },
        { "boosted-creature-cache-fresh", K::BoostedCreatureCache, cache(boosted, 60), true },
        { "boosted-creature-cache-old", K::BoostedCreatureCache, cache(boosted, 3 * 86400), false },
        { "boosted-creature-cache-not-json", K::BoostedCreatureCache, notJson, false },
        { "online-numbers", K::OnlineNumbers, json(online), true },
        { "online-numbers-cache-fresh", K::OnlineNumbersCache, cache(online, 60), true },
        { "online-numbers-cache-old", K::OnlineNumbersCache, cache(online, 3 * 86400), false },
        { "tutorial-hints", K::TutorialHints, tutorialHints(), true },
        { "tutorial-hints-no-outfit", K::TutorialHints, json(QJsonObject { { "actions", QJsonObject() } }),
            false },
        { "news", K::News, newsDocument(), true },
        { "news-service-error", K::News, serviceError, false },
        { "news-cache", K::NewsCache, newsDocument(), true },
        { "events", K::Events, eventsDocument(), true },
        { "events-cache", K::EventsCache, eventsDocument(), true },
        { "events-cache-not-json", K::EventsCache, notJson, false },
    };
    std::vector<TSelectedSeed> seeds;
    // The kind goes in as a single byte, and the reading side takes that byte modulo the number of
    // kinds. A value below that number comes back unchanged: 3 of 10 stays 3, while 12 of 10 would
    // select kind 2.
    for (const TRow &row : rows)
        seeds.push_back({ QLatin1String(row.name), selectedInput(row.kind, row.body), row.taken });
    return seeds;
}
