/*
 * Keeps what one list row shows and reports when that changes. changeState() handles a live state
 * change, may start the timed highlight and emits vipRenderInfoChanged; updateFrom() takes over a
 * whole record silently and returns whether the caller has to announce it. When the single-shot
 * timer ends the highlight, the same signal is emitted.
 */
#include "creatures/view/vip/TVipRenderInfo.h"

#include <utility>

namespace dravo::creatures {
namespace {

bool isOfflineState(creatures::EVipState state)
{
    return state == creatures::VipStateOffline || state == creatures::VipStateLoggedOut;
}

bool isOnlineState(creatures::EVipState state)
{
    return state == creatures::VipStateOnline || state == creatures::VipStateLoggedIn;
}

} // namespace

TVipRenderInfo::TVipRenderInfo(const creatures::TVipData &vip, QString groupName, bool firstRowOfVip)
    : m_CharacterID(vip.characterID)
    , m_Name(vip.name)
    , m_IconID(vip.iconID)
    , m_State(vip.state)
    , m_GroupName(std::move(groupName))
    , m_FirstRowOfVip(firstRowOfVip)
{
    m_HighlightTimer.setInterval(HighlightMilliseconds);
    m_HighlightTimer.setSingleShot(true);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
}

void TVipRenderInfo::changeState(creatures::EVipState state)
{
    if (state == m_State)
        return;
    m_HighlightTimer.stop();
    // Only a real log-in lights the row up; the highlight ends with the timer alone.
    if (isOfflineState(m_State) && isOnlineState(state)) {
        // Offline to LoggedIn gets here, LoggedIn to Online does not.
        m_Highlighted = true;
        m_HighlightTimer.start();
    }
    // Set after the test above, which needs the old state, and before the signal, whose receivers
    // read the new one.
    m_State = state;
    emit vipRenderInfoChanged(m_CharacterID);
}

bool TVipRenderInfo::updateFrom(const creatures::TVipData &vip, const QString &groupName)
{
    const bool changed =
        vip.name != m_Name || vip.iconID != m_IconID || vip.state != m_State || groupName != m_GroupName;
    m_Name = vip.name;
    m_IconID = vip.iconID;
    // An unchanged state leaves a running highlight alone.
    if (vip.state != m_State) {
        m_HighlightTimer.stop();
        m_Highlighted = false;
        m_State = vip.state;
    }
    m_GroupName = groupName;
    return changed;
}

void TVipRenderInfo::onHighlightedTimerTimeout()
{
    m_Highlighted = false;
    emit vipRenderInfoChanged(m_CharacterID);
}

} // namespace dravo::creatures
