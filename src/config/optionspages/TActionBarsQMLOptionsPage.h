/*
 * Gives QML two kinds of state: option values, which it can write straight into the fields through
 * MEMBER properties, and clear flags, which are read-only properties and change through the click
 * slots. readOptions fills the values and resets the flags, QML edits them, and writeOptions hands
 * the values back. The flags take no part in that last step, so whoever empties the bars has to
 * ask isClearRequested for each id and then call withdrawClearRequests.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dravo::config {

// Which of the nine action bars are shown, whether each edge is locked, and
// how action buttons are drawn; also which bars the player wants emptied of
// their assignments, which the options dialog carries out when it applies.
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
    Q_PROPERTY(bool clearBottomActionBar1 READ clearBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar2 READ clearBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar3 READ clearBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar1 READ clearLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar2 READ clearLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar3 READ clearLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar1 READ clearRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar2 READ clearRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar3 READ clearRightActionBar3 NOTIFY changed)

public:
    // Also drops the clear requests, so they have to be asked for before the options are read
    // again.
    void readOptions(const TClientOptions &options) override;
    // Hands back every value in the table, changed or not, and leaves the clear requests standing.
    void writeOptions(TClientOptions &options) const override;

    // Whether the player asked to empty the bar (1 to 9: bottom, left, right).
    bool isClearRequested(std::uint8_t actionBarId) const;
    bool hasClearRequests() const;
    // Once the bars were emptied the requests are done.
    void withdrawClearRequests();
    // The id is three times the edge (bottom 0, left 1, right 2) plus the bar's number on that
    // edge, so left bar 2 is 3 + 2 = 5 and right bar 3 is 6 + 3 = 9.
    bool clearBottomActionBar1() const { return isClearRequested(1); }
    bool clearBottomActionBar2() const { return isClearRequested(2); }
    bool clearBottomActionBar3() const { return isClearRequested(3); }
    bool clearLeftActionBar1() const { return isClearRequested(4); }
    bool clearLeftActionBar2() const { return isClearRequested(5); }
    bool clearLeftActionBar3() const { return isClearRequested(6); }
    bool clearRightActionBar1() const { return isClearRequested(7); }
    bool clearRightActionBar2() const { return isClearRequested(8); }
    bool clearRightActionBar3() const { return isClearRequested(9); }

public slots:
    // A second click withdraws the request.
    void onClearBottomActionBar1Clicked() { toggleClearRequest(1); }
    // Each slot must pass the same id as the getter of the same bar, or a click would mark one bar
    // and show on another.
    void onClearBottomActionBar2Clicked() { toggleClearRequest(2); }
    void onClearBottomActionBar3Clicked() { toggleClearRequest(3); }
    void onClearLeftActionBar1Clicked() { toggleClearRequest(4); }
    void onClearLeftActionBar2Clicked() { toggleClearRequest(5); }
    void onClearLeftActionBar3Clicked() { toggleClearRequest(6); }
    void onClearRightActionBar1Clicked() { toggleClearRequest(7); }
    void onClearRightActionBar2Clicked() { toggleClearRequest(8); }
    void onClearRightActionBar3Clicked() { toggleClearRequest(9); }

signals:
    // One signal serves all properties, so each emission makes QML look at all of its bindings to
    // this page again. For a MEMBER property, Qt's generated setter emits it when QML writes a
    // different value; C++ code that assigns a field must emit it itself.
    void changed();

private:
    void toggleClearRequest(std::uint8_t actionBarId);

    // These defaults hold until the first readOptions, which overwrites all 21 option fields.
    bool m_showBottomActionBar1 = true;
    bool m_showBottomActionBar2 = false;
    bool m_showBottomActionBar3 = false;
    // Kept apart from the three single-bar values: changing it leaves them as they are, and the
    // page does not combine them.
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
    // By action-bar id minus one; not options, so never read or written.
    std::array<bool, 9> m_clearRequests {};

    // Static, so the table belongs to the class, and a member, so it may name the private fields.
    // The return type is the one that the alias TOptionPageMembers stands for in the definition;
    // the two have to stay the same.
    static const std::vector<TOptionPageMember<TActionBarsQMLOptionsPage>> &members();
};

} // namespace dravo::config
