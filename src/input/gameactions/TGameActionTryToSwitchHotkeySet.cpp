/*
 * Copies both names, which is cheap as QString shares its data; an omitted starting set arrives as
 * a null string.
 */
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"

namespace dravo::input {

TGameActionTryToSwitchHotkeySet::TGameActionTryToSwitchHotkeySet(
    const QString &hotkeySetName, bool announce, const QString &startingSetName)
    : m_hotkeySetName(hotkeySetName)
    , m_announce(announce)
    , m_startingSetName(startingSetName)
{
}

} // namespace dravo::input
