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
// figure is an iteration's longest event.
#include "BenchmarkStatistics.h"
#include "HostileRichTextSamples.h"
#include "QtBenchmarkMain.h"
#include "chat/channel/TChatChannel.h"
#include "chat/view/output/TChatChannelController.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "news/storage/TNewsEntry.h"
#include "support/TestText.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>

#include <benchmark/benchmark.h>
#include <chrono>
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

const TView Views[] = {
    { "inspection", 450, inspected<1>, 50 },
    // Every world string of an object's details, as many as a rich one has.
    { "inspection_of_16_details", 450, inspected<16>, 50 },
    { "news", 560,
        [](const QString &markup) -> QString {
            dravo::news::TNewsEntry::TFields fields;
            fields.headline = markup;
            fields.text = markup;
            const dravo::news::TNewsEntry entry(fields);
            return entry.property("stylesheet").toString() + entry.property("text").toString();
        },
        100 },
};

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
        for (const TFlood &flood : floods()) {
            benchmark::RegisterBenchmark(
                flood.name, [&flood](benchmark::State &state) { flooded(state, flood); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    });
}
