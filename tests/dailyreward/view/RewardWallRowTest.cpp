// The reward wall's row of daily rewards and its resting-area bonuses as the
// dialog draws them in a window: every tile inside its frame, at full size
// where they fit, an arrow between each two tiles and a loop below them, lit
// as far as the streak has come, and a banner for each lock a bonus waits
// behind; and the wall whole in the room the map leaves it.
#include "RewardWallViewRig.h"
#include "dailyreward/storage/DailyRewardRecords.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "support/LogCapture.h"
#include "support/QuickItemSearch.h"

#include <QQmlProperty>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

namespace {

// The window draws without OpenGL, chosen before any test shows one.
class TSoftwareSceneGraph : public testing::Environment {
public:
    void SetUp() override { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};
const testing::Environment *const SoftwareSceneGraph =
    testing::AddGlobalTestEnvironment(new TSoftwareSceneGraph);

constexpr qreal FullTileSize = 66;

class TRewardWallWindowRig : public TRewardWallViewRig {
protected:
    TRewardWallWindowRig()
    {
        m_Window.resize(1024, 768);
        m_Parent.setParentItem(m_Window.contentItem());
        m_Window.show();
    }
    ~TRewardWallWindowRig() override
    {
        m_Wall.closeDialog();
        m_Parent.setParentItem(nullptr);
    }

    // A free and a premium reward a day, the next to collect at the position.
    void rewards(int count, std::uint8_t position, std::uint16_t streak)
    {
        for (int day = 0; day < count; ++day) {
            m_pStorage->startAddReward();
            m_pStorage->addFixedItemsReward(false, 0, 0, { object(3003) }, { 1 });
            m_pStorage->addFixedItemsReward(true, 0, 0, { object(3003) }, { 2 });
            m_pStorage->finishAddReward();
        }
        m_pStorage->setNextDailyRewardPosition(position);
        m_pStorage->setRewardStreakLength(streak);
        m_pStorage->setDailyRewardUnlockTime(Now);
    }
    // Shown, once the window has laid the row out; two rewards at least.
    bool open(int rewardCount)
    {
        m_Wall.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
            dravo::input::EGameActionType::RewardWallOpened));
        if (!QTest::qWaitForWindowExposed(&m_Window))
            return false;
        return QTest::qWaitFor([&] {
            const QQuickItem *pFirst = item(QStringLiteral("rewardWallReward_0"));
            const QQuickItem *pLast = item(QStringLiteral("rewardWallReward_%1").arg(rewardCount - 1));
            return pFirst && pLast && pLast->width() > 0 &&
                pLast->mapToScene(QPointF()).x() > pFirst->mapToScene(QPointF()).x();
        });
    }
    QQuickItem *item(const QString &name) const
    {
        return m_Wall.dialogItem() ? dravo::test::findQuickItem(m_Wall.dialogItem(), name) : nullptr;
    }
    static QRectF sceneRect(const QQuickItem *pItem)
    {
        return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    }
    // What the frame leaves for its row, in the window.
    QRectF rowArea() const
    {
        const QQuickItem *pFrame = item(QStringLiteral("rewardWallRewardsFrame"));
        const QRectF frame = sceneRect(pFrame);
        return frame.adjusted(pFrame->property("leftPadding").toReal(),
            pFrame->property("topPadding").toReal(), -pFrame->property("rightPadding").toReal(),
            -pFrame->property("bottomPadding").toReal());
    }

    QQuickWindow m_Window;
};

struct RowCase {
    const char *name;
    int rewards;
    std::uint8_t position;
    std::uint16_t streak;
    // Of the arrows into the second tile onwards.
    std::vector<bool> arrowsLit;
    bool loopLit;
    bool fullSize;
};

class RewardWallRowTest : public TRewardWallWindowRig, public testing::WithParamInterface<RowCase> { };

TEST_P(RewardWallRowTest, TheTilesFitTheirFrameJoinedByArrowsLitAsFarAsTheStreak)
{
    const RowCase &row = GetParam();
    rewards(row.rewards, row.position, row.streak);
    ASSERT_TRUE(open(row.rewards));
    const QRectF area = rowArea();
    QRectF previous;
    for (int tile = 0; tile < row.rewards; ++tile) {
        SCOPED_TRACE(tile);
        const QQuickItem *pTile = item(QStringLiteral("rewardWallReward_%1").arg(tile));
        ASSERT_NE(pTile, nullptr);
        const QRectF shown = sceneRect(pTile);
        EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
        EXPECT_EQ(pTile->width(), pTile->height());
        EXPECT_EQ(pTile->width() == FullTileSize, row.fullSize);
        const QQuickItem *pArrow = item(QStringLiteral("rewardWallRewardArrow_%1").arg(tile));
        ASSERT_NE(pArrow, nullptr);
        EXPECT_EQ(pArrow->isVisible(), tile > 0);
        if (tile > 0) {
            const QRectF arrow = sceneRect(pArrow);
            EXPECT_GE(arrow.left(), previous.right() - 0.5);
            EXPECT_LE(arrow.right(), shown.left() + 0.5);
            EXPECT_EQ(pArrow->property("lit").toBool(), row.arrowsLit.at(static_cast<std::size_t>(tile - 1)));
        }
        previous = shown;
    }
    const QQuickItem *pLoop = item(QStringLiteral("rewardWallLoopArrow"));
    ASSERT_NE(pLoop, nullptr);
    EXPECT_TRUE(pLoop->isVisible());
    EXPECT_EQ(pLoop->property("lit").toBool(), row.loopLit);
    const QRectF loop = sceneRect(pLoop);
    EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(loop));
    EXPECT_GE(loop.top(), previous.bottom());
}

INSTANTIATE_TEST_SUITE_P(RewardWall, RewardWallRowTest,
    testing::Values(RowCase { "ThreeDaysOnTheSecond", 3, 1, 1, { true, false }, false, true },
        RowCase { "AWeekOnItsFirstDay", 7, 0, 0, { false, false, false, false, false, false }, false, false },
        RowCase { "AWeekHalfway", 7, 3, 3, { true, true, true, false, false, false }, false, false },
        // A streak that has gone round the week begins it again.
        RowCase { "AWeekStartingAgain", 7, 0, 7, { false, false, false, false, false, false }, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct RoomCase {
    const char *name;
    // The height of the map the wall stands over.
    qreal room;
    bool premium;
    // Whether the explanation keeps the height it is laid out for.
    bool fullExplanation;
};

class RewardWallRoomTest : public TRewardWallWindowRig, public testing::WithParamInterface<RoomCase> {
protected:
    // The village's wall: a week, two bonuses, a streak of a day running
    // with jokers to keep it, today's reward waiting at a shrine.
    void theVillagesWall()
    {
        rewards(7, 1, 1);
        m_pStorage->setMaxFreeBonusRewardStreakLength(3);
        m_pStorage->addRestingAreaBonus(2, QStringLiteral("faster regeneration"));
        m_pStorage->addRestingAreaBonus(4, QStringLiteral("double regeneration"));
        m_pStorage->setDailyRewardJokerAmount(2);
        m_pStorage->setRewardStreakEndTime(Now + 3 * 3600);
        m_pStorage->setDailyRewardStreakState(dravo::dailyreward::EDailyRewardStreakState::Running);
        m_pStorage->setUsingRewardShrine(true);
    }
    void openAgain()
    {
        m_Wall.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
            dravo::input::EGameActionType::RewardWallOpened));
    }
    // What of the wall lies outside the room the map leaves it or the part
    // of its content it shows, and whether its content scrolls.
    QStringList cutOff() const
    {
        QStringList found;
        const QRectF dialog = sceneRect(m_Wall.dialogItem());
        if (dialog.height() > GetParam().room)
            found << QStringLiteral("the dialog is %1 high").arg(dialog.height());
        const QQuickItem *pScroller = item(QStringLiteral("dialogContentScroller"));
        if (pScroller->property("scrolls").toBool())
            found << QStringLiteral("the content scrolls");
        const QRectF shown = sceneRect(pScroller);
        const auto within = [&](const char *name, const QRectF &area, bool expected) {
            const QQuickItem *pItem = item(QLatin1String(name));
            const bool inside =
                pItem && pItem->isVisible() && area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(pItem));
            if (inside != expected)
                found << QStringLiteral("%1 %2").arg(QLatin1String(name), expected ? "cut off" : "shown");
        };
        for (const char *name : { "rewardWallStreakTile", "rewardWallStreakState", "rewardWallBonus_1",
                 "rewardWallReward_2", "rewardWallRewardState_2", "rewardWallLoopArrow",
                 "rewardWallPremiumText", "rewardWallExplanation" })
            within(name, shown, true);
        within("rewardWallPremiumButton", shown, !GetParam().premium);
        for (const char *name : { "rewardWallHistoryButton", "rewardWallCloseButton" })
            within(name, dialog, true);
        const qreal explanation = item(QStringLiteral("rewardWallExplanation"))->parentItem()->height();
        if ((explanation == 105) != GetParam().fullExplanation)
            found << QStringLiteral("the explanation is %1 high").arg(explanation);
        return found;
    }
};

// Over the map the window leaves it, the wall shows its streak, today's
// reward and its buttons without scrolling, the premium offer of a free
// account included: where the map is lower, the explanation gives up lines.
// Opened again while it shows, as the world does when the player uses the
// shrine, and switched to its history and back, it lays itself out without
// a binding loop.
TEST_P(RewardWallRoomTest, TheWallStandsWholeOverTheMap)
{
    TLogCapture log;
    m_Parent.setSize(QSizeF(1024, GetParam().room));
    setPremium(GetParam().premium);
    theVillagesWall();
    ASSERT_TRUE(open(7));
    openAgain();
    m_pStorage->setNextDailyRewardPosition(2);
    m_pStorage->setDailyRewardStreakState(dravo::dailyreward::EDailyRewardStreakState::AlreadyCollected);
    openAgain();
    m_Wall.dialogItem()->setProperty("showingHistory", true);
    m_Wall.dialogItem()->setProperty("showingHistory", false);

    static_cast<void>(QTest::qWaitFor([&] { return cutOff().isEmpty(); }));
    EXPECT_EQ(cutOff().join(QStringLiteral(", ")).toStdString(), "");
    QStringList loops;
    for (const QString &warning : log.warnings()) {
        if (warning.contains(QLatin1String("Binding loop")))
            loops << warning;
    }
    EXPECT_TRUE(loops.isEmpty()) << loops.join(QLatin1Char('\n')).toStdString();
}

// The map's height in a window of 1280 by 800, the size the client opens
// at, and about that of 1600 by 1000.
INSTANTIATE_TEST_SUITE_P(RewardWall, RewardWallRoomTest,
    testing::Values(RoomCase { "PremiumInTheFirstWindow", 505, true, true },
        RoomCase { "FreeInTheFirstWindow", 505, false, false },
        RoomCase { "FreeInALargerWindow", 695, false, true }),
    [](const auto &info) { return std::string(info.param.name); });

// A tile tells by its picture what the day's reward holds, and carries no
// sign a player would have to guess the meaning of.
TEST_F(TRewardWallWindowRig, EachRewardShowsThePictureOfWhatItHolds)
{
    struct TDay {
        const char *kind;
        std::int64_t xpBoost;
        bool pick;
        const char *picture;
    };
    const TDay days[] { { "pick items", 0, true, "/images/dailyreward/reward-pickitems.png" },
        { "fixed items", 0, false, "/images/dailyreward/reward-fixeditems.png" },
        { "experience boost", 60, false, "/images/dailyreward/reward-xpboost.png" } };
    for (const TDay &day : days) {
        m_pStorage->startAddReward();
        for (const bool premium : { false, true }) {
            if (day.pick)
                m_pStorage->addPickItemsReward(premium, 1, { object(3003), object(2920) });
            else
                m_pStorage->addFixedItemsReward(premium, 0, day.xpBoost, { object(3003) }, { 1 });
        }
        m_pStorage->finishAddReward();
    }
    m_pStorage->setNextDailyRewardPosition(0);
    m_pStorage->setDailyRewardUnlockTime(Now);
    ASSERT_TRUE(open(3));
    for (int tile = 0; tile < 3; ++tile) {
        SCOPED_TRACE(days[tile].kind);
        QQuickItem *pTile = item(QStringLiteral("rewardWallReward_%1").arg(tile));
        ASSERT_NE(pTile, nullptr);
        EXPECT_EQ(QQmlProperty::read(pTile, QStringLiteral("icon.source")).toUrl().path().toStdString(),
            days[tile].picture);
        EXPECT_EQ(QQmlProperty::read(pTile, QStringLiteral("text")).toString(), QString());
    }
}

// A bonus beyond the streak a free account reaches waits for premium time,
// and for a longer streak too while the streak is shorter.
TEST_F(TRewardWallWindowRig, EachLockOfABonusShowsItsBanner)
{
    struct TBanners {
        bool premium;
        bool streak;
    };
    struct TAccount {
        bool premium;
        std::uint16_t streak;
        // For the bonuses of 2, 4, 8 and 14 days, five reached without premium.
        std::vector<TBanners> banners;
    };
    const std::uint16_t needed[] { 2, 4, 8, 14 };
    const TAccount accounts[] {
        { false, 3, { { false, false }, { false, true }, { true, true }, { true, true } } },
        { false, 8, { { false, false }, { false, false }, { true, false }, { true, true } } },
        { true, 3, { { false, false }, { false, true }, { false, true }, { false, true } } },
    };
    m_pStorage->setMaxFreeBonusRewardStreakLength(5);
    for (const std::uint16_t days : needed)
        m_pStorage->addRestingAreaBonus(days, QStringLiteral("bonus %1").arg(days));
    rewards(3, 0, 0);
    for (const TAccount &account : accounts) {
        SCOPED_TRACE(QStringLiteral("%1 account, streak %2")
                         .arg(account.premium ? "premium" : "free")
                         .arg(account.streak)
                         .toStdString());
        m_Wall.closeDialog();
        m_pStorage->setRewardStreakLength(account.streak);
        setPremium(account.premium);
        ASSERT_TRUE(open(3));
        for (std::size_t bonus = 0; bonus < account.banners.size(); ++bonus) {
            SCOPED_TRACE(needed[bonus]);
            const QQuickItem *pPremium = item(QStringLiteral("rewardWallBonusPremium_%1").arg(bonus));
            const QQuickItem *pStreak = item(QStringLiteral("rewardWallBonusStreak_%1").arg(bonus));
            ASSERT_TRUE(pPremium && pStreak);
            EXPECT_EQ(pPremium->isVisible(), account.banners[bonus].premium);
            EXPECT_EQ(pStreak->isVisible(), account.banners[bonus].streak);
            EXPECT_EQ(pStreak->property("text").toString(), QString::number(needed[bonus]));
        }
    }
}

} // namespace
