#pragma once

#include "qmlcomponents/items/TScenegraphDrawCommandsRendererQuickItem.h"

#include <memory>
#include <vector>

namespace dravo::renderer {
class TWorldMapCamera;
class TWorldMapCameraViewport;
} // namespace dravo::renderer

namespace dravo::worldmap {

struct TAppearanceInstanceSpriteDrawCommandInfoCompact;
class TWorldMapViewport;

// Shows the game world: each frame it turns the render provider's sorted
// draw list into sprite commands at whole pixel positions, adding a camera
// command with a matrix only when the map is scaled.
class TWorldMapQuickItem : public qmlcomponents::TScenegraphDrawCommandsRendererQuickItem {
    Q_OBJECT
    Q_PROPERTY(
        float renderScaleFactor READ renderScaleFactor WRITE setRenderScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
            smoothTextureFilteringChanged)

public:
    using TDrawList = std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>;

    explicit TWorldMapQuickItem(QQuickItem *pParent = nullptr);
    ~TWorldMapQuickItem() override;

    // The render provider's draw list, refilled in place every frame.
    void setDrawList(std::shared_ptr<const TDrawList> pDrawList);
    void setWorldMapViewport(std::shared_ptr<TWorldMapViewport> pViewport);
    void setSessionCamera(std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    void setCameraViewport(std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport);
    // Set by the owners exactly while draw list, viewport and session camera are all present.
    void setReady(bool ready);

    float renderScaleFactor() const { return m_RenderScaleFactor; }
    void setRenderScaleFactor(float factor);
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth);
    const renderer::TWorldMapCamera &ownCamera() const { return *m_pOwnCamera; }

    const std::unique_ptr<renderer::IScenegraphDrawCommand> &rootDrawCommand() override;

signals:
    void scaleFactorChanged();
    void smoothTextureFilteringChanged();

private:
    std::shared_ptr<const TDrawList> m_pDrawList;
    std::shared_ptr<TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pSessionCamera;
    std::shared_ptr<renderer::TWorldMapCameraViewport> m_pCameraViewport;
    bool m_Ready = false;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pCurrentRoot;
    float m_RenderScaleFactor = 1.0f;
    bool m_SmoothTextureFiltering = false;
    std::shared_ptr<renderer::TWorldMapCamera> m_pOwnCamera;
};

} // namespace dravo::worldmap
