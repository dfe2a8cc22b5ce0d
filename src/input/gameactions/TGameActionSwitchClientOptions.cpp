/*
 * Stores the mode as given; a value other than 0 or 1 is kept too.
 */
#include "input/gameactions/TGameActionSwitchClientOptions.h"

namespace dravo::input {

TGameActionSwitchClientOptions::TGameActionSwitchClientOptions(std::int32_t clientOptionsMode)
    : m_clientOptionsMode(clientOptionsMode)
{
}

} // namespace dravo::input
