#pragma once

#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// A fixed panel whose own content is not built yet (the minimap): a titled
// frame that the player can drag into another order.
class TStandInPanelController : public TSidebarPanelControllerBase {
    Q_OBJECT

public:
    static constexpr const char *QmlFile = "qrc:/qml/SidebarStandInPanel.qml";

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
    {
        m_pGameSession = std::move(pGameSession);
    }
    void handleGameAction(const std::shared_ptr<input::IGameAction> &) { }

private:
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

} // namespace dravo::gamewindow
