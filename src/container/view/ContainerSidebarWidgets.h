#pragma once

#include <memory>

namespace dravo::gamewindow {

class TContainerStorageController;
class TSidebarWidgetsManager;

// Hands the widgets manager the container storage as the owner of the
// container widgets.
void addContainerSidebarWidgets(
    TSidebarWidgetsManager &widgetsManager, std::shared_ptr<TContainerStorageController> pContainers);

} // namespace dravo::gamewindow
