// The demonstration as scripts/run.sh --scripted-world starts it, toured for
// what premium time and the days bring, with the mouse and the keys alone: the
// premium the login tells is the premium the world tells, so neither the prey
// dialog nor the reward wall offers premium to a player who has it, while a
// free player is offered it until her premium arrives; the house the village
// rents out is paid until a day to come; the hunting task names its creatures
// as the world does; a daily reward collected at the altar waits no more
// after the next login.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"

#include <QDate>
#include <QRegularExpression>

namespace {

constexpr quint8 CollectDailyRewardOpcode = 218;

class ClientWorldPremiumTourTest : public clienttest::ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    bool showsProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    // The account and its character without premium time, as a new
    // account starts.
    void playAFreeAccount()
    {
        m_service.setPremium(false);
        m_world.setPlayerPremium(false);
    }

    // In the village with every button of the bar shown.
    void enterWithEveryButton()
    {
        enterTheVillage();
        ASSERT_FALSE(HasFatalFailure());
        showEveryButtonOfTheBar();
    }

    void openThePreyDialog()
    {
        pressBarButton(9);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(QStringLiteral("preySlotCaption_2"))) << m_output.toStdString();
        ASSERT_TRUE(showsProperty(QStringLiteral("preySlotCaption_2 text"), QStringLiteral("Locked")));
    }

    void openTheRewardWall()
    {
        pressBarButton(11);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(QStringLiteral("rewardWallPremiumText"))) << m_output.toStdString();
    }

    void close(const QString &button)
    {
        ASSERT_EQ(click(button), QStringLiteral("ok")) << button.toStdString();
        ASSERT_TRUE(waitUntil([&] { return !shown(button); })) << button.toStdString();
    }

    // The third prey slot's offers and the reward wall's premium line, as the
    // player sees them with or without premium time.
    void expectPremiumOffers(bool offered)
    {
        const QString visible = offered ? QStringLiteral("true") : QStringLiteral("false");
        openThePreyDialog();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(property(QStringLiteral("preySlotUnlockPermanently_2 visible")), QStringLiteral("true"));
        EXPECT_TRUE(showsProperty(QStringLiteral("preySlotUnlockTemporarily_2 visible"), visible))
            << "\"Unlock with Premium\" offered: " << offered;
        close(QStringLiteral("preyDialogClose"));
        ASSERT_FALSE(HasFatalFailure());

        openTheRewardWall();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(showsProperty(QStringLiteral("rewardWallPremiumText text"),
            offered ? QStringLiteral("Get better rewards with premium time.")
                    : QStringLiteral("Your premium rewards are active.")));
        EXPECT_EQ(
            property(QStringLiteral("rewardWallPremiumButton visible")).toStdString(), visible.toStdString())
            << "\"Get Premium\" offered: " << offered;
        close(QStringLiteral("rewardWallCloseButton"));
    }
};

// Mira Stonehand has the month of premium time the login tells of: the
// locked prey slot is hers to buy for good, and the reward wall's premium
// rewards are active without an offer to get premium.
TEST_F(ClientWorldPremiumTourTest, APremiumPlayerIsOfferedNoPremium)
{
    enterWithEveryButton();
    ASSERT_FALSE(HasFatalFailure());
    expectPremiumOffers(false);
}

// A free account is offered premium in the prey dialog and on the reward
// wall. Premium time that arrives once the prey slots have been described,
// as after buying it, takes both offers back without the slots coming again.
TEST_F(ClientWorldPremiumTourTest, AFreePlayerIsOfferedPremiumUntilItArrives)
{
    playAFreeAccount();
    enterWithEveryButton();
    ASSERT_FALSE(HasFatalFailure());
    expectPremiumOffers(true);
    ASSERT_FALSE(HasFatalFailure());

    m_world.grantPremium(static_cast<quint32>(QDateTime::currentSecsSinceEpoch() + 30 * 24 * 3600));
    expectPremiumOffers(false);
}

// The Cellar House, rented by Tomas, is paid until a day after today.
TEST_F(ClientWorldPremiumTourTest, TheRentedHouseIsPaidUntilADayToCome)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    openTheCyclopediaTab(6);
    ASSERT_FALSE(HasFatalFailure());
    showTheTownsHouses();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return texts(QStringLiteral("housesList")).contains("Cellar House"); }))
        << texts(QStringLiteral("housesList")).toStdString();
    ASSERT_EQ(click(QStringLiteral("housesRow0")), QStringLiteral("ok"));
    static const QRegularExpression paidUntil(QStringLiteral("Paid until:\\|(\\d{4}-\\d{2}-\\d{2})"));
    QRegularExpressionMatch match;
    ASSERT_TRUE(waitUntil([&] {
        match = paidUntil.match(texts(QStringLiteral("housesInfoDialog")));
        return match.hasMatch();
    })) << texts(QStringLiteral("housesInfoDialog")).toStdString();
    EXPECT_GT(QDate::fromString(match.captured(1), Qt::ISODate), QDate::currentDate())
        << "paid until " << match.captured(1).toStdString();
}

// The hunting tasks name the village's rat and wolf as the world names
// them, the rat marked as her prey, in the dialog and in the prey widget.
TEST_F(ClientWorldPremiumTourTest, TheHuntingTasksNameTheirCreaturesPlainly)
{
    enterWithEveryButton();
    ASSERT_FALSE(HasFatalFailure());
    openThePreyDialog();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("preyTabHuntingTasks")), QStringLiteral("ok"));
    EXPECT_TRUE(showsProperty(QStringLiteral("huntingTaskCaption_1 text"), QStringLiteral("Hunting Wolf")))
        << texts(QStringLiteral("preyHuntingTasksPage")).toStdString();
    EXPECT_EQ(texts(QStringLiteral("huntingTaskRaces_0")), QStringLiteral("\u25cf Rat|Wolf"));
    close(QStringLiteral("preyDialogClose"));
    ASSERT_FALSE(HasFatalFailure());

    pressBarButton(10);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsProperty(QStringLiteral("preyWidgetTaskName_1 text"), QStringLiteral("Wolf")));
}

// The reward wall's button lights while the day's reward waits. At the
// temple's altar it is collected into the backpack; the button goes dark, the character list
// tells that the reward is collected, and it waits no more when she enters
// the world again.
TEST_F(ClientWorldPremiumTourTest, ACollectedDailyRewardWaitsNoMoreAfterTheNextLogin)
{
    enterWithEveryButton();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsProperty(QStringLiteral("buttonBarButton11 highlighted"), QStringLiteral("true")))
        << "the day's reward waits";

    ASSERT_TRUE(walk(QStringLiteral("Up"), 14)) << m_output.toStdString();
    const int capacity = property(QStringLiteral("capacityValue text")).toInt();
    openTheRewardWall();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsProperty(QStringLiteral("rewardWallReward_1 enabled"), QStringLiteral("true")));
    ASSERT_EQ(click(QStringLiteral("rewardWallReward_1")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("pickItemsOkButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("pickItemsAll_0")), QStringLiteral("ok"));
    ASSERT_TRUE(showsProperty(QStringLiteral("pickItemsOkButton enabled"), QStringLiteral("true")));
    ASSERT_EQ(click(QStringLiteral("pickItemsOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(CollectDailyRewardOpcode).size() == 1; }))
        << worldsView();
    ASSERT_TRUE(showsProperty(QStringLiteral("rewardWallStreakLength text"), QStringLiteral("2")));
    EXPECT_TRUE(showsProperty(QStringLiteral("buttonBarButton11 highlighted"), QStringLiteral("false")));
    // Her three ropes are carried: they weigh on her capacity, and the world says where they are.
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("capacityValue text")).toInt() == capacity - 54;
    })) << capacity
        << " " << property(QStringLiteral("capacityValue text")).toStdString();
    close(QStringLiteral("rewardWallCloseButton"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(serverLogShows(QStringLiteral("You received 3x rope. They are in your backpack.")));

    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(property(QStringLiteral("dailyRewardStatus_0 dailyRewardState")).toStdString(), "0")
        << "collected today";

    // The world remembers: entering again, nothing waits.
    ASSERT_TRUE(ok(QStringLiteral("doubleclick characterRow0 40 10")));
    ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("buttonBarButton11 highlighted")).toStdString(), "false");
    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(property(QStringLiteral("dailyRewardStatus_0 dailyRewardState")).toStdString(), "0");
}

} // namespace
