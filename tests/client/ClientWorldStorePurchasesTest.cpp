// The store of the demonstration as a newcomer uses it, with the store's
// buttons and its confirmation: each purchase says where it waits and is
// found there, the potion in the store inbox, the wolf among the mounts, the
// core among the forge's cores; an outfit or a mount bought is shown as
// owned, its Buy off with the reason, and costs nothing again; the main
// character change offers the account's characters as the character list
// shows them and makes the chosen one the main character; a bought health
// potion is drunk from an action button and from the backpack; every offer,
// category and the home page's banner show a picture of what they sell, not
// a plain square.
#include "ClientDemoFixture.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

using TPlayerValues = dravo::testserver::TServerMessageWriter::TPlayerValues;

class ClientWorldStorePurchasesTest : public clienttest::ClientDemoFixture {
protected:
    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        // West of the forge in the depot's corner, which counts the cores.
        m_playerX = ForgeX - 1;
        m_playerY = ForgeY;
        m_world.placePlayer({ m_playerX, m_playerY, 7 });
    }

    static constexpr int ForgeX = 32011, ForgeY = 32034;

    // The store from its button, at the category's page.
    void openTheStoreAt(const QString &category)
    {
        if (!shown(QStringLiteral("storeDialog"))) {
            ASSERT_EQ(click(QStringLiteral("storeButton")), QStringLiteral("ok"));
        }
        const QString button = QStringLiteral("storeCategory_") + category;
        ASSERT_TRUE(showsSoon(button)) << m_output.toStdString();
        ASSERT_EQ(click(button), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return property(button + QStringLiteral(" checked")) == "true"; }));
    }

    // The offer's row of the page clicked: its details stand beside the list.
    void chooseTheOffer(const QString &offer)
    {
        QString row;
        ASSERT_TRUE(waitUntil([&] {
            for (int index = 0; shown(QStringLiteral("storeOffer_%1").arg(index)); ++index) {
                if (texts(QStringLiteral("storeOffer_%1").arg(index)).contains(offer))
                    row = QStringLiteral("storeOffer_%1").arg(index);
            }
            return !row.isEmpty();
        })) << texts(QStringLiteral("storeOfferList")).toStdString();
        ASSERT_EQ(click(row), QStringLiteral("ok"));
        ASSERT_TRUE(
            waitUntil([&] { return property(QStringLiteral("storeCurrentOfferName text")) == offer; }));
    }

    // Buy on the confirmation, then the text of the finished purchase, which
    // its OK closes.
    void confirmAndRead(QString &message)
    {
        ASSERT_TRUE(showsSoon(QStringLiteral("storeConfirmationBuyButton"))) << m_output.toStdString();
        ASSERT_EQ(click(QStringLiteral("storeConfirmationBuyButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            message = property(QStringLiteral("storePurchaseSuccessMessage text"));
            return !message.isEmpty() && !message.startsWith(QLatin1String("error"));
        })) << property(QStringLiteral("messageText text")).toStdString();
        ASSERT_EQ(click(QStringLiteral("storePurchaseSuccessButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("storePurchaseSuccessMessage")));
    }

    // The offer bought from the category's page, as far as the text of the
    // finished purchase, whose OK closes it.
    void buyTheOffer(const QString &category, const QString &offer, QString &message)
    {
        openTheStoreAt(category);
        ASSERT_FALSE(HasFatalFailure());
        chooseTheOffer(offer);
        ASSERT_FALSE(HasFatalFailure());
        pressTheOffersButton();
        ASSERT_FALSE(HasFatalFailure());
        confirmAndRead(message);
    }

    void pressTheOffersButton()
    {
        ASSERT_TRUE(
            waitUntil([&] { return property(QStringLiteral("storeBuyButton_0 enabled")) == "true"; }));
        ASSERT_EQ(click(QStringLiteral("storeBuyButton_0")), QStringLiteral("ok"));
    }

    // The first slot of the container window dragged onto an item, as a hand drags it.
    bool dragTheFirstSlotOnto(const QString &item)
    {
        const QRectF slot = itemRect(QStringLiteral("containerSlot0"));
        const QRectF target = itemRect(item);
        return !slot.isEmpty() && !target.isEmpty() &&
            ok(QStringLiteral("drag containerSlot0 16 16 %1 %2")
                    .arg(target.center().x() - slot.x())
                    .arg(target.center().y() - slot.y()));
    }

    static QString cake()
    {
        return QString::number(dravo::worldobjects::findObjectType(QStringLiteral("fresh cake"))->id);
    }

    // A fresh cake bought, and the store inbox open where it waits.
    void buyACakeAndLookIntoTheStoreInbox()
    {
        QString message;
        buyTheOffer(QStringLiteral("Cakes"), QStringLiteral("Fresh Cake"), message);
        ASSERT_FALSE(HasFatalFailure());
        closeTheStore();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("containerSlot0 objectAppearanceInstanceTypeId")) == cake();
        })) << texts(QStringLiteral("containerWindow@0")).toStdString();
    }

    // The inbox's window closes, the backpack's opens in its place.
    void openTheBackpackInsteadOfTheInbox()
    {
        ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
        ASSERT_TRUE(
            waitUntil([&] { return !texts(QStringLiteral("containerWindow@0")).contains("Store Inbox"); }));
        openTheBackpack();
    }

    static quint16 potion()
    {
        return dravo::worldobjects::findObjectType(QStringLiteral("health potion"))->id;
    }

    int potionsInTheBackpack() const
    {
        int count = 0;
        for (const auto &object : m_world.inventoryObject(3)->contents->objects)
            count += object.typeID == potion() ? object.count : 0;
        return count;
    }

    bool fifthButtonCounts(int potions)
    {
        return waitUntil([&] {
            return texts(QStringLiteral("actionBarButton1_5")) == QStringLiteral("%1|F5").arg(potions);
        });
    }

    bool hitpointsShow(int hitpoints)
    {
        return waitUntil([&] {
            return m_world.playerHitpoints() == static_cast<quint32>(hitpoints) &&
                texts(QStringLiteral("statusBar")).contains(QStringLiteral("%1/2030").arg(hitpoints));
        });
    }

    void closeTheStore()
    {
        ASSERT_EQ(click(QStringLiteral("storeCloseButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("storeCloseButton")));
    }

public:
    // Where the store says each purchase waits, looked at by the table of purchases.
    void lookIntoTheStoreInbox()
    {
        ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
        const QString potion =
            QString::number(dravo::worldobjects::findObjectType(QStringLiteral("health potion"))->id);
        EXPECT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("containerWindow@0")).contains(QLatin1String("Store Inbox")) &&
                property(QStringLiteral("containerSlot0 objectAppearanceInstanceTypeId")) == potion;
        })) << texts(QStringLiteral("containerWindow@0")).toStdString();
    }

    void lookAmongTheMounts()
    {
        ASSERT_TRUE(chooseFromMenu(
            QStringLiteral("mapWindow ") + at(m_playerX, m_playerY), QStringLiteral("Set Outfit")));
        ASSERT_TRUE(showsSoon(QStringLiteral("outfitOption_1"))) << m_output.toStdString();
        ASSERT_EQ(click(QStringLiteral("outfitOption_1")), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("outfitSelection")).split(QLatin1Char('|')).contains("Grey Wolf");
        })) << texts(QStringLiteral("outfitSelection")).toStdString();
        ASSERT_TRUE(ok(QStringLiteral("key Escape")));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("outfitSelection")));
    }

    // The noble outfit is hers now: its tile no longer shows the store's.
    void lookAmongTheOutfits()
    {
        ASSERT_TRUE(chooseFromMenu(
            QStringLiteral("mapWindow ") + at(m_playerX, m_playerY), QStringLiteral("Set Outfit")));
        ASSERT_TRUE(showsSoon(QStringLiteral("outfitTile_1"))) << m_output.toStdString();
        EXPECT_EQ(texts(QStringLiteral("outfitSelection")).split(QLatin1Char('|')),
            (QStringList { QStringLiteral("Citizen"), QStringLiteral("Noble") }));
        EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("outfitTile_1 storeSold")) == "false"; }))
            << property(QStringLiteral("outfitTile_1 storeSold")).toStdString();
        ASSERT_TRUE(ok(QStringLiteral("key Escape")));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("outfitSelection")));
    }

    void lookAtTheForgesCores()
    {
        ASSERT_TRUE(chooseFromMenu(QStringLiteral("mapWindow ") + at(ForgeX, ForgeY), QStringLiteral("Use")));
        // The world's three cores, and the one bought.
        EXPECT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("exaltationForgeBalanceExaltedCore")) == QLatin1String("4");
        })) << texts(QStringLiteral("exaltationForgeBalanceExaltedCore")).toStdString();
    }

protected:
    // The rows the main character change offers, in its order: name, world,
    // vocation and level, as the character list shows them.
    QStringList offeredCharacters()
    {
        const QStringList cells = texts(QStringLiteral("mainCharacterTable")).split(QLatin1Char('|'));
        QStringList rows;
        for (int cell = 0; cell + 3 < cells.size(); cell += 4)
            rows << cells.mid(cell, 4).join(QLatin1Char('|'));
        return rows;
    }

    void expectTheMainCharacterChangeToOffer(const std::map<QString, QString> &characters)
    {
        std::set<QString> expected;
        for (const auto &entry : characters)
            expected.insert(entry.second);
        std::set<QString> offered;
        EXPECT_TRUE(waitUntil([&] {
            const QStringList rows = offeredCharacters();
            offered = std::set<QString>(rows.begin(), rows.end());
            return offered == expected;
        })) << texts(QStringLiteral("mainCharacterTable")).toStdString();
    }

    // A click on the character's row of the main character change; its rows
    // are 20 pixels high.
    void chooseTheMainCharacter(const QString &name)
    {
        const QStringList rows = offeredCharacters();
        const auto row = std::find_if(rows.begin(), rows.end(),
            [&](const QString &text) { return text.section(QLatin1Char('|'), 0, 0) == name; });
        ASSERT_NE(row, rows.end()) << rows.join(QLatin1Char('/')).toStdString();
        ASSERT_TRUE(ok(QStringLiteral("click mainCharacterTable 40 %1")
                           .arg(20 * std::distance(rows.begin(), row) + 10)));
    }

    // How many colours the player sees in the named item: one for a plain square.
    int coloursOf(const QString &item)
    {
        const QImage picture = grabWindow().copy(itemRect(item).toRect());
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        }
        return static_cast<int>(colours.size());
    }
};

TEST_F(ClientWorldStorePurchasesTest, EachPurchaseIsFoundWhereTheStoreSaysItWaits)
{
    const struct {
        const char *category;
        const char *offer;
        const char *message;
        void (ClientWorldStorePurchasesTest::*lookWhereItWaits)();
    } purchases[] = {
        { "Potions", "Health Potion",
            "You have bought Health Potion for 10 coins. It waits in your store inbox, which the envelope "
            "above your inventory opens.",
            &ClientWorldStorePurchasesTest::lookIntoTheStoreInbox },
        { "Mounts", "Grey Wolf",
            "You have bought Grey Wolf for 80 coins. Ride it: it is among the mounts of your outfit.",
            &ClientWorldStorePurchasesTest::lookAmongTheMounts },
        { "Outfits", "Noble Outfit",
            "You have bought Noble Outfit for 50 coins. Wear it: it is among your outfits.",
            &ClientWorldStorePurchasesTest::lookAmongTheOutfits },
        { "Extras", "Exalted Core",
            "You have bought Exalted Core for 15 coins. The exaltation forge counts it among your cores.",
            &ClientWorldStorePurchasesTest::lookAtTheForgesCores },
    };
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto &purchase : purchases) {
        SCOPED_TRACE(purchase.offer);
        QString message;
        buyTheOffer(QLatin1String(purchase.category), QLatin1String(purchase.offer), message);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(message.toStdString(), purchase.message);
        closeTheStore();
        ASSERT_FALSE(HasFatalFailure());
        (this->*purchase.lookWhereItWaits)();
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A mount or an outfit bought is the character's: the store, opened again,
// shows its Buy off with the reason beside it and the offer as one that
// cannot be bought, and a click on that Buy takes no coins.
TEST_F(ClientWorldStorePurchasesTest, AnOwnedOutfitOrMountIsShownOwnedAndNotSoldAgain)
{
    const struct {
        const char *category;
        const char *offer;
        const char *reason;
        int coinsLeft;
    } purchases[] = {
        { "Outfits", "Noble Outfit", "You already own this outfit.", 200 },
        { "Mounts", "Grey Wolf", "You already own this mount.", 120 },
    };
    const QString coins = QStringLiteral("balanceView_DravoCoinLong text");
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto &purchase : purchases) {
        SCOPED_TRACE(purchase.offer);
        const QString category = QLatin1String(purchase.category);
        const QString offer = QLatin1String(purchase.offer);
        QString message;
        buyTheOffer(category, offer, message);
        ASSERT_FALSE(HasFatalFailure());
        closeTheStore();
        ASSERT_FALSE(HasFatalFailure());

        openTheStoreAt(category);
        ASSERT_FALSE(HasFatalFailure());
        chooseTheOffer(offer);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(
            waitUntil([&] { return property(QStringLiteral("storeBuyButton_0 enabled")) == "false"; }));
        EXPECT_EQ(property(QStringLiteral("storeBuyButton_0 disabledText")),
            QStringLiteral("You cannot buy this at the moment:<br>- %1").arg(QLatin1String(purchase.reason)));
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("storeCurrentOfferDescription text"))
                .startsWith(QLatin1String("This offer cannot be bought at the moment."));
        })) << property(QStringLiteral("storeCurrentOfferDescription text")).toStdString();

        // A second try on its Buy asks nothing and costs nothing: the coins
        // the store shows once it has asked the server again are those left
        // after the first purchase.
        click(QStringLiteral("storeBuyButton_0"));
        closeTheStore();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(shown(QStringLiteral("storeConfirmationBuyButton")));
        openTheStoreAt(category);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(waitUntil([&] { return property(coins) == QString::number(purchase.coinsLeft); }))
            << property(coins).toStdString();
        closeTheStore();
        ASSERT_FALSE(HasFatalFailure());
    }
}

// The account's characters as the character list shows them, the main one
// among them once chosen: the next change offers the others.
TEST_F(ClientWorldStorePurchasesTest, TheMainCharacterChangeOffersTheAccountsCharactersAndMakesOneMain)
{
    startClientLoggingIn(false);
    ASSERT_TRUE(showsSoon(QStringLiteral("surveyNoButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("characterRow2"))) << m_output.toStdString();
    // Name, level, vocation and world, as the list's row shows them.
    std::map<QString, QString> listed;
    int mira = -1;
    for (int row = 0; shown(QStringLiteral("characterRow%1").arg(row)); ++row) {
        QStringList cells = texts(QStringLiteral("characterRow%1").arg(row)).split(QLatin1Char('|'));
        // The pin that the selected row shows before the name.
        if (cells.value(0).size() == 1)
            cells.removeFirst();
        listed[cells.value(0)] =
            QStringList { cells.value(0), cells.value(3), cells.value(2), cells.value(1) }.join(
                QLatin1Char('|'));
        if (cells.value(0) == QLatin1String("Mira Stonehand"))
            mira = row;
    }
    ASSERT_EQ(listed.size(), 3u) << texts(QStringLiteral("characterTable")).toStdString();
    ASSERT_GE(mira, 0);
    ASSERT_TRUE(ok(QStringLiteral("click characterRow%1 40 10").arg(mira)));
    ASSERT_EQ(click(QStringLiteral("characterSelectionOk")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    measureTheMapWindow();

    openTheStoreAt(QStringLiteral("Services"));
    ASSERT_FALSE(HasFatalFailure());
    chooseTheOffer(QStringLiteral("Main Character Change"));
    ASSERT_FALSE(HasFatalFailure());
    pressTheOffersButton();
    ASSERT_FALSE(HasFatalFailure());
    expectTheMainCharacterChangeToOffer(listed);
    ASSERT_FALSE(HasFatalFailure());

    chooseTheMainCharacter(QStringLiteral("Tobin Ashwell"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("mainCharacterBuyButton enabled")) == "true"; }));
    ASSERT_EQ(click(QStringLiteral("mainCharacterBuyButton")), QStringLiteral("ok"));
    QString message;
    confirmAndRead(message);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(message.toStdString(),
        "You have bought Main Character Change for 20 coins. Tobin Ashwell is now your main character.");

    pressTheOffersButton();
    ASSERT_FALSE(HasFatalFailure());
    listed.erase(QStringLiteral("Tobin Ashwell"));
    expectTheMainCharacterChangeToOffer(listed);
}

// What the store pictures: each offer of a page, shown large beside the
// list, each category's icon and the home page's banner.
TEST_F(ClientWorldStorePurchasesTest, EveryOfferCategoryAndTheBannerShowAPicture)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("storeButton")), QStringLiteral("ok"));
    // A picture holds many colours where a square holds one.
    constexpr int Pictured = 24;
    for (const char *item :
        { "storeFeaturedOffer_0", "storeCategory_Potions_icon", "storeCategory_Cakes_icon" }) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(showsSoon(QLatin1String(item)));
        EXPECT_TRUE(waitUntil([&] { return coloursOf(QLatin1String(item)) >= Pictured; }))
            << coloursOf(QLatin1String(item));
    }
    const struct {
        const char *category;
        std::vector<const char *> offers;
    } pages[] = { { "Potions", { "Health Potion", "Potion Crate" } }, { "Cakes", { "Fresh Cake" } },
        { "Mounts", { "Grey Wolf" } }, { "Outfits", { "Noble Outfit" } }, { "Extras", { "Exalted Core" } },
        { "Services", { "Character World Transfer", "Main Character Change" } } };
    for (const auto &page : pages) {
        openTheStoreAt(QLatin1String(page.category));
        ASSERT_FALSE(HasFatalFailure());
        for (const char *offer : page.offers) {
            SCOPED_TRACE(offer);
            chooseTheOffer(QLatin1String(offer));
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(waitUntil([&] {
                return coloursOf(QStringLiteral("storeCurrentOfferVisualisation")) >= Pictured;
            })) << coloursOf(QStringLiteral("storeCurrentOfferVisualisation"));
        }
    }
}

// A health potion bought in the store is one to drink. Two of them wait in
// the store inbox; one dragged from there onto the fifth button opens its
// dialog with the potion in it, to be used on the player herself, and the
// button counts what she carries: none while they wait, two once they are
// in the backpack. F5 drinks one, and so does "Use with" on the other in the
// backpack, aimed at the player: each time the world heals her and takes
// the potion, and the button, the backpack and her hitpoints follow.
TEST_F(ClientWorldStorePurchasesTest, AHealthPotionBoughtIsDrunkFromAnActionButtonAndFromTheBackpack)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    for (int bought = 0; bought < 2; ++bought) {
        QString message;
        buyTheOffer(QStringLiteral("Potions"), QStringLiteral("Health Potion"), message);
        ASSERT_FALSE(HasFatalFailure());
    }
    closeTheStore();
    ASSERT_FALSE(HasFatalFailure());
    lookIntoTheStoreInbox();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dragTheFirstSlotOnto(QStringLiteral("actionBarButton1_5")));

    ASSERT_TRUE(showsSoon(QStringLiteral("assignObjectOkButton"))) << m_output.toStdString();
    ASSERT_FALSE(itemRect(QStringLiteral("objectPreview")).isEmpty());
    EXPECT_EQ(property(QStringLiteral("objectPreview typeid")), QString::number(potion()));
    EXPECT_TRUE(waitUntil([&] { return coloursOf(QStringLiteral("objectPreview")) >= 8; }))
        << coloursOf(QStringLiteral("objectPreview")) << " colours: the potion is not drawn";
    ASSERT_EQ(click(QStringLiteral("assignObjectUseType1")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("assignObjectOkButton")), QStringLiteral("ok"));
    EXPECT_TRUE(fifthButtonCounts(0)) << "what waits in the store inbox is not carried yet";

    ASSERT_TRUE(dragTheFirstSlotOnto(QStringLiteral("inventorySlot3")));
    EXPECT_TRUE(fifthButtonCounts(2));
    EXPECT_EQ(potionsInTheBackpack(), 2);

    m_world.changePlayerValues([](TPlayerValues &values) { values.hitpoints = 100; });
    ASSERT_TRUE(hitpointsShow(100));
    ASSERT_TRUE(ok(QStringLiteral("key F5")));
    EXPECT_TRUE(hitpointsShow(160));
    EXPECT_TRUE(fifthButtonCounts(1));
    EXPECT_EQ(potionsInTheBackpack(), 1);
    EXPECT_TRUE(waitUntil([&] { return texts(QStringLiteral("speechBubbleOvelay")).contains("Aaaah..."); }));

    openTheBackpackInsteadOfTheInbox();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(
        property(QStringLiteral("containerSlot0 objectAppearanceInstanceTypeId")), QString::number(potion()));
    m_world.changePlayerValues([](TPlayerValues &values) { values.hitpoints = 100; });
    ASSERT_TRUE(hitpointsShow(100));
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("containerSlot0 16 16"), QStringLiteral("Use with")));
    ASSERT_TRUE(ok(QStringLiteral("click mapWindow ") + at(m_playerX, m_playerY)));
    EXPECT_TRUE(hitpointsShow(160));
    EXPECT_TRUE(fifthButtonCounts(0));
    EXPECT_EQ(potionsInTheBackpack(), 0);
    EXPECT_NE(
        property(QStringLiteral("containerSlot0 objectAppearanceInstanceTypeId")), QString::number(potion()));
}

// Food bought in the store is food: the cake moved from the store inbox into
// the backpack is eaten with Use from its menu, as an apple is, and feeds her
// for the cake's own time, longer than an apple does.
TEST_F(ClientWorldStorePurchasesTest, ACakeBoughtIsEatenFromTheBackpack)
{
    const auto cakesInTheBackpack = [&] {
        int count = 0;
        for (const auto &object : m_world.inventoryObject(3)->contents->objects)
            count += QString::number(object.typeID) == cake() ? object.count : 0;
        return count;
    };
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    buyACakeAndLookIntoTheStoreInbox();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(dragTheFirstSlotOnto(QStringLiteral("inventorySlot3")));
    ASSERT_TRUE(waitUntil([&] { return cakesInTheBackpack() == 1; }));

    openTheBackpackInsteadOfTheInbox();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(property(QStringLiteral("containerSlot0 objectAppearanceInstanceTypeId")), cake());
    const quint16 fedBefore = m_world.playerValues().foodSeconds;
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("containerSlot0 16 16"), QStringLiteral("Use")));
    EXPECT_TRUE(waitUntil([&] { return cakesInTheBackpack() == 0; })) << worldsView();
    const auto *pCake = dravo::worldobjects::findObjectType(QStringLiteral("fresh cake"));
    EXPECT_GT(pCake->foodSeconds, dravo::worldobjects::findObjectType(QStringLiteral("apple"))->foodSeconds);
    // She eats ahead for an hour at most.
    EXPECT_EQ(m_world.playerValues().foodSeconds, std::min(fedBefore + pCake->foodSeconds, 60 * 60));
    EXPECT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("containerSlot0 objectAppearanceInstanceTypeId")) != cake(); }));
    EXPECT_FALSE(
        texts(QStringLiteral("mainChatOutput")).contains(QLatin1String("You cannot use this object.")));
}

// Free capacity is what she may carry less all she carries: the cake waiting
// in the store inbox weighs nothing on her, in the backpack its 5 ounces,
// dropped where she stands nothing again; the panel and the world agree.
TEST_F(ClientWorldStorePurchasesTest, TheCapacityFollowsTheCakeIntoTheBackpackAndOntoTheFloor)
{
    const auto capacityShown = [this] { return property(QStringLiteral("capacityValue text")).toInt(); };
    const auto capacityIs = [&](int ounces) {
        return waitUntil([&] {
            return capacityShown() == ounces && m_world.playerValues().capacity / 100 == quint32(ounces);
        });
    };
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    buyACakeAndLookIntoTheStoreInbox();
    ASSERT_FALSE(HasFatalFailure());
    const int empty = capacityShown();
    ASSERT_GT(empty, 5);
    EXPECT_EQ(m_world.playerValues().capacity / 100, quint32(empty));
    ASSERT_TRUE(dragTheFirstSlotOnto(QStringLiteral("inventorySlot3")));
    EXPECT_TRUE(capacityIs(empty - 5)) << capacityShown();

    openTheBackpackInsteadOfTheInbox();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(property(QStringLiteral("containerSlot0 objectAppearanceInstanceTypeId")), cake());
    const QRectF slot = itemRect(QStringLiteral("containerSlot0"));
    const QRectF map = itemRect(QStringLiteral("mapWindow"));
    const QStringList field = at(m_playerX, m_playerY).split(QLatin1Char(' '));
    ASSERT_TRUE(ok(QStringLiteral("drag containerSlot0 16 16 %1 %2")
                       .arg(map.x() + field.value(0).toDouble() - slot.x())
                       .arg(map.y() + field.value(1).toDouble() - slot.y())));
    EXPECT_TRUE(capacityIs(empty)) << capacityShown() << " " << worldsView();
}
} // namespace
