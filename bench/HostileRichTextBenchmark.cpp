// Hostile markup from the game server and from the news service, shown as
// the object inspection and the news dialog show it: each event builds the
// view's rich text of it (read as the view's data does when it arrives),
// lays it out in a text document as wide as the view and draws all of it, as
// the text item does on the interface's thread. Unfiltered, these took from
// seconds to minutes, or never ended; the goal for each is at most 100 ms an
// event, 50 ms for an inspection. The document reads no resource and counts those it is asked for
// from outside the program's own, files of this machine included, in
// outside_resources. Beside them, two floods of a hostile world in a chat
// channel that the console shows: each line is an event, which the console's
// model takes, measures and hands to its row's text item to lay out; the
// figure is an iteration's longest event. And the event schedule of a hostile
// service, 32 MiB of hostile descriptions, as the client takes it.
#include "BenchmarkStatistics.h"
#include "HostileRichTextSamples.h"
#include "LongestTurn.h"
#include "QtBenchmarkMain.h"
#include "chat/channel/TChatChannel.h"
#include "chat/view/output/TChatChannelController.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "network/ManualClock.h"
#include "news/events/TEventsUploader.h"
#include "news/storage/TNewsEntry.h"
#include "news/view/startscreen/TStartScreenController.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/textformatting/RichText.h"
#include "support/TestText.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads nothing; counts what it is asked for from outside the program.
class TCountingDocument : public QTextDocument {
public:
    int asked() const { return m_Asked; }

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        const bool program = name.scheme() == QLatin1String("qrc") ||
            (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")));
        m_Asked += program ? 0 : 1;
        return QVariant();
    }

private:
    int m_Asked = 0;
};

struct TView {
    const char *name;
    qreal width;
    QString (*richText)(const QString &markup);
    // Milliseconds an event may take at most.
    double goal;
};

// The object inspection of an object whose details are each the markup.
template<int Details>
QString inspected(const QString &markup)
{
    const std::vector<std::pair<QString, QString>> details(
        Details, { QStringLiteral("Description"), markup });
    const dravo::game::TInspectObjectQMLData data(
        dravo::gamewindow::TInspectObjectData(QStringLiteral("sword"),
            dravo::gamewindow::TInspectObjectData::NoSlot, details, nullptr, QString(), {}));
    return data.property("objectInformation").toString();
}

// A news entry whose headline and text are each the markup.
QString inTheNews(const QString &markup)
{
    dravo::news::TNewsEntry::TFields fields;
    fields.headline = markup;
    fields.text = markup;
    const dravo::news::TNewsEntry entry(fields);
    return entry.property("stylesheet").toString() + entry.property("text").toString();
}

const TView Views[] = {
    { "inspection", 450, inspected<1>, 50 },
    // Every world string of an object's details, as many as a rich one has.
    { "inspection_of_16_details", 450, inspected<16>, 50 },
    { "news", 560, inTheNews, 100 },
};

// The forms whose filtering cost most of their time, held to the few
// milliseconds a text is laid out in whatever its markup.
const TView FewMillisecondsView { "news_within_10_ms", 560, inTheNews, 10 };
const char *const FewMillisecondsForms[] = { "500 formatting elements rebuilt for 250 paragraphs" };

void shown(benchmark::State &state, const TView &view, const hostilerichtext::TSample &sample)
{
    const QString markup = sample.markup();
    std::vector<double> milliseconds;
    int asked = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        TCountingDocument document;
        document.setHtml(view.richText(markup));
        document.setTextWidth(view.width);
        QPicture picture;
        QPainter painter(&picture);
        document.drawContents(&painter);
        painter.end();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        asked += document.asked();
        benchmark::DoNotOptimize(picture.size());
    }
    state.counters["outside_resources"] = asked;
    dravo::bench::reportAgainstGoal(state, "event_ms", milliseconds, view.goal);
}

struct TFlood {
    const char *name;
    int lines;
    QString speaker;
    QString text;
};

const std::vector<TFlood> &floods()
{
    static const std::vector<TFlood> floods {
        { "chat_2000_lines_broken_by_blanks", 2000, QStringLiteral("Shouter"),
            QStringLiteral("wwwwwwwww ").repeated(6000) },
        { "chat_speaker_of_65000_bytes", 20, QString(65000, QLatin1Char('n')), QStringLiteral("hello") },
    };
    return floods;
}

void flooded(benchmark::State &state, const TFlood &flood)
{
    constexpr int ConsoleWidth = 400;
    std::vector<double> longest;
    for (auto _ : state) {
        auto pChannel = std::make_shared<dravo::chat::TChatChannel>(
            1000, std::make_shared<dravo::chat::TLocalChatChannelIdentifier>());
        dravo::chat::TChatChannelController console(
            std::make_shared<dravo::config::TClientOptions>(), nullptr, false);
        console.setChatWidth(ConsoleWidth);
        console.setChatChannel(pChannel);
        dravo::chat::TChatEntry entry;
        entry.kind = dravo::chat::EChatEntryKind::NAMED_WITH_LEVEL;
        entry.speakerName = flood.speaker;
        entry.speakerLevel = 20;
        entry.time = QDateTime::currentDateTime();
        entry.color = Qt::yellow;
        entry.text = flood.text;
        double worst = 0;
        for (int line = 0; line < flood.lines; ++line) {
            const auto begin = std::chrono::steady_clock::now();
            pChannel->addEntry(entry);
            const QModelIndex newest = console.index(0);
            const QSize size = console.data(newest, Qt::SizeHintRole).toSize();
            QTextDocument row;
            row.setTextWidth(ConsoleWidth);
            row.setHtml(console.data(newest, dravo::chat::TChatChannelController::ChatTextRole).toString());
            QPicture picture;
            QPainter painter(&picture);
            row.drawContents(&painter);
            painter.end();
            benchmark::DoNotOptimize(size);
            worst = std::max(worst,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        longest.push_back(worst);
    }
    dravo::bench::reportAgainstGoal(state, "longest_event_ms", longest, 100);
}

// A hostile service's event schedule of 32 MiB, each description a hostile
// form above as far as a description is read, all of the events running
// today: the reply arrives as the start screen's request is answered and the
// client takes it, read, its events read, the cache written, the start
// screen's preview and the calendar's storage given the list. The figure is
// an iteration's longest turn of the event loop, noted by a timer that runs
// at every turn; a player's input waits that long at most.
QByteArray hostileSchedule(const QDateTime &now)
{
    constexpr int ReplySize = 32 * 1024 * 1024;
    std::vector<QString> descriptions;
    for (const hostilerichtext::TSample &sample : hostilerichtext::samples())
        descriptions.push_back(sample.markup().left(dravo::shared::RichTextLimits::MaxReadLength));
    QJsonArray events;
    // The list's brackets and the object around it.
    int size = 20;
    for (int event = 0;; ++event) {
        const QJsonObject object { { "startdate", now.toSecsSinceEpoch() - 86400 },
            { "enddate", now.toSecsSinceEpoch() + 86400 }, { "name", QStringLiteral("Event %1").arg(event) },
            { "description", descriptions.at(static_cast<std::size_t>(event) % descriptions.size()) },
            { "colorlight", "#40a040" }, { "colordark", "#204020" }, { "displaypriority", event % 7 },
            { "isseasonal", event % 10 == 0 } };
        size += QJsonDocument(object).toJson(QJsonDocument::Compact).size() + 1;
        if (size > ReplySize)
            break;
        events.append(object);
    }
    return QJsonDocument(QJsonObject { { "eventlist", events } }).toJson(QJsonDocument::Compact);
}

void hostileScheduleTaken(benchmark::State &state)
{
    auto pClock = std::make_shared<TManualClock>();
    pClock->now = QDateTime::currentMSecsSinceEpoch();
    const QByteArray reply = hostileSchedule(pClock->getCurrentDateTime());
    QTemporaryDir base;
    const auto pFiles = std::make_shared<dravo::shared::TDravoFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
    std::vector<double> longest;
    std::size_t taken = 0;
    for (auto _ : state) {
        dravo::news::TEventsUploader uploader(nullptr, QUrl(), pFiles, pClock);
        dravo::news::TEventsStorage storage;
        dravo::news::TStartScreenController startScreen;
        QEventLoop loop;
        QObject::connect(&uploader, &dravo::news::TEventsUploader::updated, &storage,
            &dravo::news::TEventsStorage::onEventsUpdated);
        QObject::connect(&uploader, &dravo::news::TEventsUploader::updated, &startScreen,
            &dravo::news::TStartScreenController::onEventScheduleUpdated);
        QObject::connect(&uploader, &dravo::news::TEventsUploader::updated, &loop, &QEventLoop::quit);
        const dravo::bench::TLongestTurn turns;
        QTimer::singleShot(0, &uploader, [&uploader, &reply] {
            static_cast<::shared::TJsonDocumentUploaderBase &>(uploader).onFinished(
                QNetworkReply::NoError, QString(), reply);
        });
        loop.exec();
        longest.push_back(turns.milliseconds());
        taken = storage.events().size();
    }
    state.counters["reply_mib"] = reply.size() / (1024.0 * 1024.0);
    state.counters["events_taken"] = static_cast<double>(taken);
    dravo::bench::reportAgainstGoal(state, "longest_turn_ms", longest, 100);
}

} // namespace

int main(int argc, char **argv)
{
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv, [] {
        for (const TView &view : Views) {
            for (const hostilerichtext::TSample &sample : hostilerichtext::samples()) {
                benchmark::RegisterBenchmark(
                    (std::string(view.name) + "/" + dravo::test::caseName(sample.form)).c_str(),
                    [&view, &sample](benchmark::State &state) { shown(state, view, sample); })
                    ->Unit(benchmark::kMillisecond);
            }
        }
        for (const hostilerichtext::TSample &sample : hostilerichtext::samples()) {
            if (std::find_if(std::begin(FewMillisecondsForms), std::end(FewMillisecondsForms),
                    [&sample](const char *form) { return std::strcmp(form, sample.form) == 0; }) ==
                std::end(FewMillisecondsForms))
                continue;
            benchmark::RegisterBenchmark(
                (std::string(FewMillisecondsView.name) + "/" + dravo::test::caseName(sample.form)).c_str(),
                [&sample](benchmark::State &state) { shown(state, FewMillisecondsView, sample); })
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("event_schedule_of_32_mib_of_hostile_descriptions", hostileScheduleTaken)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        for (const TFlood &flood : floods()) {
            benchmark::RegisterBenchmark(
                flood.name, [&flood](benchmark::State &state) { flooded(state, flood); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    });
}
