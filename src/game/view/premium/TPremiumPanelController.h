#pragma once

#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"

#include <cstdint>
#include <memory>

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::game {

// The panel that offers premium time to a player without it, or whose
// premium ends within four days; shown only in a session.
class TPremiumPanelController : public gamewindow::TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/PremiumPanel.qml";

    // Whether the panel is offered: without premium-time data, to a free
    // account without an end time, and while fewer than four whole days of
    // premium remain.
    static bool computePanelVisibility(const game::TPremiumTimeStorage *pPremiumTimeStorage);

    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    bool isMaximized() const { return m_IsMaximized; }
    bool isPanelShown() const { return m_Shown; }

signals:
    void maximziedChanged();
    void isVisibleChanged(bool Visible);

public slots:
    void onPremiumTimeChanged();

private:
    void applyVisibility();
    void setShown(bool shown);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    bool m_IsMaximized = false;
    bool m_Shown = false;
};

} // namespace dravo::game
