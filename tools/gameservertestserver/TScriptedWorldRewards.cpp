// The village's reward wall: a week of rewards, a free and a premium one
// each, the second a pick of two of the village's goods; a streak of one day
// running for three more hours; two jokers and no instant reward access. The
// altar of the temple is the reward shrine: used, it opens the wall, and
// beside it a reward is collected for free; elsewhere it is refused. One
// reward a day: once today's is collected, the next unlocks a day later.
// Each entering of the world tells whether a reward waits.
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>
#include <QStringList>

#include <cstdlib>

namespace dravo::testserver {

namespace {

using TOffer = TServerMessageWriter::TDailyRewardOffer;

constexpr quint16 GoldCoinType = 3031;
constexpr quint16 TorchType = 2920;
constexpr quint16 RopeType = 3003;
constexpr quint16 AppleType = 3602;
constexpr quint8 InstantRewardAccessResource = 20;
constexpr quint8 DailyRewardJokerResource = 21;
constexpr qint64 DailyRewardJokers = 2;
constexpr quint8 DailyRewardMessageDialog = 40;
constexpr qint64 StreakSecondsLeft = 3 * 3600;
// A reward collected, the next one unlocks a day later.
constexpr qint64 SecondsBetweenRewards = 24 * 3600;
constexpr quint8 StreakCollectedToday = 0, StreakRunning = 2;
// The temple's altar, two fields wide from its west field.
const TWorldPosition RewardShrine { 32020, 32010, 7 };
constexpr int RewardShrineWidth = 2;

const std::vector<std::pair<TOffer, TOffer>> &villageRewards()
{
    static const std::vector<std::pair<TOffer, TOffer>> rewards {
        { { 0, { { GoldCoinType, QStringLiteral("gold coin"), 20 } }, 0, 0 },
            { 0, { { GoldCoinType, QStringLiteral("gold coin"), 50 } }, 1, 0 } },
        { { 2,
              { { RopeType, QStringLiteral("rope"), 1800 }, { TorchType, QStringLiteral("torch"), 500 },
                  { AppleType, QStringLiteral("apple"), 150 } },
              0, 0 },
            { 3, { { RopeType, QStringLiteral("rope"), 1800 }, { TorchType, QStringLiteral("torch"), 500 } },
                0, 0 } },
        { { 0, {}, 0, 30 }, { 0, {}, 2, 60 } },
        { { 0, {}, 2, 0 }, { 0, {}, 3, 0 } },
        { { 0, { { TorchType, QStringLiteral("torch"), 5 } }, 0, 0 },
            { 0, { { TorchType, QStringLiteral("torch"), 10 } }, 0, 0 } },
        { { 1, { { AppleType, QStringLiteral("apple"), 150 }, { RopeType, QStringLiteral("rope"), 1800 } }, 0,
              0 },
            { 2, { { AppleType, QStringLiteral("apple"), 150 }, { RopeType, QStringLiteral("rope"), 1800 } },
                0, 0 } },
        { { 0, {}, 0, 60 }, { 0, {}, 1, 120 } },
    };
    return rewards;
}

} // namespace

bool TScriptedWorld::atRewardShrine() const
{
    const TWorldPosition player = playerPosition();
    return player.z == RewardShrine.z && player.x >= RewardShrine.x - 1 &&
        player.x <= RewardShrine.x + RewardShrineWidth && std::abs(player.y - RewardShrine.y) <= 1;
}

void TScriptedWorld::writeRewardWall(TWriter &writer) const
{
    writer.dailyRewardBasic(villageRewards(),
        { { QStringLiteral("Faster regeneration"), 2 }, { QStringLiteral("Double regeneration"), 4 } }, 3);
    writer.resourceBalance(InstantRewardAccessResource, 0);
    writer.resourceBalance(DailyRewardJokerResource, DailyRewardJokers);
    TServerMessageWriter::TRewardWall wall;
    wall.atShrine = atRewardShrine();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Collected yesterday, before the world started: today's reward is
    // unlocked until the player collects it.
    const bool collectedToday = m_DailyRewardCollectedAt != 0;
    wall.unlockTime =
        static_cast<quint32>(collectedToday ? m_DailyRewardCollectedAt + SecondsBetweenRewards : now - 60);
    wall.nextPosition = m_NextDailyReward;
    wall.streakState = collectedToday ? StreakCollectedToday : StreakRunning;
    wall.streakEnd = static_cast<quint32>(now + StreakSecondsLeft);
    wall.streakLength = m_NextDailyReward;
    writer.openRewardWall(wall);
    writer.dailyRewardCollectionState(dailyRewardWaits());
}

bool TScriptedWorld::dailyRewardWaits() const
{
    return m_DailyRewardCollectedAt == 0 && m_NextDailyReward < villageRewards().size();
}

void TScriptedWorld::collectDailyReward(TClientMessageReader &reader, TWriter &writer)
{
    const bool useInstantRewardAccess = reader.u8() != 0;
    const quint8 count = reader.u8();
    QStringList picked;
    for (quint8 i = 0; i < count; ++i) {
        const quint16 typeID = reader.u16();
        picked << QStringLiteral("%1x %2").arg(reader.u8()).arg(typeID);
    }
    if (useInstantRewardAccess || !atRewardShrine() || m_DailyRewardCollectedAt != 0 ||
        m_NextDailyReward >= villageRewards().size()) {
        writer.showMessageDialog(
            DailyRewardMessageDialog, QStringLiteral("Collect your daily reward at a reward shrine."));
        return;
    }
    ++m_NextDailyReward;
    m_DailyRewardCollectedAt = QDateTime::currentSecsSinceEpoch();
    m_RewardHistory.push_back({ static_cast<quint32>(m_DailyRewardCollectedAt),
        QStringLiteral("Collected: %1").arg(picked.join(QStringLiteral(", "))), m_NextDailyReward });
    writeRewardWall(writer);
}

} // namespace dravo::testserver
