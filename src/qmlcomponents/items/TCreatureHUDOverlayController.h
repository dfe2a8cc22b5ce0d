#pragma once

#include "renderer/textoverlay/TextOverlayLayout.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <vector>

class QQmlComponent;
class QQuickItem;

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::worldmap {

class TCreatureHUDController;
class TCreatureHUDRenderProvider;
class TWorldMapViewport;

// Keeps one head-up display per creature the render provider names this
// frame, over the map pane's HUD layer. A creature that leaves loses its
// display at once; one that comes back gets a new one. Names of creatures
// side by side stack rather than lie on one another.
class TCreatureHUDOverlayController : public QObject {
    Q_OBJECT

public:
    static const char *const TemplateUrl;

    // The layer every HUD item is placed in ("worldmapCreatureHUDOverlay").
    explicit TCreatureHUDOverlayController(QQuickItem *pOverlayLayer);
    ~TCreatureHUDOverlayController() override;

    // The session's providers; empty pointers detach the session and drop
    // every display. The template is loaded with the first session and kept.
    void setSession(std::shared_ptr<TCreatureHUDRenderProvider> pRenderProvider,
        std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    // Given by the map pane; without one the overlay loads the template from
    // the layer's engine itself.
    void setComponent(std::shared_ptr<QQmlComponent> pComponent);
    // False after the template failed to load; the overlay then shows nothing.
    bool isEnabledOverlay() const { return !m_Disabled; }

    const TCreatureHUDController *controllerOf(std::uint32_t creatureId) const;
    std::size_t controllerCount() const { return m_Controllers.size(); }
    // Where the names stand after the last refresh, risen apart, in the
    // layer's coordinates: the texts over the map keep clear of them.
    const std::vector<TTextOverlayBox> &nameBoxes() const { return m_NameBoxes; }

public slots:
    // Once per frame and when the pane changes its size.
    void refreshCreatureHUDs();
    void update();

private:
    bool ensureComponent();
    // Names that would lie on one another rise apart, the lowest staying.
    void liftNamesApart(const std::vector<TCreatureHUDController *> &shown);

    std::shared_ptr<TCreatureHUDRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    QQuickItem *m_pOverlayLayer;
    std::unordered_map<std::uint32_t, std::shared_ptr<TCreatureHUDController>> m_Controllers;
    std::shared_ptr<QQmlComponent> m_pComponent;
    bool m_Disabled = false;
    std::vector<TTextOverlayBox> m_NameBoxes;
};

} // namespace dravo::worldmap
