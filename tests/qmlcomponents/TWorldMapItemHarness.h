#pragma once

#include "qmlcomponents/items/TWorldMapQuickItem.h"
#include "renderer/TSolidColorSpriteInfo.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/provider/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "renderer/texture/TSpriteTextureProvider.h"
#include "sprites/texture/TQtTextureAtlasTextureCreator.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace dravo::testsupport {

using worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapQuickItem;
using worldmap::TWorldMapSubfieldCoordinate;

// Where the render provider puts a 32 x 32 sprite of a field: its bottom-right
// corner on the field's, one field up-left per floor above floor 0.
inline TAppearanceInstanceSpriteDrawCommandInfoCompact elementAt(
    const TWorldMapCoordinate &field, QColor color, int highlight = 0)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact element;
    element.m_pSpriteInfo = std::make_shared<TSolidColorSpriteInfo>(color);
    element.m_X = 32 * (field.x + field.z);
    element.m_Y = 32 * (field.y + field.z);
    element.m_Floor = field.z;
    element.m_HighlightKind = highlight;
    return element;
}

// The world-map item alone in a window, fed with a hand-made draw list. With
// the software scene graph the window is an offscreen one, driven by a render
// control; with OpenGL it is an ordinary window on the test's X server.
class TWorldMapItemHarness : public ::testing::Test {
protected:
    explicit TWorldMapItemHarness(bool offscreen = true)
        : m_pRenderControl(offscreen ? std::make_unique<QQuickRenderControl>() : nullptr)
        , m_Window(m_pRenderControl.get())
    {
    }

    void SetUp() override
    {
        m_Window.resize(15 * 32, 11 * 32);
        m_Window.contentItem()->setSize(QSizeF(15 * 32, 11 * 32));
        m_pProvider = std::make_unique<renderer::TSpriteTextureProvider>(
            std::make_shared<sprites::TQtTextureAtlasTextureCreator>(&m_Window),
            std::make_shared<TSolidColorSpriteResolver>());
        QObject::connect(
            &m_Window, &QQuickWindow::beforeRendering, m_pProvider.get(),
            [this] { m_pProvider->onBeforeRenderNewFrame(); }, Qt::DirectConnection);
        m_Engine.rootContext()->setContextProperty(
            QStringLiteral("SpriteTextureProvider"), m_pProvider.get());
        QQmlComponent component(&m_Engine);
        component.setData(
            "import com.veltrak.qmlcomponents 1.0\nWorldMap { width: 480; height: 352 }", QUrl());
        m_pItem.reset(qobject_cast<TWorldMapQuickItem *>(component.create()));
        ASSERT_TRUE(m_pItem) << qPrintable(component.errorString());
        m_pItem->setParentItem(m_Window.contentItem());

        m_pViewport->setCenter(TWorldMapCoordinate(100, 100, 7));
        m_pItem->setWorldMapViewport(m_pViewport);
        m_pItem->setSessionCamera(m_pSessionCamera);
        m_pItem->setDrawList(m_pDrawList);
        m_pItem->setReady(true);
        if (m_pRenderControl) {
            m_pRenderControl->initialize(nullptr);
        } else {
            m_Window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        }
    }

    // The scene graph's nodes go with the render control's invalidation, while
    // the items that made them are still there.
    void TearDown() override
    {
        if (m_pRenderControl)
            m_pRenderControl->invalidate();
    }

    // Polishes, synchronises and renders one frame and returns what it shows.
    QImage frame()
    {
        m_pItem->update();
        if (!m_pRenderControl)
            return m_Window.grabWindow();
        m_pRenderControl->polishItems();
        m_pRenderControl->sync();
        return m_pRenderControl->grab();
    }

    // The pixel at the centre of a field as the item's camera draws it.
    QPoint centreOf(const TWorldMapCoordinate &field) const
    {
        return m_pItem->ownCamera().subfieldToPixel(
            TWorldMapSubfieldCoordinate(32 * field.x + 16, 32 * field.y + 16, field.z));
    }

    std::unique_ptr<QQuickRenderControl> m_pRenderControl;
    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pProvider;
    std::unique_ptr<TWorldMapQuickItem> m_pItem;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pSessionCamera =
        std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>> m_pDrawList =
        std::make_shared<std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>>();
};

} // namespace dravo::testsupport
