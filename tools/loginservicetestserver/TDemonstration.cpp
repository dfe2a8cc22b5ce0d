/*
 * Supplies the made-up content of a demonstration: an account with its worlds and characters, a
 * survey, and the news, events and hints of the client web service. The functions keep no state
 * and work out their dates from the clock at the call, so a server that runs for long keeps the
 * dates it was given at first. The names in the texts refer to each other across functions and
 * have to be changed together.
 */
#include "loginservicetestserver/TDemonstration.h"

#include "httptestserver/TClientWebService.h"

#include <QDateTime>

namespace logintest::demonstration {

namespace {

constexpr qint64 Day = 24 * 3600;

// The character list shows each character as it enters the world: the
// citizen's outfit in the colours the scripted village dresses it in.
QJsonObject dressed(QJsonObject character, int head, int torso, int legs, int detail)
{
    // The object came in by value, so these keys are set or replaced in a copy and the caller's
    // own object stays as it was.
    character[QStringLiteral("outfitid")] = 128;
    character[QStringLiteral("headcolor")] = head;
    character[QStringLiteral("torsocolor")] = torso;
    character[QStringLiteral("legscolor")] = legs;
    character[QStringLiteral("detailcolor")] = detail;
    return character;
}

} // namespace

qint64 premiumUntil()
{
    // Midnight UTC 31 days ahead: any call on 1 March gives 1 April, 00:00. Calls on the same UTC
    // day therefore agree, with between 30 and 31 days left.
    return QDateTime(QDateTime::currentDateTimeUtc().date().addDays(31), QTime(0, 0), Qt::UTC)
        .toSecsSinceEpoch();
}

TLoginServiceTestServer::TAccount account(int worldPort)
{
    TLoginServiceTestServer::TAccount account;
    // Both worlds lead to the same address and port. The number after each character's name is the
    // world's: 1 for Aurelia, 2 for Borvik.
    account.worlds = { TLoginServiceTestServer::world(
                           1, QStringLiteral("Aurelia"), QStringLiteral("127.0.0.1"), worldPort),
        TLoginServiceTestServer::world(2, QStringLiteral("Borvik"), QStringLiteral("127.0.0.1"), worldPort) };
    // Mira Stonehand is the scripted village's player, at the level the
    // village gives her; Tobin Ashwell stands in the village's temple.
    // Quill Varesse never enters it; he wears colours of his own all the same.
    account.characters = { dressed(TLoginServiceTestServer::character(
                                       QStringLiteral("Mira Stonehand"), 1, Level, QStringLiteral("Knight")),
                               78, 69, 58, 76),
        dressed(TLoginServiceTestServer::character(
                    QStringLiteral("Tobin Ashwell"), 1, 9, QStringLiteral("Druid")),
            95, 113, 38, 19),
        dressed(TLoginServiceTestServer::character(
                    QLatin1String(ClosedWorldCharacter), 2, 112, QStringLiteral("Sorcerer")),
            114, 0, 94, 114) };
    account.session = TLoginServiceTestServer::session(QStringLiteral("demonstration-session"), true);
    // Set after session() has built the object, so it stands whatever was there before.
    account.session[QStringLiteral("premiumuntil")] = premiumUntil();
    return account;
}

QString closedWorldRefusal()
{
    // The names are written out here, so they must follow any change to the worlds and characters
    // in account().
    return QStringLiteral("Borvik is closed in this demonstration. Mira Stonehand and Tobin Ashwell play on "
                          "Aurelia.");
}

QJsonObject survey()
{
    // The end is counted from this call: 30 times 86400, or 2592000 seconds ahead. Each call moves
    // it on.
    return { { "id", 1 },
        { "invitationtext",
            QStringLiteral("Tell us what you make of Greenhollow, now or after a walk through it.") },
        { "invitationtoken", QStringLiteral("demonstration") },
        { "endtimestamp", QDateTime::currentSecsSinceEpoch() + 30 * Day } };
}

void serveNewsAndEvents(httptest::TClientWebService &service, std::function<int()> playersOnline)
{
    // Read once, so that the ages of the three entries are exact relative to each other: two
    // hours, one day and three days.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The values fill TNewsItem in the order of its fields. The ids differ, while the index is 0
    // in all three because each entry is the first of its own category.
    service.setNews(1,
        { { 1, 0, QStringLiteral("GAME CONTENTS"), QStringLiteral("REGULAR"),
              QStringLiteral("Wolves across the bridge"),
              QStringLiteral("<p>Rats and wolves roam the fields east of Greenhollow. Bring their paws to "
                             "the market in the depot.</p>"),
              now - 2 * 3600, 0 },
            { 2, 0, QStringLiteral("CLIENT FEATURES"), QStringLiteral("REGULAR"),
                QStringLiteral("Every button on the bar"),
                QStringLiteral("<p>Options, Button Bar shows the buttons the bar hides at first: select "
                               "them and press +.</p>"),
                now - Day, 0 },
            { 3, 0, QStringLiteral("USEFUL INFO"), QStringLiteral("REGULAR"),
                QStringLiteral("Alma buys and sells"),
                QStringLiteral("<p>Say hi to Alma in the shop east of the square, then trade.</p>"),
                now - 3 * Day, 0 } });
    // Noon UTC on the local calendar date. If that is 10 May, the fair runs from noon on 9 May to
    // noon on 12 May and Wolf Moon from 20 to 27 May, which gives the schedule one event around
    // today and one still ahead.
    const qint64 noon = QDateTime(QDate::currentDate(), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    service.setEvents({ QJsonObject { { "startdate", noon - Day }, { "enddate", noon + 2 * Day },
                            { "name", "Harvest Fair" }, { "description", "Stalls in the village square" },
                            { "colorlight", "#40a040" }, { "colordark", "#204020" }, { "displaypriority", 1 },
                            { "isseasonal", false } },
        QJsonObject { { "startdate", noon + 10 * Day }, { "enddate", noon + 17 * Day },
            { "name", "Wolf Moon" }, { "description", "The wolves east of the bridge hunt in packs" },
            { "colorlight", "#6080c0" }, { "colordark", "#203050" }, { "displaypriority", 2 },
            { "isseasonal", true } } });
    // The players online are the world's, asked at each answer.
    service.setLiveInformation(0, 3, 41, 2, 17);
    // Takes the place of the 0 passed just above. The function is kept and called later, so
    // whatever it refers to must live as long as the service answers.
    service.setPlayersOnlineSource(std::move(playersOnline));
    // The village's own rat, the race its world file gives the rats that
    // roam it, and the warden of its boss codex.
    service.setBoostedRaces(38, 1200);
    // These go into the separate document at hintsUrl(). The bold text and the link are markup
    // inside a JSON string.
    service.setHints({ QJsonObject { { "title", "Hint" },
        { "richText",
            "Alma in the shop east of the square buys the <b>paws</b> of the wolves; see the "
            "<a href=\"https://www.dravo.example/\">game's pages</a> for more." } } });
}

} // namespace logintest::demonstration
