/*
 * Keeps one QML item over each map field that a tutorial marker names. Game actions fill or clear
 * a table of marker fields, and update() turns that table into items, creating an item the first
 * time its marker is drawn and moving it afterwards. The table needs no session, so markers added
 * before setSession() get their items once a viewport, a camera and the layer are present.
 */
#include "gamewindow/mapwindow/TWorldMapTutorialMarkerOverlayController.h"

#include "gamewindow/frame/QuickItemFactory.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/TutorialGameActions.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <exception>
#include <optional>

namespace dravo::worldmap {

const char *const TWorldMapTutorialMarkerOverlayController::TemplateUrl =
    "qrc:/qmlcomponents/DravoTutorialMarkerTemplate.qml";

namespace {

// The field a marker's place names, when that place is on the world map.
std::optional<TWorldMapCoordinate> worldMapFieldOf(const input::IGameActionContext *pLocation)
{
    // A null location fails both casts and gives no field, so callers need not check for it.
    if (const auto *pField = dynamic_cast<const input::TLocationWorldMapCoordinateContext *>(pLocation))
        return pField->getCoordinate();
    if (const auto *pEntry =
            dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext *>(pLocation))
        return pEntry->getCoordinate();
    return std::nullopt;
}

} // namespace

TWorldMapTutorialMarkerOverlayController::TWorldMapTutorialMarkerOverlayController(QQuickItem *pLayer)
    : m_pLayer(pLayer)
{
}

TWorldMapTutorialMarkerOverlayController::~TWorldMapTutorialMarkerOverlayController() = default;

void TWorldMapTutorialMarkerOverlayController::setSession(
    std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    // Markers and items stay untouched here; with an empty viewport or camera update() returns at
    // once.
    m_pViewport = std::move(pViewport);
    m_pCamera = std::move(pCamera);
    update();
}

QQuickItem *TWorldMapTutorialMarkerOverlayController::markerItem(int markerID) const
{
    const auto it = m_Items.find(markerID);
    return it == m_Items.end() ? nullptr : it->second;
}

void TWorldMapTutorialMarkerOverlayController::handleGameAction(
    std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::TGameActionAddGUITutorialMarker::ActionType: {
        const auto pMarker = std::dynamic_pointer_cast<input::TGameActionAddGUITutorialMarker>(pGameAction);
        if (!pMarker)
            return;
        // A place off the map adds nothing. A known marker id gets its field replaced, and
        // update() then moves the existing item.
        if (const auto field = worldMapFieldOf(pMarker->getLocation().get()))
            m_Markers[pMarker->getMarkerID()] = *field;
        update();
        break;
    }
    case input::TGameActionRemoveAllTutorialMarkers::ActionType:
        // deleteLater() leaves the items alive until the event loop runs, but markerItem() stops
        // finding them as soon as the map is cleared.
        for (const auto &[markerID, pItem] : m_Items)
            pItem->deleteLater();
        m_Items.clear();
        // Fields left here would make the next update() create the items again.
        m_Markers.clear();
        break;
    default:
        break;
    }
}

void TWorldMapTutorialMarkerOverlayController::update()
{
    if (m_Disabled || !m_pViewport || !m_pCamera || !m_pLayer)
        return;
    const float size = SubfieldsPerField * m_pCamera->scaleFactor();
    // For a field at x 100, y 50, z 7 the camera maps the point (107, 57) times SubfieldsPerField.
    for (const auto &[markerID, field] : m_Markers) {
        // The field's top-left corner with the oblique shift of its floor, unrounded.
        const QPointF point = m_pCamera->transformation().map(
            QPointF(SubfieldsPerField * (field.x + field.z), SubfieldsPerField * (field.y + field.z)));
        // This inserts a null entry for a new marker, and the reference lets the created item be
        // stored straight into the map.
        QQuickItem *&pItem = m_Items[markerID];
        if (pItem == nullptr) {
            try {
                pItem = gamewindow::createQuickItem(
                    QUrl(QString::fromLatin1(TemplateUrl)), qmlEngine(m_pLayer), m_pLayer, this);
            } catch (const std::exception &exception) {
                // Without its template the overlay shows nothing; the map goes on.
                qCritical() << "The tutorial markers of the map are off:" << exception.what();
                // The null entry must go, because the removal loop calls every stored pointer
                // without a check.
                m_Items.erase(markerID);
                m_Disabled = true;
                return;
            }
            pItem->setProperty("markerID", markerID);
        }
        pItem->setPosition(point);
        pItem->setSize(QSizeF(size, size));
    }
}

} // namespace dravo::worldmap
