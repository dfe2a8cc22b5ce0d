// Reading and writing the options file as the client keeps it after its first
// start: every option at its default and the four vocations' hotkey sets. The
// client reads it once at each start and saves it whenever an option
// changes; the median and the 99th percentile of single events show what one
// read costs, and what one save costs the thread that asks for it (the file
// is written on the player files' writer, whose work is left out).
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "config/clientoptions/TClientOptions.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using dravo::config::EClientOption;
using dravo::config::TClientOptions;

struct TOptionsInstallation {
    QTemporaryDir directory;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>());
};

void loadingTheDefaultOptionsFile(benchmark::State &state)
{
    TOptionsInstallation installation;
    TClientOptions first(installation.pFiles);
    first.loadFromFile();
    first.writeToJsonFile();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        TClientOptions options(installation.pFiles);
        options.loadFromFile();
        if (options.hasLoadingFailed())
            state.SkipWithError("the default options file does not read back");
        benchmark::DoNotOptimize(options.getHotkeyOptions().getHotkeySets().size());
    }
}
BENCHMARK(loadingTheDefaultOptionsFile)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

void savingTheDefaultOptionsFile(benchmark::State &state)
{
    TOptionsInstallation installation;
    TClientOptions options(installation.pFiles);
    options.loadFromFile();
    // A changed option each time, since an unchanged file is not written again.
    bool value = options.getBoolOption(EClientOption::rotateWithCtrl);
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        value = !value;
        options.setBoolOption(EClientOption::rotateWithCtrl, value);
        options.saveToJsonFile();
        // Each save is asked with none waiting, as the player's are.
        eventTimes.pauseTiming();
        options.waitUntilSaved();
        eventTimes.resumeTiming();
    }
}
BENCHMARK(savingTheDefaultOptionsFile)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
