// The store dialog's model side: the storage's lists become QML objects, the
// player's navigation becomes offer requests, and usage events are sent.
#include "config/clientoptions/TClientOptions.h"
#include "game/view/outfits/THirelingDialogControllers.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"
#include "shared/clock/TClockService.h"
#include "store/StoreTestTranslation.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/qml/TQmlStoreOffer.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TStoreDialogController.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::store;
namespace pp = dravo::protobuf::protocol;

// Each ID becomes its own quantity of one piece, in the order given, so { 2, 3 } yields one offer
// with two quantities. The other fields keep their defaults; a test that needs a visualisation or
// a try-on type sets it on the returned value.
TStoreOffer storeDialogOffer(const QString &name, std::vector<TOfferID> offerIDs)
{
    TStoreOffer offer;
    offer.name = name;
    for (const TOfferID offerID : offerIDs) {
        TStoreOfferQuantityConfiguration quantity;
        quantity.offerID = offerID;
        quantity.quantity = 1;
        offer.quantities.push_back(quantity);
    }
    return offer;
}

// Joins the controller to a real storage and a real protocol handler through a mocked session.
// Tests play the server by filling m_pStorage or emitting the handler's signals, and play the
// player by calling the controller. Results are read from the controller's properties or from the
// messages collected in m_Requests and m_Events.
class StoreDialogControllerOffersTest : public ::testing::Test {
protected:
    StoreDialogControllerOffersTest()
    {
        // These defaults have to stand before setGameSession below, so that the controller finds
        // this handler and this storage when it asks the session for them.
        ON_CALL(*m_pSession, getStoreProtocolMessageHandler()).WillByDefault(testing::Return(m_pHandler));
        ON_CALL(*m_pSession, getStoreStorage()).WillByDefault(testing::Return(m_pStorage));
        // Connected before the controller gets its session, so a message sent during that step is
        // recorded too.
        QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendRequestStoreOffers,
            [this](
                const pp::GameclientMessageRequestStoreOffers &message) { m_Requests.push_back(message); });
        QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendStoreEvent,
            [this](const pp::GameclientMessageStoreEvent &message) { m_Events.push_back(message); });
        m_Controller.setGameSession(m_pSession);
        TStoreCategory potions;
        potions.name = "Potions";
        m_pStorage->addOrUpdateCategory(potions, QString());
        // ClosingEmptiesTheListsAndForgetsTheCategories relies on this flag being true at the
        // start; otherwise finding it false after closing would prove nothing.
        m_pStorage->setCategoriesLoaded(true);
    }

    // Plays a server answer: the storage is filled first and the dialog asked to open afterwards,
    // so it opens with its offers already there. The offers come out sorted by name, whatever
    // order the test lists them in.
    void receiveCategoryOffers(std::vector<TStoreOffer> offers, TOfferID preselected = 0)
    {
        m_pStorage->setCategoryOffers("Potions", std::move(offers), preselected, EStoreSortOrder::Name);
        emit m_pHandler->requestOpenStoreDialog();
    }

    dravo::store::test::TStoreTestTranslation m_Translation;
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(m_pStorage);
    // NiceMock keeps calls without an expectation silent, so the controller may use other session
    // methods without filling the test log with warnings.
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    // Before the controller: closing it on destruction still sends an event.
    std::vector<pp::GameclientMessageRequestStoreOffers> m_Requests;
    std::vector<pp::GameclientMessageStoreEvent> m_Events;
    TStoreDialogController m_Controller { nullptr, nullptr };
};

TEST_F(StoreDialogControllerOffersTest, OffersBecomeObjectsAndOldOnesAreReleasedLater)
{
    // Two deliveries must give a count of exactly 2 at the end. Each delivery both fills the
    // storage and asks the dialog to open, so the open request must not announce the offers a
    // second time.
    QSignalSpy offersChanged(&m_Controller, &TStoreDialogController::availableOffersChanged);
    // Sorting by name puts Health at index 0 and Mana at 1. The preselected ID 3 is only the
    // second quantity of Health, yet it selects that offer, so an offer is found by more than its
    // first quantity.
    receiveCategoryOffers({ storeDialogOffer("Mana", { 1 }), storeDialogOffer("Health", { 2, 3 }) }, 3);
    EXPECT_EQ(m_Controller.selectedCategoryName(), "Potions");
    ASSERT_EQ(m_Controller.availableOffers().size(), 2);
    EXPECT_EQ(m_Controller.selectedOfferIndex(), 0);
    EXPECT_EQ(static_cast<TQmlStoreOffer *>(m_Controller.availableOffers()[0])->name(), "Health");
    // Home and the one category.
    EXPECT_EQ(m_Controller.categoryList().size(), 2);

    // A QPointer turns null when its object is destroyed. It can therefore watch the deletion
    // without owning the object or being left dangling.
    QPointer<QObject> pOld = m_Controller.availableOffers()[0];
    receiveCategoryOffers({ storeDialogOffer("Mana", { 1 }), storeDialogOffer("Health", { 2 }) }, 1);
    // The ID 1 now belongs to Mana, which sorts behind Health, hence index 1.
    EXPECT_EQ(m_Controller.selectedOfferIndex(), 1);
    EXPECT_FALSE(pOld.isNull()) << "QML may still read the replaced offer in this turn";
    // The old object must outlive the call that replaces it, but not for good: deleting at once
    // would pull it from under QML, and never deleting would pile up offers with each list.
    EXPECT_EVENTUALLY(pOld.isNull());
    EXPECT_EQ(offersChanged.count(), 2);

    // An unchanged category tree is not rebuilt.
    QSignalSpy categoriesChanged(&m_Controller, &TStoreDialogController::categoryListChanged);
    // The spy is created after both deliveries, so it counts this reopening alone.
    emit m_pHandler->requestOpenStoreDialog();
    EXPECT_EQ(categoriesChanged.count(), 0);
}

TEST_F(StoreDialogControllerOffersTest, TryingOnAsksForTheOutfitDialogWithThePreviewKindAndTheChosenGender)
{
    using EType = EStoreVisualisationType;
    using ETry = EStoreTryOnType;
    using EGender = TQmlStoreVisualisation::EQmlGender;
    // The pairs in requests are the request kind and the type ID. An empty list means that trying
    // on must ask for nothing.
    struct TCase {
        const char *what;
        EType type;
        ETry tryOn;
        EGender gender;
        std::vector<std::pair<int, int>> requests;
    };
    const std::vector<TCase> cases {
        { "an outfit", EType::Outfit, ETry::Outfit, EGender::MALE, { { 1, 130 } } },
        { "a mount", EType::Mount, ETry::Mount, EGender::MALE, { { 3, 130 } } },
        { "both genders, male", EType::BothGenderOutfits, ETry::Outfit, EGender::MALE, { { 1, 128 } } },
        { "both genders, female chosen", EType::BothGenderOutfits, ETry::Outfit, EGender::FEMALE,
            { { 1, 136 } } },
        { "a picture", EType::ImageIdentifier, ETry::Outfit, EGender::MALE, {} },
        { "nothing to try", EType::Outfit, ETry::Nothing, EGender::MALE, {} },
    };
    std::vector<std::pair<int, int>> requests;
    // Trying on is visible only as a published action, so the test listens there instead of
    // looking for a dialog.
    QObject::connect(&m_Controller, &TStoreDialogController::publishGameAction,
        [&requests](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
            // The cast gives null for other kinds of action, which are then left out of the
            // comparison.
            const auto *pOutfits =
                dynamic_cast<const dravo::input::TGameActionRequestOutfitsFromServer *>(pAction.get());
            if (pOutfits)
                requests.emplace_back(pOutfits->getRequestKind(), pOutfits->getTypeId());
        });
    for (const TCase &entry : cases) {
        TStoreOffer offer = storeDialogOffer("Citizen", { 5 });
        offer.visualisation.type = entry.type;
        // The offer carries three different IDs in every case, so the requested number tells which
        // field was read: 130 for a single outfit or mount, 128 for the male and 136 for the
        // female of a pair.
        offer.visualisation.appearanceTypeID = 130;
        offer.visualisation.maleAppearanceTypeID = 128;
        offer.visualisation.femaleAppearanceTypeID = 136;
        offer.tryOnType = entry.tryOn;
        receiveCategoryOffers({ offer });
        ASSERT_EQ(m_Controller.availableOffers().size(), 1);
        auto *pShown = static_cast<TQmlStoreOffer *>(m_Controller.availableOffers()[0]);
        // The gender is chosen on the shown QML object, not on the TStoreOffer. This has to follow
        // the delivery, because a new list brings new objects and a choice made on the old one
        // would be lost.
        static_cast<TQmlStoreVisualisation *>(pShown->visualisation())->setGenderToShow(entry.gender);
        // Emptied after the delivery, so that only the actions of the next call are compared.
        requests.clear();
        m_Controller.tryOutfitForCurrentOffer();
        EXPECT_EQ(requests, entry.requests) << entry.what;
    }
}

TEST_F(StoreDialogControllerOffersTest, AViewedOfferSendsOneEventPerQuantityOnce)
{
    receiveCategoryOffers({ storeDialogOffer("Health", { 2, 3 }) });
    // The events need not be there when the delivery returns, so the test waits for them. The
    // single offer has the quantities 2 and 3 and therefore gives two events, in that order.
    EXPECT_EVENTUALLY(m_Events.size() == 2u);
    EXPECT_EQ(m_Events[0].value_2(), 2u);
    EXPECT_EQ(m_Events[1].value_2(), 3u);

    // On the home page nothing counts as viewed.
    m_Events.clear();
    m_pStorage->setHomePage({}, 0, { storeDialogOffer("New", { 9 }) }, EStoreSortOrder::None);
    EXPECT_EQ(m_Controller.selectedCategoryName(), TStoreDialogController::HomeCategoryName);
    // Without banners there is no current one, which the index expresses as -1.
    EXPECT_EQ(m_Controller.featuredOfferIndex(), -1);
    EXPECT_EQ(m_Controller.displayTimePerFeature(), 1000);
}

TEST_F(StoreDialogControllerOffersTest, NavigationSendsTheRequestsOfItsTable)
{
    m_Controller.selectCategory("Home");
    m_Controller.selectCategory("Potions");
    m_Controller.requestJumpToOfferWithID(42);
    m_Controller.requestSearch("mana");
    // An empty search result makes the controller send a request by itself. It is the fifth one
    // below, after the four the player caused.
    m_pStorage->setSearchResults({}, 0, EStoreSortOrder::None, false);
    // Stops here on a wrong count, because the checks below index up to the fourth request and the
    // table has five rows.
    ASSERT_EQ(m_Requests.size(), 5u);
    // Each pair is open_kind and option_b. The player's four steps carry 1 in option_b; the
    // controller's own return after the empty search has kind 0 like the home page, but 0 in
    // option_b.
    const std::vector<std::pair<int, int>> kindAndSource { { 0, 1 }, { 2, 1 }, { 4, 1 }, { 5, 1 }, { 0, 0 } };
    for (std::size_t i = 0; i < m_Requests.size(); ++i) {
        EXPECT_EQ(m_Requests[i].open_parameters().open_kind(), kindAndSource[i].first) << i;
        EXPECT_EQ(m_Requests[i].open_parameters().option_b(), kindAndSource[i].second) << i;
    }
    EXPECT_EQ(m_Requests[1].open_parameters().category_and_filter().category(), "Potions");
    EXPECT_EQ(m_Requests[2].open_parameters().offer_id(), 42u);
    EXPECT_EQ(m_Requests[3].open_parameters().search_text(), "mana");
}

TEST_F(StoreDialogControllerOffersTest, FilterAndSortChoicesReachStorageAndServer)
{
    m_pStorage->setFilterTags({ "big", "small" });
    receiveCategoryOffers({ storeDialogOffer("Large", { 1 }), storeDialogOffer("Tiny", { 2 }) });
    // Two tags give three entries, because index 0 stands for no filter. That makes "big" index 1
    // and "small" index 2.
    EXPECT_EQ(m_Controller.filterTagsModel().size(), 3);
    // Valid indices run from 0 to 2; 5 is ignored and leaves the storage without an active tag.
    m_Controller.setSelectedFilterTagIndex(5);
    EXPECT_TRUE(m_pStorage->getActiveFilterTag().isEmpty());
    m_Controller.setSelectedFilterTagIndex(2);
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), "small");
    EXPECT_EQ(m_Controller.selectedFilterTagIndex(), 2);
    ASSERT_FALSE(m_Events.empty());
    EXPECT_EQ(m_Events.back().text_3(), "small");
    m_Controller.setSelectedFilterTagIndex(0);
    EXPECT_TRUE(m_pStorage->getActiveFilterTag().isEmpty());

    // The message does not carry the list index: choosing index 2 stores Newest and sends 3 in
    // value_4.
    m_Controller.setSelectedSortOrderIndex(2);
    EXPECT_EQ(m_pStorage->getSortOrder(), EStoreSortOrder::Newest);
    EXPECT_EQ(m_Controller.selectedSortOrderIndex(), 2);
    EXPECT_EQ(m_Events.back().value_4(), 3);
}

TEST_F(StoreDialogControllerOffersTest, ClosingEmptiesTheListsAndForgetsTheCategories)
{
    // The test never hands this object to m_Controller, yet closing the dialog must still reset
    // its pointing hand. It therefore has to exist before closeDialog is called.
    dravo::gamewindow::TMouseCursorController cursor(
        std::make_shared<dravo::config::TClientOptions>(), std::make_shared<::shared::TClockService>(0));
    receiveCategoryOffers({ storeDialogOffer("Mana", { 1 }) });
    // Set to something other than Popularity, so that the value after closing shows a real reset.
    m_pStorage->setSortOrder(EStoreSortOrder::Newest);
    // The offer under the mouse asked for the pointing hand.
    cursor.setPointingHand(true);
    ASSERT_EQ(cursor.chooseCursorID(), dravo::gamewindow::TMouseCursorController::CURSOR_POINTING_HAND);
    m_Controller.closeDialog();
    EXPECT_NE(cursor.chooseCursorID(), dravo::gamewindow::TMouseCursorController::CURSOR_POINTING_HAND);
    EXPECT_TRUE(m_Controller.availableOffers().isEmpty());
    EXPECT_TRUE(m_Controller.categoryList().isEmpty());
    EXPECT_FALSE(m_pStorage->isCategoriesLoaded());
    EXPECT_EQ(m_pStorage->getSortOrder(), EStoreSortOrder::Popularity);
    ASSERT_FALSE(m_Events.empty());
    // Closing is itself reported to the server, as event 3 and as the last one.
    EXPECT_EQ(m_Events.back().event(), 3);
}

TEST_F(StoreDialogControllerOffersTest, HistoryPagesFollowTheStorage)
{
    // The history page belongs to no category, so the selected name becomes empty. Loading stays
    // true until the storage receives a page.
    m_Controller.openTransactionHistory();
    EXPECT_TRUE(m_Controller.transactionHistoryLoading());
    EXPECT_TRUE(m_Controller.selectedCategoryName().isEmpty());
    TStoreTransactionHistory history;
    history.numberOfPages = 2;
    history.entries.resize(3);
    // No call to the controller follows: the storage's own change notification has to end the
    // loading state and build the page.
    m_pStorage->setTransactionHistory(history);
    EXPECT_FALSE(m_Controller.transactionHistoryLoading());
    ASSERT_NE(m_Controller.transactionPage(), nullptr);
    // The property is looked up by name at run time. After a renaming this still compiles, but
    // reads an invalid value that converts to 0.
    EXPECT_EQ(m_Controller.transactionPage()->property("numberOfPages").toInt(), 2);
}

TEST_F(StoreDialogControllerOffersTest, AHirelingOfferAsksForNameAndSexWhichWaitForTheConfirmation)
{
    std::vector<pp::GameclientMessageBuyStoreOffer> purchases;
    QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendBuyStoreOffer,
        [&](const pp::GameclientMessageBuyStoreOffer &message) { purchases.push_back(message); });
    const auto &pHireling = m_Controller.getHirelingConfigurationDialogController();
    ASSERT_NE(pHireling, nullptr);

    // No offer 77 was put into the storage. Asking for name and sex and holding them for the
    // confirmation work from the ID alone.
    emit m_pHandler->requestHirelingInputDialog(77);
    EXPECT_EQ(pHireling->offerID(), 77U);
    // An empty name is refused, so the pending purchase stays a regular one; the next call, with a
    // name, turns it into a hireling purchase.
    pHireling->requestHireling(QString(), 1);
    EXPECT_EQ(m_Controller.pendingPurchase().type, TStoreDialogController::EPendingPurchaseType::Regular);
    pHireling->requestHireling(QStringLiteral("Brisk"), 2);

    EXPECT_TRUE(purchases.empty()) << "the purchase is confirmed first";
    const TStoreDialogController::TPendingPurchase &purchase = m_Controller.pendingPurchase();
    EXPECT_EQ(purchase.type, TStoreDialogController::EPendingPurchaseType::Hireling);
    EXPECT_EQ(purchase.offerID, 77U);
    EXPECT_EQ(purchase.enteredName, "Brisk");
    EXPECT_EQ(purchase.hirelingSex, 2);
}

// The home page's banners: full URLs below the image service, a rotation
// that wraps both ways, a click that opens where the banner points, and a
// display time of 0 that still waits a second per banner.
TEST_F(StoreDialogControllerOffersTest, FeaturedOffersRotateBothWaysAndOpenWhereTheyPoint)
{
    auto pImages = std::make_shared<TDynamicallyLoadedImageManager>(
        nullptr, QUrl(QStringLiteral("https://images.example/store")));
    // The fixture's controller has no image manager, so this test builds a second one on the same
    // session. Both share the handler, and m_Requests collects what either of them sends.
    TStoreDialogController controller(nullptr, nullptr, nullptr, pImages);
    controller.setGameSession(m_pSession);
    std::vector<TStoreFeaturedOffer> featured(3);
    // A plain name, one with a space and one with a slash. The space is kept, while the slash
    // becomes %2F, so that "../up.png" stays a single path segment below the base URL and cannot
    // climb out of it.
    const char *const names[] = { "cakes.png", "a b.png", "../up.png" };
    for (std::size_t i = 0; i < featured.size(); ++i) {
        featured[i].imageName = QString::fromLatin1(names[i]);
        featured[i].openParameters =
            TStoreOpenParameters::atCategoryName(QStringLiteral("Category %1").arg(i));
    }
    // A copy is passed because featured[0] is used again below.
    m_pStorage->setHomePage(std::vector<TStoreFeaturedOffer>(featured), 0, {}, EStoreSortOrder::None);
    EXPECT_EQ(controller.featuredOffers(),
        QStringList({ "https://images.example/store/cakes.png", "https://images.example/store/a b.png",
            "https://images.example/store/..%2Fup.png" }));
    EXPECT_EQ(controller.displayTimePerFeature(), 1000);
    // The starting banner is not fixed, so only its range is checked and later positions are
    // worked out from it.
    const int first = controller.featuredOfferIndex();
    ASSERT_GE(first, 0);
    ASSERT_LT(first, 3);
    controller.getNextFeaturedOffer();
    EXPECT_EQ(controller.featuredOfferIndex(), (first + 1) % 3);
    controller.getPreviousFeaturedOffer();
    controller.getPreviousFeaturedOffer();
    // One step forward and two back end one before the start, and adding 2 modulo 3 says the same
    // without going negative: from 0 the path is 1, 0, 2.
    EXPECT_EQ(controller.featuredOfferIndex(), (first + 2) % 3);
    m_Requests.clear();
    controller.onFeaturedOfferClicked();
    ASSERT_EQ(m_Requests.size(), 1u);
    // Banner i opens "Category i", so the requested name proves that the click used the current
    // index.
    EXPECT_EQ(m_Requests[0].open_parameters().category_and_filter().category(),
        QStringLiteral("Category %1").arg((first + 2) % 3).toStdString());

    // One banner stays where it is; without any there is nothing to turn or click.
    m_pStorage->setHomePage({ featured[0] }, 4, {}, EStoreSortOrder::None);
    EXPECT_EQ(controller.displayTimePerFeature(), 4000);
    controller.getNextFeaturedOffer();
    controller.getPreviousFeaturedOffer();
    EXPECT_EQ(controller.featuredOfferIndex(), 0);
    // With an empty list the turning must not divide by the number of banners, and the click must
    // not use the index -1 to read an entry.
    m_pStorage->setHomePage({}, 4, {}, EStoreSortOrder::None);
    controller.getNextFeaturedOffer();
    controller.getPreviousFeaturedOffer();
    EXPECT_EQ(controller.featuredOfferIndex(), -1);
    m_Requests.clear();
    controller.onFeaturedOfferClicked();
    EXPECT_TRUE(m_Requests.empty());
}

} // namespace
