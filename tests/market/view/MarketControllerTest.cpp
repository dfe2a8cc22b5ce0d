#include "SidebarTestWindow.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/providers/ObjectCategoryText.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "market/handlers/TMarketProtocolMessageHandler.h"
#include "market/storage/TMarketStorage.h"
#include "market/view/MarketViewQmlTypeRegistration.h"
#include "market/view/TMarketController.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/TradeMessages.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/view/StoreViewQmlTypeRegistration.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using testing::NiceMock;
using testing::Return;

// The object types the market trades, as the appearances would list them.
class TMarketAppearances : public dravo::appearances::TAppearancesManager {
public:
    using TAppearancesManager::TAppearancesManager;
    std::vector<dravo::appearances::TAppearanceType> getMarketAppearanceTypes() const override
    {
        return m_Types;
    }
    std::vector<dravo::appearances::TAppearanceType> m_Types;
};

class MarketControllerTest : public testing::Test {
protected:
    MarketControllerTest()
    {
        ON_CALL(*m_pSession, getMarketStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getMarketProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayer));
        ON_CALL(*m_pSession, getAppearancesManager()).WillByDefault(Return(m_pAppearances));
        QObject::connect(m_pHandler.get(), &dravo::market::TMarketProtocolMessageHandler::sendMarketLeave,
            [this](const pp::GameclientMessageMarketLeave &) { ++m_Leaves; });
        QObject::connect(&m_Controller, &dravo::market::TMarketController::publishGameAction,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_Controller.connectToGameSession(m_pSession);
    }

    QVariant dialogProperty(const char *name) const { return m_Controller.dialogItem()->property(name); }
    // A table's rows as the dialog holds them, a list of the row objects.
    QList<QObject *> rowsOf(const char *model) const
    {
        QList<QObject *> rows;
        for (const QVariant &row : dialogProperty(model).toList())
            rows.append(row.value<QObject *>());
        return rows;
    }

    static bool registerViews()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::container::registerContainerViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::store::registerStoreViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::market::registerMarketViewQmlTypes);
        return true;
    }

    bool m_ViewsRegistered = registerViews();
    TSidebarTestWindow m_Window;
    std::shared_ptr<TMarketAppearances> m_pAppearances = std::make_shared<TMarketAppearances>(
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<dravo::market::TMarketStorage> m_pStorage =
        std::make_shared<dravo::market::TMarketStorage>(m_pAppearances, m_pPlayer);
    std::shared_ptr<dravo::market::TMarketProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::market::TMarketProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    dravo::market::TMarketController m_Controller { m_Window.engine(), m_Window.rootItem(), nullptr };
    int m_Leaves = 0;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Published;
};

// The market entry opens the dialog; 99 active offers still allow a new
// one, 100 do not. The server's leave closes it without a leave sent back,
// the player's close sends one.
TEST_F(MarketControllerTest, TheServerOpensTheDialogAndEitherSideClosesIt)
{
    pp::GameserverMessageMarketEnter enter;
    enter.set_value_1(99);
    m_pHandler->handleMarketEnterMessage(enter);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(dialogProperty("canCreateNewOffer").toBool());
    m_pStorage->setActiveOfferCount(100);
    EXPECT_FALSE(dialogProperty("canCreateNewOffer").toBool());

    m_pHandler->handleMarketLeaveMessage({});
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_Leaves, 0) << "the server's leave is not answered";

    m_pHandler->handleMarketEnterMessage(enter);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    m_Controller.onCloseButtonPressed();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_Leaves, 1);
}

// Offers become rows of the open dialog; a message of the server shows in
// the market's message, which OK closes; without a session nothing is asked.
TEST_F(MarketControllerTest, OffersFillTheTablesAndMessagesShowUntilOk)
{
    m_pHandler->handleMarketEnterMessage({});
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    dravo::market::TMarketOffer sell;
    sell.offerType = dravo::market::SELL;
    sell.terminationTimestamp = 1718000000;
    sell.terminationTimestampUniqueIdentifier = 3;
    sell.amount = 4;
    sell.piecePrice = 10;
    sell.bidder = QStringLiteral("Tomas Ashdown");
    m_pStorage->setOffers({}, { {}, { sell } });
    const QList<QObject *> rows = rowsOf("sellOffersModel");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front()->property("bidder").toString(), QStringLiteral("Tomas Ashdown"));
    EXPECT_TRUE(rowsOf("buyOffersModel").isEmpty());

    emit m_pHandler->requestMarketMessageDialog(QStringLiteral("Your offer has been created."));
    ASSERT_NE(m_Controller.messageDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Controller.messageDialog().message(), QStringLiteral("Your offer has been created."));
    m_Controller.messageDialog().onDialogButtonClicked(
        static_cast<int>(dravo::gamewindow::TMessageDialogController::EButtonIdentifier::OK), false);
    EXPECT_EQ(m_Controller.messageDialog().dialogItem(), nullptr);

    m_Controller.connectToGameSession(nullptr);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr) << "a new session closes the dialog";
    m_Controller.onMarketHistoryOpened();
    m_Controller.onMarketOfferCreate(QStringLiteral("sell"), 1, 10, false);
    EXPECT_EQ(m_Leaves, 0);
}

// Potions and runes lead to the store's categories of them, closing the
// market first; other categories show no link. The coins button goes to the
// website's page for coins.
TEST_F(MarketControllerTest, TheStoreLinkOfPotionsAndRunesClosesTheMarketAndOpensTheStoreThere)
{
    struct TCase {
        int category;
        int storeCategoryType;
    };
    for (const TCase &c : { TCase { 10, 3 }, TCase { 12, 4 }, TCase { 5, -1 } }) {
        m_pHandler->handleMarketEnterMessage({});
        ASSERT_NE(m_Controller.dialogItem(), nullptr);
        m_Published.clear();
        const int leaves = m_Leaves;
        m_Controller.onMarketCategorySelected(c.category, false, false, false, false, false);
        EXPECT_EQ(m_Controller.showStoreDeeplink(), c.storeCategoryType != -1) << c.category;
        m_Controller.onStoreDeeplinkClicked();
        if (c.storeCategoryType == -1) {
            EXPECT_TRUE(m_Published.empty());
            EXPECT_NE(m_Controller.dialogItem(), nullptr);
            m_Controller.onCloseButtonPressed();
            continue;
        }
        EXPECT_EQ(m_Controller.dialogItem(), nullptr);
        EXPECT_EQ(m_Leaves, leaves + 1);
        ASSERT_EQ(m_Published.size(), 1u);
        const auto *pOpen =
            dynamic_cast<const dravo::input::TGameActionOpenStore *>(m_Published.front().get());
        ASSERT_NE(pOpen, nullptr);
        EXPECT_EQ(pOpen->getValue().openAction, 1);
        EXPECT_EQ(pOpen->getValue().categoryType, c.storeCategoryType);
        EXPECT_FALSE(m_Controller.showStoreDeeplink()) << "a closed market has no category";
    }
    m_Published.clear();
    m_Controller.onGetCoinsButtonClicked();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getActionType(), dravo::input::EGameActionType::OpenGetCoinsPage);
}

// The locker-only choice follows the client option both ways.
TEST(MarketLockerOnlyTest, TheChoiceIsTheClientOption)
{
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    pOptions->setBoolOption(dravo::config::EClientOption::marketShowLockerOnly, true);
    dravo::market::TMarketController controller(nullptr, nullptr, pOptions);
    EXPECT_TRUE(controller.showLockerOnly());
    controller.setShowLockerOnly(false);
    EXPECT_FALSE(pOptions->getBoolOption(dravo::config::EClientOption::marketShowLockerOnly));
    // The options announce their changes in groups, a moment later.
    QSignalSpy announced(pOptions.get(), &dravo::config::TClientOptions::marketOtpionsChanged);
    pOptions->setBoolOption(dravo::config::EClientOption::marketShowLockerOnly, true);
    ASSERT_TRUE(announced.wait(2000));
    EXPECT_TRUE(controller.showLockerOnly());
}

// Details that arrive while the list shows nothing, as when the market
// opens at an object, narrow the list to that object and select it.
TEST_F(MarketControllerTest, DetailsBeforeAnyChoiceSelectTheirObjectInTheList)
{
    for (const std::uint16_t id : { 3031, 3264 }) {
        dravo::appearances::TAppearanceType type;
        type.m_ID = id;
        type.m_Name = id == 3031 ? QStringLiteral("gold coin") : QStringLiteral("sword");
        m_pAppearances->m_Types.push_back(type);
    }
    m_Controller.connectToGameSession(m_pSession);
    m_pHandler->handleMarketEnterMessage({});
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    ASSERT_EQ(m_Controller.itemList().rowCount(), 0);
    QSignalSpy selection(&m_Controller, &dravo::market::TMarketController::itemListSelectionRequest);
    dravo::market::TMarketItemDetails details;
    details.objectTypeId = 3264;
    m_pStorage->setItemDetails(details);
    ASSERT_EQ(m_Controller.itemList().rowCount(), 1);
    EXPECT_EQ(m_Controller.selectedTypeId(), 3264);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.front().front().toInt(), 0);

    // Details of a choice the player made leave the list alone; the name
    // search keeps the sword, second by name, selected.
    m_Controller.onMarketFilterSelected(QStringLiteral("o"), false, false, false, false, false);
    ASSERT_EQ(m_Controller.itemList().rowCount(), 2);
    ASSERT_EQ(selection.count(), 2);
    EXPECT_EQ(selection.back().front().toInt(), 1);
    m_pStorage->setItemDetails(details);
    EXPECT_EQ(m_Controller.itemList().rowCount(), 2);
    EXPECT_EQ(selection.count(), 2);
}

// The market's goods for the classification and tier tests: two classified
// weapons among the swords and axes, an unclassified club beside them, and
// wolf paws elsewhere.
class MarketClassificationTest : public MarketControllerTest {
protected:
    static constexpr std::uint16_t Sword = 3264, Axe = 3300, Club = 3400, WolfPaw = 3603;
    static constexpr int Swords = 20, Axes = 17, CreatureProducts = 11;

    MarketClassificationTest()
    {
        struct TGood {
            std::uint16_t id;
            const char *name;
            int category;
            std::uint8_t classification;
        };
        for (const TGood &good : { TGood { Sword, "sword", Swords, 2 }, TGood { Axe, "axe", Axes, 3 },
                 TGood { Club, "club", Swords, 0 }, TGood { WolfPaw, "wolf paw", CreatureProducts, 0 } }) {
            dravo::appearances::TAppearanceType type;
            type.m_ID = good.id;
            type.m_Name = QString::fromLatin1(good.name);
            type.m_ObjectCategory = static_cast<decltype(type.m_ObjectCategory)>(good.category);
            if (good.classification != 0)
                type.m_UpgradeClassification = good.classification;
            m_pAppearances->m_Types.push_back(type);
            m_pAppearances->insertAppearanceType(
                dravo::appearances::APPEARANCE_CATEGORY_OBJECT, good.id, type);
        }
        QObject::connect(m_pHandler.get(), &dravo::market::TMarketProtocolMessageHandler::sendMarketBrowse,
            [this](const pp::GameclientMessageMarketBrowse &message) { m_Browsed.push_back(message); });
        m_Controller.connectToGameSession(m_pSession);
        m_pHandler->handleMarketEnterMessage({});
    }

    // The listed goods as name and tier, "sword 3".
    QStringList listed()
    {
        QStringList rows;
        const auto &list = m_Controller.itemList();
        for (int row = 0; row < list.rowCount(); ++row) {
            const QModelIndex index = list.index(row, 0);
            rows.append(index.data(dravo::appearances::TAppearanceTypeListModel::TypeNameRole).toString() +
                ' ' + index.data(dravo::appearances::TAppearanceTypeListModel::UpgradeTierRole).toString());
        }
        return rows;
    }
    void selectCategory(int category)
    {
        m_Controller.onMarketCategorySelected(category, false, false, false, false, false);
    }
    void selectClassification(int index)
    {
        m_Controller.onClassificationFilterWasSelected(index, QString(), false, false, false, false, false);
    }
    void selectTier(int index)
    {
        m_Controller.onTierFilterWasSelected(index, QString(), false, false, false, false, false);
    }

    std::vector<pp::GameclientMessageMarketBrowse> m_Browsed;
};

// A category with classified weapons offers every classification (all, none,
// each one) and the eleven tiers, starting at all and tier 0; the boxes
// narrow the list, and a category without classified goods turns them off.
TEST_F(MarketClassificationTest, ClassifiedCategoriesOfferClassificationsAndTiersThatNarrowTheList)
{
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_FALSE(m_Controller.enableTierAndClassificationSelection());
    selectCategory(Swords);
    EXPECT_TRUE(m_Controller.enableTierAndClassificationSelection());
    EXPECT_TRUE(m_Controller.enableTierSelection());
    EXPECT_EQ(m_Controller.indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_Controller.indexOfSelectedTier(), 0);
    EXPECT_EQ(m_Controller.availableClassifications().size(), 4) << "all, none, 2 and 3";
    EXPECT_EQ(m_Controller.availableTiers().size(), 11);
    EXPECT_EQ(m_Controller.selectedCategoryName(), dravo::container::translateCategoryIdentifier(Swords));
    EXPECT_EQ(listed(), (QStringList { "club 0", "sword 0" }));

    // Tier 3 leaves only the sword of that tier, which is browsed with it.
    selectTier(3);
    EXPECT_EQ(m_Controller.indexOfSelectedTier(), 3);
    ASSERT_EQ(listed(), QStringList { "sword 3" });
    m_Controller.onMarketCategoryItemSelected(Sword, 3);
    ASSERT_EQ(m_Browsed.size(), 1u);
    EXPECT_EQ(m_Browsed.back().type().type_id(), Sword);
    ASSERT_TRUE(m_Browsed.back().type().has_tier());
    EXPECT_EQ(m_Browsed.back().type().tier(), 3u);

    // No classification: tiers are off and the sword, no longer listed, is
    // no longer selected.
    QSignalSpy selection(&m_Controller, &dravo::market::TMarketController::itemListSelectionRequest);
    selectClassification(1);
    EXPECT_FALSE(m_Controller.enableTierSelection());
    EXPECT_EQ(m_Controller.indexOfSelectedTier(), -1);
    EXPECT_EQ(m_Controller.availableTiers(), QStringList { QString() }) << "an empty box while it is off";
    EXPECT_EQ(listed(), QStringList { "club 0" });
    EXPECT_EQ(m_Controller.selectedTypeId(), 0);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.back().front().toInt(), -1);

    // Classification 2 (the third entry) lists the swords of tier 0 again.
    selectClassification(2);
    EXPECT_TRUE(m_Controller.enableTierSelection());
    EXPECT_EQ(m_Controller.indexOfSelectedTier(), 0);
    EXPECT_EQ(listed(), QStringList { "sword 0" });
    // The same category again keeps the choice; another resets it.
    selectCategory(Swords);
    EXPECT_EQ(m_Controller.indexOfSelectedClassification(), 2);
    selectCategory(dravo::appearances::TAppearanceTypeListModelSortFilterProxy::AllCategories);
    EXPECT_EQ(m_Controller.indexOfSelectedClassification(), 0);
    EXPECT_EQ(listed(), (QStringList { "axe 0", "club 0", "sword 0", "wolf paw 0" }));

    selectCategory(CreatureProducts);
    EXPECT_FALSE(m_Controller.enableTierAndClassificationSelection());
    EXPECT_FALSE(m_Controller.enableTierSelection());
    EXPECT_EQ(m_Controller.indexOfSelectedClassification(), -1);
    EXPECT_EQ(m_Controller.indexOfSelectedTier(), -1);
    EXPECT_EQ(m_Controller.availableClassifications(), QStringList { QString() });
    EXPECT_EQ(listed(), QStringList { "wolf paw 0" });
}

// A selection that a filter change keeps listed stays selected at its new
// row; a name search turns the boxes on and leaves the category; closing
// the market turns them off.
TEST_F(MarketClassificationTest, FilterChangesKeepAListedSelectionAndClosingResetsTheBoxes)
{
    selectCategory(Swords);
    m_Controller.onMarketCategoryItemSelected(Club, 0);
    QSignalSpy selection(&m_Controller, &dravo::market::TMarketController::itemListSelectionRequest);
    selectClassification(1);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.back().front().toInt(), 0) << "the club, alone now";
    EXPECT_EQ(m_Controller.selectedTypeId(), Club);

    selectCategory(CreatureProducts);
    m_Controller.onMarketFilterSelected(QStringLiteral("s"), false, false, false, false, false);
    EXPECT_TRUE(m_Controller.enableTierAndClassificationSelection())
        << "a name runs over every classification";
    EXPECT_EQ(m_Controller.indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_Controller.indexOfSelectedTier(), 0);
    EXPECT_EQ(m_Controller.selectedCategory(), -1);
    EXPECT_EQ(m_Controller.selectedCategoryName(), QString());
    EXPECT_FALSE(m_Controller.showStoreDeeplink());
    EXPECT_EQ(listed(), QStringList { "sword 0" });

    QSignalSpy tiersOff(&m_Controller, &dravo::market::TMarketController::enableTierSelectionChanged);
    m_Controller.onCloseButtonPressed();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_FALSE(m_Controller.enableTierAndClassificationSelection());
    EXPECT_FALSE(m_Controller.enableTierSelection());
    EXPECT_EQ(m_Controller.indexOfSelectedClassification(), -1);
    EXPECT_EQ(m_Controller.indexOfSelectedTier(), -1);
    EXPECT_EQ(tiersOff.count(), 1);
}

// The offer creation form of the open dialog, driven as the player does.
class MarketDialogViewTest : public MarketControllerTest {
protected:
    MarketDialogViewTest() { m_pHandler->handleMarketEnterMessage({}); }

    QObject *find(const char *name) const
    {
        QObject *pFound = m_Controller.dialogItem()->findChild<QObject *>(QString::fromLatin1(name));
        EXPECT_NE(pFound, nullptr) << name;
        return pFound;
    }
    void setDialog(const char *name, const QVariant &value)
    {
        m_Controller.dialogItem()->setProperty(name, value);
    }
    void typePrice(const char *digits)
    {
        auto *pPrice = qobject_cast<QQuickItem *>(find("marketCreatePrice"));
        pPrice->forceActiveFocus();
        for (const char *pDigit = digits; *pDigit != 0; ++pDigit)
            QTest::keyClick(m_Window.window(), *pDigit);
    }
};

// Store coins change hands in packets: with a packet of 25 and a maximum of
// 60 the amount goes 25, 50 and no further, and a maximum of 0 leaves
// nothing to offer.
TEST_F(MarketDialogViewTest, TheAmountSliderMovesInTradePackets)
{
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    setDialog("tradePacketSize", 25);
    setDialog("maximumOfferCreationAmount", 60);
    QObject *pSlider = find("marketCreateAmount");
    EXPECT_EQ(pSlider->property("from").toInt(), 25);
    EXPECT_EQ(pSlider->property("to").toInt(), 50);
    EXPECT_EQ(pSlider->property("value").toInt(), 25);
    QMetaObject::invokeMethod(pSlider, "increase");
    EXPECT_EQ(pSlider->property("value").toInt(), 50);
    QMetaObject::invokeMethod(pSlider, "increase");
    EXPECT_EQ(pSlider->property("value").toInt(), 50);

    setDialog("maximumOfferCreationAmount", 0);
    EXPECT_EQ(pSlider->property("from").toInt(), 0);
    EXPECT_EQ(pSlider->property("to").toInt(), 0);
}

// A piece price takes at most twelve digits; the create button waits for
// an amount, a price and room for another offer.
TEST_F(MarketDialogViewTest, ThePriceTakesTwelveDigitsAndCreatingNeedsRoomForAnOffer)
{
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    typePrice("1234567890123");
    EXPECT_EQ(find("marketCreatePrice")->property("text").toString(), QStringLiteral("123456789012"));

    QObject *pCreate = find("marketCreateButton");
    QObject *pSlider = find("marketCreateAmount");
    setDialog("tradePacketSize", 1);
    setDialog("maximumOfferCreationAmount", 10);
    pSlider->setProperty("value", 3);
    setDialog("canCreateNewOffer", false);
    EXPECT_FALSE(pCreate->property("enabled").toBool()) << "a hundred offers are open";
    setDialog("canCreateNewOffer", true);
    EXPECT_TRUE(pCreate->property("enabled").toBool());
    pSlider->setProperty("value", 0);
    setDialog("maximumOfferCreationAmount", 0);
    EXPECT_FALSE(pCreate->property("enabled").toBool()) << "no amount";
}

} // namespace
