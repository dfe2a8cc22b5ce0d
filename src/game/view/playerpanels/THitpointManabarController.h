/*
 * Exposes the panel's state to QML as read-only properties, each backed by a cached member and a
 * change signal. The getters return these copies and do not touch the session, so they work before
 * a session is connected and after it is gone. New values come in through onPlayerDataChanged()
 * and applyVisibilityOption().
 */
#pragma once

#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <cstdint>
#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::game {

// The sidebar panel of the character's hit points and mana. It is shown while
// the status-panel option is on; its context menu switches that option and
// the status bar's.
class THitpointManabarController : public gamewindow::TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY currentHitpointsChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY maxHitpointsChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY currentManaChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY maxManaChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/HitpointsManaPanel.qml";

    explicit THitpointManabarController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~THitpointManabarController() override;

    // Null keeps the values shown last.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    int currentHitpoints() const { return m_CurrentHitpoints; }
    int maxHitpoints() const { return m_MaxHitpoints; }
    int currentMana() const { return m_CurrentMana; }
    int maxMana() const { return m_MaxMana; }
    bool isVisible() const { return m_Visible; }

    Q_INVOKABLE void requestContextMenu();

signals:
    void currentHitpointsChanged();
    void maxHitpointsChanged();
    void currentManaChanged();
    void maxManaChanged();
    void visibilityChanged();

public slots:
    void onPlayerDataChanged();

private:
    void applyVisibilityOption();
    void toggleOption(int option);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Set once in the constructor and may be null; the checks in the source file rely on that.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_SessionConnections;
    // These zeros stand until a session supplies player data. As equal values are not announced, a
    // first reading of 0 emits no signal.
    std::int32_t m_CurrentHitpoints = 0;
    std::int32_t m_MaxHitpoints = 0;
    std::int32_t m_CurrentMana = 0;
    std::int32_t m_MaxMana = 0;
    // Matches what applyVisibilityOption() yields without client options.
    bool m_Visible = true;
};

} // namespace dravo::game
