/*
 * Maps each screenshot reason to a name and to the client option that switches it on. Both public
 * functions look the reason up in one table, so a new reason needs one new row to get its name and
 * its option. A reason without a row still works: it counts as enabled and gets the general name.
 */
#include "screenshot/EScreenshotReason.h"

#include "config/clientoptions/TClientOptions.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace dravo::screenshot {

namespace {

using config::EClientOption;

// An empty option marks a reason that the player's settings cannot switch off, as opposed to one
// whose option is currently false.
struct TReasonRow {
    EScreenshotReason reason;
    const char *name;
    std::optional<EClientOption> option;
};

// Rows are found by their reason, so their order is free and the gaps in the enum's values do not
// matter. None and BacklogCapture have no row.
const TReasonRow ReasonRows[] = {
    { EScreenshotReason::Achievement, "Achievement", EClientOption::screenshotsAchievementEnabled },
    { EScreenshotReason::BestiaryEntryCompleted, "BestiaryEntryCompleted",
        EClientOption::screenshotsBestiaryFullEnabled },
    { EScreenshotReason::BestiaryEntryUnlocked, "BestiaryEntryUnlocked",
        EClientOption::screenshotsBestiaryPartlyEnabled },
    { EScreenshotReason::BossDefeated, "BossDefeated", EClientOption::screenshotsBossKillEnabled },
    { EScreenshotReason::DeathPvE, "DeathPvE", EClientOption::screenshotsDeathPvEEnabled },
    { EScreenshotReason::DeathPvP, "DeathPvP", EClientOption::screenshotsDeathPvPEnabled },
    { EScreenshotReason::LevelUp, "LevelUp", EClientOption::screenshotsLevelUpEnabled },
    { EScreenshotReason::PlayerKillAssist, "PlayerKillAssist",
        EClientOption::screenshotsPlayerKillAssistEnabled },
    { EScreenshotReason::PlayerKill, "PlayerKill", EClientOption::screenshotsPlayerKillFullEnabled },
    { EScreenshotReason::PlayerAttacking, "PlayerAttacking", EClientOption::screenshotsPvPAttackEnabled },
    { EScreenshotReason::TreasureFound, "TreasureFound", EClientOption::screenshotsRewardChestEnabled },
    { EScreenshotReason::SkillUp, "SkillUp", EClientOption::screenshotsSkillUpEnabled },
    { EScreenshotReason::GiftOfLife, "GiftOfLife", EClientOption::screenshotsGiftOfLifeEnabled },
    { EScreenshotReason::HighestDamageDealt, "HighestDamageDealt",
        EClientOption::screenshotsNewMaxDamageEnabled },
    { EScreenshotReason::HighestHealingDone, "HighestHealingDone",
        EClientOption::screenshotsNewMaxHealingEnabled },
    { EScreenshotReason::ValuableLoot, "ValuableLoot", EClientOption::screenshotsTrackedLootEnabled },
    { EScreenshotReason::LowHealth, "LowHealth", EClientOption::screenshotsLowHitPointsEnabled },
    { EScreenshotReason::Hotkey, "Hotkey", std::nullopt },
};

// The pointer leads into the static table and stays valid for the whole run; null means that the
// reason has no row.
const TReasonRow *findRow(EScreenshotReason reason)
{
    const auto it = std::find_if(std::begin(ReasonRows), std::end(ReasonRows),
        [reason](const TReasonRow &row) { return row.reason == reason; });
    return it == std::end(ReasonRows) ? nullptr : &*it;
}

} // namespace

bool isScreenshotEnabledForReason(const config::TClientOptions &clientOptions, EScreenshotReason reason)
{
    const TReasonRow *pRow = findRow(reason);
    // Hotkey leaves here through its empty option, BacklogCapture through its missing row. LevelUp
    // goes on and needs two options to be true, so switching off automatic screenshots silences it
    // whatever its own option says.
    if (pRow == nullptr || !pRow->option)
        return true;
    return clientOptions.getBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled) &&
        clientOptions.getBoolOption(*pRow->option);
}

// The reason may be a plain number cast to the enum, so a value such as 42 has to give a usable
// name too.
QString getScreenshotReasonName(EScreenshotReason reason)
{
    const TReasonRow *pRow = findRow(reason);
    return QString::fromLatin1(pRow != nullptr ? pRow->name : "Screenshot");
}

} // namespace dravo::screenshot
