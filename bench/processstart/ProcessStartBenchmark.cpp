// Time from starting the client program to the first frame that shows its
// login form, against the least Qt Quick application of the same Qt started
// the same way: both on the offscreen platform with the software scene graph,
// the client in an installation of its own with generated assets. Each
// iteration starts both, so the ratio compares figures of the same moment.
// Both keep their caches (the compiled QML) in the installation, away from
// other programs of the user, and one untimed start of each fills them, as
// every start of the player's but the first finds them filled. The counters
// give the median ratio of the starts with its range, and the median of each
// milestone of both programs in milliseconds from the program's start: the
// libraries loaded, the application constructed, the event loop's first turn,
// the first frame and (the client's) the login form's frame. A second
// benchmark holds a first start, with the cache emptied, to the start after it.
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "TAssetGenerator.h"
#include "config/clientoptions/TClientOptions.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QString ClientBuildDirectory = QStringLiteral(DRAVO_CLIENT_BUILD_DIR);

// An installation as the player has it: the program, its sound module, its
// resource and translation files, its options file, generated assets and the
// software scene graph chosen.
class TClientInstallation {
public:
    bool create()
    {
        const QString bin = m_root.filePath(QStringLiteral("bin"));
        if (!m_root.isValid() || !QDir().mkpath(bin) ||
            !QDir().mkpath(m_root.filePath(QStringLiteral("conf"))))
            return false;
        for (const char *file :
            { "client", DRAVO_SOUND_MODULE_FILE_NAME, "graphics_resources.rcc", "client.en.qm" }) {
            const QString name = QString::fromLatin1(file);
            if (!QFile::copy(ClientBuildDirectory + QLatin1Char('/') + name, bin + QLatin1Char('/') + name))
                return false;
        }
        // The options file as the client keeps it once it has run: every
        // section written, the hotkey sets of the four vocations among them.
        dravo::config::TClientOptions options(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_root.path()), std::make_shared<::shared::TFileSystemHelper>()));
        options.loadFromFile();
        options.setRendererIndex(3);
        try {
            options.writeToJsonFile();
        } catch (const std::runtime_error &) {
            return false;
        }
        dravo::assetgenerator::TAssetGenerator(m_root.path()).writeCompleteAssets(false);
        return true;
    }

    QString program() const { return m_root.filePath(QStringLiteral("bin/client")); }
    QString workingDirectory() const { return m_root.path(); }
    QString cacheDirectory() const { return m_root.filePath(QStringLiteral("cache")); }

private:
    QTemporaryDir m_root;
};

// The milestones the reporter prints, in the order a start passes them, and
// the login form's frame that ends it.
constexpr const char *Milestones[] = { "libraries_loaded", "application_constructed", "first_event_loop_turn",
    "first_frame" };

// One start: milliseconds from the start of the program to each milestone
// and to the frame that shows the item (the total).
struct TStart {
    double total = 0;
    std::map<QByteArray, double> milestones;
};

std::int64_t monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The start of a program to its report of the first frame; none when it did
// not report within 30 seconds.
std::optional<TStart> startToFirstFrame(const QString &program, const QString &workingDirectory,
    const QString &itemName, const QString &cacheDirectory)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDirectory);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_FIRST_FRAME_REPORTER));
    environment.insert(QStringLiteral("DRAVO_FIRST_FRAME_ITEM"), itemName);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const std::int64_t started = monotonicNanoseconds();
    process.start(program, QStringList());
    QByteArray output;
    const QDeadlineTimer deadline(30000);
    while (!output.contains("FIRST FRAME") && !deadline.hasExpired() &&
        process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        output += process.readAll();
    }
    output += process.readAll();
    TStart start;
    start.total = static_cast<double>(monotonicNanoseconds() - started) / 1e6;
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    if (!output.contains("FIRST FRAME"))
        return std::nullopt;
    for (const QByteArray &line : output.split('\n')) {
        // A colour sequence of the program's log can stand before it.
        const QList<QByteArray> fields =
            line.mid(std::max(line.indexOf("MILESTONE "), 0)).trimmed().split(' ');
        if (fields.size() == 3 && fields[0] == "MILESTONE")
            start.milestones[fields[1]] = static_cast<double>(fields[2].toLongLong() - started) / 1e6;
    }
    return start;
}

std::optional<TStart> startToLoginForm(const TClientInstallation &installation)
{
    return startToFirstFrame(installation.program(), installation.workingDirectory(),
        QStringLiteral("loginEmailField"), installation.cacheDirectory());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_ClientProcessToLoginFormFrame(benchmark::State &state)
{
    TClientInstallation installation;
    if (!installation.create()) {
        state.SkipWithError("the client could not be installed");
        return;
    }
    const auto startClient = [&installation] { return startToLoginForm(installation); };
    const auto startBare = [&installation] {
        return startToFirstFrame(
            QStringLiteral(DRAVO_BARE_QML_WINDOW), QDir::tempPath(), {}, installation.cacheDirectory());
    };
    if (!startClient() || !startBare()) {
        state.SkipWithError("the programs did not start to their first frames");
        return;
    }
    std::vector<double> ratios;
    std::vector<double> clientTotals;
    std::vector<double> bareTotals;
    std::map<QByteArray, std::vector<double>> clientMilestones;
    std::map<QByteArray, std::vector<double>> bareMilestones;
    for (auto _ : state) {
        const std::optional<TStart> client = startClient();
        const std::optional<TStart> bare = startBare();
        if (!client || !bare) {
            state.SkipWithError(client ? "the bare window drew no frame" : "the client drew no login form");
            return;
        }
        ratios.push_back(client->total / bare->total);
        clientTotals.push_back(client->total);
        bareTotals.push_back(bare->total);
        for (const auto &[milestone, milliseconds] : client->milestones)
            clientMilestones[milestone].push_back(milliseconds);
        for (const auto &[milestone, milliseconds] : bare->milestones)
            bareMilestones[milestone].push_back(milliseconds);
        state.SetIterationTime(client->total / 1000.0);
    }
    // Medians of the starts, and the range of the ratio, so that one slow
    // start on a shared machine does not decide.
    state.counters["bare_ms"] = median(bareTotals);
    dravo::bench::reportAgainstGoal(state, "ratio", ratios, 2.2);
    int order = 1;
    for (const char *pMilestone : Milestones) {
        const std::string name = std::to_string(order++) + "_" + pMilestone + "_ms";
        state.counters["client_" + name] = median(clientMilestones[pMilestone]);
        state.counters["bare_" + name] = median(bareMilestones[pMilestone]);
    }
    state.counters["client_5_login_form_ms"] = median(clientTotals);
}
// Well over nine starts of each, taking turns: the bare start varies much
// on a loaded machine.
BENCHMARK(BM_ClientProcessToLoginFormFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

// A first start, as after a new install or an update: no compiled QML of the
// client's on disk; against the start right after it, which finds the cache
// the first one filled. The two take turns, so the ratio compares figures of
// the same moment.
void BM_ClientProcessWithAnEmptyQmlCache(benchmark::State &state)
{
    TClientInstallation installation;
    if (!installation.create()) {
        state.SkipWithError("the client could not be installed");
        return;
    }
    std::vector<double> ratios;
    std::vector<double> firstStarts;
    std::vector<double> nextStarts;
    for (auto _ : state) {
        if (!QDir(installation.cacheDirectory()).removeRecursively()) {
            state.SkipWithError("the QML cache could not be emptied");
            return;
        }
        const std::optional<TStart> first = startToLoginForm(installation);
        const std::optional<TStart> next = startToLoginForm(installation);
        if (!first || !next) {
            state.SkipWithError("the client drew no login form");
            return;
        }
        ratios.push_back(first->total / next->total);
        firstStarts.push_back(first->total);
        nextStarts.push_back(next->total);
        state.SetIterationTime(first->total / 1000.0);
    }
    dravo::bench::reportAgainstGoal(state, "ratio", ratios, 1.3);
    dravo::bench::reportBesideGoal(state, "empty_cache_ms", firstStarts);
    dravo::bench::reportBesideGoal(state, "filled_cache_ms", nextStarts);
}
BENCHMARK(BM_ClientProcessWithAnEmptyQmlCache)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(11);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
