#include "gamewindow/sidebar/SidebarTypes.h"

#include <QMetaType>

#include <cstddef>

namespace dravo::gamewindow {

void registerSidebarMetaTypes()
{
    // The signals name these types by their aliases.
    qRegisterMetaType<std::size_t>("std::size_t");
    qRegisterMetaType<TSidebarID>("dravo::gamewindow::TSidebarID");
    qRegisterMetaType<TSidebarID>("TSidebarID");
    qRegisterMetaType<EWidgetType>("dravo::gamewindow::EWidgetType");
    qRegisterMetaType<EWidgetType>("EWidgetType");
}

} // namespace dravo::gamewindow
