/*
 * Transfers the game window's display switches between the client options and the page by one
 * shared table, and lets QML change the two target switches in a single step. Loading and that
 * step each emit changed only after their values are in place, so a listener does not see a
 * half-finished state.
 */
#include "config/optionspages/TGameWindowQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TGameWindowQMLOptionsPage> &TGameWindowQMLOptionsPage::members()
{
    // The rows mix options with the prefixes gameWindow and combat, so a search by one prefix does
    // not find them all. As the members are all bool, the compiler cannot tell a wrong pairing;
    // check both sides when adding a row.
    static const TOptionPageMembers<TGameWindowQMLOptionsPage> table {
        { EClientOption::gameWindowShowTextualEffects, &TGameWindowQMLOptionsPage::m_showTextualEffects },
        { EClientOption::gameWindowShowMessages, &TGameWindowQMLOptionsPage::m_showMessages },
        { EClientOption::gameWindowShowPrivateMessages, &TGameWindowQMLOptionsPage::m_showPrivateMessages },
        { EClientOption::gameWindowShowBoostedCreatureMessages,
            &TGameWindowQMLOptionsPage::m_showBoostedCreatureMessages },
        { EClientOption::gameWindowShowOfflineTrainingMessages,
            &TGameWindowQMLOptionsPage::m_showOfflineTrainingMessages },
        { EClientOption::gameWindowShowStoreMessages, &TGameWindowQMLOptionsPage::m_showStoreMessages },
        { EClientOption::gameWindowShowPotionMessages, &TGameWindowQMLOptionsPage::m_showPotionMessages },
        { EClientOption::gameWindowShowHotkeyUsageMessages,
            &TGameWindowQMLOptionsPage::m_showHotkeyUsageMessages },
        { EClientOption::gameWindowShowLootMessages, &TGameWindowQMLOptionsPage::m_showLootMessages },
        { EClientOption::gameWindowShowLootHighlighting, &TGameWindowQMLOptionsPage::m_showLootHighlighting },
        { EClientOption::gameWindowShowOwnSpells, &TGameWindowQMLOptionsPage::m_showOwnSpells },
        { EClientOption::gameWindowShowOthersSpells, &TGameWindowQMLOptionsPage::m_showOthersSpells },
        { EClientOption::combatShowFrames, &TGameWindowQMLOptionsPage::m_showFrames },
        { EClientOption::combatShowPvpFrames, &TGameWindowQMLOptionsPage::m_showFramesPvp },
        { EClientOption::gameWindowShowTragetFrame, &TGameWindowQMLOptionsPage::m_showTargetFrame },
        { EClientOption::gameWindowShowTargetHighlight, &TGameWindowQMLOptionsPage::m_showTargetHighlight },
    };
    return table;
}

void TGameWindowQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    emit changed();
}

void TGameWindowQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    writeOptionPageMembers(*this, members(), options);
}

void TGameWindowQMLOptionsPage::setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight)
{
    // Returns only if both values are unchanged; a difference in one is enough to go on.
    if (ShowFrame == m_showTargetFrame && ShowHighlight == m_showTargetHighlight)
        return;
    // Both members are set before the signal. Going from on, on to off, off through the two
    // separate properties would emit twice, and after the first signal QML would see the mixed
    // state off, on.
    m_showTargetFrame = ShowFrame;
    m_showTargetHighlight = ShowHighlight;
    emit changed();
}

} // namespace dravo::config
