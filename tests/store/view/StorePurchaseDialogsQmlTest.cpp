// The QML of a purchase's confirmation and of the coin transfer in front of
// their controllers: the name of what is bought, the answer of the box that
// stops asking, and the slider's whole packets.
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/StoreTestTranslation.h"
#include "store/view/StoreViewQmlTypeRegistration.h"
#include "store/view/TMarketCoinTransactionDetailsDialogController.h"
#include "store/view/TStorePurchaseDialogControllers.h"
#include "store/view/TTransferCreditsDialogController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace dravo::store;

// Each piece costs 30, so the price tells which quantity was picked: a count of 5 costs 150. The
// quantities keep the order of the list passed in.
TStoreOffer offerWithQuantities(const std::vector<std::pair<TOfferID, std::uint16_t>> &quantities)
{
    TStoreOffer offer;
    offer.name = "Cake";
    for (const auto &[offerID, count] : quantities) {
        TStoreOfferQuantityConfiguration quantity;
        quantity.offerID = offerID;
        quantity.quantity = count;
        quantity.price = 30u * count;
        offer.quantities.push_back(quantity);
    }
    return offer;
}

// Has no session or storage: each test builds the controller it needs and calls it directly. The
// controllers are local to the tests, so they are destroyed before the engine and the parent item
// they point to.
class StorePurchaseDialogsQmlTest : public ::testing::Test {
protected:
    StorePurchaseDialogsQmlTest()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&registerStoreViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_Parent.setSize(QSizeF(1024, 768));
    }

    // Accepts a closed dialog: that, like an unknown name, gives an invalid QVariant, which reads
    // as false, 0 or an empty string.
    static QVariant read(const dravo::gamewindow::TDialogControllerBase &controller,
        const QString &objectName, const char *property)
    {
        QObject *pObject =
            controller.dialogItem() ? controller.dialogItem()->findChild<QObject *>(objectName) : nullptr;
        return pObject ? pObject->property(property) : QVariant();
    }
    // Needs an open dialog, since dialogItem() is used without a check. Use read() where the
    // dialog may be closed.
    static QObject *find(
        const dravo::gamewindow::TDialogControllerBase &controller, const QString &objectName)
    {
        return controller.dialogItem()->findChild<QObject *>(objectName);
    }

    test::TStoreTestTranslation m_Translation;
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
};

TEST_F(StorePurchaseDialogsQmlTest, TheConfirmationNamesTheChosenQuantityOrAnUnknownOffer)
{
    TStorePurchaseConfirmationDialogController confirmation(&m_Engine, &m_Parent);
    struct TCase {
        std::vector<std::pair<TOfferID, std::uint16_t>> quantities;
        TOfferID chosen;
        QString name;
        QString price;
    };
    // The count is named when it is above one or when there are several quantities to choose from,
    // which is why a count of 1 reads "Cake" in the first case and "1x Cake" in the third. ID 9
    // matches no quantity, so name and price fall back to "unknown" and "-".
    const std::vector<TCase> cases {
        { { { 1, 1 } }, 1, "Cake", "30" },
        { { { 1, 5 } }, 1, "5x Cake", "150" },
        { { { 1, 1 }, { 2, 5 } }, 1, "1x Cake", "30" },
        { { { 1, 1 } }, 9, "unknown", "-" },
    };
    for (const TCase &c : cases) {
        // The dialog is not closed between the cases, so a further showDialog() has to replace the
        // texts of the one before.
        confirmation.showDialog(c.chosen, offerWithQuantities(c.quantities), nullptr, false, true);
        ASSERT_NE(confirmation.dialogItem(), nullptr);
        EXPECT_EQ(read(confirmation, "storeConfirmationOfferName", "text").toString(), c.name);
        EXPECT_EQ(read(confirmation, "storeConfirmationText", "text").toString(), "Buy " + c.name + "?");
        EXPECT_EQ(read(confirmation, "storeConfirmationPrice", "text").toString(), c.price)
            << c.name.toStdString();
    }
}

TEST_F(StorePurchaseDialogsQmlTest, TickingTheBoxAsksNoMoreAndAHiddenBoxAsksAgain)
{
    TStorePurchaseConfirmationDialogController confirmation(&m_Engine, &m_Parent);
    // One spy watches all three purchases, so its entries are in the order of the clicks. Argument
    // 0 is the offer ID; argument 1 tells whether to ask again, the opposite of the ticked box.
    QSignalSpy confirmed(&confirmation, &TStorePurchaseConfirmationDialogController::confirmPurchase);
    for (const bool tick : { true, false }) {
        confirmation.showDialog(1, offerWithQuantities({ { 1, 1 } }), nullptr, false, true);
        find(confirmation, "storeConfirmationDoNotAskAgain")->setProperty("checked", tick);
        QMetaObject::invokeMethod(find(confirmation, "storeConfirmationBuyButton"), "clicked");
        // Buying closes the dialog, so the box has to be found anew after the next showDialog().
        EXPECT_EQ(confirmation.dialogItem(), nullptr);
    }
    // The last argument decides whether the box is offered. Without it the player has made no
    // choice, so the signal has to say that asking goes on.
    confirmation.showDialog(1, offerWithQuantities({ { 1, 1 } }), nullptr, false, false);
    EXPECT_FALSE(read(confirmation, "storeConfirmationDoNotAskAgain", "visible").toBool());
    QMetaObject::invokeMethod(find(confirmation, "storeConfirmationBuyButton"), "clicked");
    ASSERT_EQ(confirmed.count(), 3);
    EXPECT_FALSE(confirmed.at(0).at(1).toBool());
    EXPECT_TRUE(confirmed.at(1).at(1).toBool());
    EXPECT_TRUE(confirmed.at(2).at(1).toBool());
    EXPECT_EQ(confirmed.at(2).at(0).value<TOfferID>(), 1u);
}

TEST_F(StorePurchaseDialogsQmlTest, TheTransferSliderRunsInWholePacketsAndNeedsARecipient)
{
    TTransferCreditsDialogController transfer(&m_Engine, &m_Parent);
    // Both balances hold ten whole packets of 25. For 260 the remaining 10 cannot be sent, so the
    // slider still ends at 250. It starts at one packet, never at 0.
    for (const TStoreCredits transferable : { 250, 260 }) {
        transfer.showDialog(transferable, 25);
        ASSERT_NE(transfer.dialogItem(), nullptr);
        EXPECT_EQ(read(transfer, "storeTransferSlider", "from").toInt(), 25);
        EXPECT_EQ(read(transfer, "storeTransferSlider", "to").toInt(), 250) << transferable;
        EXPECT_EQ(read(transfer, "storeTransferSlider", "stepSize").toInt(), 25);
        EXPECT_EQ(read(transfer, "storeTransferSlider", "value").toInt(), 25);
    }
    // The text shows the full balance of the last pass, including the part that fills no packet.
    EXPECT_EQ(read(transfer, "storeTransferTransferable", "text").toString(), "260");
    EXPECT_EQ(read(transfer, "storeTransferRecipient", "maximumLength").toInt(), 29);
    EXPECT_FALSE(read(transfer, "storeTransferSendButton", "enabled").toBool());

    QSignalSpy requested(&transfer, &TTransferCreditsDialogController::transferRequested);
    // A recipient is what the send button was waiting for. The value of 75 is three packets, and
    // the signal has to carry the coins, not the number of packets.
    find(transfer, "storeTransferRecipient")->setProperty("text", "Tomas");
    find(transfer, "storeTransferSlider")->setProperty("value", 75);
    EXPECT_TRUE(read(transfer, "storeTransferSendButton", "enabled").toBool());
    QMetaObject::invokeMethod(find(transfer, "storeTransferSendButton"), "clicked");
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "Tomas");
    EXPECT_EQ(requested.at(0).at(1).value<TStoreCredits>(), 75);
    EXPECT_EQ(transfer.dialogItem(), nullptr);
}

TEST_F(StorePurchaseDialogsQmlTest, ASingleTransactionNamesItsCoinsAndGoldByTheSignOfTheGold)
{
    TMarketCoinTransactionDetailsDialogController details(&m_Engine, &m_Parent);
    // Gold going out means that coins were bought, gold coming in that they were sold. Zero shows
    // that the two labels are decided separately: coins count as sold unless gold is negative,
    // while gold counts as positive only above zero.
    const std::vector<std::tuple<qint64, const char *, const char *>> cases {
        { -500, "transaction_details_coins_purchased", "transaction_details_gold_balance_negative" },
        { 500, "transaction_details_coins_sold", "transaction_details_gold_balance_positive" },
        { 0, "transaction_details_coins_sold", "transaction_details_gold_balance_negative" },
    };
    for (const auto &[goldChange, coinsLabel, goldLabel] : cases) {
        details.showDialog();
        ASSERT_NE(details.dialogItem(), nullptr);
        // Until the details are set the dialog shows its loading item, so the labels are read only
        // after setTransactionDetails().
        EXPECT_NE(find(details, "transactionDetailsLoading"), nullptr);
        TStoreTransactionDetails single;
        single.goldBalanceChange = goldChange;
        details.setTransactionDetails(single);
        EXPECT_EQ(read(details, "transactionDetailsCoinsLabel", "text").toString(), qtTrId(coinsLabel));
        EXPECT_EQ(read(details, "transactionDetailsGoldLabel", "text").toString(), qtTrId(goldLabel));
        // Closes the dialog so that the next case starts again from the loading state and not from
        // the labels of this one.
        details.requestClose();
    }
}

TEST_F(StorePurchaseDialogsQmlTest, ThePremiumButtonLeadsToPremiumOnlyWithoutIt)
{
    QQmlComponent component(&m_Engine);
    // The document has no URL of its own, so its import has to be an absolute qrc path. The
    // component is compiled once and creates a new button for each state.
    component.setData(
        "import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\nDravoPremiumStateButton {}\n", QUrl());
    for (const bool hasPremium : { false, true }) {
        std::unique_ptr<QObject> pButton(component.create());
        ASSERT_NE(pButton, nullptr) << component.errorString().toStdString();
        // Set after creation, so the enabled state, the checked state and the icon have to follow
        // a change and not just an initial value.
        pButton->setProperty("hasPremium", hasPremium);
        EXPECT_EQ(pButton->property("enabled").toBool(), !hasPremium);
        EXPECT_EQ(pButton->property("checked").toBool(), hasPremium);
        // The source lies inside the grouped property icon. QQmlProperty resolves the dotted path,
        // which QObject::property() does not.
        const QString icon = QQmlProperty::read(pButton.get(), "icon.source").toUrl().toString();
        EXPECT_TRUE(icon.endsWith(hasPremium ? "icon-have-premium.png" : "icon-get-premium.png"))
            << icon.toStdString();
        // Measured before the button turns flat, so that the comparison needs no fixed height:
        // flat only has to be lower, with premium and without.
        const qreal tall = pButton->property("height").toReal();
        pButton->setProperty("flat", true);
        EXPECT_LT(pButton->property("height").toReal(), tall);
    }
}

} // namespace
