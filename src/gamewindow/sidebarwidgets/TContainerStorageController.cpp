/*
 * Appends container ids to the placement queue in call order, duplicates included.
 */
#include "gamewindow/sidebarwidgets/TContainerStorageController.h"

namespace dravo::gamewindow {

void TContainerStorageController::queueForAutomaticPlacement(std::uint8_t containerId)
{
    m_PlacementQueue.push_back(containerId);
}

} // namespace dravo::gamewindow
