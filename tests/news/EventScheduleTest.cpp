/*
 * Covers the event schedule from its JSON form to the uploader that fetches, caches and announces
 * it. The first tests call the parser directly; the fixture then runs the uploader against a local
 * web service, with a manual clock and a temporary directory for the cache file. A refresh is
 * answered from the cache or by a request, and both end in the updated signal. Counting the
 * service's requests shows which of the two happened.
 */
#include "NewsTestData.h"
#include "httptestserver/TClientWebService.h"
#include "network/ManualClock.h"
#include "news/events/TEventsUploader.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/textformatting/ShortenedText.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using dravo::news::EventList;
using dravo::news::parseEventList;
using dravo::news::TEventInformation;
using dravo::news::TEventsUploader;
using httptest::TClientWebService;
using newstest::ReplyWaitMs;

// Times are seconds since 1970, passed as double because that is how JSON holds numbers; a test
// can so go beyond 32 bits.
QJsonObject event(const QString &name, double start, double end = 1700000000)
{
    return QJsonObject { { "startdate", start }, { "enddate", end }, { "name", name }, { "description", "d" },
        { "colorlight", "#ff0000" }, { "colordark", "navy" }, { "displaypriority", 3 },
        { "isseasonal", false } };
}

EventList parse(const QJsonArray &events)
{
    return parseEventList(QJsonDocument(QJsonObject { { "eventlist", events } }));
}

TEST(EventList, DaysAreTakenInBerlinAndBadElementsAreLeftOut)
{
    QJsonObject halfPriority = event("half", 0);
    halfPriority.insert("displaypriority", 2.5);
    QJsonObject numberFlag = event("flag", 0);
    numberFlag.insert("isseasonal", 1);
    QJsonObject noDescription = event("bare", 0);
    noDescription.remove("description");
    QJsonObject badColour = event("colour", 0);
    badColour.insert("colorlight", "sunset");
    // Nine elements go in and four come out. A fractional priority, a number as flag, a missing
    // description, a start of 2^32 and an element that is no object each cost the event its place.
    const EventList events = parse({ event("late", 1700000000), event("summer", 1719790200), event("old", -5),
        halfPriority, numberFlag, noDescription, event("huge", 4294967296.0), badColour, 7 });

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.at(0).startDate, QDate(2023, 11, 14));
    // 1719790200 is 23:30 UTC on 30 June, which is 01:30 on 1 July in Berlin's summer time.
    EXPECT_EQ(events.at(1).startDate, QDate(2024, 7, 1));
    // Five seconds before the epoch it is already 1 January 1970 in Berlin.
    EXPECT_EQ(events.at(2).startDate, QDate(1970, 1, 1));
    EXPECT_EQ(events.at(0).colorLight, QColor(255, 0, 0));
    EXPECT_EQ(events.at(0).colorDark, QColor("navy"));
    EXPECT_EQ(events.at(3).name, "colour");
    // An unreadable colour does not remove the event; it is left invalid.
    EXPECT_FALSE(events.at(3).colorLight.isValid());
    EXPECT_TRUE(parseEventList(QJsonDocument(QJsonObject { { "eventlist", "none" } })).empty());
}

// A month's schedule needs tens of events: a reply of thousands of long
// descriptions took the interface seconds to read.
TEST(EventList, AScheduleGivesItsFirstHundredEventsWithNamesAsLongAsAViewShows)
{
    QJsonArray events;
    events.append(event(QString(5000, 'n'), 0));
    for (int i = 0; i < dravo::news::MaximumEventsOfASchedule + 20; ++i)
        events.append(event(QStringLiteral("e%1").arg(i), 0));
    const EventList list = parse(events);
    ASSERT_EQ(list.size(), std::size_t(dravo::news::MaximumEventsOfASchedule));
    // A name that was cut is one character longer than the limit.
    EXPECT_EQ(list.front().name.size(), dravo::shared::MaximumShownTextLength + 1);
    // The long name takes the first place, so the last one kept is "e" with the maximum less 2.
    EXPECT_EQ(list.back().name, QStringLiteral("e%1").arg(dravo::news::MaximumEventsOfASchedule - 2));
}

TEST(EventList, EventsOfADaySortByPriorityThenName)
{
    TEventInformation five;
    five.displayPriority = 5;
    TEventInformation three;
    three.displayPriority = 3;
    three.name = "b";
    TEventInformation threeUpper = three;
    threeUpper.name = "B";
    // The lower priority number sorts first. With equal priorities the name decides, and "B" comes
    // before "b", so names that differ in case alone still have a fixed order.
    EXPECT_TRUE(three < five);
    EXPECT_TRUE(threeUpper < three);
    EXPECT_FALSE(three < threeUpper);
}

class EventScheduleTest : public ::testing::Test {
protected:
    EventScheduleTest()
    {
        // An ASSERT returns from its function with a value, which a constructor cannot do, so
        // EXPECT is used.
        EXPECT_TRUE(m_ServiceStarted);
        m_pClock->now =
            QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
        // The event runs from 10 to 12 March 2026 in Berlin, around the clock's noon of 10 March.
        m_Service.setEvents({ event("Fair", 1773100000, 1773300000) });
    }

    void refreshAndWait()
    {
        const int before = m_Updated.count();
        m_Uploader.requestUpdate();
        // The signal may already have come within requestUpdate. The spy's wait counts just the
        // signals that arrive while it waits, so waiting then would time out.
        if (m_Updated.count() == before) {
            ASSERT_TRUE(m_Updated.wait(ReplyWaitMs));
        }
    }
    // Needs at least one updated signal before it is called.
    EventList lastList() const { return m_Updated.constLast().at(0).value<EventList>(); }
    int scheduleRequests() const { return m_Service.requestsOfType("eventschedule").size(); }

    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    TClientWebService m_Service;
    // Starting the service in an initialiser, before m_Uploader, lets the uploader be built with
    // the URL of a running service.
    bool m_ServiceStarted = m_Service.start();
    TEventsUploader m_Uploader { std::make_shared<shared::TJsonDocumentHttpPostSender>(), m_Service.url(),
        m_pFiles, m_pClock };
    QSignalSpy m_Updated { &m_Uploader, &TEventsUploader::updated };
};

TEST_F(EventScheduleTest, AReplyIsCachedUntilTheNextServerSave)
{
    refreshAndWait();
    ASSERT_EQ(scheduleRequests(), 1);
    EXPECT_EQ(m_Service.requestsOfType("eventschedule").at(0), (QJsonObject { { "type", "eventschedule" } }));
    ASSERT_EQ(lastList().size(), 1u);
    // The cache file keeps the time of the reply in seconds, while the clock counts milliseconds.
    EXPECT_EQ(m_pFiles->readEventScheduleJson().object().value("lastupdatetimestamp").toInt(),
        m_pClock->now / 1000);

    // 21 h 59 min after noon is 09:59 of the next day, still before the save. The 2 minutes added
    // below lead to 10:01, past it, and cause the second request.
    m_pClock->now += 21 * 3600 * 1000 + 59 * 60 * 1000;
    refreshAndWait();
    EXPECT_EQ(scheduleRequests(), 1);
    EXPECT_EQ(lastList().size(), 1u);
    m_pClock->now += 2 * 60 * 1000;
    refreshAndWait();
    EXPECT_EQ(scheduleRequests(), 2);
}

// Each refresh of the start screen read the cached schedule's markup anew,
// and a reply was read in the call that handed it in.
TEST_F(EventScheduleTest, TheCachedEventsAreReadOnceAndAReplyAfterTheCallThatHandsItIn)
{
    refreshAndWait();
    refreshAndWait();
    const EventList first = lastList();
    refreshAndWait();
    const EventList second = lastList();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Equal addresses mean that both lists share one parsed description. Both lists are still
    // alive here, so the address cannot be one that was freed and used again.
    EXPECT_EQ(&first.front().description.blocks(), &second.front().description.blocks()) << "read again";
    EXPECT_EQ(scheduleRequests(), 1);

    const int before = m_Updated.count();
    m_Uploader.onFinished(
        true, QJsonDocument(QJsonObject { { "eventlist", QJsonArray { event("Moot", 0) } } }));
    // Handing in the reply must not emit the signal within the call; it follows from the event
    // loop.
    EXPECT_EQ(m_Updated.count(), before);
    ASSERT_TRUE(m_Updated.wait(ReplyWaitMs));
    ASSERT_EQ(lastList().size(), 1u);
    EXPECT_EQ(lastList().front().name, QStringLiteral("Moot"));
}

TEST_F(EventScheduleTest, AFailureKeepsTheListAndAReplyWithoutAListIsAskedForAgain)
{
    refreshAndWait();
    // Empties the cache file, so that the next refresh has to ask the service and meets the
    // scripted error.
    m_pFiles->writeEventScheduleJson(QJsonDocument(QJsonObject()));
    m_Service.failNextRequests({ TClientWebService::serviceError(5, "busy") });
    refreshAndWait();
    EXPECT_EQ(lastList().size(), 1u);

    m_Service.failNextRequests(
        { httptest::TScriptedReply::json(QJsonDocument(QJsonObject { { "eventlist", "none" } })) });
    refreshAndWait();
    // Unlike the error, a successful reply without a list replaces the events by none.
    EXPECT_TRUE(lastList().empty());
    refreshAndWait();
    // One request each for the first fetch, the error, the bad reply and the last refresh, which
    // shows that the bad reply was not kept as a valid cache.
    EXPECT_EQ(scheduleRequests(), 4);
    EXPECT_EQ(lastList().size(), 1u);
}

} // namespace
