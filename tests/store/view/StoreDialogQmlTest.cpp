// The store dialog's QML in front of its controller: the navigation lists the
// categories, the pages follow the selected category, searches and history
// pages are asked for from the server.
#include "exaltation/storage/TExaltationStorage.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/WebsiteGameActions.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/StoreTestTranslation.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/qml/TQmlStoreOffer.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/StoreViewQmlTypeRegistration.h"
#include "store/view/TStoreAndResourceBalanceHelperController.h"
#include "store/view/TStoreDialogController.h"
#include "support/Eventually.h"
#include "support/QuickItemSearch.h"
#include "support/TMockGameSession.h"

#include <QDateTime>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using dravo::test::findQuickItem;
using namespace dravo::store;
namespace pp = dravo::protobuf::protocol;

// Builds an offer with exactly one quantity of one piece; currency, sale state and reasons keep
// their defaults. Tests that need more adjust quantities[0] afterwards, so that entry has to
// exist.
TStoreOffer priced(const QString &name, TOfferID offerID, std::uint32_t price, bool canBeBought = true)
{
    TStoreOffer offer;
    offer.name = name;
    TStoreOfferQuantityConfiguration quantity;
    quantity.offerID = offerID;
    quantity.quantity = 1;
    quantity.price = price;
    quantity.canBeBought = canBeBought;
    offer.quantities.push_back(quantity);
    return offer;
}

// Drives the dialog from both ends. Tests write to the storage or emit the handler's signals as
// the server's side would, then read the resulting QML objects by their objectName. What the
// dialog asks of the server is caught in m_Requests.
class StoreDialogQmlTest : public ::testing::Test {
protected:
    StoreDialogQmlTest()
    {
        // The registrars have to be known before registerQmlTypes() runs, and the types have to be
        // registered before the controller loads any QML that uses them.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&registerStoreViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_Parent.setSize(QSizeF(1024, 768));
        // The mock has to answer with this handler and storage before setGameSession(), as the
        // session is the controller's only way to reach them.
        ON_CALL(*m_pSession, getStoreProtocolMessageHandler()).WillByDefault(testing::Return(m_pHandler));
        ON_CALL(*m_pSession, getStoreStorage()).WillByDefault(testing::Return(m_pStorage));
        // Connected before the session is set, so a request sent while the controller attaches
        // would be recorded as well. The tests count on m_Requests being empty until they click
        // something.
        QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendRequestStoreOffers,
            [this](
                const pp::GameclientMessageRequestStoreOffers &message) { m_Requests.push_back(message); });
        m_Controller.setGameSession(m_pSession);
        // Potions is added first with an empty parent name, which puts it at the top level; Mana
        // then names it as its parent. The loaded flag is set last, when both categories are in
        // place.
        TStoreCategory potions;
        potions.name = "Potions";
        m_pStorage->addOrUpdateCategory(potions, QString());
        TStoreCategory mana;
        mana.name = "Mana";
        m_pStorage->addOrUpdateCategory(mana, "Potions");
        m_pStorage->setCategoriesLoaded(true);
    }

    // Looks among the QObject children first and falls back to findQuickItem() for items that
    // findChild() does not reach, such as delegates whose only tie to the dialog is their visual
    // parent. Returns null while no dialog is open.
    QObject *find(const QString &objectName) const
    {
        QQuickItem *pDialog = m_Controller.dialogItem();
        if (!pDialog)
            return nullptr;
        if (QObject *pObject = pDialog->findChild<QObject *>(objectName))
            return pObject;
        return findQuickItem(pDialog, objectName);
    }
    // A missing object or property gives an invalid QVariant, which converts to false, 0 or an
    // empty string. An expectation of false therefore also holds for an item that does not exist;
    // where the difference matters, check find() against null first.
    QVariant read(const QString &objectName, const char *property) const
    {
        QObject *pObject = find(objectName);
        return pObject ? pObject->property(property) : QVariant();
    }
    // The page is told by the URL its loader was given. With no dialog open the result is an empty
    // string.
    QString loadedPage() const { return read("storePageLoader", "source").toUrl().toString(); }
    // A colour of the shared style, read as the views read it.
    QColor styleColor(const char *name)
    {
        // Assembles a tiny QML document around the name. For "textColor" its last line reads:
        // QtObject { readonly property color value: DravoStyle.textColor }. The name goes into the
        // source as it is, so it has to be a valid property name.
        QByteArray source("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                          "QtObject { readonly property color value: DravoStyle.");
        source += name;
        source += " }\n";
        QQmlComponent component(&m_Engine);
        component.setData(source, QUrl(QStringLiteral("qrc:/test/StyleColor.qml")));
        const std::unique_ptr<QObject> pReader(component.create());
        // A document that fails to build gives an invalid colour instead of stopping the test. Two
        // such failures compare equal, so comparing two results proves little unless one of them
        // is known to be valid.
        return pReader ? pReader->property("value").value<QColor>() : QColor();
    }

    // The home page is stored before the signal is emitted, so the dialog already has content when
    // it opens. Before this call dialogItem() has nothing to return.
    void openWithHomePage()
    {
        m_pStorage->setHomePage({}, 0, { priced("Fresh Cake", 7, 0) }, EStoreSortOrder::None);
        emit m_pHandler->requestOpenStoreDialog();
    }

    // Stores the offers under the category and asks for the dialog again, which makes an open
    // dialog move to that category. The order is by name, so indexes into availableOffers() follow
    // the alphabet and not the order of the vector passed in.
    void showCategory(const QString &name, std::vector<TStoreOffer> offers)
    {
        m_pStorage->setCategoryOffers(name, std::move(offers), 0, EStoreSortOrder::Name);
        emit m_pHandler->requestOpenStoreDialog();
    }

    // Members are built from top to bottom and destroyed in reverse, so the translation is in
    // place before any QML exists and outlives all of it.
    test::TStoreTestTranslation m_Translation;
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    // Takes the storage declared above it, so the two declarations must keep this order.
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    // Copies of the requests the handler sent, oldest first.
    std::vector<pp::GameclientMessageRequestStoreOffers> m_Requests;
    // Declared last because it holds pointers to the engine and the parent item: it is destroyed
    // first, while both still exist.
    TStoreDialogController m_Controller { &m_Engine, &m_Parent };
};

// Checks the state after opening, then that a click only sends a request. The checked button is
// tied to what the storage holds and not to the click.
TEST_F(StoreDialogQmlTest, TheHomePageListsTheCategoriesAndTheRecentOffers)
{
    openWithHomePage();
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(loadedPage(), "qrc:/qml/StoreMainPage.qml");
    EXPECT_TRUE(read("storeCategory_Home", "checked").toBool());
    EXPECT_FALSE(read("storeCategory_Potions", "checked").toBool());
    // Subcategories stay folded until one of them is selected.
    EXPECT_EQ(find("storeCategory_Mana"), nullptr);
    EXPECT_EVENTUALLY(read("storeRecentlyAddedGrid", "count").toInt() == 1);

    // Invoking the signal by name runs the QML handlers directly, without a mouse event or a laid
    // out window. find() must not return null here.
    QMetaObject::invokeMethod(find("storeCategory_Potions"), "clicked");
    ASSERT_EQ(m_Requests.size(), 1u);
    EXPECT_EQ(m_Requests[0].open_parameters().category_and_filter().category(), "Potions");
    // The button follows the server's answer, not the click.
    EXPECT_FALSE(read("storeCategory_Potions", "checked").toBool());
}

// Mana is a subcategory, so showing it has to unfold Potions without marking Potions as checked.
TEST_F(StoreDialogQmlTest, ACategoryPageShowsTheSelectedOfferAndUnfoldsItsParent)
{
    openWithHomePage();
    // Passed in reverse alphabetical order on purpose: after sorting, index 0 is offer 2, which
    // cannot be bought, and index 1 is offer 1.
    showCategory("Mana", { priced("Mana Potion", 1, 50), priced("Great Mana Potion", 2, 120, false) });
    EXPECT_EQ(loadedPage(), "qrc:/qml/StoreOfferPage.qml");
    ASSERT_NE(find("storeCategory_Mana"), nullptr);
    EXPECT_TRUE(read("storeCategory_Mana", "checked").toBool());
    EXPECT_FALSE(read("storeCategory_Potions", "checked").toBool());
    EXPECT_EVENTUALLY(read("storeOfferList", "count").toInt() == 2);
    // The list sorts by name: the great potion comes first.
    EXPECT_EQ(read("storeCurrentOfferName", "text").toString(), "Great Mana Potion");
    EXPECT_TRUE(read("storeCurrentOfferDescription", "text").toString().startsWith("Not available: "))
        << "an offer that cannot be bought says so around its description";

    // The selection is changed from the C++ side, so the texts, the picture and the list's
    // currentIndex all have to follow the controller.
    m_Controller.setSelectedOfferIndex(1);
    EXPECT_EQ(read("storeCurrentOfferName", "text").toString(), "Mana Potion");
    EXPECT_EQ(read("storeOfferList", "currentIndex").toInt(), 1);
    // The selected offer's picture: the service's 64 pixels shown at 128.
    auto *pSelected = static_cast<TQmlStoreOffer *>(m_Controller.availableOffers()[1]);
    EXPECT_EQ(read("storeCurrentOfferVisualisation", "visualisation").value<QObject *>(),
        pSelected->visualisation());
    EXPECT_EQ(read("storeCurrentOfferVisualisation", "width").toInt(), 128);
    EXPECT_EQ(read("storeCurrentOfferVisualisation", "imageSize").toInt(), 64);
    EXPECT_TRUE(read("storeCurrentOfferVisualisation", "scaleUp").toBool());
}

// Covers how a button's text depends on the number of quantities, on the count and on the need for
// configuration, and how the reasons appear on a disabled button.
TEST_F(StoreDialogQmlTest, EachBuyButtonNamesItsChoiceAndWhyItIsOff)
{
    // A price of 0 keeps the balance out of these cases. Only Crown, at 300, costs anything, and
    // no balance is set in this test, so it alone is off for want of coins.
    TStoreOffer single = priced("Mana Potion", 1, 0);
    TStoreOffer configured = priced("Hireling", 2, 0);
    configured.needsUserConfiguration = true;
    TStoreOffer pack = priced("Mana Pack", 3, 0);
    pack.quantities[0].quantity = 5;
    TStoreOffer choices = priced("Rune Bag", 4, 0);
    // The second choice starts as a copy of the first, with the same count of 1. With two choices
    // both buttons carry the number, "Buy 1", whereas a single quantity of 1 reads just "Buy".
    choices.quantities.push_back(choices.quantities[0]);
    choices.quantities[1].offerID = 5;
    choices.quantities[1].canBeBought = false;
    // The reason contains markup to show that it is escaped: "<b>full</b>" has to arrive as
    // "&lt;b&gt;full&lt;/b&gt;" and not as bold text.
    choices.quantities[1].disabledReasons = { "<b>full</b>" };
    TStoreOffer costly = priced("Crown", 6, 300);
    openWithHomePage();
    showCategory("Mana", { single, configured, pack, choices, costly });
    ASSERT_EQ(m_Controller.availableOffers().size(), 5);
    // name, then per button its text and the reason it is off
    const std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> cases {
        { "Mana Potion", { { "Buy", "" } } },
        { "Hireling", { { "Configure", "" } } },
        { "Mana Pack", { { "Buy 5", "" } } },
        { "Rune Bag", { { "Buy 1", "" }, { "Buy 1", "Not now: [&lt;b&gt;full&lt;/b&gt;]" } } },
        { "Crown", { { "Buy", "Not now: [coins]" } } },
    };
    // The page sorts by name, so index 0 is Crown although it was passed last. The expected entry
    // is therefore looked up by the name on display, which also shows that the selection took
    // effect.
    for (int index = 0; index < m_Controller.availableOffers().size(); ++index) {
        m_Controller.setSelectedOfferIndex(index);
        const QString name = read("storeCurrentOfferName", "text").toString();
        const auto entry = std::find_if(
            cases.begin(), cases.end(), [&name](const auto &candidate) { return candidate.first == name; });
        ASSERT_NE(entry, cases.end()) << name.toStdString();
        // The expected texts are all non-empty, so a missing button, which reads as an empty
        // string, fails on its text even where no reason is expected.
        for (std::size_t button = 0; button < entry->second.size(); ++button) {
            const QString buttonName = QStringLiteral("storeBuyButton_%1").arg(button);
            EXPECT_EQ(read(buttonName, "text").toString(), entry->second[button].first) << name.toStdString();
            EXPECT_EQ(read(buttonName, "disabledText").toString(), entry->second[button].second)
                << name.toStdString();
        }
    }
}

// Follows one click from the button through the offer's visualisation object to the large picture,
// then checks that the buttons go away for an offer without two looks.
TEST_F(StoreDialogQmlTest, TheGenderButtonsOfAnOutfitForBothGendersChooseTheGenderShown)
{
    // "Citizen Outfit" sorts before "Mana Potion", so the outfit is index 0 and selected first.
    // The two type IDs differ, which lets the shown ID tell the gender.
    TStoreOffer outfit = priced("Citizen Outfit", 1, 0);
    outfit.visualisation.type = EStoreVisualisationType::BothGenderOutfits;
    outfit.visualisation.maleAppearanceTypeID = 128;
    outfit.visualisation.femaleAppearanceTypeID = 136;
    TStoreOffer potion = priced("Mana Potion", 2, 0);
    openWithHomePage();
    showCategory("Mana", { outfit, potion });
    ASSERT_EQ(read("storeCurrentOfferName", "text").toString(), "Citizen Outfit");
    // Kept as a pointer so that the object's state can be read after the click. Both casts rely on
    // the concrete types behind the controller's objects.
    auto *pVisualisation = static_cast<TQmlStoreVisualisation *>(
        static_cast<TQmlStoreOffer *>(m_Controller.availableOffers()[0])->visualisation());
    ASSERT_TRUE(read("storeGenderButton_female", "visible").toBool());
    // The male look is the one chosen before any click, so the click on the female button below is
    // a real change.
    EXPECT_TRUE(read("storeGenderButton_male", "chosen").toBool());
    QMetaObject::invokeMethod(find("storeGenderButton_female"), "clicked");
    EXPECT_EQ(pVisualisation->genderToShow(), TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(pVisualisation->appearanceTypeForGenderToShow(), 136);
    // The large picture shows the outfit of the gender chosen.
    QObject *pPicture = find("storeCurrentOfferVisualisation");
    ASSERT_NE(pPicture, nullptr);
    // Searched inside the large picture only, so that a look of the same name elsewhere in the
    // dialog cannot be picked up by mistake.
    QObject *pLook = pPicture->findChild<QObject *>("storeOfferOutfitLook");
    ASSERT_NE(pLook, nullptr);
    EXPECT_EQ(pLook->property("typeid").toInt(), 136);
    EXPECT_TRUE(read("storeGenderButton_female", "chosen").toBool());
    EXPECT_FALSE(read("storeGenderButton_male", "chosen").toBool());

    m_Controller.setSelectedOfferIndex(1);
    EXPECT_FALSE(read("storeGenderButton_female", "visible").toBool())
        << "an offer of one look has no gender to choose";
}

// Two characters must send nothing by either route, the button or the Enter key. Four characters
// send one request, after which the field is empty.
TEST_F(StoreDialogQmlTest, ASearchNeedsThreeCharactersAndClearsTheField)
{
    openWithHomePage();
    // An ordinary category is shown first, so that the results later have to replace its offers on
    // an offer page that is already loaded.
    showCategory("Potions", { priced("Health Potion", 3, 10) });
    QObject *pField = find("storeSearchField");
    ASSERT_NE(pField, nullptr);
    pField->setProperty("text", "ma");
    EXPECT_FALSE(read("storeSearchButton", "enabled").toBool());
    // Emits the field's own signal, as pressing Enter would. This path does not pass through the
    // button, so the length has to be checked here as well as in the button's enabled state.
    QMetaObject::invokeMethod(pField, "accepted");
    EXPECT_TRUE(m_Requests.empty());

    pField->setProperty("text", "mana");
    EXPECT_TRUE(read("storeSearchButton", "enabled").toBool());
    QMetaObject::invokeMethod(find("storeSearchButton"), "clicked");
    ASSERT_EQ(m_Requests.size(), 1u);
    EXPECT_EQ(m_Requests[0].open_parameters().search_text(), "mana");
    EXPECT_EQ(read("storeSearchField", "text").toString(), "");

    // The answer goes into the storage without another request to open the dialog. Storing the
    // results alone has to select the search category and replace Health Potion with Mana Potion.
    m_pStorage->setSearchResults({ priced("Mana Potion", 1, 50) }, 0, EStoreSortOrder::None, false);
    EXPECT_EQ(loadedPage(), "qrc:/qml/StoreOfferPage.qml");
    // The category's offer page stays and shows the results.
    EXPECT_EQ(read("storeCurrentOfferName", "text").toString(), "Mana Potion");
    EXPECT_TRUE(read("storeCategory_SearchResults", "checked").toBool());
}

// Walks through the history in the order a player sees it: page shown and button disabled while
// loading, first page arrived, next page asked for.
TEST_F(StoreDialogQmlTest, TheHistoryButtonShowsThePagesOfTheHistory)
{
    openWithHomePage();
    // The page changes at once, before any entry has arrived; only the button shows that an answer
    // is pending.
    QMetaObject::invokeMethod(find("storeHistoryButton"), "clicked");
    EXPECT_EQ(loadedPage(), "qrc:/qml/StoreTransactionHistoryPage.qml");
    EXPECT_FALSE(read("storeHistoryButton", "enabled").toBool()) << "loading";

    // Coins spent, coins gained, gifts and a refund, each balance in its own
    // colour and, beside any amount, the picture of the coins it moved.
    const QString coin = QStringLiteral("/images/icon-dravocoin.png");
    const QString transferable = QStringLiteral("/images/icon-dravocointransferable.png");
    // Regular entries take their colour from the sign of the amount. Gifts and refunds use the
    // attention colour whatever the sign, as -25, 40 and 0 show. An amount of 0 moved no coins, so
    // its row has no picture.
    const struct {
        std::int32_t amount;
        EStoreTransactionType type;
        EStoreCurrency currency;
        const char *color;
        QString icon;
    } rows[] = {
        { -25, EStoreTransactionType::Regular, EStoreCurrency::Coins, "storeReductionColor", coin },
        { 250, EStoreTransactionType::Regular, EStoreCurrency::Coins, "positiveColor", coin },
        { -25, EStoreTransactionType::Gift, EStoreCurrency::TransferableCoins, "attentionColor",
            transferable },
        { 40, EStoreTransactionType::Refund, EStoreCurrency::Coins, "attentionColor", coin },
        { 0, EStoreTransactionType::Gift, EStoreCurrency::Coins, "attentionColor", QString() },
    };
    const int rowCount = static_cast<int>(std::size(rows));
    TStoreTransactionHistory history;
    // With two pages and the current page left at its default, the page number reads "1 / 2", with
    // a next page and no previous one.
    history.numberOfPages = 2;
    for (const auto &row : rows) {
        TStoreTransactionHistoryEntry entry;
        // Taken from the size before the entry is added, so the IDs run from 1 to 5 without a
        // repeat.
        entry.transactionID = static_cast<std::int32_t>(history.entries.size() + 1);
        entry.amount = row.amount;
        entry.type = row.type;
        entry.currency = row.currency;
        entry.description = QStringLiteral("<b>Cake</b>");
        history.entries.push_back(entry);
    }
    // Stands for the server's answer: it ends the loading state, which enables the button again,
    // and must leave the history page in place.
    m_pStorage->setTransactionHistory(history);
    EXPECT_TRUE(read("storeHistoryButton", "enabled").toBool());
    EXPECT_EQ(loadedPage(), "qrc:/qml/StoreTransactionHistoryPage.qml") << "no category stays selected";
    EXPECT_FALSE(read("storeCategory_Home", "checked").toBool());
    EXPECT_EVENTUALLY(read("storeHistoryTable", "count").toInt() == rowCount);
    for (int index = 0; index < rowCount; ++index) {
        const QString change = QStringLiteral("storeHistoryChange_%1").arg(index);
        EXPECT_EQ(read(change, "color").value<QColor>(), styleColor(rows[index].color)) << rows[index].color;
        const QString currency = QStringLiteral("storeHistoryCurrency_%1").arg(index);
        // Only the path is compared, so the scheme in front of it does not matter. A row without a
        // picture has an empty source and therefore an empty path.
        EXPECT_EQ(read(currency, "source").toUrl().path(), rows[index].icon) << "row " << index;
        EXPECT_EQ(read(currency, "visible").toBool(), !rows[index].icon.isEmpty()) << "row " << index;
    }
    // Guards the comparisons above: if both names gave the same colour, or both failed to resolve,
    // the rows could not tell spending from gaining.
    EXPECT_NE(styleColor("storeReductionColor"), styleColor("positiveColor"));
    EXPECT_EQ(read("storeHistoryPageNumber", "text").toString(), "1 / 2");
    EXPECT_TRUE(read("storeHistoryNextPage", "visible").toBool());
    EXPECT_FALSE(read("storeHistoryPreviousPage", "visible").toBool());
    // The button is disabled as soon as it is clicked, so a second click cannot ask for another
    // page while the first answer is pending.
    QMetaObject::invokeMethod(find("storeHistoryNextPage"), "clicked");
    EXPECT_FALSE(read("storeHistoryNextPage", "enabled").toBool()) << "until the next page arrives";
}

// Records the published action types in order and compares whole lists, so an action that is
// missing, doubled or swapped fails.
TEST_F(StoreDialogQmlTest, TheCoinsAndTradeButtonsPublishTheirActionsWithOrWithoutASession)
{
    dravo::input::TGameActionTypes published {};
    QObject::connect(&m_Controller, &TStoreDialogController::publishGameAction,
        [&](std::shared_ptr<dravo::input::IGameAction> pAction) {
            published.push_back(pAction->getActionType());
        });
    openWithHomePage();
    QMetaObject::invokeMethod(find("storeGetCoinsButton"), "clicked");
    QMetaObject::invokeMethod(find("storeTradeCharacterButton"), "clicked");
    const dravo::input::TGameActionTypes actions { dravo::input::EGameActionType::OpenGetCoinsPage,
        dravo::input::TGameActionOpenTradeCharacterDialog::ActionType };
    EXPECT_EQ(published, actions);

    // Neither needs the session's store.
    m_Controller.setGameSession(nullptr);
    // Cleared so that the same two actions can be expected again. With the session gone the
    // controller's methods are called directly instead of through the buttons.
    published.clear();
    m_Controller.openGetCoinsUrl();
    m_Controller.requestTradeCharacter();
    EXPECT_EQ(published, actions);
}

// Under each buy button and in the list each price shows its coins; the
// player's coins of that kind decide whether it is marked too expensive.
TEST_F(StoreDialogQmlTest, EachPriceShowsItsCoinsItsSaleAndWhetherTheCoinsReachIt)
{
    // The price lines look this object up by its context name. It is set before the dialog opens,
    // so their bindings find it from the start.
    TStoreAndResourceBalanceHelperController balances;
    m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &balances);
    balances.connectToGameSession(m_pSession);
    TStoreBalance balance;
    // The total and the confirmed balance differ, so a price between 100 and 250 shows which of
    // the two a currency is measured against.
    balance.valid = true;
    balance.total = 250;
    balance.confirmed = 100;
    m_pStorage->setBalance(balance);

    const auto offer = [](const QString &name, TOfferID id, std::uint32_t price, EStoreCurrency currency) {
        TStoreOffer result = priced(name, id, price);
        result.quantities[0].currency = currency;
        return result;
    };
    TStoreOffer sale = offer("E Sale", 7, 200, EStoreCurrency::Coins);
    sale.quantities[0].highlightState = EStoreHighlightState::Sale;
    sale.quantities[0].basePrice = 1000;
    // Three days and one hour from now, 262,800 seconds. The spare hour keeps at least three full
    // days left while the test runs.
    sale.quantities[0].saleEndTime =
        static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch() + 3 * 24 * 3600 + 3600);
    // Pairs an offer with what its price line should show. An empty icon means that no coin
    // picture is expected.
    struct TCase {
        TStoreOffer offer;
        QString price;
        bool tooExpensive;
        QString icon;
        bool onSale;
    };
    // Sorted by name, as the page lists them.
    const std::vector<TCase> cases {
        { offer("A Coins", 1, 300, EStoreCurrency::Coins), "300", true, "/images/icon-dravocoin.png", false },
        { offer("B Coins", 2, 250, EStoreCurrency::Coins), "250", false, "/images/icon-dravocoin.png",
            false },
        // Transferable coins pay only from the confirmed balance.
        { offer("C Transferable", 3, 150, EStoreCurrency::TransferableCoins), "150", true,
            "/images/icon-dravocointransferable.png", false },
        { offer("D Tournament", 4, 9999, EStoreCurrency::TournamentCoins), "9,999", false, "", false },
        { sale, "200", false, "/images/icon-dravocoin.png", true },
        { offer("F Free", 5, 0, EStoreCurrency::Coins), "Free", false, "", false },
        // Above 2^31: neither shown negative nor taken for affordable.
        { offer("G Dear", 6, 3000000000u, EStoreCurrency::Coins), "3,000,000,000", true,
            "/images/icon-dravocoin.png", false },
    };
    std::vector<TStoreOffer> offers;
    for (const TCase &entry : cases)
        offers.push_back(entry.offer);
    openWithHomePage();
    showCategory("Mana", offers);
    // Must hold before the loop, which uses one index for both the offers and the cases.
    ASSERT_EQ(m_Controller.availableOffers().size(), static_cast<int>(cases.size()));
    for (int index = 0; index < static_cast<int>(cases.size()); ++index) {
        const TCase &entry = cases[static_cast<std::size_t>(index)];
        const std::string name = entry.offer.name.toStdString();
        m_Controller.setSelectedOfferIndex(index);
        // Stops the test if the page's order differs from the cases, since the checks below would
        // then compare different offers.
        ASSERT_EQ(read("storeCurrentOfferName", "text").toString(), entry.offer.name);
        EXPECT_EQ(read("storeCurrentOfferPrice_0", "text").toString(), entry.price) << name;
        EXPECT_EQ(read("storeCurrentOfferPrice_0", "tooExpensive").toBool(), entry.tooExpensive) << name;
        EXPECT_EQ(read("storeCurrentOfferPrice_0", "iconSource").toString(), entry.icon) << name;
        EXPECT_EQ(read("storeCurrentOfferPrice_0_base", "visible").toBool(), entry.onSale) << name;
        // The button and the mark have to agree: whatever is too expensive cannot be bought, and
        // the others here can.
        EXPECT_EQ(read("storeBuyButton_0", "enabled").toBool(), !entry.tooExpensive) << name;
        if (entry.onSale) {
            EXPECT_EQ(read("storeCurrentOfferPrice_0_base", "text").toString(), "1,000");
            EXPECT_TRUE(read("storeCurrentOfferPrice_0_base", "font").value<QFont>().strikeOut());
        }
    }
    // The list names an offer on sale in the colour of reductions, a plain one in the text's.
    const auto nameColor = [this](int index) {
        auto *pOffer = qobject_cast<QQuickItem *>(find(QStringLiteral("storeOffer_%1").arg(index)));
        QQuickItem *pName = pOffer ? findQuickItem(pOffer, QStringLiteral("storeOfferName")) : nullptr;
        return pName ? pName->property("color").value<QColor>() : QColor();
    };
    // Index 4 is "E Sale", the one offer with the sale highlight; index 0 is "A Coins", a plain
    // one.
    EXPECT_EQ(nameColor(4), styleColor("storeReductionColor"));
    EXPECT_EQ(nameColor(0), styleColor("textColor"));
    // The list shows the same price line for the first offer.
    EXPECT_TRUE(read("storeOfferDisplayPrice_0", "tooExpensive").toBool());
    EXPECT_EQ(read("storeOfferDisplayPrice_0", "iconSource").toString(), "/images/icon-dravocoin.png");

    // More coins lift the mark at once.
    balance.total = 400;
    m_pStorage->setBalance(balance);
    m_Controller.setSelectedOfferIndex(0);
    EXPECT_FALSE(read("storeCurrentOfferPrice_0", "tooExpensive").toBool());
    EXPECT_TRUE(read("storeBuyButton_0", "enabled").toBool());
    // The helper is a local variable, while the engine and the dialog live on in the fixture.
    // Removing it from the context here keeps the bindings from using it after its destruction.
    m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), nullptr);
}

// The shared balance view shows each resource its dialog names.
TEST_F(StoreDialogQmlTest, TheBalanceViewShowsTheResourceItsTypeNames)
{
    // The storages are filled and the mock is told to return them before the helper connects, so
    // the helper has to take over values that are already there and not only later changes.
    auto pPrey = std::make_shared<dravo::prey::TPreyStorage>();
    auto pHuntingTasks = std::make_shared<dravo::prey::TPreyHuntingTaskStorage>();
    auto pExaltation = std::make_shared<dravo::exaltation::TExaltationStorage>();
    ON_CALL(*m_pSession, getPreyStorage()).WillByDefault(testing::Return(pPrey));
    ON_CALL(*m_pSession, getPreyHuntingTaskStorage()).WillByDefault(testing::Return(pHuntingTasks));
    ON_CALL(*m_pSession, getExaltationStorage()).WillByDefault(testing::Return(pExaltation));
    pPrey->setPreyWildcardAmount(7);
    pHuntingTasks->setPreyHuntingTaskTokensAmount(1250);
    pExaltation->setDustBalance(40);
    pExaltation->setCurrentDustLimit(150);
    pExaltation->setSliverBalance(3);
    auto pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    // The purse and the bank add up: 1,000 + 500 gives the 1,500 expected for GoldCoin, while each
    // of the bank balances can also be shown by itself.
    pPlayerData->setBankGoldBalance(1000);
    pPlayerData->setInventoryGoldBalance(500);
    pPlayerData->setGuildBankGoldBalance(20000);
    ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(pPlayerData));
    TStoreAndResourceBalanceHelperController balances;
    balances.connectToGameSession(m_pSession);
    m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &balances);

    // Dust joins its balance and limit as "40/150". No amount is set for ExaltedCore and
    // LesserFragments, so they have to show "0" and not an empty text.
    const std::vector<std::pair<QString, QString>> cases {
        // The guild bank is no part of the gold that pays.
        { "GoldCoin", "1,500" },
        { "BankGoldCoin", "1,000" },
        { "GuildBankGoldCoin", "20,000" },
        { "PreyWildcards", "7" },
        { "PreyHuntingTaskTokens", "1,250" },
        { "Slivers", "3" },
        { "ExaltedCore", "0" },
        { "Dust", "40/150" },
        { "LesserFragments", "0" },
    };
    for (const auto &[type, shown] : cases) {
        // A fresh view is built for each resource, with the type written into its source. It is
        // destroyed at the end of the pass, before the helper leaves the context.
        QQmlComponent component(&m_Engine);
        component.setData(
            QStringLiteral("import \"qrc:/qmlcomponents\"\nDravoCurrentBalanceView { balanceType: \"%1\" }")
                .arg(type)
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/balancetest.qml")));
        std::unique_ptr<QObject> pView(component.create());
        ASSERT_NE(pView, nullptr) << component.errorString().toStdString();
        // The line's object name contains the type, for example "balanceView_Dust", so finding it
        // already shows that the view took over the type it was given.
        QObject *pLine = findQuickItem(qobject_cast<QQuickItem *>(pView.get()), "balanceView_" + type);
        ASSERT_NE(pLine, nullptr) << type.toStdString();
        // A long number may carry its shortened form after the full one.
        EXPECT_TRUE(pLine->property("text").toString().startsWith(shown)) << type.toStdString();
    }
    m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), nullptr);
}

// A bundle lists what it holds, each product with its picture and name.
TEST_F(StoreDialogQmlTest, ABundleListsItsProductsWithTheirPictures)
{
    TStoreOffer bundle = priced("Potion Bundle", 1, 100);
    // The image name is made from the product's name, such as "Mana Potion.png", so the two
    // products differ in both picture and name.
    for (const char *name : { "Health Potion", "Mana Potion" }) {
        TStoreProduct product;
        product.name = name;
        product.visualisation.imageIdentifier = QStringLiteral("%1.png").arg(name);
        bundle.products.push_back(product);
    }
    // Holds a copy of the bundle's first product, so the two offers differ in how many products
    // they have and not in the kind.
    TStoreOffer single = priced("Single Potion", 2, 10);
    single.products.push_back(bundle.products[0]);
    openWithHomePage();
    showCategory("Mana", { bundle, single });
    ASSERT_EQ(read("storeCurrentOfferName", "text").toString(), "Potion Bundle");
    const auto *pBundle = static_cast<TQmlStoreOffer *>(m_Controller.availableOffers()[0]);
    // Products keep the order in which they were added; sorting by name applies to the offers
    // only. The pictures are compared by pointer with the products of the selected offer.
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(read(QStringLiteral("storeBundleProductName_%1").arg(index), "text").toString(),
            bundle.products[static_cast<std::size_t>(index)].name);
        EXPECT_EQ(read(QStringLiteral("storeBundleProductPicture_%1").arg(index), "visualisation")
                      .value<QObject *>(),
            pBundle->products()[index]->property("visualisation").value<QObject *>());
    }
    // A single product is the offer itself: no contents are listed.
    m_Controller.setSelectedOfferIndex(1);
    ASSERT_EQ(read("storeCurrentOfferName", "text").toString(), "Single Potion");
    // The list of contents has to be gone, not just hidden: find() would still return an invisible
    // item.
    EXPECT_EQ(find("storeBundleProductName_0"), nullptr);
}

} // namespace
