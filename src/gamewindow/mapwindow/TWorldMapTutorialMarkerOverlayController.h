#pragma once

#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QQuickItem;

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::worldmap {

class TWorldMapViewport;

// Shows the tutorial's markers that lie on the map: one marker item per
// marker, exactly over its field, in the map window's topmost layer, where the
// tutorial's hints find it by its marker id. Markers outlive sessions; only
// the tutorial removes them.
class TWorldMapTutorialMarkerOverlayController : public QObject {
    Q_OBJECT

public:
    static const char *const TemplateUrl;

    // The layer is the map window's "tutorialMarkerOverlay".
    explicit TWorldMapTutorialMarkerOverlayController(QQuickItem *pLayer);
    ~TWorldMapTutorialMarkerOverlayController() override;

    // The session's view; empty pointers leave every item where it is.
    void setSession(
        std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<renderer::TWorldMapCamera> pCamera);

    // Null when the marker has no item (yet).
    QQuickItem *markerItem(int markerID) const;
    std::size_t itemCount() const { return m_Items.size(); }
    // False after the marker template failed to load; the overlay then shows nothing.
    bool isEnabledOverlay() const { return !m_Disabled; }

public slots:
    // Once per frame: every item over its field as the camera draws it now.
    void update();
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    QPointer<QQuickItem> m_pLayer;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::map<int, TWorldMapCoordinate> m_Markers;
    std::map<int, QQuickItem *> m_Items;
    bool m_Disabled = false;
};

} // namespace dravo::worldmap
