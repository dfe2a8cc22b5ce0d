// Errands in the demonstration, as scripts/run.sh --scripted-world starts
// it, played with the mouse and the keys: a ham traded from Tomas while
// Alma's window stays open can be sold to her at once, and the gold the
// trade took shows in her window at once; a name typed into the VIP list's
// own dialog is added; the first line after "Message to" reaches Tomas,
// also when it is typed at once, wherever the keyboard was before: from the
// map, the battle list, the VIP list and the chat's channel dialog;
// the temple's altar, used, opens the reward wall and collects the day's
// reward, which its history tells; the fragment workshop opens on one of
// the mods it shows.
#include "ClientDemoFixture.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"

#include <QLocale>
#include <QSize>

#include <cmath>

namespace {

constexpr quint16 GoldCoin = 3031, Ham = 3601;
constexpr quint8 TalkOpcode = 150;

using dravo::testserver::TWorldPosition;
constexpr quint64 BankGold = 1000;

class ClientWorldErrandsTourTest : public clienttest::ClientDemoFixture {
protected:
    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    // Puts her on a field before she enters the village.
    void startAt(int x, int y)
    {
        m_playerX = x;
        m_playerY = y;
        m_world.placePlayer({ x, y, 7 });
    }

    // The keys go where the keyboard is, as the player types after a click.
    void typeKeys(const QString &text)
    {
        ASSERT_TRUE(ok(QStringLiteral("keys ") + text)) << m_output.toStdString();
    }

    // The last private line the world received, to whom and what.
    bool worldHeardPrivately(const QString &receiver, const QString &line)
    {
        return waitUntil([&] {
            const QByteArray talk = lastFrameWithOpcode(TalkOpcode);
            return talk.contains(receiver.toUtf8()) && talk.contains(line.toUtf8());
        });
    }

    // Whether the Store Inbox stands open in a sidebar.
    bool storeInboxShown()
    {
        for (int window = 0; shown(QStringLiteral("containerWindow@%1").arg(window)); ++window) {
            if (property(QStringLiteral("containerWindow@%1 title").arg(window)) ==
                QLatin1String("Store Inbox"))
                return true;
        }
        return false;
    }

    // The inventory's Store Inbox button clicked, once the inbox is shown or
    // gone as the click makes it.
    void clickTheStoreInboxButton()
    {
        const bool wasShown = storeInboxShown();
        ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return storeInboxShown() != wasShown; })) << m_output.toStdString();
    }

    // The Server Log's tab chosen, and the Store Inbox button clicked twice
    // after it: the inbox closed and opened anew.
    void chooseTheServerLogAndClickTheInboxButtonTwice()
    {
        ASSERT_TRUE(ok(QStringLiteral("click chatTab1 10 5")));
        clickTheStoreInboxButton();
        ASSERT_FALSE(HasFatalFailure());
        clickTheStoreInboxButton();
    }

    // The row of the conversation's tab, once there is one.
    int conversationTab(const QString &partner)
    {
        int tab = -1;
        waitUntil([&] {
            tab = texts(QStringLiteral("chatTabs")).split(QLatin1Char('|')).indexOf(partner);
            return tab >= 0;
        });
        return tab;
    }
    bool isCurrentTab(int tab)
    {
        return property(QStringLiteral("chatTab%1 captionStyle").arg(tab)) ==
            QLatin1String("TabCaptionCurrent");
    }

    // The keys typed at once after the conversation with Tomas was asked
    // for, as the player types on, then Return once his tab is current:
    // the line lands in the chat input, reaches the world privately, stands
    // in the conversation with his answer, and no key went anywhere else
    // (his answer comes after what the world answered to any key before).
    // A new conversation opened so soon after the login does not take the
    // current tab by itself: its tab is clicked, which takes no keyboard.
    // One opened again takes it.
    enum class ETab { New, Reopened };
    void typeToTomasAtOnce(const QString &line, const QString &answer, ETab conversation)
    {
        const QString tomas = QStringLiteral("Tomas Ashdown");
        typeKeys(line);
        EXPECT_EQ(property(QStringLiteral("chatInput text")).toStdString(), line.toStdString())
            << "the keys went where the keyboard was";
        const int tab = conversationTab(tomas);
        ASSERT_GE(tab, 0) << texts(QStringLiteral("chatTabs")).toStdString();
        if (conversation == ETab::New) {
            ASSERT_TRUE(ok(QStringLiteral("click chatTab%1 10 5").arg(tab)));
        }
        ASSERT_TRUE(waitUntil([&] { return isCurrentTab(tab); }))
            << texts(QStringLiteral("chatTabs")).toStdString();
        ASSERT_TRUE(ok(QStringLiteral("key Return")));
        EXPECT_TRUE(worldHeardPrivately(tomas, line))
            << property(QStringLiteral("chatInput text")).toStdString() << worldsView();
        EXPECT_TRUE(waitUntil([&] {
            const QString shown = texts(QStringLiteral("mainChatOutput"));
            return shown.contains(QStringLiteral("Mira Stonehand")) && shown.contains(line) &&
                shown.contains(answer);
        })) << texts(QStringLiteral("mainChatOutput")).toStdString();
        EXPECT_TRUE(storeInboxShown()) << "a key typed reached the Store Inbox button";
    }

    // The window's gold, carried and in the bank; long numbers carry shorter
    // variants after the first.
    bool balanceReads(quint64 gold)
    {
        return ClientDemoFixture::balanceReads(
            QLocale(QLocale::English).toString(static_cast<qulonglong>(gold)));
    }
};

// With Alma's window open, Tomas trades his ham for three of her gold coins:
// the window's gold drops at once, and in Sell the ham is hers to sell.
TEST_F(ClientWorldErrandsTourTest, GoodsAndGoldFromAnotherTradeReachTheOpenShopWindow)
{
    // In Alma's shop, before her counter.
    startAt(32030, 32023);
    m_world.setBankGold(BankGold);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    // Room beside the first sidebar for both trades' windows, as the player
    // makes it; a full sidebar closes its lowest widget for a new one.
    ASSERT_TRUE(addEverySidebarTheWindowLeavesRoomFor()) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([&] { return !runDriverCommand(QStringLiteral("texts chatTabs")).isEmpty(); }));
    say(QStringLiteral("hi"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts chatTabs")).contains(QLatin1String("NPCs"));
    })) << runDriverCommand(QStringLiteral("texts chatTabs")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click chatTab2 10 5")));
    say(QStringLiteral("trade"));
    ASSERT_TRUE(showsSoon(QStringLiteral("npcTradeWidget"))) << m_output.toStdString();
    const quint64 gold = m_world.carriedGold() + BankGold;
    ASSERT_TRUE(balanceReads(gold)) << property(QStringLiteral("npcTradeBalance text")).toStdString();

    m_world.tradeWithTomas(GoldCoin, 3, Ham);
    ASSERT_TRUE(showsSoon(QStringLiteral("playerTradeAcceptButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("playerTradeAcceptButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return m_world.carriedGold() + BankGold == gold - 3; }));
    EXPECT_TRUE(balanceReads(gold - 3)) << property(QStringLiteral("npcTradeBalance text")).toStdString();

    ASSERT_EQ(click(QStringLiteral("npcTradeSellButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget buying")) == "false"; }));
    ASSERT_TRUE(showsSoon(QStringLiteral("npcTradeGood_ham")))
        << runDriverCommand(QStringLiteral("texts npcTradeGoods")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click npcTradeGood_ham 60 10")));
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("npcTradeWidget selectedGoodName")) == "ham"; }));
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeAmountSlider to")) == "1"; }))
        << "the ham is hers to sell: " << property(QStringLiteral("npcTradeAmountSlider to")).toStdString();
}

// The VIP list's own menu adds a player by name: its dialog has the
// keyboard from the first key, and Return adds the name typed. A private
// message that opens its own tab meanwhile leaves the keyboard there.
TEST_F(ClientWorldErrandsTourTest, ANameTypedIntoTheVipListsDialogIsAdded)
{
    openPrivateMessagesInTheirOwnTab();
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    pressBarButton(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("vipListView"))) << m_output.toStdString();
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("vipListView 20 60"), QStringLiteral("Add to VIP List")))
        << m_output.toStdString();
    ASSERT_TRUE(showsSoon(QStringLiteral("genericEnterTextField"))) << m_output.toStdString();
    dravo::testserver::TServerMessageWriter message;
    message.talk({ QStringLiteral("Tomas Ashdown"), 20, dravo::testserver::PrivateFromMode, {}, 0,
        QStringLiteral("Are you there?") });
    m_server.sendMessages(TGameserverTestServer::Protected, message.takeBytes());
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("chatTabs")).contains(QLatin1String("Tomas Ashdown"));
    })) << texts(QStringLiteral("chatTabs")).toStdString();
    typeKeys(QStringLiteral("Tomas Ashdown"));
    EXPECT_EQ(property(QStringLiteral("genericEnterTextField text")), QStringLiteral("Tomas Ashdown"));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("vipListView")).contains(QLatin1String("Tomas Ashdown"));
    })) << texts(QStringLiteral("vipListView")).toStdString()
        << worldsView();
}

// A trade with Tomas accepted with a click, then "Message to Tomas Ashdown"
// from his menu: the first line typed goes to him, the keyboard having
// stayed with the chat after the click on the trade's button.
TEST_F(ClientWorldErrandsTourTest, TheFirstLineAfterATradeAndMessageToReachesTomas)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const quint64 gold = m_world.carriedGold();
    m_world.tradeWithTomas(GoldCoin, 3, Ham);
    ASSERT_TRUE(showsSoon(QStringLiteral("playerTradeAcceptButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("playerTradeAcceptButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return m_world.carriedGold() == gold - 3; }));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("playerTradeAcceptButton")));

    const TWorldPosition tomas =
        m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));
    ASSERT_TRUE(chooseFromMenu(
        QStringLiteral("mapWindow ") + at(tomas.x, tomas.y), QStringLiteral("Message to Tomas Ashdown")))
        << m_output.toStdString();
    int conversationTab = -1;
    ASSERT_TRUE(waitUntil([&] {
        conversationTab = runDriverCommand(QStringLiteral("texts chatTabs"))
                              .split(QLatin1Char('|'))
                              .indexOf(QStringLiteral("Tomas Ashdown"));
        return conversationTab >= 0;
    })) << runDriverCommand(QStringLiteral("texts chatTabs")).toStdString();
    // So soon after the login a new conversation does not take the current
    // tab by itself; its tab takes no keyboard.
    ASSERT_TRUE(ok(QStringLiteral("click chatTab%1 10 5").arg(conversationTab)));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("chatTab%1 captionStyle").arg(conversationTab)) ==
            QLatin1String("TabCaptionCurrent");
    }));
    typeKeys(QStringLiteral("hello Tomas"));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));
    EXPECT_TRUE(worldHeardPrivately(QStringLiteral("Tomas Ashdown"), QStringLiteral("hello Tomas")))
        << property(QStringLiteral("chatInput text")).toStdString() << worldsView();
}

// After a click on the inventory's Store Inbox button, "Message to Tomas
// Ashdown" from his menu on the map and then in the battle list, the Server
// Log chosen: each time the line typed at once goes to Tomas and no key
// closes the inbox.
TEST_F(ClientWorldErrandsTourTest, TheLineTypedRightAfterMessageToFromTheMapOrTheBattleListReachesTomas)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    clickTheStoreInboxButton();
    ASSERT_FALSE(HasFatalFailure());
    const quint32 tomasID = m_world.creatureNamed(QStringLiteral("Tomas Ashdown"));
    const TWorldPosition tomas = m_world.creaturePosition(tomasID);
    ASSERT_TRUE(chooseFromMenu(
        QStringLiteral("mapWindow ") + at(tomas.x, tomas.y), QStringLiteral("Message to Tomas Ashdown")))
        << m_output.toStdString();
    typeToTomasAtOnce(QStringLiteral("hello there"), QStringLiteral("easy prey"), ETab::New);
    ASSERT_FALSE(HasFatalFailure());

    chooseTheServerLogAndClickTheInboxButtonTwice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(chooseFromMenu(
        QStringLiteral("battleListEntry%1 40 8").arg(tomasID), QStringLiteral("Message to Tomas Ashdown")))
        << m_output.toStdString();
    typeToTomasAtOnce(QStringLiteral("how are you"), QStringLiteral("wolf paws"), ETab::Reopened);
}

// The same from the VIP list's menu, and from the chat's "+" dialog with
// the name typed into it and Return.
TEST_F(ClientWorldErrandsTourTest,
    TheLineTypedRightAfterOpeningAConversationFromTheVipListOrTheDialogReachesTomas)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    addToTheVipList(QStringLiteral("Tomas Ashdown"));
    ASSERT_FALSE(HasFatalFailure());
    clickTheStoreInboxButton();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("vipName 10 5"), QStringLiteral("Message to Tomas Ashdown")))
        << m_output.toStdString();
    typeToTomasAtOnce(QStringLiteral("hello there"), QStringLiteral("easy prey"), ETab::New);
    ASSERT_FALSE(HasFatalFailure());

    chooseTheServerLogAndClickTheInboxButtonTwice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("chatOpenChannelButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("openChannelNameField"))) << m_output.toStdString();
    typeKeys(QStringLiteral("Tomas Ashdown"));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));
    typeToTomasAtOnce(QStringLiteral("how are you"), QStringLiteral("wolf paws"), ETab::Reopened);
}

// Beside the east field of the temple's altar, the altar used from its
// menu opens the reward wall at the shrine, where today's pick of goods is
// collected without instant reward access, and the wall's history tells it.
TEST_F(ClientWorldErrandsTourTest, TheTemplesAltarOpensTheRewardWallAndCollectsTheDaysReward)
{
    startAt(32022, 32010);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("mapWindow ") + at(32021, 32010), QStringLiteral("Use")))
        << m_output.toStdString();
    ASSERT_TRUE(showsSoon(QStringLiteral("rewardWallDialog"))) << worldsView();
    ASSERT_TRUE(
        waitUntil([this] { return property(QStringLiteral("rewardWallReward_1 enabled")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("rewardWallRewardState_1 text")), QStringLiteral("0"))
        << "at the shrine the reward costs no instant reward access";
    ASSERT_TRUE(ok(QStringLiteral("click rewardWallReward_1 30 30")));
    ASSERT_TRUE(showsSoon(QStringLiteral("pickItemsOkButton")));
    ASSERT_EQ(click(QStringLiteral("pickItemsAll_0")), QStringLiteral("ok"));
    ASSERT_TRUE(
        waitUntil([this] { return property(QStringLiteral("pickItemsOkButton enabled")) == "true"; }));
    ASSERT_EQ(click(QStringLiteral("pickItemsOkButton")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("rewardWallStreakLength text")) == "2"; }))
        << property(QStringLiteral("rewardWallStreakLength text")).toStdString() << m_output.toStdString();

    // The history tells the collection, the new streak of 2 under the
    // caption of its column: no bare "2" between the date and the event.
    ASSERT_EQ(click(QStringLiteral("rewardWallHistoryButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("rewardWallHistoryTime_0"))) << m_output.toStdString();
    EXPECT_EQ(texts(QStringLiteral("rewardWallHistoryHeader")), QStringLiteral("Date|Streak|Event"));
    EXPECT_EQ(property(QStringLiteral("rewardWallHistoryStreak_0 text")), QStringLiteral("2"));
    for (const QSize &size : { QSize(1600, 1000), QSize(1280, 800) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())));
        EXPECT_TRUE(waitUntil([this] {
            const QRectF caption = itemRect(QStringLiteral("rewardWallHistoryHeader_1"));
            const QRectF streak = itemRect(QStringLiteral("rewardWallHistoryStreak_0"));
            return !caption.isEmpty() && !streak.isEmpty() && caption.bottom() <= streak.top() + 0.5 &&
                std::abs(caption.left() - streak.left()) < 0.5;
        })) << rectText(itemRect(QStringLiteral("rewardWallHistoryHeader_1")))
            << " over " << rectText(itemRect(QStringLiteral("rewardWallHistoryStreak_0")));
    }
}

// The workshop's tab, opened from the wheel, shows a mod's grades beside
// the grid of mods, not that none matches the filter.
TEST_F(ClientWorldErrandsTourTest, TheFragmentWorkshopOpensOnAModOfItsGrid)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    pressBarButton(5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("skillWheelTab_3"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("skillWheelTab_3")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("skillWheelFragmentWorkshopPage"))) << m_output.toStdString();
    ASSERT_NE(property(QStringLiteral("skillWheelFragmentWorkshopPage filteredMods")), QStringLiteral("0"));
    EXPECT_TRUE(waitUntil([this] {
        return property(QStringLiteral("skillWheelFragmentWorkshopPage selectedModId")) !=
            QLatin1String("-1");
    }));
    EXPECT_TRUE(showsSoon(QStringLiteral("skillWheelWorkshopAugmentName")));
    EXPECT_FALSE(shown(QStringLiteral("skillWheelWorkshopNoMod")));
}

} // namespace
