// The reward wall's explanations of what the mouse is over, as rich text.
// Texts of the server (bonus texts, object names) are escaped; a text built
// from several values gets them in one arg.
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "dailyreward/view/DailyRewardQmlRecords.h"
#include "dailyreward/view/TRewardWallDialogController.h"
#include "game/IGameSession.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/DurationFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QColor>
#include <QStringList>

namespace dravo::dailyreward {

namespace {

// QColor::name() gives the colour as #rrggbb, a form that can be put straight into the rich text's
// markup.
const QString LockedColour = QColor(shared::style::NegativeColor).name();
const QString UnlockedColour = QColor(shared::style::PositiveColor).name();
const QString DimmedColour = QColor(shared::style::InapplicableTextColor).name();
const QString BrightColour = QColor(shared::style::SecondaryTextColor).name();
const QString LineBreak = QStringLiteral("<br>");

QString bulletLine(const QString &line)
{
    return QStringLiteral("&bull; %1<br>").arg(line);
}

QString jokersName()
{
    return qtTrId("currency_view_daily_reward_joker_tooltip");
}

QString jokerName()
{
    return qtTrId("currency_view_daily_reward_joker_singular_tooltip");
}

} // namespace

// Fills the streak text with the shortest and longest free bonus length and the longest premium
// one. Front and back serve as minimum and maximum because the storage keeps the bonuses
// ascending. Lengths 2 to 7 with a free maximum of 3 split into 2, 3 and 4 to 7, which gives 2, 3
// and 7.
QString TRewardWallDialogController::rewardStreakLengthHoverText() const
{
    std::vector<std::uint16_t> free;
    std::vector<std::uint16_t> premium;
    if (m_pStorage) {
        for (const TDailyRewardRestingAreaBonus &bonus : m_pStorage->getRestingAreaBonuses()) {
            (bonus.neededRewardStreakLength <= m_pStorage->getMaxFreeBonusRewardStreakLength() ? free
                                                                                               : premium)
                .push_back(bonus.neededRewardStreakLength);
        }
    }
    // Without a bonus on each side, front() or back() would be called on an empty vector, so fixed
    // numbers stand in. This also covers a missing storage.
    if (free.empty() || premium.empty())
        return qtTrId("rewardwall_reward_streak").arg(2).arg(3).arg(7);
    return qtTrId("rewardwall_reward_streak").arg(free.front()).arg(free.back()).arg(premium.back());
}

QString TRewardWallDialogController::jokersNeededCurrencyViewhHoverText() const
{
    return qtTrId("rewardwall_jokers_explanation")
        .arg(jokersName(), jokerName(), QString::number(MaxDailyRewardJokerAmount));
}

QString TRewardWallDialogController::rewardStreakStateHoverText() const
{
    QStringList parts;
    if (m_pStorage) {
        const std::uint16_t jokers = m_pStorage->getJokersNeededForCollecting();
        const QString count = shared::formatNumberWithThousandSeparators(qint64(jokers));
        // The singular is for exactly one joker; zero takes the plural like larger numbers.
        const QString name = jokers == 1 ? jokerName() : jokersName();
        switch (m_pStorage->getDailyRewardStreakState()) {
        case EDailyRewardStreakState::AlreadyCollected:
            parts << qtTrId("rewardwall_reward_streak_already_collected_hover_text");
            break;
        case EDailyRewardStreakState::Expired:
            parts << qtTrId("rewardwall_reward_streak_expired_hover_text").arg(count, name);
            break;
        case EDailyRewardStreakState::Running: {
            const std::int64_t seconds = getRewardStreakSecondsLeft();
            // Whole minutes are shown only above 60 seconds: 61 seconds become 1 minute and 3725
            // become 62, while 60 or less, negative values included, gives the text for less than
            // a minute.
            parts << qtTrId("rewardwall_reward_streak_running_hover_text")
                         .arg(seconds > 60 ? shared::formatHoursAndMinutesShort(seconds / 60)
                                           : qtTrId("time_less_than_one_minute"));
            if (jokers != 0)
                parts << qtTrId("rewardwall_reward_streak_uses_jokers").arg(count, name);
            break;
        }
        case EDailyRewardStreakState::Frozen:
            parts << qtTrId("rewardwall_reward_streak_running_frozen_hover_text");
            break;
        case EDailyRewardStreakState::NeverCollected:
            parts << qtTrId("rewardwall_reward_streak_never_collected_hover_text");
            break;
        }
    }
    // Added in each state and even without a storage, so the hover text has at least this line.
    parts << qtTrId("rewardwall_reward_streak_resting_bonuses");
    return parts.join(LineBreak);
}

QString TRewardWallDialogController::restingBonusHoverText(int Index) const
{
    if (!m_pStorage || Index < 0 || Index >= m_RestingAreaBonuses.size())
        return {};
    const auto bonuses = m_pStorage->getRestingAreaBonuses();
    // The tiles and the storage's bonuses are separate lists, so the index is checked against both
    // before either is read.
    if (std::size_t(Index) >= bonuses.size())
        return {};
    // The cast is unchecked: it relies on the list holding nothing but TQmlRestingAreaBonus
    // objects, in the same order as the storage's bonuses.
    const auto *pBonus = static_cast<const TQmlRestingAreaBonus *>(m_RestingAreaBonuses.at(Index));
    QString text = bonuses[std::size_t(Index)].text.toHtmlEscaped();
    if (pBonus->isLocked())
        text += qtTrId("rewardwall_resting_area_bonus_locked").arg(LockedColour);
    text += LineBreak;
    // Each condition gets its own colour, so a player with premium but too short a streak sees the
    // first as met and the second as unmet.
    const QString premiumColour = pBonus->isLockedByPremium() ? LockedColour : UnlockedColour;
    const QString lengthColour = pBonus->isLockedByRewardStreakLength() ? LockedColour : UnlockedColour;
    const QString length = QString::number(bonuses[std::size_t(Index)].neededRewardStreakLength);
    text += pBonus->needsPremium()
        ? qtTrId("rewardwall_resting_area_locked_by_premium_count").arg(premiumColour, lengthColour, length)
        : qtTrId("rewardwall_resting_area_locked_by_count").arg(lengthColour, length);
    text += LineBreak + LineBreak;
    // Gathers all unlocked bonuses, the hovered one included if it is unlocked. With none active,
    // neither heading below is added.
    QStringList active;
    for (int i = 0; i < m_RestingAreaBonuses.size() && std::size_t(i) < bonuses.size(); ++i) {
        if (!static_cast<const TQmlRestingAreaBonus *>(m_RestingAreaBonuses.at(i))->isLocked())
            active << bonuses[std::size_t(i)].text.toHtmlEscaped();
    }
    if (active.size() == 1)
        text += qtTrId("rewardwall_resting_area_active_bonus") + active.front();
    else if (active.size() > 1)
        text += qtTrId("rewardwall_resting_area_active_bonuses") + active.join(QStringLiteral(", "));
    return text;
}

QString TRewardWallDialogController::dailyRewardHoverText(int Index) const
{
    if (!m_pStorage || Index < 0 || Index >= m_DailyRewards.size())
        return {};
    const auto rewards = m_pStorage->getDailyRewards();
    if (std::size_t(Index) >= rewards.size())
        return {};
    const auto &pair = rewards[std::size_t(Index)];
    const bool premium = isPremium();
    // The colours brighten the side that applies to the player and dim the other. Both halves of
    // the pair can be dereferenced because finishAddReward refuses an incomplete pair. One arg
    // call inserts all four values at once, so a percent sign and digit inside an object name is
    // not taken for a placeholder.
    return qtTrId("rewardwall_daily_reward_details")
        .arg(premium ? DimmedColour : BrightColour, premium ? BrightColour : DimmedColour,
            describeReward(*pair.first), describeReward(*pair.second));
}

// The next position divides the row: with next at 3, tiles 0 to 2 are collected, 4 and later are
// waiting, and tile 3 goes on to the unlock and streak times below.
QString TRewardWallDialogController::dailyRewardStateHoverText(int Index) const
{
    if (!m_pStorage || Index < 0 || Index >= m_DailyRewards.size())
        return {};
    const auto index = static_cast<std::uint8_t>(Index);
    const std::uint8_t next = m_pStorage->getNextDailyRewardPosition();
    if (index < next)
        return qtTrId("rewardwall_daily_reward_collected");
    if (index > next)
        return qtTrId("rewardwall_daily_reward_waiting");
    const std::int64_t unlock = getDailyRewardUnlockSecondsLeft();
    if (unlock >= 1)
        return qtTrId("rewardwall_daily_reward_is_unlocking")
            .arg(shared::formatHoursAndMinutesShort(unlock / 60));
    const std::int64_t streak = getRewardStreakSecondsLeft();
    return qtTrId("rewardwall_daily_reward_unlocked") + LineBreak +
        (m_pStorage->isUsingRewardShrine() ? qtTrId("rewardwall_daily_reward_shrine_theretfore_free")
                                           : qtTrId("rewardwall_daily_reward_shrine_makes_it_free")) +
        LineBreak +
        (streak < 0 ? qtTrId("rewardwall_reward_streak_expired").arg(jokersName())
                    : qtTrId("rewardwall_reward_streak_running_hover_text")
                          .arg(shared::formatHoursAndMinutesShort(streak / 60)));
}

QString TRewardWallDialogController::describeReward(const TDailyRewardBasic &reward) const
{
    // Object names come from the session's info storage, so without a session or that storage the
    // description stays empty.
    const auto pInfos = m_pGameSession ? m_pGameSession->getObjectAppearanceInstanceInfoStorage() : nullptr;
    if (!pInfos)
        return {};
    const auto nameOf = [&pInfos](const appearances::TObjectAppearanceInstanceTypeID &object) {
        return pInfos->getObjectName(object).toHtmlEscaped();
    };
    if (const auto *pPick = dynamic_cast<const TDailyRewardPickItems *>(&reward)) {
        // Names a sample instead of the whole offer: the first, middle and last object. Five
        // objects give indexes 0, 2 and 4, three give 0, 1 and 2, two give 0 and 1, and a single
        // one is named once. The size checks also keep front() and back() off an empty list.
        const std::size_t count = pPick->objects.size();
        QStringList names;
        if (count >= 1)
            names << nameOf(pPick->objects.front());
        if (count >= 3)
            names << nameOf(pPick->objects[count / 2]);
        if (count >= 2)
            names << nameOf(pPick->objects.back());
        const QString joined = names.join(QStringLiteral(", "));
        // The singular text takes only the names, the plural one the pick count as well, so the
        // two translations have different placeholders.
        return pPick->pickCount == 1
            ? qtTrId("rewardwall_daily_pick_item").arg(joined)
            : qtTrId("rewardwall_daily_pick_items").arg(QString::number(pPick->pickCount), joined);
    }
    const auto *pFixed = dynamic_cast<const TDailyRewardFixedItems *>(&reward);
    if (!pFixed)
        return {};
    QString text;
    // Boost and wildcards get a line only when there is something to give, so a reward of items
    // alone lists just the items.
    if (pFixed->xpBoost > 0)
        text += bulletLine(qtTrId("rewardwall_daily_reward_xp_boost").arg(pFixed->xpBoost));
    if (pFixed->preyWildcards != 0)
        text += bulletLine(qtTrId("rewardwall_daily_prey_wildcard").arg(pFixed->preyWildcards));
    // Unlike the offer of a pick-items reward, each fixed item is listed with its count, for
    // example 3x before its name.
    for (const TDailyRewardItemWithCount &item : pFixed->items)
        text += bulletLine(QStringLiteral("%1x %2").arg(QString::number(item.count), nameOf(item.object)));
    return text;
}

} // namespace dravo::dailyreward
