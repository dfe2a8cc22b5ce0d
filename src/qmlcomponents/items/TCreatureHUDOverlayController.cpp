/*
 * Keeps one HUD controller per creature id in step with the records of the render provider. A
 * refresh, run by setSession and by update, starts an item for a new id, maps the record's anchor
 * through the camera, hands the result to the controller, drops controllers that no record named
 * and last moves the names apart. The QML component is loaded on first need and shared by the
 * controllers; without it or a complete session the overlay is empty.
 */
#include "qmlcomponents/items/TCreatureHUDOverlayController.h"

#include "qmlcomponents/items/TCreatureHUDController.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"
#include "renderer/textoverlay/TextOverlayLayout.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QtDebug>

#include <exception>

namespace dravo::worldmap {

const char *const TCreatureHUDOverlayController::TemplateUrl = "qrc:/qmlcomponents/CreatureHUD.qml";

TCreatureHUDOverlayController::TCreatureHUDOverlayController(QQuickItem *pOverlayLayer)
    : m_pOverlayLayer(pOverlayLayer)
{
}

TCreatureHUDOverlayController::~TCreatureHUDOverlayController()
{
    m_Controllers.clear();
}

void TCreatureHUDOverlayController::setSession(std::shared_ptr<TCreatureHUDRenderProvider> pRenderProvider,
    std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pViewport = std::move(pViewport);
    m_pCamera = std::move(pCamera);
    refreshCreatureHUDs();
}

void TCreatureHUDOverlayController::setComponent(std::shared_ptr<QQmlComponent> pComponent)
{
    m_pComponent = std::move(pComponent);
}

const TCreatureHUDController *TCreatureHUDOverlayController::controllerOf(std::uint32_t creatureId) const
{
    const auto it = m_Controllers.find(creatureId);
    return it == m_Controllers.end() ? nullptr : it->second.get();
}

// A failed load sets m_Disabled, so it is not tried and logged again at each refresh. A component
// handed in through setComponent still works afterwards, because m_pComponent is tested first.
bool TCreatureHUDOverlayController::ensureComponent()
{
    if (m_pComponent)
        return true;
    if (m_Disabled)
        return false;
    // A broken template must not take the map down with it: the HUDs are
    // switched off and the reason is logged.
    QQmlEngine *pEngine = m_pOverlayLayer ? qmlEngine(m_pOverlayLayer) : nullptr;
    if (!pEngine) {
        qWarning() << "The creature HUD overlay has no QML engine and stays empty";
        m_Disabled = true;
        return false;
    }
    auto pComponent = std::make_shared<QQmlComponent>(
        pEngine, QUrl(QString::fromLatin1(TemplateUrl)), QQmlComponent::PreferSynchronous);
    if (pComponent->isError()) {
        qWarning() << "The creature HUD overlay is off:" << pComponent->errorString();
        m_Disabled = true;
        return false;
    }
    m_pComponent = std::move(pComponent);
    return true;
}

void TCreatureHUDOverlayController::update()
{
    refreshCreatureHUDs();
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    // ensureComponent() comes last, so the template is not loaded before a session is there.
    // Clearing the map destroys the controllers, which hide their items, so a session set to null
    // empties the overlay at once.
    if (!m_pRenderProvider || !m_pViewport || !m_pCamera || !ensureComponent()) {
        m_Controllers.clear();
        m_NameBoxes.clear();
        return;
    }
    try {
        const std::vector<TCreatureHUDRenderInfo> records = m_pRenderProvider->getCreatureHUDRenderInfos();
        const float zoom = m_pCamera->scaleFactor();
        const double fieldSize = 32.0 * zoom;
        // A copy of the map: each record strikes out its own id, and what is left at the end
        // belongs to creatures no longer reported.
        auto leftovers = m_Controllers;
        std::vector<TCreatureHUDController *> shown;
        shown.reserve(records.size());
        for (TCreatureHUDRenderInfo record : records) {
            auto &pController = m_Controllers[record.creatureId];
            // An id that had no controller when the refresh began is not found by erase and gets a
            // new one. The null test covers an entry that operator[] added just before an
            // exception ended an earlier refresh.
            if (leftovers.erase(record.creatureId) == 0 || !pController) {
                auto pIncubator = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
                m_pComponent->create(*pIncubator);
                pController =
                    std::make_shared<TCreatureHUDController>(std::move(pIncubator), m_pOverlayLayer);
            }
            // Each step of z shifts the point by 32 on both axes: an anchor of (100, 50) with z 2
            // becomes (164, 114).
            const QPointF subfield(
                record.anchor.x + 32 * record.anchor.z, record.anchor.y + 32 * record.anchor.z);
            const QPointF screen = m_pCamera->transformation().map(subfield);
            record.scale = zoom;
            pController->setRenderInfo(record, screen, fieldSize);
            pController->update();
            shown.push_back(pController.get());
        }
        for (const auto &entry : leftovers)
            m_Controllers.erase(entry.first);
        // Must follow the loop, since it measures the names where update() has just placed their
        // items.
        liftNamesApart(shown);
    } catch (const std::exception &error) {
        // Runs from the frame callback: a fault here must not reach the event loop.
        qCritical() << "Creature HUDs could not be refreshed:" << error.what();
    }
}

// Measures the visible names in overlay coordinates and gives each the lift that liftsApart finds
// for its box. The measuring takes out the lift already applied: a name at y -12 is measured from
// 12 in its own coordinates, which is 0 in its parent. Otherwise each refresh would build on the
// lifts of the one before.
void TCreatureHUDOverlayController::liftNamesApart(const std::vector<TCreatureHUDController *> &shown)
{
    // A pixel between two names keeps their outlines apart.
    constexpr double NameGap = 1.0;
    std::vector<TCreatureHUDController *> named;
    std::vector<TTextOverlayBox> boxes;
    for (TCreatureHUDController *pController : shown) {
        const QQuickItem *pName = pController->nameItem();
        if (!pName || !pName->isVisible())
            continue;
        // Where the name stands before it rises (it rises by its own y).
        const QRectF place =
            pName->mapRectToItem(m_pOverlayLayer, QRectF(0, -pName->y(), pName->width(), pName->height()));
        // Both lists grow together, so index i means the same name in named, boxes and lifts.
        // Names skipped above keep the lift they had.
        named.push_back(pController);
        boxes.push_back({ place.x(), place.y(), place.width(), place.height() });
    }
    const std::vector<double> lifts = liftsApart(boxes, NameGap);
    for (std::size_t i = 0; i < named.size(); ++i) {
        named[i]->setNameLift(lifts[i]);
        // Screen y grows downwards, so a box at 40 with a lift of 12 ends at 28; the kept boxes
        // show the names after lifting.
        boxes[i].y -= lifts[i];
    }
    m_NameBoxes = std::move(boxes);
}

} // namespace dravo::worldmap
