// 1,000 loot messages into the loot, supply and hunting session analysers:
// each message loots one of 200 kinds, uses up a supply and kills a
// creature, and the widgets follow as they would on screen (the grids
// rebuild at their timer, the hunting session lists its loot once).
#include "QtBenchmarkMain.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "cyclopedia/view/analytics/THuntingSessionWidgetController.h"
#include "cyclopedia/view/analytics/TLootAndWasteWidgetController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace dravo::cyclopedia;
using ::shared::TMilliseconds;

constexpr TMilliseconds HuntStart = 1700000000000;
constexpr std::uint16_t FirstLootType = 3000;
constexpr std::uint16_t LootTypes = 200;

// The loop writes to the storages only, and the widgets are never handed a message. They are given
// the mock session, whose configuration manager holds the very storage objects the loop fills.
void lootMessagesIntoWidgets(benchmark::State &state)
{
    // Registrars are only collected here; registerQmlTypes() comes after the last of them and
    // before the engine and the widgets that need the types.
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
    // The grids show their objects in container slots.
    dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::container::registerContainerViewQmlTypes);
    dravo::qmlcomponents::addQmlTypeRegistrar(&registerCyclopediaViewQmlTypes);
    dravo::qmlcomponents::registerQmlTypes();
    // Declared before the objects that use its path, so it is destroyed after these locals; its
    // destructor deletes the folder.
    QTemporaryDir directory;
    auto pFiles = std::make_shared<dravo::shared::TDravoFileSystemHelper>(
        QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>());
    auto pConfiguration = std::make_shared<dravo::config::TCharacterConfigurationManager>(pFiles);
    auto pPrices = std::make_shared<TItemPriceStorage>();
    TMarketPrices prices;
    // The remainder is taken first, then multiplied: type 3000 gives 3000 % 97 = 90 and a price of
    // 90010, type 3007 gives 0 and a price of 10. Prices repeat after 97 types, so some kinds are
    // worth the same.
    for (std::uint16_t type = FirstLootType; type < FirstLootType + LootTypes; ++type)
        prices[type] = 10 + type % 97 * 1000;
    pPrices->setMarketPrices(std::move(prices));
    auto pGainWaste = std::make_shared<TGainWasteStorage>(pPrices, nullptr);
    auto pProgress = std::make_shared<TProgressStorage>();
    auto pHunting = std::make_shared<THuntingSessionStorage>(pProgress);
    // A storage created anew here instead of passed on would leave the widgets looking at one
    // object while the loop fills another.
    pConfiguration->registerPart(pPrices);
    pConfiguration->registerPart(pGainWaste);
    pConfiguration->registerPart(std::make_shared<TImpactStorage>());
    pConfiguration->registerPart(pProgress);
    pConfiguration->registerPart(pHunting);
    pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
    // NiceMock keeps quiet about calls that have no behaviour set, so only the configuration
    // manager needs an answer. Other calls return gmock's defaults.
    auto pSession = std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getCharacterConfigurationManager()).WillByDefault(testing::Return(pConfiguration));

    // Order matters for the teardown: locals go in reverse, so the controllers are destroyed
    // before the root item and the engine whose addresses they were given.
    QQmlEngine engine;
    QQuickItem root;
    TLootAndWasteWidgetController loot(TLootAndWasteWidgetController::Loot, &root, &engine);
    TLootAndWasteWidgetController waste(TLootAndWasteWidgetController::Waste, &root, &engine);
    THuntingSessionWidgetController hunting(&root, &engine, pFiles);
    for (dravo::gamewindow::TSidebarWidgetControllerBase *pWidget :
        std::initializer_list<dravo::gamewindow::TSidebarWidgetControllerBase *> { &loot, &waste, &hunting })
        pWidget->initializeWidget(pSession);
    pGainWaste->updateForFrame(HuntStart);
    pHunting->updateForFrame(HuntStart);

    // Counts on across iterations. The wait for the grid below relies on it: only after 200
    // messages has every kind been looted, and before that the grid could not be expected to reach
    // 200 rows. As 1,000 is a multiple of 200, each iteration loots every kind five times.
    std::uint32_t message = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i, ++message) {
            const auto type = static_cast<std::uint16_t>(FirstLootType + message % LootTypes);
            pGainWaste->addLootedItem(nullptr, 1, type, QStringLiteral("loot %1").arg(type));
            // Supplies come from seven types only, 3000 to 3006, which are loot types too, so the
            // same type is both gained and used up.
            pGainWaste->addWastedItem(
                nullptr, 1, static_cast<std::uint16_t>(FirstLootType + message % 7), {});
            pHunting->addKilledMonster(QStringLiteral("creature %1").arg(message % 30));
        }
        // The grids' timer, then what the hunting session shows.
        while (loot.model().rowCount() < LootTypes && message >= LootTypes)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // The loot grid has at least 200 rows by now, as the wait does not end sooner. Both lists
        // are read once per 1,000 messages, and DoNotOptimize keeps the compiler from dropping the
        // results.
        benchmark::DoNotOptimize(hunting.lootedItems());
        benchmark::DoNotOptimize(hunting.killedMonsters());
    }
    // Shows beside the times that the grid was really filled.
    state.counters["grid_rows"] = static_cast<double>(loot.model().rowCount());
    state.SetItemsProcessed(state.iterations() * 1000);
}

BENCHMARK(lootMessagesIntoWidgets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Drops every Qt message, QML warnings included. To find out why a widget does not load, take
    // this handler out first.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Quick items need a QGuiApplication, and the wait in the benchmark needs its event
    // processing.
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
