/*
 * Stores both values as given; a 255 is kept as it is and not resolved here.
 */
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"

namespace dravo::input {

TGameActionOpenSecondaryBattleListInSpecificSidebar::TGameActionOpenSecondaryBattleListInSpecificSidebar(
    std::uint8_t sidebar, std::uint8_t battleListId)
    : m_sidebar(sidebar)
    , m_battleListId(battleListId)
{
}

} // namespace dravo::input
