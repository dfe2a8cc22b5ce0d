// The real client's reward wall in the scripted village, beside the temple's
// altar, the reward shrine: the button bar asks the world for the wall, which
// shows the running streak with its countdown and the rewards; the next one is
// a pick of two, chosen in the pick-items dialog and collected for free.
#include "ClientWorldMapWindowFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr quint8 RewardWallOpenOpcode = 216;
constexpr quint8 RewardWallCollectOpcode = 218;

class ClientWorldRewardWallTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldRewardWallTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }
};

TEST_F(ClientWorldRewardWallTest, TheWallShowsTheStreakAndCollectsAPickAtTheShrine)
{
    m_world.placePlayer({ 32021, 32011, 7 });
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("controlButtonsOptions"),
        QJsonObject {
            { QStringLiteral("enabledButtons"), QJsonArray { QStringLiteral("rewardWallDialog") } } });
    writeOptions(options);
    useControlScheme(0);
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1600 1000")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("buttonBarButton11 visible")) == "true"; }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton11 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(RewardWallOpenOpcode) == 1; })) << worldsView();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("rewardWallStreakLength text")) == "1"; }))
        << m_output.toStdString();
    // Three hours of the streak left, counted down in hours and minutes, and
    // named as the time left.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0[23]:[0-5][0-9] left$"))
                    .match(property(QStringLiteral("rewardWallStreakTime text")))
                    .hasMatch())
        << property(QStringLiteral("rewardWallStreakTime text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("rewardWallReward_1 enabled")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("rewardWallReward_2 enabled")), QStringLiteral("false"));
    // At the shrine the reward costs no instant reward access.
    EXPECT_EQ(property(QStringLiteral("rewardWallRewardState_1 text")), QStringLiteral("0"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click rewardWallReward_1 30 30")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("pickItemsOkButton visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("pickItemsOkButton enabled")), QStringLiteral("false"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click pickItemsAll_0 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(
        waitUntil([this] { return property(QStringLiteral("pickItemsOkButton enabled")) == "true"; }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click pickItemsOkButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(RewardWallCollectOpcode).size() == 1; }))
        << worldsView();
    // Collected at the shrine, without instant reward access: two ropes.
    EXPECT_EQ(messagesWithOpcode(RewardWallCollectOpcode).front(), QStringLiteral("da0001bb0b02"));
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("rewardWallStreakLength text")) == "2"; }))
        << m_output.toStdString();
}

} // namespace
