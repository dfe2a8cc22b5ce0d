/*
 * Builds a controller, its QML item and a shown window in one constructor, then hands the pieces
 * to tests through accessors. The QML types are registered before the item is created, the item is
 * attached before the mapper and the storages reach the controller, and the window is shown last.
 * A test may then join a mocked session with enterWithPlayerAt and read results from the visible
 * area, from item properties or from the grabbed window. Storages, player, light and session are
 * public, so a test can change them directly and watch the controller react.
 */
#pragma once

// The minimap panel as the client makes it: its QML in a shown window of the
// software scene graph, its controller with real tile and marker storages,
// the classic mouse mapping and, when a test asks, a session with a player.
#include "creatures/creature/TCreature.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/quickitem/TMinimapQuickItem.h"
#include "minimap/tiles/TMinimapDiskIO.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/view/MinimapViewQmlTypeRegistration.h"
#include "minimap/view/TMinimapController.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/TMockGameSession.h"
#include "worldmap/light/TAmbientLightStorage.h"

#include <QPixmap>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>
#include <memory>

// Where the rig's player stands when a test lets it enter.
inline const dravo::worldmap::TWorldMapCoordinate PlayerStart(32100, 32200, 7);

class TMinimapPanelRig {
public:
    // The default member initializers have all run before this body starts, so mapper, storages
    // and controller already exist when they are wired together here.
    TMinimapPanelRig()
        : m_window(softwareBackend())
    {
        dravo::qmlcomponents::registerQmlTypes();
        dravo::minimap::registerMinimapMetaTypes();
        dravo::gamewindow::registerGameWindowQmlTypes();
        dravo::minimap::registerMinimapViewQmlTypes();
        m_window.resize(300, 200);
        m_pMapper->setSchemeMappings(dravo::input::ControlSchemeClassic,
            dravo::input::TMouseInputToGameActionMapper::classicMappings());
        m_pMapper->applyControlAndLootScheme(
            dravo::input::ControlSchemeClassic, dravo::input::LootSchemeRightClick);
        QQuickItem *pItem = dravo::gamewindow::createQuickItem(
            QUrl(QString::fromLatin1(dravo::minimap::TMinimapController::QmlFile)), &m_engine,
            m_window.contentItem(), nullptr);
        // The minimap item gets what the panel's layout leaves of this size. The panel test
        // expects 106 by 109 pixels there, so its field arithmetic depends on these numbers.
        pItem->setSize(QSizeF(176, 120));
        m_pPanel->attachPanelQuickItem(pItem);
        m_pPanel->setMouseMapper(m_pMapper);
        m_pPanel->initializeMinimapStorages(m_pTiles, m_pMarkers);
        m_window.show();
        // A constructor cannot use the ASSERT macros, so the outcome is stored and a test that
        // reads pixels checks isExposed itself.
        m_exposed = QTest::qWaitForWindowExposed(&m_window);
    }

    // Ends the controller while the window, the engine and the attached item still exist.
    ~TMinimapPanelRig() { m_pPanel.reset(); }

    // A session whose player stands at the position.
    void enterWithPlayerAt(const dravo::worldmap::TWorldMapCoordinate &position)
    {
        // Position and mock answers are in place before the controller connects, so it finds a
        // player at the right spot as soon as it asks.
        m_pPlayer->setPosition(position);
        ON_CALL(*m_pSession, getPlayerCreature())
            .WillByDefault(::testing::Return(std::weak_ptr<dravo::creatures::TCreature>(m_pPlayer)));
        ON_CALL(*m_pSession, getAmbientLightStorage()).WillByDefault(::testing::Return(m_pLight));
        m_pPanel->connectToGameSession(m_pSession);
        m_pPanel->onCenterButtonClicked();
    }

    dravo::minimap::TMinimapController &panel() const { return *m_pPanel; }
    dravo::minimap::TMinimapVisibleArea &area() const { return *m_pPanel->visibleArea(); }
    QQuickItem *item(const char *objectName) const
    {
        return dravo::gamewindow::findChildItemNamed(
            m_pPanel->panelQuickItem(), QString::fromLatin1(objectName));
    }
    QQuickItem *minimapItem() const { return item("minimap"); }
    QQuickWindow &window() { return m_window; }
    bool isExposed() const { return m_exposed; }
    // What the window last showed: a software-drawn window keeps no other copy.
    QImage shown() { return m_window.screen()->grabWindow(m_window.winId()).toImage(); }
    QQmlEngine &engine() { return m_engine; }

    std::shared_ptr<dravo::minimap::TMinimapTileStorage> m_pTiles =
        std::make_shared<dravo::minimap::TMinimapTileStorage>();
    std::shared_ptr<dravo::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<dravo::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<dravo::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<dravo::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer = std::make_shared<dravo::creatures::TCreature>();
    std::shared_ptr<dravo::worldmap::TAmbientLightStorage> m_pLight =
        std::make_shared<dravo::worldmap::TAmbientLightStorage>(0);
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();

private:
    // The offscreen platform has no OpenGL; chosen before the window is made.
    static QWindow *softwareBackend()
    {
        // Runs inside the initializer of m_window. The null result is just the parent argument,
        // which lets the setting take effect before the window's constructor starts.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return nullptr;
    }

    // Declared before the window and therefore destroyed after it, so the engine outlives the
    // items in the window.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    bool m_exposed = false;
    std::unique_ptr<dravo::minimap::TMinimapController> m_pPanel =
        std::make_unique<dravo::minimap::TMinimapController>();
};
