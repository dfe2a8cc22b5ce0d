#include "container/view/TContainerStorageController.h"

#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "input/gameactions/InterfaceGameActions.h"

namespace dravo::container {

TContainerStorageController::TContainerStorageController(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager)
    : m_pSidebarManager(std::move(pSidebarManager))
{
}

void TContainerStorageController::queueForAutomaticPlacement(std::uint8_t containerId)
{
    m_PlacementQueue.push_back(containerId);
}

std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *>
TContainerStorageController::openWidgets() const
{
    return { m_Containers.begin(), m_Containers.end() };
}

std::shared_ptr<input::IGameAction> TContainerStorageController::makeReopenAction(
    gamewindow::TSidebarID sidebarId, std::uint8_t instance) const
{
    return std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(
        input::TContainerPlaceInSidebar { sidebarId, instance });
}

void TContainerStorageController::beginLayoutRestore()
{
    setAutomaticPlacementEnabled(false);
    if (!m_pSidebarManager)
        return;
    for (const auto &entry : m_Containers)
        m_pSidebarManager->removeWidget(entry.second);
}

void TContainerStorageController::finishLayoutRestore()
{
    setAutomaticPlacementEnabled(true);
    for (const auto &[id, pContainer] : m_Containers) {
        if (pContainer->parentSidebarId() == gamewindow::NoSidebar)
            queueForAutomaticPlacement(id);
    }
}

} // namespace dravo::container
