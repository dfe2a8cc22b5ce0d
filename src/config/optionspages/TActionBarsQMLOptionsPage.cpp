/*
 * Carries the page's values between TClientOptions and the fields QML binds to, with one table for
 * both directions, so that what is read and what is written cannot drift apart. The clear requests
 * run beside that: they live in the page alone, are dropped by each read and are queried by bar
 * id. Since the fields are assigned directly here, the methods that change state emit changed()
 * themselves, once they are done.
 */
#include "config/optionspages/TActionBarsQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

#include <algorithm>

namespace dravo::config {

// In the order the options are read and written.
const TOptionPageMembers<TActionBarsQMLOptionsPage> &TActionBarsQMLOptionsPage::members()
{
    // Built once, on the first call, and shared by all pages of this class, which works because
    // the entries are pointers to members and not to one object's fields. A new option needs a row
    // here, or it is neither read nor written.
    static const TOptionPageMembers<TActionBarsQMLOptionsPage> table {
        { EClientOption::actionBarShowBottom1, &TActionBarsQMLOptionsPage::m_showBottomActionBar1 },
        { EClientOption::actionBarShowBottom2, &TActionBarsQMLOptionsPage::m_showBottomActionBar2 },
        { EClientOption::actionBarShowBottom3, &TActionBarsQMLOptionsPage::m_showBottomActionBar3 },
        { EClientOption::actionBarsShowBottom, &TActionBarsQMLOptionsPage::m_showBottomActionBars },
        { EClientOption::actionBarShowLeft1, &TActionBarsQMLOptionsPage::m_showLeftActionBar1 },
        { EClientOption::actionBarShowLeft2, &TActionBarsQMLOptionsPage::m_showLeftActionBar2 },
        { EClientOption::actionBarShowLeft3, &TActionBarsQMLOptionsPage::m_showLeftActionBar3 },
        { EClientOption::actionBarsShowLeft, &TActionBarsQMLOptionsPage::m_showLeftActionBars },
        { EClientOption::actionBarShowRight1, &TActionBarsQMLOptionsPage::m_showRightActionBar1 },
        { EClientOption::actionBarShowRight2, &TActionBarsQMLOptionsPage::m_showRightActionBar2 },
        { EClientOption::actionBarShowRight3, &TActionBarsQMLOptionsPage::m_showRightActionBar3 },
        { EClientOption::actionBarsShowRight, &TActionBarsQMLOptionsPage::m_showRightActionBars },
        { EClientOption::actionBarBottomLocked, &TActionBarsQMLOptionsPage::m_actionBarBottomLocked },
        { EClientOption::actionBarLeftLocked, &TActionBarsQMLOptionsPage::m_actionBarLeftLocked },
        { EClientOption::actionBarRightLocked, &TActionBarsQMLOptionsPage::m_actionBarRightLocked },
        { EClientOption::actionButtonShowHotkey, &TActionBarsQMLOptionsPage::m_showHotkey },
        { EClientOption::actionButtonShowAmount, &TActionBarsQMLOptionsPage::m_showAmount },
        { EClientOption::actionButtonShowSpellParameters, &TActionBarsQMLOptionsPage::m_showSpellParameters },
        { EClientOption::actionButtonShowGraphicalCooldown, &TActionBarsQMLOptionsPage::m_showCooldown },
        { EClientOption::actionButtonShowCooldownNumbers, &TActionBarsQMLOptionsPage::m_showCooldownNumber },
        { EClientOption::actionButtonAllowTooltip, &TActionBarsQMLOptionsPage::m_allowTooltip },
    };
    return table;
}

void TActionBarsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    m_clearRequests.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    writeOptionPageMembers(*this, members(), options);
}

bool TActionBarsQMLOptionsPage::isClearRequested(std::uint8_t actionBarId) const
{
    // Testing the range first keeps id 0 from becoming index -1; ids 0 and 10 both give false.
    return actionBarId >= 1 && actionBarId <= m_clearRequests.size() && m_clearRequests[actionBarId - 1];
}

bool TActionBarsQMLOptionsPage::hasClearRequests() const
{
    return std::find(m_clearRequests.begin(), m_clearRequests.end(), true) != m_clearRequests.end();
}

void TActionBarsQMLOptionsPage::withdrawClearRequests()
{
    m_clearRequests.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::toggleClearRequest(std::uint8_t actionBarId)
{
    // There is no range test here: the id must be 1 to 9, which the slots ensure with their
    // constants. Id 4 flips entry 3, and a second call flips it back.
    m_clearRequests[actionBarId - 1] = !m_clearRequests[actionBarId - 1];
    emit changed();
}

} // namespace dravo::config
