// Time from starting the client program to the first frame that shows its
// login form, against the least Qt Quick application of the same Qt started
// the same way: both on the offscreen platform with the software scene graph,
// the client in an installation of its own with generated assets. Each
// iteration starts both, so the ratio compares figures of the same moment.
// Both keep their caches (the compiled QML) in the installation, away from
// other programs of the user, and one untimed start of each fills them, as
// every start of the player's but the first finds them filled.
#include "QtBenchmarkMain.h"
#include "TAssetGenerator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <optional>

namespace {

const QString ClientBuildDirectory = QStringLiteral(DRAVO_CLIENT_BUILD_DIR);

// An installation as the player has it: the program, its resource and
// translation files, generated assets and the software scene graph chosen.
class TClientInstallation {
public:
    bool create()
    {
        const QString bin = m_root.filePath(QStringLiteral("bin"));
        if (!m_root.isValid() || !QDir().mkpath(bin) ||
            !QDir().mkpath(m_root.filePath(QStringLiteral("conf"))))
            return false;
        for (const char *file : { "client", "graphics_resources.rcc", "client.en.qm" }) {
            const QString name = QString::fromLatin1(file);
            if (!QFile::copy(ClientBuildDirectory + QLatin1Char('/') + name, bin + QLatin1Char('/') + name))
                return false;
        }
        QFile options(m_root.filePath(QStringLiteral("conf/clientoptions.json")));
        if (!options.open(QIODevice::WriteOnly))
            return false;
        options.write(R"({ "clientOptionsVersion": 8, "options": { "rendererIndex": 3 } })");
        options.close();
        dravo::assetgenerator::TAssetGenerator(m_root.path()).writeCompleteAssets(false);
        return true;
    }

    QString program() const { return m_root.filePath(QStringLiteral("bin/client")); }
    QString workingDirectory() const { return m_root.path(); }
    QString cacheDirectory() const { return m_root.filePath(QStringLiteral("cache")); }

private:
    QTemporaryDir m_root;
};

// Milliseconds from the start of the program to its report of the first
// frame; none when it did not report within 30 seconds.
std::optional<double> millisecondsToFirstFrame(const QString &program, const QString &workingDirectory,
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
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, QStringList());
    QByteArray output;
    const QDeadlineTimer deadline(30000);
    while (!output.contains("FIRST FRAME") && !deadline.hasExpired() &&
        process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        output += process.readAll();
    }
    output += process.readAll();
    const double milliseconds = elapsed.nsecsElapsed() / 1e6;
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    if (!output.contains("FIRST FRAME"))
        return std::nullopt;
    return milliseconds;
}

void BM_ClientProcessToLoginFormFrame(benchmark::State &state)
{
    TClientInstallation installation;
    if (!installation.create()) {
        state.SkipWithError("the client could not be installed");
        return;
    }
    const auto startClient = [&installation] {
        return millisecondsToFirstFrame(installation.program(), installation.workingDirectory(),
            QStringLiteral("loginEmailField"), installation.cacheDirectory());
    };
    const auto startBare = [&installation] {
        return millisecondsToFirstFrame(
            QStringLiteral(DRAVO_BARE_QML_WINDOW), QDir::tempPath(), {}, installation.cacheDirectory());
    };
    if (!startClient() || !startBare()) {
        state.SkipWithError("the programs did not start to their first frames");
        return;
    }
    double client = 0;
    double bare = 0;
    for (auto _ : state) {
        const std::optional<double> clientStart = startClient();
        const std::optional<double> bareStart = startBare();
        if (!clientStart || !bareStart) {
            state.SkipWithError(
                clientStart ? "the bare window drew no frame" : "the client drew no login form");
            return;
        }
        client += *clientStart;
        bare += *bareStart;
        state.SetIterationTime(*clientStart / 1000.0);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / iterations;
    state.counters["ratio"] = client / bare;
}
BENCHMARK(BM_ClientProcessToLoginFormFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
