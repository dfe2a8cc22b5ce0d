// The trade widget's list of goods: a refresh of 200 goods of which a few
// changed (after a purchase), filtered and sorted by the proxy at once, and
// one keystroke of the name filter over those goods and over 5,000 types.

#include "QtBenchmarkMain.h"
#include "config/sidebar/TSidebarOptions.h"
#include "trade/storage/TNPCTradeStorage.h"
#include "trade/view/TTraderInventoryModel.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using dravo::trade::TTradableGood;

std::vector<TTradableGood> npcTradeBenchGoods(std::uint32_t variant, std::uint16_t count = 200)
{
    std::vector<TTradableGood> goods;
    for (std::uint16_t i = 0; i < count; ++i) {
        TTradableGood good;
        good.appearanceId = static_cast<std::uint16_t>(3000 + i);
        good.name = QStringLiteral("good %1 of the trader").arg(i * 7919 % count);
        good.tradePrice = 10 + i;
        good.weight = 100 + i % 17;
        // After a purchase the affordable amounts of a few goods change.
        good.maximumTradeAmount = static_cast<std::uint16_t>(i % 10 == 0 ? 50 + variant : 100);
        goods.push_back(good);
    }
    return goods;
}

void refreshOf200Goods(benchmark::State &state)
{
    auto pOptions = std::make_shared<dravo::config::TSidebarOptions>();
    dravo::config::TNpcTradeOptions options = pOptions->npcTradeOptions();
    options.sortFieldWhenBuying = dravo::config::npcTradeSortByPrice;
    pOptions->setNpcTradeOptions(options);
    dravo::trade::TTraderInventorySortFilterProxyModel proxy;
    proxy.setSession(pOptions, std::make_shared<dravo::trade::TNPCTradeStorage>(nullptr, nullptr, pOptions));
    const std::vector<std::vector<TTradableGood>> refreshes { npcTradeBenchGoods(0), npcTradeBenchGoods(1) };
    std::size_t refresh = 0;
    for (auto _ : state) {
        proxy.traderInventoryModel().setItems(refreshes[refresh++ % refreshes.size()]);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(refreshOf200Goods)->Unit(benchmark::kMicrosecond);

void nameFilterKeystrokeOverGoods(benchmark::State &state)
{
    dravo::trade::TTraderInventorySortFilterProxyModel proxy;
    proxy.setDynamicSortFilter(true);
    proxy.sort(0);
    proxy.traderInventoryModel().setItems(npcTradeBenchGoods(0, static_cast<std::uint16_t>(state.range(0))));
    const QString filters[] = { QStringLiteral("good 1"), QStringLiteral("good 12") };
    std::size_t filter = 0;
    for (auto _ : state) {
        proxy.setNameFilter(filters[filter++ % 2]);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(nameFilterKeystrokeOverGoods)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
