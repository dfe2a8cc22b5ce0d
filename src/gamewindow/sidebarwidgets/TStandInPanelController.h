#pragma once

#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"

namespace dravo::gamewindow {

// A fixed panel whose own content is not built yet (the minimap): a titled
// frame that the player can drag into another order.
class TStandInPanelController : public TSidebarPanelControllerBase {
    Q_OBJECT

public:
    static constexpr const char *QmlFile = "qrc:/qml/SidebarStandInPanel.qml";
};

} // namespace dravo::gamewindow
