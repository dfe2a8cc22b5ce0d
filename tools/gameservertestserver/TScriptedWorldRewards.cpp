// The village's reward wall: a week of rewards, a free and a premium one
// each, the second a pick of two of the village's goods; a streak of one day
// running for three more hours; two jokers and no instant reward access. The
// altar of the temple is the reward shrine: used, it opens the wall, and
// beside it a reward is collected for free; elsewhere it is refused. One
// reward a day: once today's is collected, the next unlocks a day later.
// A collected reward's objects go into the backpack, whole or not at all.
// Each entering of the world tells whether a reward waits.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace dravo::testserver {

namespace wo = dravo::worldobjects;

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
    const bool collectedToday = m_Character.dailyRewardCollectedAt != 0;
    wall.unlockTime = static_cast<quint32>(
        collectedToday ? m_Character.dailyRewardCollectedAt + SecondsBetweenRewards : now - 60);
    wall.nextPosition = m_Character.nextDailyReward;
    wall.streakState = collectedToday ? StreakCollectedToday : StreakRunning;
    wall.streakEnd = static_cast<quint32>(now + StreakSecondsLeft);
    wall.streakLength = m_Character.nextDailyReward;
    writer.openRewardWall(wall);
    writer.dailyRewardCollectionState(dailyRewardWaits());
}

bool TScriptedWorld::dailyRewardWaits() const
{
    return m_Character.dailyRewardCollectedAt == 0 && m_Character.nextDailyReward < villageRewards().size();
}

void TScriptedWorld::collectDailyReward(TClientMessageReader &reader, TWriter &writer)
{
    const bool useInstantRewardAccess = reader.u8() != 0;
    const quint8 count = reader.u8();
    std::vector<std::pair<quint16, quint32>> picked;
    for (quint8 i = 0; i < count; ++i) {
        const quint16 typeID = reader.u16();
        picked.emplace_back(typeID, reader.u8());
    }
    if (useInstantRewardAccess || !atRewardShrine() || m_Character.dailyRewardCollectedAt != 0 ||
        m_Character.nextDailyReward >= villageRewards().size()) {
        writer.showMessageDialog(
            DailyRewardMessageDialog, QStringLiteral("Collect your daily reward at a reward shrine."));
        return;
    }
    const auto &[freeReward, premiumReward] = villageRewards()[m_Character.nextDailyReward];
    const std::optional<std::vector<TRewardGoods>> goods =
        rewardGoods(m_PlayerPremium ? premiumReward : freeReward, picked);
    if (!goods) {
        writer.showMessageDialog(
            DailyRewardMessageDialog, QStringLiteral("Pick exactly as many objects as the reward offers."));
        return;
    }
    quint64 weight = 0;
    for (const TRewardGoods &given : *goods)
        weight += quint64 { given.weight } * given.count;
    if (weight > m_Character.values.capacity || !giveRewardGoods(*goods, writer)) {
        writer.showMessageDialog(DailyRewardMessageDialog,
            QStringLiteral("You cannot carry your reward. Make room in your backpack and collect it again."));
        return;
    }
    // What the reward brings weighs on her free capacity as all she carries
    // does: the world tells it once the answer is written.
    QStringList named;
    for (const TRewardGoods &given : *goods)
        named << QStringLiteral("%1x %2").arg(given.count).arg(given.name);
    const QString objects = named.join(QStringLiteral(", "));
    if (!goods->empty()) {
        writer.flat(EFlatMessage::TextMessage,
            { quint64 { LookMode },
                QStringLiteral("You received %1. They are in your backpack.").arg(objects) });
    }
    ++m_Character.nextDailyReward;
    m_Character.dailyRewardCollectedAt = QDateTime::currentSecsSinceEpoch();
    m_Character.rewardHistory.push_back({ static_cast<quint32>(m_Character.dailyRewardCollectedAt),
        goods->empty() ? QStringLiteral("Collected.") : QStringLiteral("Collected: %1").arg(objects),
        m_Character.nextDailyReward });
    writeRewardWall(writer);
}

std::optional<std::vector<TScriptedWorld::TRewardGoods>> TScriptedWorld::rewardGoods(
    const TServerMessageWriter::TDailyRewardOffer &reward,
    const std::vector<std::pair<quint16, quint32>> &picked)
{
    std::vector<TRewardGoods> goods;
    if (reward.pickCount == 0) {
        for (const TServerMessageWriter::TRewardObject &object : reward.objects) {
            const wo::TObjectType *pType = wo::findObjectType(object.typeID);
            goods.push_back({ object.typeID, object.name, object.value, pType ? pType->weight : 0 });
        }
        return goods;
    }
    // A pick takes exactly the reward's count, each of the objects offered.
    quint32 total = 0;
    for (const auto &[typeID, count] : picked) {
        const auto offered = std::find_if(reward.objects.begin(), reward.objects.end(),
            [typeID = typeID](
                const TServerMessageWriter::TRewardObject &object) { return object.typeID == typeID; });
        if (offered == reward.objects.end() || count == 0)
            return std::nullopt;
        total += count;
        goods.push_back({ typeID, offered->name, count, offered->value });
    }
    if (total != reward.pickCount)
        return std::nullopt;
    return goods;
}

bool TScriptedWorld::giveRewardGoods(const std::vector<TRewardGoods> &goods, TWriter &writer)
{
    for (auto given = goods.begin(); given != goods.end(); ++given) {
        if (addCarried(given->typeID, given->count, writer))
            continue;
        // What did fit goes back: the reward comes whole or not at all.
        for (auto back = goods.begin(); back != given; ++back)
            removeCarried(back->typeID, back->count, writer);
        return false;
    }
    return true;
}

} // namespace dravo::testserver
