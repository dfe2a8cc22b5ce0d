// The real client's reward wall in the scripted village at both window sizes
// a player is likely to use: the week of rewards fits its frame, an arrow
// leads from each reward to the next and one from the last back to the
// first, and a resting-area bonus shows a banner for each thing it waits
// for: premium time, a longer streak, or both.
#include "ClientWorldMapWindowFixture.h"

namespace {

// The village's week, its streak of one day, and its two bonuses for a
// streak of 2 and of 4 days, the second beyond the 3 days without premium.
constexpr int VillageRewardDays = 7;
constexpr int VillageNextReward = 1;

class ClientWorldRewardRowTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldRewardRowTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }
};

TEST_F(ClientWorldRewardRowTest, TheWeekFitsItsFrameWithItsArrowsAndEveryLockShowsItsBanner)
{
    m_world.setRoamInterval(0);
    enableButtonBarButtons({ QStringLiteral("rewardWallDialog") });
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pressButtonBarButton(QStringLiteral("buttonBarButton11"))) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("rewardWallReward_%1 visible").arg(VillageRewardDays - 1)) == "true";
    })) << m_output.toStdString();

    for (const QSize &size : PlayersWindowSizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        ASSERT_EQ(runDriverCommand(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())),
            QStringLiteral("ok"));
        // Away from the tiles, so that no explanation changes while the check looks.
        runDriverCommand(QStringLiteral("move mapWindow 1 1"));
        EXPECT_TRUE(waitUntil([this] { return runDriverCommand(QStringLiteral("check")) == "ok"; }))
            << runDriverCommand(QStringLiteral("check")).toStdString();

        const QRectF frame = itemRect(QStringLiteral("rewardWallRewardsFrame"));
        ASSERT_FALSE(frame.isEmpty());
        QRectF previous;
        for (int reward = 0; reward < VillageRewardDays; ++reward) {
            const QRectF tile = itemRect(QStringLiteral("rewardWallReward_%1").arg(reward));
            EXPECT_TRUE(frame.contains(tile)) << "reward " << reward;
            EXPECT_EQ(tile.width(), tile.height()) << "reward " << reward;
            const QString arrow = QStringLiteral("rewardWallRewardArrow_%1").arg(reward);
            if (reward == 0) {
                EXPECT_EQ(property(arrow + QStringLiteral(" visible")), QStringLiteral("false"));
            } else {
                // Between the two rewards it joins, lit up to the next one.
                const QRectF between = itemRect(arrow);
                EXPECT_GE(between.left(), previous.right() - 0.5) << "arrow " << reward;
                EXPECT_LE(between.right(), tile.left() + 0.5) << "arrow " << reward;
                EXPECT_GT(between.width(), 0) << "arrow " << reward;
                EXPECT_EQ(property(arrow + QStringLiteral(" lit")),
                    reward <= VillageNextReward ? QStringLiteral("true") : QStringLiteral("false"))
                    << "arrow " << reward;
            }
            previous = tile;
        }
        // The week starts again only after its last reward.
        const QRectF loop = itemRect(QStringLiteral("rewardWallLoopArrow"));
        EXPECT_TRUE(frame.contains(loop));
        EXPECT_GE(loop.top(), itemRect(QStringLiteral("rewardWallRewardState_0")).bottom() - 0.5);
        EXPECT_EQ(property(QStringLiteral("rewardWallLoopArrow lit")), QStringLiteral("false"));

        struct TBanners {
            int bonus;
            const char *premium;
            const char *streak;
        };
        for (const TBanners &bonus : { TBanners { 0, "false", "2" }, TBanners { 1, "true", "4" } }) {
            EXPECT_EQ(property(QStringLiteral("rewardWallBonusPremium_%1 visible").arg(bonus.bonus)),
                QLatin1String(bonus.premium))
                << "bonus " << bonus.bonus;
            const QString streak = QStringLiteral("rewardWallBonusStreak_%1").arg(bonus.bonus);
            EXPECT_EQ(property(streak + QStringLiteral(" visible")), QStringLiteral("true"))
                << "bonus " << bonus.bonus;
            EXPECT_EQ(property(streak + QStringLiteral(" text")), QLatin1String(bonus.streak))
                << "bonus " << bonus.bonus;
        }
    }
}

} // namespace
