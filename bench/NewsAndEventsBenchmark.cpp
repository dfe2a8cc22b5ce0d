// The news reply of a large set and the calendar's month entries. A reply of
// 1,000 news, of which a document gives its last 200, is parsed and merged
// into a storage that holds the previous version of the same set, as a
// refresh after a new edit does; the calendar
// builds the entries of 200 events of up to a fortnight each, as every
// opening does. The median and the 99th percentile of single events, and the
// heap blocks asked for per call, show what a reply and an opening cost.

#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "network/ManualClock.h"
#include "news/cache/NewsDataJson.h"
#include "news/events/TEventsUploader.h"
#include "news/storage/TNewsData.h"
#include "news/storage/TNewsStorage.h"
#include "news/view/calendar/TCalendarDialogController.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int NewsCount = 1000;
constexpr int EventCount = 200;

QJsonDocument newsReply(int maxEditDate)
{
    static const char *const categories[] = { "GAME CONTENTS", "CLIENT FEATURES", "USEFUL INFO",
        "MAJOR UPDATES", "SUPPORT" };
    QJsonArray news;
    for (int i = 0; i < NewsCount; ++i) {
        news.append(QJsonObject { { "id", i + 1 }, { "index", i / 5 }, { "category", categories[i % 5] },
            { "type", "REGULAR" }, { "headline", QStringLiteral("<b>News %1</b>").arg(i) },
            { "message", QStringLiteral("<p>What changed in part %1 of the world.</p>").arg(i) },
            { "publishdate", 1700000000 - i * 600 }, { "campaignid", 0 } });
    }
    QJsonObject counts;
    for (const char *category : categories)
        counts.insert(QString::fromLatin1(category), NewsCount / 5);
    return QJsonDocument(
        QJsonObject { { "maxeditdate", maxEditDate }, { "categorycounts", counts }, { "gamenews", news } });
}

// Each call parses a reply of a new edit and merges it; the storage drops the
// previous version's entries and takes the new ones.
void newsReplyMerged(benchmark::State &state)
{
    dravo::news::TNewsStorage storage(std::make_shared<TManualClock>());
    const QJsonDocument replies[] = { newsReply(1), newsReply(2) };
    storage.mergeReceivedNewsData(dravo::news::parseNewsData(replies[0]));
    int next = 1;
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        storage.mergeReceivedNewsData(dravo::news::parseNewsData(replies[next]));
        next = 1 - next;
    }
    benchmark::DoNotOptimize(storage.entries().size());
    state.counters["allocations_per_reply"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}
BENCHMARK(newsReplyMerged)
    ->Unit(benchmark::kMillisecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

// Each call builds the entries of the whole range, as an opening of the
// calendar does, and closes it again; no QML item is made.
void calendarEventsBuilt(benchmark::State &state)
{
    auto pClock = std::make_shared<TManualClock>();
    pClock->now = 1773000000000;
    auto pStorage = std::make_shared<dravo::news::TEventsStorage>();
    dravo::news::EventList events;
    const QDate first(2026, 3, 1);
    for (int i = 0; i < EventCount; ++i) {
        dravo::news::TEventInformation event;
        event.name = QStringLiteral("Event %1").arg(i);
        event.description =
            dravo::shared::richTextOfHtml(QStringLiteral("<i>What event %1 brings.</i>").arg(i));
        event.startDate = first.addDays((i * 37) % 360);
        event.endDate = event.startDate.addDays(i % 14);
        event.displayPriority = i % 7;
        event.isSeasonal = i % 10 == 0;
        event.colorLight = Qt::red;
        event.colorDark = Qt::darkRed;
        events.push_back(event);
    }
    pStorage->onEventsUpdated(events);
    dravo::news::TCalendarDialogController calendar(nullptr, nullptr, pClock, pStorage);
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        calendar.showDialog();
        benchmark::DoNotOptimize(calendar.eventsMap().size());
        calendar.closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["allocations_per_opening"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}
BENCHMARK(calendarEventsBuilt)
    ->Unit(benchmark::kMillisecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

} // namespace

int main(int argc, char **argv)
{
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
