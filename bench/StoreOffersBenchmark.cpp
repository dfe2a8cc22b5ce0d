// The store as a large category arrives: an offers message of 500 offers with
// three quantities each goes through the store handler and storage to the
// dialog's offer objects (availableOffersChanged), and the replaced objects
// are released. Each run is repeated; the median and the 99th percentile of
// single events show what one message costs a frame.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "proto/StoreMessages.pb.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TStoreDialogController.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

namespace pp = dravo::protobuf::protocol;
using ::testing::NiceMock;
using ::testing::Return;

pp::GameserverMessageStoreOffers storeBenchmarkCategoryMessage(int offers, int quantities)
{
    pp::GameserverMessageStoreOffers message;
    message.set_category("Potions");
    message.set_value_3(2);
    message.add_texts_4("big");
    message.add_texts_4("small");
    message.add_texts_6("You cannot carry more.");
    for (int offer = 0; offer < offers; ++offer) {
        pp::StoreOffer *pOffer = message.add_offers();
        pOffer->set_text_1("Potion of the river " + std::to_string(offer));
        pOffer->set_text_5(offer % 2 ? "big" : "small");
        pOffer->set_value_6(static_cast<std::uint32_t>(offer % 97));
        pOffer->set_value_7(static_cast<std::uint32_t>(offer));
        pOffer->mutable_visualisation()->set_image_name("potion_" + std::to_string(offer) + ".png");
        for (int quantity = 0; quantity < quantities; ++quantity) {
            pp::StoreOfferQuantityConfiguration *pQuantity = pOffer->add_quantities();
            pQuantity->set_value_1(static_cast<std::uint32_t>(offer * quantities + quantity + 1));
            pQuantity->set_value_2(static_cast<std::uint32_t>(1 + quantity * 5));
            pQuantity->set_value_3(static_cast<std::uint32_t>(100 + offer));
            pQuantity->set_flag_5(quantity != 2);
            if (quantity == 2) {
                pQuantity->add_values_6(0);
            }
        }
    }
    return message;
}

struct TStoreBenchmarkFixture {
    TStoreBenchmarkFixture()
    {
        ON_CALL(*pSession, getStoreProtocolMessageHandler()).WillByDefault(Return(pHandler));
        ON_CALL(*pSession, getStoreStorage()).WillByDefault(Return(pStorage));
        controller.setGameSession(pSession);
        dravo::store::TStoreCategory category;
        category.name = "Potions";
        pStorage->addOrUpdateCategory(category, QString());
        pStorage->setCategoriesLoaded(true);
    }

    std::shared_ptr<dravo::store::TStoreStorage> pStorage = std::make_shared<dravo::store::TStoreStorage>();
    std::shared_ptr<dravo::store::TStoreProtocolMessageHandler> pHandler =
        std::make_shared<dravo::store::TStoreProtocolMessageHandler>(pStorage);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    dravo::store::TStoreDialogController controller { nullptr, nullptr };
};

void fiveHundredOffersOfThreeQuantitiesToTheDialog(benchmark::State &state)
{
    TStoreBenchmarkFixture store;
    const pp::GameserverMessageStoreOffers message = storeBenchmarkCategoryMessage(500, 3);
    int offersSeen = 0;
    QObject::connect(&store.controller, &dravo::store::TStoreDialogController::availableOffersChanged,
        [&] { offersSeen = static_cast<int>(store.controller.availableOffers().size()); });
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        store.pHandler->handleStoreOffersMessage(message);
        // The offers the message replaced are released in the same frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A pass over all posted events, as every turn of the client's event
        // loop makes, drops the delivered ones from the thread's list; a
        // release of one type alone leaves them there, and each later release
        // would scan them all again.
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(offersSeen);
    }
    if (offersSeen != 500)
        state.SkipWithError("the dialog did not show the 500 offers");
}
BENCHMARK(fiveHundredOffersOfThreeQuantitiesToTheDialog)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
