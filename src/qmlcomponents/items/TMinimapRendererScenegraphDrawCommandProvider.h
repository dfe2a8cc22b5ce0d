#pragma once

#include "renderer/drawcommands/IScenegraphDrawCommand.h"

#include <map>
#include <memory>

namespace dravo::renderer {
class TScenegraphDrawCommandWithChilds;
class TWorldMapCamera;
} // namespace dravo::renderer

namespace dravo::sprites {
class TResourceSpritesManager;
}

namespace dravo::minimap {

class TMinimapRenderInfoStorage;

// The kinds of map picture the large map shows. Values outside 0..2 are refused.
enum class EMinimapTileType {
    Satellite = 0,
    Minimap = 1,
    LocalMinimap = 2,
    _EMinimapTileType_AfterLast = 3,
};

// Builds the large map's draw-command tree: the background, the visible
// floors with the darkening of the floors below the viewed one, the pulsing
// zone layer and the marker icons. Every build replaces the whole tree.
class TMinimapRendererScenegraphDrawCommandProvider : public renderer::IScenegraphDrawCommandProvider {
public:
    TMinimapRendererScenegraphDrawCommandProvider(
        std::shared_ptr<TMinimapRenderInfoStorage> pRenderInfoStorage,
        std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    ~TMinimapRendererScenegraphDrawCommandProvider() override;

    const std::unique_ptr<renderer::IScenegraphDrawCommand> &rootDrawCommand() const override;
    // The marker icons come from it; without one no marker is drawn.
    void setResourceSpritesManager(std::shared_ptr<sprites::TResourceSpritesManager> pManager);
    // Throws std::runtime_error for the end marker of the tile types; the tree
    // is then the empty root.
    void updateSpriteDrawCommands(EMinimapTileType tileType);

    bool showExploreOverlay() const { return m_ShowExploreOverlay; }
    void setShowExploreOverlay(bool show) { m_ShowExploreOverlay = show; }
    bool showZones() const { return m_ShowZones; }
    void setShowZones(bool show) { m_ShowZones = show; }
    // 0..1: how dark the floors below the viewed one are drawn.
    float levelSeparator() const { return m_LevelSeparator; }
    void setLevelSeparator(float separator) { m_LevelSeparator = separator; }

private:
    // The map asset's pictures of the tile type in view, at the one scale
    // closest below the camera's, each in the group of its floor.
    void addMapPictures(EMinimapTileType tileType,
        const std::map<int, renderer::TScenegraphDrawCommandWithChilds *> &floorGroups);
    std::unique_ptr<renderer::IScenegraphDrawCommand> makeZonesCommand();

    std::shared_ptr<TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pRootDrawCommand;
    bool m_ShowExploreOverlay = false;
    bool m_ShowZones = false;
    float m_LevelSeparator = 0.0F;
};

} // namespace dravo::minimap
