#pragma once

#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::worldmap {
class TCreatureHUDOverlayController;
class TLightmapPaintedItem;
class TNumericalEffectOverlayQuickItem;
class TSpeechBubbleOvelayQuickItem;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapQuickItem;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapTutorialMarkerOverlayController;
class TWorldMapViewport;
} // namespace dravo::worldmap

namespace dravo::gamewindow {

// The map pane of the game window: hands the session's world (viewport,
// camera, render providers, picker) to the pane's items and overlays, turns
// clicks, drags, drops and target selections on the map into game actions
// and context menus, and keeps the camera's zoom equal to the scale the pane
// shows the map at. Made once with the user interface; sessions come and go.
class TMapWindowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ useLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool mapWindowScaleOnlyByEvenMultiples READ mapWindowScaleOnlyByEvenMultiples NOTIFY
            renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ showNumericalEffects NOTIFY renderOptionsChanged)
    Q_PROPERTY(int antialiasingMode READ antialiasingMode NOTIFY renderOptionsChanged)

public:
    // The pane must hold every named item of MapWindowPane.qml.
    TMapWindowController(QQmlEngine *pEngine, QQuickItem *pMapPane,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    ~TMapWindowController() override;

    // Called with every new session and with none when the session ends.
    void connectWorldMapToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // The actions offered at a point of the map window; empty without a session.
    input::TGameActionList hitTest(const QPoint &point) const;

    // The pane's share of a frame, after the session prepared it: zoom, light
    // map, world map, overlays and what the mouse hovers.
    void prepareFrame();
    // While the mouse is over the map: the cursor of what a left click would
    // do there, the marks of the thing and the field under it, and the lens
    // help of what it points at.
    void updateMouseHover();
    void onMapWindowScaleFactorChanged();

    bool useLightMap() const { return m_UseLightMap; }
    bool mapWindowScaleOnlyByEvenMultiples() const { return m_MapWindowScaleOnlyByEvenMultiples; }
    bool showNumericalEffects() const { return m_ShowNumericalEffects; }
    int antialiasingMode() const { return m_AntialiasingMode; }

    QQuickItem *mapWindowItem() const { return m_pMapWindow; }
    worldmap::TWorldMapTutorialMarkerOverlayController *tutorialMarkerOverlay() const
    {
        return m_pTutorialMarkerOverlay.get();
    }
    worldmap::TCreatureHUDOverlayController *creatureHUDOverlay() const
    {
        return m_pCreatureHUDOverlay.get();
    }
    worldmap::TWorldMapQuickItem *worldMapItem() const;

    // The type ids of the map's context menu, 1 standing for a separator.
    static const input::TGameActionTypes &contextMenuLayout();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void renderOptionsChanged();
    void unusedWidthChanged(int UnusedWidth);

public slots:
    void onMapWindowControllerOptionsChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onUnusedWidthChanged();
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject *pSource);
    void onMapWindowDragDropped(int MouseX, int MouseY);
    void onMapWindowTargetSelected(int MouseX, int MouseY);

private:
    QPoint sceneSubfieldPoint(const QPoint &point) const;
    void onMapWindowPaneHeightChanged();
    void positionLightMap();
    void showContextMenu(const QPoint &point);

    ::shared::TQtConnectionManager m_Connections;
    QQmlEngine *m_pEngine;
    QPointer<QQuickItem> m_pMapPane;
    QPointer<QQuickItem> m_pMapWindow;
    QPointer<QQuickItem> m_pMouseArea;
    QPointer<worldmap::TWorldMapQuickItem> m_pWorldMap;
    QPointer<QQuickItem> m_pScaledWorldMap;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    QPointer<worldmap::TLightmapPaintedItem> m_pLightMap;
    std::shared_ptr<worldmap::TCreatureHUDOverlayController> m_pCreatureHUDOverlay;
    QPointer<worldmap::TNumericalEffectOverlayQuickItem> m_pNumericalEffectOverlay;
    QPointer<worldmap::TSpeechBubbleOvelayQuickItem> m_pSpeechBubbleOverlay;
    std::shared_ptr<worldmap::TWorldMapTutorialMarkerOverlayController> m_pTutorialMarkerOverlay;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pWorldMapCamera;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    bool m_UseLightMap = true;
    bool m_MapWindowScaleOnlyByEvenMultiples = false;
    int m_AntialiasingMode = 0;
    bool m_ShowNumericalEffects = true;
    // The hover showed a lens-help text that must be hidden once nothing is hovered.
    bool m_LensHelpShown = false;
    QPointer<QQuickWindow> m_pWindow;
};

} // namespace dravo::gamewindow
