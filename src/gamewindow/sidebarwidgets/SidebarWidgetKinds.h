#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"

#include <functional>

namespace dravo::config {
class TSidebarOptions;
struct TSidebarWidgetBaseOptions;
} // namespace dravo::config

namespace dravo::gamewindow {

// Where the character's options keep a widget's size.
struct TSidebarWidgetSizeAccess {
    std::function<config::TSidebarWidgetBaseOptions(const config::TSidebarOptions &)> readSize;
    std::function<void(config::TSidebarOptions &, const config::TSidebarWidgetBaseOptions &)> writeSize;
};

// What the widgets manager needs to open one kind of optional widget whose
// own subsystem is not built yet: its title and where its size is kept.
struct TSidebarWidgetKind {
    EWidgetType type;
    const char *titleId;
    TSidebarWidgetSizeAccess size;
};

// Null for the kinds that have no widget of this table (battle lists,
// containers, unknown values).
const TSidebarWidgetKind *findSidebarWidgetKind(EWidgetType type);

} // namespace dravo::gamewindow
