#pragma once

#include "qmlcomponents/items/TAreaCaptionController.h"
#include "qmlcomponents/items/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "qmlcomponents/items/TScenegraphDrawCommandsRendererQuickItem.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>

#include <map>
#include <memory>
#include <optional>

class QQmlComponent;

namespace dravo::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapStaticDataStorage;
} // namespace dravo::cyclopedia

namespace dravo::game {
class IGameSession;
}

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::sprites {
class TResourceSpritesManager;
}

namespace dravo::qmlcomponents {

class TWorldMapCameraQmlType;
struct TAreaExploration;

// The large map of the world in the cyclopedia map and houses dialogs: map
// state, floors, markers and the names of the areas in view. Its tree is
// rebuilt in the polish step after anything it shows has changed. The level
// separator, the marker switches, the marker filter and the surface view are
// the character's settings: they are read from and written to the cyclopedia
// map part of the session's character configuration, and without a session
// they read as off and writing them does nothing.
class TMinimapRendererQuickItem : public TScenegraphDrawCommandsRendererQuickItem {
    Q_OBJECT
    Q_PROPERTY(dravo::qmlcomponents::TWorldMapCameraQmlType *camera READ camera CONSTANT FINAL)
    Q_PROPERTY(bool showExploreOverlay READ showExploreOverlay WRITE setShowExploreOverlay NOTIFY
            propertyChanged FINAL)
    Q_PROPERTY(
        bool showAreaCaptions READ showAreaCaptions WRITE setShowAreaCaptions NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showZones READ showZones WRITE setShowZones NOTIFY propertyChanged FINAL)
    Q_PROPERTY(int levelSeparator READ levelSeparator WRITE setLevelSeparator NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showNPCMarkers READ showNPCMarkers WRITE setShowNPCMarkers NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showPassages READ showPassages WRITE setShowPassages NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showHouses READ showHouses WRITE setShowHouses NOTIFY propertyChanged FINAL)
    Q_PROPERTY(QList<bool> minimapMarkersFilter READ minimapMarkersFilter WRITE setMinimapMarkersFilter NOTIFY
            propertyChanged FINAL)
    Q_PROPERTY(EMinimapTileType tileType READ tileType WRITE setTileType NOTIFY propertyChanged FINAL)
    Q_PROPERTY(EMinimapTileType userSelectedTileType READ userSelectedTileType WRITE setUserSelectedTileType
            NOTIFY propertyChanged FINAL)

public:
    // A fixed underlying type: QML may write any number to the property, and
    // only then can the setter look at one outside the enumerators.
    enum EMinimapTileType : int {
        Satellite = static_cast<int>(minimap::EMinimapTileType::Satellite),
        Minimap = static_cast<int>(minimap::EMinimapTileType::Minimap),
        LocalMinimap = static_cast<int>(minimap::EMinimapTileType::LocalMinimap),
        _EMinimapTileType_AfterLast =
            static_cast<int>(minimap::EMinimapTileType::_EMinimapTileType_AfterLast),
    };
    Q_ENUM(EMinimapTileType)

    static const char *const AreaCaptionTemplateUrl;
    static constexpr int MarkerFilterSize = 20;

    explicit TMinimapRendererQuickItem(QQuickItem *pParent = nullptr);
    ~TMinimapRendererQuickItem() override;

    TWorldMapCameraQmlType *camera() const { return m_pCameraQmlType; }
    const std::shared_ptr<renderer::TWorldMapCamera> &worldMapCamera() const { return m_pCamera; }
    // What the map draws besides the tiles, and what lies under a point.
    const std::shared_ptr<minimap::TMinimapRenderInfoStorage> &renderInfoStorage() const
    {
        return m_pRenderInfoStorage;
    }
    bool showExploreOverlay() const;
    void setShowExploreOverlay(bool show);
    bool showAreaCaptions() const { return m_bShowAreaCaptions; }
    void setShowAreaCaptions(bool show);
    bool showZones() const;
    void setShowZones(bool show);
    // Percent; stored as a fraction, writes are clamped to 0..100.
    int levelSeparator() const;
    void setLevelSeparator(int percent);
    // The configuration's fraction, 0 without a session.
    float levelSeparatorFraction() const;
    bool showNPCMarkers() const;
    void setShowNPCMarkers(bool show);
    bool showPassages() const;
    void setShowPassages(bool show);
    bool showHouses() const;
    void setShowHouses(bool show);
    // Always 20 entries; a shorter list sets only its own indices, entries
    // from index 20 on are ignored.
    QList<bool> minimapMarkersFilter() const;
    void setMinimapMarkersFilter(const QList<bool> &filter);
    EMinimapTileType tileType() const { return m_TileType; }
    // Values outside Satellite..LocalMinimap are refused and logged.
    void setTileType(EMinimapTileType tileType);
    EMinimapTileType userSelectedTileType() const;
    void setUserSelectedTileType(EMinimapTileType tileType);

    // The session whose character configuration holds the map's settings; may be empty.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // The static map data names the areas; without it nothing is captioned.
    virtual void setStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);
    virtual void setResourceSpritesManager(std::shared_ptr<sprites::TResourceSpritesManager> pManager);
    // Builds what it shows anew in the next polish step, as after a cached
    // map picture was replaced.
    void markDirty();

    const std::unique_ptr<renderer::IScenegraphDrawCommand> &rootDrawCommand() override;
    const std::map<unsigned, std::shared_ptr<TAreaCaptionController>> &areaCaptionControllers() const
    {
        return m_AreaCaptionControllers;
    }

signals:
    void propertyChanged();
    void areaClicked(dravo::cyclopedia::TAreaData AreaData);

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private slots:
    void onCameraViewportChanged();
    void onRenderInfosChanged();

private:
    // Brings the storage and the provider in line with the configuration.
    void applyCharacterConfiguration();
    using TMapConfiguration = cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
    std::shared_ptr<TMapConfiguration> configuration() const;
    // The configuration announces a real change as the player's.
    void setConfigurationFlag(
        bool (TMapConfiguration::*get)() const, void (TMapConfiguration::*set)(bool), bool value);
    void updateAreaCaptions(std::map<unsigned, std::shared_ptr<TAreaCaptionController>> &stale);
    // How far the character explored the map, when the session tells it.
    std::optional<TAreaExploration> areaExploration() const;
    void showAreaCaption(const QRect &rect, float opacity, const cyclopedia::TAreaData &data,
        std::map<unsigned, std::shared_ptr<TAreaCaptionController>> &stale);

    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    TWorldMapCameraQmlType *m_pCameraQmlType;
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::shared_ptr<minimap::TMinimapRendererScenegraphDrawCommandProvider> m_pDrawCommandProvider;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    bool m_bDrawCommandsDirty = true;
    bool m_bShowAreaCaptions = true;
    // What the storage was last given of the configuration.
    bool m_AppliedShowPassages = false;
    bool m_AppliedShowHouses = false;
    QList<bool> m_AppliedMinimapMarkersFilter;
    EMinimapTileType m_TileType = Satellite;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ConnectionManager;
    std::shared_ptr<QQmlComponent> m_pAreaCaptionComponent;
    std::map<unsigned, std::shared_ptr<TAreaCaptionController>> m_AreaCaptionControllers;
};

} // namespace dravo::qmlcomponents
