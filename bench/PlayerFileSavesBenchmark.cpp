// The player's files saved while the client plays, as the client wires them:
// the options (119 KB, every option and the four vocations' hotkey sets)
// after an option changed, again after a hotkey changed, and a minimap tile
// the player walked off, each asked for in a turn of its own. The figure is
// an iteration's longest turn of the event loop from the first ask until all
// three are on disk: a frame or the player's input waits that long at most.
// Beside it, how long the three took to land.
#include "BenchmarkStatistics.h"
#include "LongestTurn.h"
#include "QtBenchmarkMain.h"
#include "config/clientoptions/TClientOptions.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTile.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

using dravo::config::EClientOption;

// The client's installation with its one writer of the player's files.
struct TInstallation {
    QTemporaryDir directory;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter = std::make_shared<::shared::TPlayerFileWriter>();
    dravo::config::TClientOptions options { pFiles };
    dravo::minimap::TMinimapDiskIOAsync minimap { pFiles, nullptr, pWriter };

    TInstallation()
    {
        options.setPlayerFileWriter(pWriter);
        options.loadFromFile();
        options.writeToJsonFile();
    }
    bool savesLanded() const { return pWriter->isIdle(); }
};

// A tile the player has seen much of, so that its image does not pack to nothing.
std::shared_ptr<dravo::minimap::TMinimapTile> walkedTile()
{
    auto pTile = dravo::minimap::TMinimapTile::createEmpty({ 32000, 31744, 7 });
    for (int y = 0; y < dravo::minimap::TMinimapTile::TileSize; ++y) {
        for (int x = 0; x < dravo::minimap::TMinimapTile::TileSize; ++x)
            pTile->setColorIndex(
                { 32000 + x, 31744 + y, 7 }, static_cast<std::uint8_t>((x * 7 + y * 13) % 216));
    }
    return pTile;
}

void optionsHotkeysAndATileSaved(benchmark::State &state)
{
    TInstallation installation;
    const auto pTile = walkedTile();
    std::vector<double> longest;
    std::vector<double> landed;
    int round = 0;
    for (auto _ : state) {
        ++round;
        QEventLoop loop;
        QElapsedTimer sinceFirstAsk;
        const std::vector<std::function<void()>> asks {
            [&] {
                sinceFirstAsk.start();
                installation.options.setBoolOption(EClientOption::rotateWithCtrl, round % 2 == 0);
                installation.options.saveToJsonFile();
            },
            [&] {
                dravo::config::THotkeyOptions hotkeys = installation.options.getHotkeyOptions();
                dravo::config::THotkeyActionSetting setting;
                setting.chatText = QStringLiteral("exura %1").arg(round);
                hotkeys.setHotkey(hotkeys.getCurrentHotkeySetName(), dravo::config::ChatModeOff,
                    QKeySequence(Qt::Key_F5), setting);
                installation.options.setHotkeyOptions(hotkeys);
                installation.options.saveToJsonFile();
            },
            [&] {
                pTile->setColorIndex(
                    { 32000 + round % 256, 31744, 7 }, static_cast<std::uint8_t>(round % 216));
                pTile->setChanged(true);
                installation.minimap.saveTileToFileSystemIfPossible(pTile);
            },
        };
        std::size_t next = 0;
        QTimer turn;
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            if (next < asks.size())
                asks[next++]();
            else if (installation.savesLanded())
                loop.quit();
        });
        const dravo::bench::TLongestTurn turns;
        turn.start();
        loop.exec();
        landed.push_back(static_cast<double>(sinceFirstAsk.nsecsElapsed()) / 1e6);
        longest.push_back(turns.milliseconds());
    }
    dravo::bench::reportAgainstGoal(state, "longest_turn_ms", longest, 4);
    dravo::bench::reportBesideGoal(state, "saves_landed_ms", landed);
}
BENCHMARK(optionsHotkeysAndATileSaved)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
