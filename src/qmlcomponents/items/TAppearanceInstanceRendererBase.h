#pragma once

#include "qmlcomponents/items/TScenegraphDrawCommandsRendererQuickItem.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

namespace dravo::appearances {
class IAppearanceInstanceSpriteInfo;
class TAppearanceInstance;
class TAppearanceInstanceGenericStorage;
class TOutfitAppearanceInstance;
struct TAppearanceInstanceSpriteDrawCommandInfo;
} // namespace dravo::appearances

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::worldmap {
struct TAppearanceInstanceSpriteDrawCommandInfoCompact;
}

namespace dravo::qmlcomponents {

class TAppearanceInstanceInfoQmlType;

// Draws appearance instances outside the world map: item icons, outfit
// previews, portraits. The instances live in a storage of the item's own,
// made from QML info objects; changes are collected and worked off once in
// the polish step before the next frame, so any number of property changes
// cost one refresh and one rebuild.
class TAppearanceInstanceRendererBase : public TScenegraphDrawCommandsRendererQuickItem {
    Q_OBJECT
    Q_PROPERTY(QRect completeBoundingRect READ completeBoundingRect NOTIFY completeBoundingRectChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
            rendererChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY rendererChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY rendererChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT)

public:
    explicit TAppearanceInstanceRendererBase(QQuickItem *pParent = nullptr);
    ~TAppearanceInstanceRendererBase() override;

    const std::unique_ptr<renderer::IScenegraphDrawCommand> &rootDrawCommand() override;

    // The infos to show, in drawing order; entries may be null.
    virtual std::vector<TAppearanceInstanceInfoQmlType *> appearanceInstanceInfos() const = 0;
    virtual void applyOutfitMovementSpeeds();
    // Makes every instance anew from its info; running effects end.
    Q_INVOKABLE virtual void refreshAppearanceInstances();
    virtual void requestDrawCommandsRebuild();
    virtual void requestAppearanceInstancesRefresh();
    virtual void requestOutfitMovementSpeedsUpdate();
    virtual void removeFinishedGraphicalEffects();
    virtual void rebuildDrawCommands() = 0;

    // Plays an effect once at a sub-field point of the item.
    Q_INVOKABLE void showGraphicalEffect(int AppearanceTypeID, QPoint SubfieldCoordinate);

    QRect completeBoundingRect() const { return m_CompleteBoundingRect; }
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth);
    bool animated() const { return m_Animated; }
    void setAnimated(bool animated);
    float scaleFactor() const { return m_ScaleFactor; }
    void setScaleFactor(float scaleFactor);
    bool rendererSupportsGraphicEffects() const;

    // Empty while the item has found no storage manager.
    const std::shared_ptr<appearances::TAppearanceInstanceGenericStorage> &storage() const
    {
        return m_pStorage;
    }

    // The field of a sub-field point and the point inside it; negative
    // points lie in the fields before 0.
    static QPoint fieldOf(const QPoint &subfieldPoint);
    static QPoint insideFieldOf(const QPoint &subfieldPoint);

signals:
    void rendererChanged();
    void completeBoundingRectChanged();

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

    // The stored instance an info names, or none.
    std::shared_ptr<appearances::TAppearanceInstance> storedInstanceOf(
        const TAppearanceInstanceInfoQmlType &info) const;
    // Walking or standing while animated; the first standing picture otherwise.
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> outfitSpriteInfo(
        const appearances::TOutfitAppearanceInstance &outfit, bool moving) const;
    // One drawn layer of an instance as the scene graph takes it, moved from
    // its field's corner by the displacement.
    static worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact spriteOf(
        const appearances::TAppearanceInstanceSpriteDrawCommandInfo &record, const QPoint &displacement);
    // The top-left sub-field point that centres the content in the item at a scale.
    QPoint centredTopLeft(const QRect &content, float scale) const;
    // Shows the sprites through the item's camera at the top-left point and
    // scale; the content's rectangle becomes the complete bounding rectangle.
    void installDrawCommands(
        const std::vector<worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact> &sprites,
        const QPoint &topLeft, float scale, const QRect &content);
    void dropDrawCommands();

    float m_ScaleFactor = 1.0f;

private:
    void connectStorage();
    void createInstance(TAppearanceInstanceInfoQmlType &info, ::shared::TMilliseconds now);

    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pRootDrawCommand;
    std::shared_ptr<appearances::TAppearanceInstanceGenericStorage> m_pStorage;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<renderer::TWorldMapCamera> m_pCamera;
    QRect m_CompleteBoundingRect;
    bool m_SmoothTextureFiltering = false;
    bool m_Animated = false;
    bool m_RefreshPending = false;
    bool m_MovementSpeedsPending = false;
    bool m_RebuildPending = false;
    bool m_GraphicalEffectsRunning = false;
    bool m_AnimatedPending = false;
};

} // namespace dravo::qmlcomponents
