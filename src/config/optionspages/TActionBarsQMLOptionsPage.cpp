#include "config/optionspages/TActionBarsQMLOptionsPage.h"

#include "config/clientoptions/TClientOptions.h"

#include <iterator>

namespace dravo::config {

struct TActionBarsQMLOptionsPage::TOptionMember {
    EClientOption option;
    bool TActionBarsQMLOptionsPage::*member;
};

// In the order the options are read and written.
const TActionBarsQMLOptionsPage::TOptionMember TActionBarsQMLOptionsPage::OptionMembers[] {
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

void TActionBarsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    for (const TOptionMember &entry : OptionMembers)
        this->*entry.member = options.getBoolOption(entry.option);
    m_clearRequests.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    for (const TOptionMember &entry : OptionMembers)
        options.setBoolOption(entry.option, this->*entry.member);
}

bool TActionBarsQMLOptionsPage::isClearRequested(std::uint8_t actionBarId) const
{
    return actionBarId >= 1 && actionBarId <= m_clearRequests.size() && m_clearRequests[actionBarId - 1];
}

void TActionBarsQMLOptionsPage::toggleClearRequest(std::uint8_t actionBarId)
{
    m_clearRequests[actionBarId - 1] = !m_clearRequests[actionBarId - 1];
    emit changed();
}

} // namespace dravo::config
