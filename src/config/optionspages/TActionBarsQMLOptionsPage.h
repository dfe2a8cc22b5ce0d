#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

namespace dravo::config {

// Which of the nine action bars are shown, whether each edge is locked, and
// how action buttons are drawn.
class TActionBarsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool showBottomActionBar1 MEMBER m_showBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar2 MEMBER m_showBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar3 MEMBER m_showBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBars MEMBER m_showBottomActionBars NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar1 MEMBER m_showLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar2 MEMBER m_showLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar3 MEMBER m_showLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBars MEMBER m_showLeftActionBars NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar1 MEMBER m_showRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar2 MEMBER m_showRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar3 MEMBER m_showRightActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBars MEMBER m_showRightActionBars NOTIFY changed)
    Q_PROPERTY(bool showHotkey MEMBER m_showHotkey NOTIFY changed)
    Q_PROPERTY(bool showAmount MEMBER m_showAmount NOTIFY changed)
    Q_PROPERTY(bool showSpellParameters MEMBER m_showSpellParameters NOTIFY changed)
    Q_PROPERTY(bool showCooldown MEMBER m_showCooldown NOTIFY changed)
    Q_PROPERTY(bool showCooldownNumber MEMBER m_showCooldownNumber NOTIFY changed)
    Q_PROPERTY(bool allowTooltip MEMBER m_allowTooltip NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

signals:
    void changed();

private:
    bool m_showBottomActionBar1 = true;
    bool m_showBottomActionBar2 = false;
    bool m_showBottomActionBar3 = false;
    bool m_showBottomActionBars = true;
    bool m_showLeftActionBar1 = false;
    bool m_showLeftActionBar2 = false;
    bool m_showLeftActionBar3 = false;
    bool m_showLeftActionBars = true;
    bool m_showRightActionBar1 = false;
    bool m_showRightActionBar2 = false;
    bool m_showRightActionBar3 = false;
    bool m_showRightActionBars = true;
    // The locks are handed back as they were read; the page shows none.
    bool m_actionBarBottomLocked = false;
    bool m_actionBarLeftLocked = false;
    bool m_actionBarRightLocked = false;
    bool m_showHotkey = true;
    bool m_showAmount = true;
    bool m_showSpellParameters = true;
    bool m_showCooldown = true;
    bool m_showCooldownNumber = true;
    bool m_allowTooltip = true;

    struct TOptionMember;
    static const TOptionMember OptionMembers[];
};

} // namespace dravo::config
