// Opening the cyclopedia on its bestiary as the button does: the dialog item
// is built anew with its tab page and a full page of fifteen classifications,
// and the balances are asked for. Each run is repeated; the median and the
// 99th percentile of single events show what the player waits for a click.

#include "BenchmarkStatistics.h"
#include "ClientPictures.h"
#include "QtBenchmarkMain.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "cyclopedia/view/bestiary/TMonsterDialogController.h"
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/TMockGameSession.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

// A session whose bestiary holds twenty classifications.
struct TCyclopediaDialogFixture {
    TCyclopediaDialogFixture()
    {
        // Both registrars are added before registerQmlTypes is called, so that the call finds
        // them.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::cyclopedia::registerCyclopediaViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        dravo::bench::loadClientPictures(&engine);
        // The parent belongs to no window, so nothing else gives it a size and nothing is painted:
        // the benchmark measures building the dialog, not drawing it.
        parent.setSize(QSizeF(1280, 800));
        // The getters need their answers before connectToGameSession, since the dialog may ask for
        // the storages while connecting. Getters without an answer return gmock's default, an
        // empty pointer for a shared_ptr, and NiceMock keeps such calls from printing warnings.
        ON_CALL(*pSession, getMonsterRaceStorage()).WillByDefault(Return(pRaces));
        ON_CALL(*pSession, getMonsterBonusEffectStorage()).WillByDefault(Return(pBonusEffects));
        ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(pPlayerData));
        dialog.connectToGameSession(pSession);
        std::vector<dravo::cyclopedia::TMonsterClassificationSummary> summaries;
        // Twenty are more than the fifteen of one page, so the page that opens is full.
        for (int index = 0; index < 20; ++index)
            summaries.push_back({ QStringLiteral("Classification %1").arg(index), 40, 12 });
        pRaces->setMonsterClassificationSummary(std::move(summaries));
    }

    QQmlEngine engine;
    QQuickItem parent;
    std::shared_ptr<dravo::cyclopedia::TMonsterRaceStorage> pRaces =
        std::make_shared<dravo::cyclopedia::TMonsterRaceStorage>();
    std::shared_ptr<dravo::cyclopedia::TMonsterBonusEffectStorage> pBonusEffects =
        std::make_shared<dravo::cyclopedia::TMonsterBonusEffectStorage>();
    std::shared_ptr<dravo::game::TPlayerData> pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // Declared last, because it is built with the addresses of engine and parent and must be
    // destroyed before them.
    dravo::cyclopedia::TCyclopediaDialogController dialog { nullptr, &engine, &parent };
};

void openingTheBestiary(benchmark::State &state)
{
    TCyclopediaDialogFixture fixture;
    dravo::input::TCyclopediaPage bestiary;
    bestiary.page = 1;
    // One action serves all iterations, so making it is not timed.
    const auto pOpen = std::make_shared<dravo::input::TGameActionOpenCyclopedia>(bestiary);
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        fixture.dialog.handleGameAction(pOpen);
        benchmark::DoNotOptimize(fixture.dialog.dialogItem());
        eventTimes.pauseTiming();
        // Closing is untimed, but has to happen in each pass so that the next one opens a closed
        // dialog and builds it again.
        fixture.dialog.requestClose();
        // Deferred deletions wait for an event loop, and none runs between passes. Sending them
        // here keeps closed dialogs from piling up and their destruction out of the timed part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        eventTimes.resumeTiming();
    }
    // Checked once after the loop, with the controller outliving the closed dialog: an empty
    // summary means the times belong to a bestiary with nothing to show, and the run is reported
    // as an error.
    if (fixture.dialog.monsterDialogController()->monsterClassificationSummary().isEmpty())
        state.SkipWithError("the bestiary showed no classifications");
}
BENCHMARK(openingTheBestiary)
    ->Unit(benchmark::kMillisecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application starts, so that the cost of printing messages stays out of the
    // times.
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
