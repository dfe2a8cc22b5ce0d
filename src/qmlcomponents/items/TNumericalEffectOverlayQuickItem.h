#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QQuickItem>

#include <map>
#include <memory>

class QQmlComponent;

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::worldmap {

class IRenderVolumeSource;
class TNumericEffecstItemController;
class TNumericalEffectRenderProvider;
class TWorldMapStorage;

// Lays the rising numbers of damage, healing and experience over the map: one
// QML item per field that shows numbers, reused while the field keeps showing
// them, placed through the session's camera.
class TNumericalEffectOverlayQuickItem : public QQuickItem {
    Q_OBJECT

public:
    static const char *const TemplateUrl;

    explicit TNumericalEffectOverlayQuickItem(QQuickItem *parent = nullptr);
    ~TNumericalEffectOverlayQuickItem() override;

    // The session's providers; empty pointers detach the session.
    void setNumericalEffectRenderProvider(std::shared_ptr<TNumericalEffectRenderProvider> pProvider);
    void setRenderVolumeSource(std::shared_ptr<IRenderVolumeSource> pRenderVolumeSource);
    void setCamera(std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    void setWorldMapStorage(std::shared_ptr<TWorldMapStorage> pWorldMapStorage);
    bool isReady() const;
    // False after the template failed to load; the overlay then shows nothing.
    bool isEnabledOverlay() const { return !m_Disabled; }

    // Runs once per frame.
    void updateEffectItems();
    const TNumericEffecstItemController *controllerAt(const TWorldMapCoordinate &coordinate) const;
    std::size_t itemCount() const { return m_Items.size(); }

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void createComponent();

    std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>> m_Items;
    std::unique_ptr<QQmlComponent> m_pComponent;
    bool m_Disabled = false;
    std::shared_ptr<TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<IRenderVolumeSource> m_pRenderVolumeSource;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
};

} // namespace dravo::worldmap
