#pragma once

#include <memory>

namespace dravo::gamewindow {
class TSidebarWidgetsManager;
}

namespace dravo::container {

class TContainerStorageController;

// Hands the widgets manager the container storage as the owner of the
// container widgets.
void addContainerSidebarWidgets(gamewindow::TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TContainerStorageController> pContainers);

} // namespace dravo::container
