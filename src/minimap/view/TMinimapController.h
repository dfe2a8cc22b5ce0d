#pragma once

#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QPoint>
#include <QPointer>

#include <memory>
#include <vector>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::worldmap {
class TAmbientLightStorage;
}

namespace dravo::minimap {

class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;

// The minimap panel of the sidebar: the map around the player with its
// crosshair and markers, zoom, floor and scroll controls and the time of
// day. The view follows the player on every step; scrolling, dragging and
// the floor slider move it away until the next step. Clicks and drags on the
// map become view changes or game actions chosen by the player's control
// scheme, and the minimap hotkeys arrive as game actions.
class TMinimapController : public gamewindow::TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(int currentLayer READ currentLayer WRITE setCurrentLayer NOTIFY currentLayerChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/MinimapPanel.qml";

    TMinimapController();
    ~TMinimapController() override;

    void attachPanelQuickItem(QQuickItem *pItem) override;
    void detachPanelQuickItem() override;
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Made once by the client; the panel shows nothing of the map before.
    // Throws std::runtime_error when the marker items' QML does not load.
    void initializeMinimapStorages(std::shared_ptr<TMinimapTileStorage> pTileStorage,
        std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    // Clicks pick their action with the player's mouse mapping; without one
    // they do nothing.
    void setMouseMapper(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);

    int currentLayer() const;
    void setCurrentLayer(int value);
    double timeOfDayNormalized() const { return m_TimeOfDay; }
    const std::shared_ptr<TMinimapVisibleArea> &visibleArea() const { return m_pVisibleArea; }
    TMinimapMarkerOverlayController *markerOverlay() const { return m_pMarkerOverlay.get(); }

signals:
    void currentLayerChanged();
    void timeOfDayChanged();

public slots:
    void updateMinimapVisibleAreaFromQuickitemSize();
    void onPlayerPositionChanged(dravo::worldmap::TWorldMapCoordinate Position);
    void onMinimapDataChanged();
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onCyclopediaMapButtonClicked();
    void onMoveUpButtonClicked();
    void onMoveDownButtonClicked();
    void onCenterButtonClicked();
    void onMinimapRoseButtonClicked(int offsetX, int offsetY);
    void onMinimapDragged(int DeltaX, int DeltaY);
    void onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void onMinimapMouseMoved(int x, int y);
    void onMinimapMarkerClick(
        QObject *pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction) override;
    void updateMouseCursor();
    void updateTimeDisplay();
    void onReloadVisibleMinimap();

private:
    void updateCrosshair();
    void connectToPlayerCreature();
    void dispatchMinimapMouseAction(const std::vector<std::shared_ptr<input::IGameAction>> &actions,
        int button, Qt::KeyboardModifiers modifiers, const input::TGameActionTypes &contextMenuLayout);

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<creatures::TCreature> m_pPlayerCreature;
    worldmap::TWorldMapCoordinate m_PlayerPosition { 0, 0, 0 };
    QPointer<TMinimapQuickItem> m_pMinimapItem;
    QPointer<QQuickItem> m_pTimeDisplay;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<TMinimapMarkerOverlayController> m_pMarkerOverlay;
    QPoint m_MousePosition;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_ItemConnections;
    double m_TimeOfDay = 0.0;
    float m_DragRemainderX = 0.0F;
    float m_DragRemainderY = 0.0F;
};

} // namespace dravo::minimap
