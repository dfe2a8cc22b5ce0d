/*
 * Loads and saves the screenshot settings through one table that pairs each option with a field of
 * the page. The general switches and the switches for single game events are treated alike: each
 * is copied on its own, and none is derived from another.
 */
#include "config/optionspages/TScreenshotsQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TScreenshotsQMLOptionsPage> &TScreenshotsQMLOptionsPage::members()
{
    // The pairing is by hand and the fields are all bool, so the compiler cannot notice two
    // swapped rows: exchanging the fields of the PvE and PvP death rows would still build and
    // would swap the two settings in both directions. The option names are used as they are
    // declared, screnshotsOnlyGameWindow included.
    static const TOptionPageMembers<TScreenshotsQMLOptionsPage> table {
        { EClientOption::screnshotsOnlyGameWindow, &TScreenshotsQMLOptionsPage::m_onlyGameWindow },
        { EClientOption::screenshotsUseBacklog, &TScreenshotsQMLOptionsPage::m_useBacklog },
        { EClientOption::screenshotsAutoScreenshotsEnabled,
            &TScreenshotsQMLOptionsPage::m_autoScreenshotsEnabled },
        { EClientOption::screenshotsAchievementEnabled, &TScreenshotsQMLOptionsPage::m_achievementEnabled },
        { EClientOption::screenshotsBestiaryFullEnabled, &TScreenshotsQMLOptionsPage::m_bestiaryFullEnabled },
        { EClientOption::screenshotsBestiaryPartlyEnabled,
            &TScreenshotsQMLOptionsPage::m_bestiaryPartlyEnabled },
        { EClientOption::screenshotsBossKillEnabled, &TScreenshotsQMLOptionsPage::m_bossKillEnabled },
        { EClientOption::screenshotsDeathPvEEnabled, &TScreenshotsQMLOptionsPage::m_deathPvEEnabled },
        { EClientOption::screenshotsDeathPvPEnabled, &TScreenshotsQMLOptionsPage::m_deathPvPEnabled },
        { EClientOption::screenshotsLevelUpEnabled, &TScreenshotsQMLOptionsPage::m_levelUpEnabled },
        { EClientOption::screenshotsLowHitPointsEnabled, &TScreenshotsQMLOptionsPage::m_lowHitPointsEnabled },
        { EClientOption::screenshotsNewMaxDamageEnabled, &TScreenshotsQMLOptionsPage::m_newMaxDamageEnabled },
        { EClientOption::screenshotsNewMaxHealingEnabled,
            &TScreenshotsQMLOptionsPage::m_newMaxHealingEnabled },
        { EClientOption::screenshotsPlayerKillAssistEnabled,
            &TScreenshotsQMLOptionsPage::m_playerKillAssistEnabled },
        { EClientOption::screenshotsPlayerKillFullEnabled,
            &TScreenshotsQMLOptionsPage::m_playerKillFullEnabled },
        { EClientOption::screenshotsPvPAttackEnabled, &TScreenshotsQMLOptionsPage::m_pvPAttackEnabled },
        { EClientOption::screenshotsRewardChestEnabled, &TScreenshotsQMLOptionsPage::m_rewardChestEnabled },
        { EClientOption::screenshotsSkillUpEnabled, &TScreenshotsQMLOptionsPage::m_skillUpEnabled },
        { EClientOption::screenshotsGiftOfLifeEnabled, &TScreenshotsQMLOptionsPage::m_giftOfLifeEnabled },
        { EClientOption::screenshotsTrackedLootEnabled, &TScreenshotsQMLOptionsPage::m_trackedLootEnabled },
    };
    return table;
}

// After this the page matches the options row by row; a field without a row would keep its earlier
// value.
void TScreenshotsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    // One signal serves the whole page, so it waits until the last row is read.
    emit changed();
}

void TScreenshotsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    // Writes the event switches even when automatic screenshots are off, so turning them off does
    // not lose the selection of events.
    writeOptionPageMembers(*this, members(), options);
}

} // namespace dravo::config
