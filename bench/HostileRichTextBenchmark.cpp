// Hostile markup from the game server and from the news service, shown as
// the object inspection and the news dialog show it: each event builds the
// view's rich text of it (filtered as the view's data does), lays it out in
// a text document as wide as the view and draws all of it, as the text item
// does on the interface's thread. Unfiltered, these took from seconds to
// minutes, or never ended; the goal for each is at most 100 ms an event. The
// document reads no resource and counts those it is asked for from outside
// the program's own, files of this machine included, in outside_resources.
#include "BenchmarkStatistics.h"
#include "HostileRichTextSamples.h"
#include "QtBenchmarkMain.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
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
    { "inspection", 450, inspected<1> },
    // Every world string of an object's details, as many as a rich one has.
    { "inspection_of_16_details", 450, inspected<16> },
    { "news", 560,
        [](const QString &markup) -> QString {
            dravo::news::TNewsEntry::TFields fields;
            fields.headline = markup;
            fields.text = markup;
            const dravo::news::TNewsEntry entry(fields);
            return entry.property("stylesheet").toString() + entry.property("text").toString();
        } },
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
    dravo::bench::reportAgainstGoal(state, "event_ms", milliseconds, 100);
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
    });
}
