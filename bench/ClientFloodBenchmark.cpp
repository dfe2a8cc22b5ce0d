// The real client program in the scripted village while the world floods it
// as a hostile server may: 2,000 lines of 60,000 characters without a blank,
// and as many broken by blanks, into one channel, 100 such texts into every other view of server text,
// 5,000 channels, 100,000 creatures that come into view
// and leave it without ever being forgotten, names of 65,000 letters. For each flood: how long an
// event waits for the client's main thread while the flood arrives (the
// driver's "latency" command: input is answered no sooner), and the memory
// the client holds before and after. Each flood starts a client of its own,
// in the village of the real-client tests and with their fixture; the
// manual time is the worst wait.
#include "ClientWorldFixture.h"
#include "QtBenchmarkMain.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <functional>

namespace {

using dravo::testserver::TScriptedWorld;

// The real-client tests' village, used outside a test: its checks report
// into GoogleTest's result outside of any test, and the benchmark looks for
// itself whether the client came into the world.
class TFloodedVillage : public clienttest::ClientWorldFixture {
public:
    TFloodedVillage()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }
    ~TFloodedVillage() override { TearDown(); }

    bool enter()
    {
        SetUp();
        enterTheGameScreen();
        return property(QStringLiteral("mapWindowPane visible")) == QLatin1String("true");
    }

    TScriptedWorld &world() { return m_world; }

    // The long lines' channel opened and chosen, as the player reads it.
    bool showFloodChannel()
    {
        m_world.floodWithLongLines(0, 0);
        const auto tabs = [this] { return runDriverCommand(QStringLiteral("texts chatTabs")).split('|'); };
        if (!waitUntil([&] { return tabs().contains(QStringLiteral("Flood")); }))
            return false;
        const QString click =
            QStringLiteral("click chatTab%1 10 5").arg(tabs().indexOf(QStringLiteral("Flood")));
        return runDriverCommand(click) == QLatin1String("ok");
    }

    // The driver's answer, "<events> <median ms> <worst ms>", for the waits
    // from just before the flood is sent until the time is up.
    QStringList waitsWhile(const std::function<void()> &flood, int milliseconds)
    {
        const QString command = QStringLiteral("latency %1").arg(milliseconds);
        QFile commands(commandFile());
        if (!commands.open(QIODevice::WriteOnly | QIODevice::Append))
            return { QStringLiteral("error: command file not writable") };
        commands.write(command.toUtf8() + '\n');
        commands.close();
        const QString done = QStringLiteral("DRIVER done %1 %2: ").arg(++m_commandsGiven).arg(command);
        if (!waitForOutput(QStringLiteral("DRIVER latency measuring")))
            return { QStringLiteral("error: no start") };
        flood();
        // A client that takes the whole flood in one go answers late.
        if (!waitForOutput(done) && !waitForOutput(done))
            return { QStringLiteral("error: no answer within a minute") };
        const int start = m_output.indexOf(done) + done.size();
        return m_output.mid(start, m_output.indexOf(QLatin1Char('\n'), start) - start)
            .split(QLatin1Char(' '));
    }

    // What the client holds in memory, in MiB; its high-water mark with true.
    double residentMiB(bool peak = false) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_client.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray key = peak ? "VmHWM:" : "VmRSS:";
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
        return 0;
    }

private:
    void TestBody() override { }
};

void measureFlood(benchmark::State &state, const std::function<void(TScriptedWorld &)> &flood,
    bool inTheFloodChannel = false)
{
    for (auto _ : state) {
        TFloodedVillage village;
        if (!village.enter()) {
            state.SkipWithError("the client did not come into the village");
            return;
        }
        if (inTheFloodChannel && !village.showFloodChannel()) {
            state.SkipWithError("the flood's channel could not be chosen");
            return;
        }
        const double before = village.residentMiB();
        const QStringList waits = village.waitsWhile([&] { flood(village.world()); }, 15000);
        if (waits.size() != 3 || waits.at(0).toInt() == 0) {
            const std::string answer =
                "the client's driver answered: " + waits.join(QLatin1Char(' ')).toStdString();
            state.SkipWithError(answer.c_str());
            return;
        }
        state.SetIterationTime(waits.at(2).toDouble() / 1000.0);
        state.counters["median_wait_ms"] = waits.at(1).toDouble();
        state.counters["worst_wait_ms"] = waits.at(2).toDouble();
        state.counters["rss_before_mib"] = before;
        state.counters["rss_after_mib"] = village.residentMiB();
        state.counters["rss_peak_mib"] = village.residentMiB(true);
    }
}

void BM_InputWaitWhileLongLinesArrive(benchmark::State &state)
{
    measureFlood(state, [](TScriptedWorld &world) { world.floodWithLongLines(2000, 60000); });
}
BENCHMARK(BM_InputWaitWhileLongLinesArrive)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_InputWaitWhileLongLinesArriveInTheShownChannel(benchmark::State &state)
{
    measureFlood(
        state, [](TScriptedWorld &world) { world.floodWithLongLines(2000, 60000); }, true);
}
BENCHMARK(BM_InputWaitWhileLongLinesArriveInTheShownChannel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_InputWaitWhileLinesBrokenByBlanksArrive(benchmark::State &state)
{
    measureFlood(state, [](TScriptedWorld &world) { world.floodWithLongLines(2000, 60000, 9); });
}
BENCHMARK(BM_InputWaitWhileLinesBrokenByBlanksArrive)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_InputWaitWhileLinesBrokenByBlanksArriveInTheShownChannel(benchmark::State &state)
{
    measureFlood(
        state, [](TScriptedWorld &world) { world.floodWithLongLines(2000, 60000, 9); }, true);
}
BENCHMARK(BM_InputWaitWhileLinesBrokenByBlanksArriveInTheShownChannel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_InputWaitWhileLongTextsFillEveryView(benchmark::State &state)
{
    measureFlood(state, [](TScriptedWorld &world) {
        for (int round = 0; round < 100; ++round)
            world.floodViewsWithLongTexts(60000);
    });
}
BENCHMARK(BM_InputWaitWhileLongTextsFillEveryView)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_InputWaitWhileChannelsOpen(benchmark::State &state)
{
    measureFlood(state, [](TScriptedWorld &world) { world.floodWithChannels(5000); });
}
BENCHMARK(BM_InputWaitWhileChannelsOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_InputWaitWhileCreaturesComeAndGo(benchmark::State &state)
{
    measureFlood(state, [](TScriptedWorld &world) { world.floodWithStrangers(100000); });
}
BENCHMARK(BM_InputWaitWhileCreaturesComeAndGo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A name as long as the protocol allows, twenty times, where the world names
// a channel, a creature, a speaker and a ware.
void BM_InputWaitWhileLongNamesArrive(benchmark::State &state, TScriptedWorld::ELongName where)
{
    measureFlood(state, [where](TScriptedWorld &world) { world.floodWithLongNames(where, 20, 65000); });
}
BENCHMARK_CAPTURE(BM_InputWaitWhileLongNamesArrive, channel, TScriptedWorld::ELongName::Channel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_InputWaitWhileLongNamesArrive, creature, TScriptedWorld::ELongName::Creature)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_InputWaitWhileLongNamesArrive, speaker, TScriptedWorld::ELongName::Speaker)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_InputWaitWhileLongNamesArrive, ware, TScriptedWorld::ELongName::Ware)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
