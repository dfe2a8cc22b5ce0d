/*
 * Stores the action bar and button numbers as given; neither is range-checked here.
 */
#include "input/gameactions/TGameActionActionButtonTriggered.h"

namespace dravo::input {

TGameActionActionButtonTriggered::TGameActionActionButtonTriggered(
    std::uint8_t actionBar, std::uint32_t button)
    : m_actionBar(actionBar)
    , m_button(button)
{
}

} // namespace dravo::input
