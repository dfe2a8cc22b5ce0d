#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"

namespace dravo::input {

TGameActionTryToSwitchHotkeySet::TGameActionTryToSwitchHotkeySet(const QString &hotkeySetName, bool announce)
    : m_hotkeySetName(hotkeySetName)
    , m_announce(announce)
{
}

} // namespace dravo::input
