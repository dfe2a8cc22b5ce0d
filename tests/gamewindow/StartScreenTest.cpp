/*
 * Checks what the start screen shows beside the news: hints and the event schedule preview. Free
 * functions are tested first with fixed times: parsing the hint document, choosing a hint, and
 * sorting events into current and upcoming. The fixture then drives the controller, which combines
 * these pieces, by calling its slots directly in place of real downloads and timer ticks. Time
 * comes from a clock the test sets, so the change of day at ten o'clock Berlin time can be crossed
 * at will.
 */
#include "config/clientoptions/TClientOptions.h"
#include "news/events/TEventQMLEntry.h"
#include "news/view/startscreen/EventSchedulePreview.h"
#include "news/view/startscreen/StartScreenHints.h"
#include "news/view/startscreen/TStartScreenController.h"
#include "shared/clock/IClockService.h"

#include <QDateTime>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using dravo::news::computeEventSchedulePreview;
using dravo::news::TEventInformation;

// A clock that stands at the moment the test sets.
class TStartScreenClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now.toMSecsSinceEpoch(); }
    std::int64_t getCurrentTime() override { return now.toMSecsSinceEpoch() * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return now.toMSecsSinceEpoch() * 1000; }
    QDateTime getCurrentDateTime() override { return now; }

    // Assigning this moves the time for a controller that already holds the clock.
    QDateTime now;
};

// Builds a moment in December 2026, when Berlin is one hour ahead of UTC: berlin(17, 10, 0) is
// 09:00 UTC on the 17th.
QDateTime berlin(int day, int hour, int minute, int second = 0)
{
    return QDateTime(
        QDate(2026, 12, day), QTime(hour, minute, second), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// The description repeats the name unescaped before it is read as HTML, so markup in a name acts
// as markup in the description but as plain text in the title.
TEventInformation event(const char *name, int startDay, int endDay, int priority = 0, bool seasonal = false)
{
    TEventInformation information;
    information.name = QString::fromLatin1(name);
    information.description = dravo::shared::richTextOfHtml(QStringLiteral("about ") + information.name);
    information.startDate = QDate(2026, 12, startDay);
    information.endDate = QDate(2026, 12, endDay);
    information.displayPriority = priority;
    information.isSeasonal = seasonal;
    return information;
}

// Keeps the order of the list, so comparing the result also checks the sorting.
QStringList names(const dravo::news::EventList &events)
{
    QStringList result;
    for (const TEventInformation &information : events)
        result << information.name;
    return result;
}

TEST(StartScreenHintsTest, TheDocumentIsReadOrRefusedAsAWhole)
{
    // The first text breaks off in the middle of the array, and the second is valid JSON with an
    // object at the top. Both give an empty list.
    EXPECT_TRUE(dravo::news::parseHints("[{\"title\": \"A\", ").isEmpty());
    EXPECT_TRUE(dravo::news::parseHints("{\"title\": \"A\"}").isEmpty()) << "not an array";
    const auto hints = dravo::news::parseHints(R"([
        {"title": "Runes", "richText": "Use <a href='x'>runes</a>", "displayAfter": "2026-12-01T00:00:00Z"},
        {"title": "Empty", "richText": ""},
        {"richText": "Emergency", "emergency": false}
    ])");
    // Three entries go in and two come out: the one with an empty text is dropped, while the one
    // without a title is kept. That makes index 1 the "Emergency" entry.
    ASSERT_EQ(hints.size(), 2);
    EXPECT_EQ(
        hints[0].richText, QStringLiteral("<style>a { color: #c0c0c0; }</style>Use <a href='x'>runes</a>"));
    EXPECT_TRUE(hints[0].displayAfter.isValid());
    // A date missing from the document stays an invalid QDateTime, which stands for an open end.
    EXPECT_FALSE(hints[0].displayUntil.isValid());
    // The key's presence is kept apart from its value, because a key set to false hides a hint
    // while a missing key does not.
    EXPECT_TRUE(hints[1].hasEmergencyKey);
    EXPECT_FALSE(hints[1].emergency);
}

TEST(StartScreenHintsTest, WhichHintShows)
{
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);
    // Leaving out the last argument means the document had no emergency key; passing false means
    // it had one set to false. The two lead to different choices.
    const auto hint = [](const char *title, QDateTime after = {}, QDateTime until = {},
                          std::optional<bool> emergency = {}) {
        ::shared::THint result;
        result.title = QString::fromLatin1(title);
        result.richText = QStringLiteral("text");
        result.displayAfter = after;
        result.displayUntil = until;
        result.hasEmergencyKey = emergency.has_value();
        result.emergency = emergency.value_or(false);
        return result;
    };
    const QDateTime past = now.addDays(-1);
    const QDateTime future = now.addDays(1);
    struct Case {
        const char *what;
        QList<::shared::THint> hints;
        const char *expected;
    };
    // The order of the checks shows in the first case: "urgent" expired a day ago and stands
    // behind "plain", yet it wins, and it also beats the later emergency because it comes first.
    const std::vector<Case> cases = {
        { "the first emergency wins, even expired",
            { hint("plain"), hint("urgent", {}, past, true), hint("later urgent", {}, {}, true) }, "urgent" },
        { "a dated hint in its window wins", { hint("plain"), hint("dated", past, future) }, "dated" },
        { "outside its window a dated hint waits", { hint("dated", future), hint("plain") }, "plain" },
        { "an emergency key set to false hides the hint", { hint("quiet", {}, {}, false) }, "" },
        { "nothing to show", {}, "" },
    };
    for (const Case &c : cases) {
        const auto selected = dravo::news::selectHint(c.hints, now);
        // With no hint selected, a null QString is compared with "", and Qt treats the two as
        // equal.
        EXPECT_EQ(selected ? selected->title : QString(), QLatin1String(c.expected)) << c.what;
    }

    // Undated hints take turns by the millisecond: the index is the time modulo the number of
    // hints. Noon UTC on that day is divisible by 3, so offsets 0, 1 and 2 pick "zero", "one" and
    // "two".
    const QList<::shared::THint> undated = { hint("zero"), hint("one"), hint("two") };
    const char *byTime[] = { "zero", "one", "two" };
    for (qint64 offset = 0; offset < 3; ++offset) {
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch() + offset, Qt::UTC);
        EXPECT_EQ(dravo::news::selectHint(undated, moment)->title,
            QLatin1String(byTime[moment.toMSecsSinceEpoch() % 3]));
    }
}

// An event runs from ten o'clock on its start day to ten o'clock on its end day. At 09:59:59 on
// the 17th an event starting that day is still upcoming and one ending that day still current.
TEST(EventSchedulePreviewTest, TheServerSaveAtTenTurnsTheDay)
{
    const dravo::news::EventList events = { event("Starts today", 17, 20), event("Ends today", 14, 17),
        event("Runs", 15, 19), event("One day", 17, 17) };
    struct Case {
        QDateTime now;
        QStringList current;
        QStringList upcoming;
        bool newEventToday;
    };
    // "One day" starts and ends on the 17th, so its span is empty: it is upcoming one second
    // before ten and in neither list at ten.
    const std::vector<Case> cases = {
        { berlin(17, 9, 59, 59), { "Ends today", "Runs" }, { "One day", "Starts today" }, false },
        { berlin(17, 10, 0), { "Runs", "Starts today" }, {}, true },
    };
    for (const Case &c : cases) {
        const auto preview = computeEventSchedulePreview(events, c.now);
        EXPECT_EQ(names(preview.current), c.current) << c.now.toString().toStdString();
        EXPECT_EQ(names(preview.upcoming), c.upcoming) << c.now.toString().toStdString();
        EXPECT_EQ(preview.newEventToday, c.newEventToday);
    }
}

TEST(EventSchedulePreviewTest, ListsFollowTheFirstUpcomingDayAndSortByPriorityThenName)
{
    // The earliest upcoming start is the 20th, so "Next week", starting on the 24th, is left out.
    // "Snow" also starts on the 20th, but being seasonal it goes to a tooltip of its own instead
    // of the list.
    const dravo::news::EventList events = { event("Zeta", 20, 22, 1), event("Alpha", 20, 22, 1),
        event("Early bird", 20, 21, 0), event("Next week", 24, 26), event("Snow", 20, 28, 0, true),
        event("<b>Fair</b> & fun", 10, 30, 5) };
    const auto preview = computeEventSchedulePreview(events, berlin(17, 12, 0));
    // Lower priority numbers come first, and names decide between equals: "Early bird" has 0,
    // while "Alpha" and "Zeta" share 1.
    EXPECT_EQ(names(preview.upcoming), (QStringList { "Early bird", "Alpha", "Zeta" }));
    EXPECT_EQ(preview.upcomingSeasonalTooltip, QStringLiteral("<u>Snow:</u><br>\nabout Snow"));
    EXPECT_FALSE(preview.upcomingTooltip.contains(QStringLiteral("Next week")));
    // The tooltip starts with "Zeta", the first event passed in, although the sorted list puts it
    // last.
    EXPECT_TRUE(
        preview.upcomingTooltip.startsWith(QStringLiteral("<u>Zeta:</u><br>\nabout Zeta<br><br>\n<u>Alpha:")))
        << "tooltips keep the order received";
    EXPECT_EQ(preview.currentTooltip,
        QStringLiteral("<u>&lt;b&gt;Fair&lt;/b&gt; &amp; fun:</u><br>\nabout <b>Fair</b> &amp; fun"))
        << "titles are escaped, descriptions are the service's own markup as it is shown";
}

// Gives the controller its hint address and a clock four seconds before the server save. Tests
// feed events and download results straight into the slots, so nothing depends on the network.
class StartScreenControllerTest : public ::testing::Test {
protected:
    StartScreenControllerTest()
    {
        m_pClock->now = berlin(17, 9, 59, 56);
        m_controller.setHintServices(
            QUrl(QStringLiteral("https://hints.invalid/hints.json")), nullptr, m_pClock);
    }

    QStringList titles(const QList<QObject *> &entries) const
    {
        QStringList result;
        for (QObject *pEntry : entries)
            result << pEntry->property("title").toString();
        return result;
    }

    // The clock is shared with the controller, and its initialiser runs before the constructor
    // body that sets the time.
    std::shared_ptr<TStartScreenClock> m_pClock = std::make_shared<TStartScreenClock>();
    dravo::news::TStartScreenController m_controller;
};

TEST_F(StartScreenControllerTest, ThePreviewRecomputesOnceWhenTheServerSavePasses)
{
    m_controller.onEventScheduleUpdated({ event("Starts today", 17, 20) });
    EXPECT_EQ(titles(m_controller.eventsScheduleUpcoming()), QStringList { "Starts today" });
    // A QPointer turns null when its object is destroyed, which lets the test see whether the
    // replaced entry was freed.
    QPointer<QObject> pOldEntry = m_controller.eventsScheduleUpcoming().front();

    // The spy is created after the first schedule arrives, so it counts just the signals the timer
    // slot causes.
    QSignalSpy changes(&m_controller, &dravo::news::TStartScreenController::eventScheduleChanged);
    m_controller.onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(changes.count(), 0) << "still before the server save";
    m_pClock->now = berlin(17, 10, 0, 2);
    m_controller.onEventsSchedulePreviewUpdateTimerTimeout();
    // The second call after ten o'clock must add no signal, because the day has already turned.
    // Without that rule the count below would be 4.
    m_controller.onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(changes.count(), 2) << "one recomputation: cleared, then filled";
    EXPECT_EQ(titles(m_controller.eventsScheduleCurrent()), QStringList { "Starts today" });
    EXPECT_TRUE(m_controller.newEventToday());
    // The test itself runs no event loop, so the entry has to be gone by the time the slot
    // returns.
    EXPECT_TRUE(pOldEntry.isNull()) << "the old entries are freed";
}

TEST_F(StartScreenControllerTest, HintsComeFromTheDownloadOrTheDefaults)
{
    const QUrl hintsUrl(QStringLiteral("https://hints.invalid/hints.json"));
    // The result carries the address it belongs to, and one that differs from the configured
    // address leaves the hint area as it was.
    m_controller.onHintDownloadSuccess(
        QUrl(QStringLiteral("https://other.invalid")), R"([{"richText": "x"}])");
    EXPECT_TRUE(m_controller.hintAreaRichText().isEmpty()) << "another download";

    m_controller.onHintDownloadSuccess(hintsUrl, R"([{"title": "", "richText": "Bring a rope"}])");
    // An empty title in the document is replaced by the default title, while the hint's own text
    // is still used.
    EXPECT_EQ(m_controller.hintAreaTitle(), QStringLiteral("hint_area_title"));
    EXPECT_TRUE(m_controller.hintAreaRichText().contains(QStringLiteral("Bring a rope")));

    // The hint area shows the client's own markup, written from what it read
    // of the document's: a link stays, a file picture and a script do not.
    m_controller.onHintDownloadSuccess(hintsUrl,
        R"([{"title": "Maps", "richText": "<a href='https://maps.invalid/'>Maps</a><img src='file:///etc/passwd'><script>x()</script>"}])");
    // The link goes in with single quotes and comes out with double quotes, which shows that the
    // markup was written anew and not passed through.
    const QString shown = m_controller.hintAreaRichText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("<style>a { color: #c0c0c0; }</style>")))
        << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("href=\"https://maps.invalid/\""))) << qPrintable(shown);
    // Looking for "x()" as well as "script" makes sure the content of the script element is gone
    // along with its tags.
    for (const char *kept : { "passwd", "script", "x()" })
        EXPECT_FALSE(shown.contains(QLatin1String(kept))) << kept << ": " << qPrintable(shown);

    // A failed download replaces the hint shown before it with the default, so "Maps" does not
    // stay on screen.
    m_controller.onHintDownloadFailed(
        hintsUrl, QNetworkReply::HostNotFoundError, QStringLiteral("not found"));
    EXPECT_EQ(m_controller.hintAreaRichText(), QStringLiteral("default_hint"));
}

} // namespace
