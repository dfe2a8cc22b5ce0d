#include "container/view/ContainerSidebarWidgets.h"

#include "container/view/TContainerStorageController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

namespace dravo::container {

void addContainerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TContainerStorageController> pContainers)
{
    QObject::connect(pContainers.get(), &TContainerStorageController::containerRemovedFromStorage,
        &widgetsManager, &gamewindow::TSidebarWidgetsManager::saveCurrentOpenWidgets);
    QObject::connect(pContainers.get(), &TContainerStorageController::publishGameAction, &widgetsManager,
        &gamewindow::TSidebarWidgetsManager::publishGameAction);
    widgetsManager.addWidgetCollection(std::move(pContainers));
}

} // namespace dravo::container
