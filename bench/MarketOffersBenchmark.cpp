// The market under the server's answers: a browse of 2,000 offers of one
// object type, then 50 browses of the same type that each change, remove or
// add a few offers, all read by the handler into the storage and sorted; and
// the largest new offer the player may make, for much gold and a low price
// and for the case where the fee decides.

#include "QtBenchmarkMain.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "game/player/TPlayerData.h"
#include "market/handlers/TMarketProtocolMessageHandler.h"
#include "market/storage/TMarketStorage.h"
#include "proto/TradeMessages.pb.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;

constexpr std::uint32_t MarketBenchType = 3447;

void addMarketBenchOffer(google::protobuf::RepeatedPtrField<pp::MarketOffer> &offers, std::uint32_t counter,
    std::uint32_t amount, std::uint64_t price)
{
    pp::MarketOffer *pOffer = offers.Add();
    pOffer->mutable_offer_id()->set_value_1(1718000000 + counter % 97);
    pOffer->mutable_offer_id()->set_value_2(counter);
    pOffer->mutable_type()->set_type_id(MarketBenchType);
    pOffer->set_value_3(amount);
    pOffer->set_value_4(price);
}

pp::GameserverMessageMarketBrowse marketBenchBrowse()
{
    pp::GameserverMessageMarketBrowse browse;
    browse.set_browse_kind(dravo::market::TMarketProtocolMessageHandler::ObjectType);
    browse.mutable_type()->set_type_id(MarketBenchType);
    return browse;
}

void browseOf2000OffersThen50Changes(benchmark::State &state)
{
    auto pStorage = std::make_shared<dravo::market::TMarketStorage>(nullptr, nullptr);
    dravo::market::TMarketProtocolMessageHandler handler(pStorage);
    pp::GameserverMessageMarketBrowse full = marketBenchBrowse();
    for (std::uint32_t i = 0; i < 2000; ++i)
        addMarketBenchOffer(i % 2 ? *full.mutable_offers_4() : *full.mutable_offers_3(), i, 10 + i % 50,
            100 + (i * 7919) % 5000);
    std::vector<pp::GameserverMessageMarketBrowse> changes(50, marketBenchBrowse());
    for (std::uint32_t c = 0; c < changes.size(); ++c) {
        auto &sells = *changes[c].mutable_offers_4();
        addMarketBenchOffer(sells, c * 2 + 1, 0, 0); // gone
        addMarketBenchOffer(sells, c * 2 + 101, 3, 50 + c); // fewer left
        addMarketBenchOffer(sells, 5000 + c, 7, 60 + c); // new
    }
    std::size_t offers = 0;
    for (auto _ : state) {
        pStorage->resetMarket();
        handler.handleMarketBrowseMessage(full);
        for (const auto &change : changes)
            handler.handleMarketBrowseMessage(change);
        offers = pStorage->getOffers().sellOffers.size() + pStorage->getOffers().buyOffers.size();
        benchmark::DoNotOptimize(offers);
    }
    state.counters["offers_after"] = static_cast<double>(offers);
}
BENCHMARK(browseOf2000OffersThen50Changes)->Unit(benchmark::kMicrosecond);

void largestNewOffer(benchmark::State &state)
{
    auto pAppearances = std::make_shared<dravo::appearances::TAppearancesManager>(
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    dravo::appearances::TAppearanceType arrow;
    arrow.m_ID = MarketBenchType;
    arrow.m_IsCumulative = true;
    pAppearances->insertAppearanceType(
        dravo::appearances::APPEARANCE_CATEGORY_OBJECT, MarketBenchType, arrow);
    auto pPlayer = std::make_shared<dravo::game::TPlayerData>();
    pPlayer->setBankGoldBalance(state.range(0));
    dravo::market::TMarketStorage storage(pAppearances, pPlayer);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            storage.getMaximumOfferCreationAmount(MarketBenchType, 0, dravo::market::BUY, 1));
    }
}
// Much gold: the cap decides at once; gold near the cap: the fee decides.
BENCHMARK(largestNewOffer)->Arg(1000000000)->Arg(64000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
