/*
 * Keeps a map from field coordinate to controller in step with the fields that show numbers. On
 * each update it asks the provider for the visible fields, maps their anchors through the camera,
 * reuses or creates a controller for each and drops the controllers of fields that no longer
 * appear. The template component is loaded when the first provider is set; if that fails,
 * m_Disabled stays set and updates do nothing.
 */
#include "qmlcomponents/items/TNumericalEffectOverlayQuickItem.h"

#include "mapcoordinates/TWorldMapCuboid.h"
#include "qmlcomponents/items/TNumericEffecstItemController.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/numericaleffects/TNumericalEffectRenderProvider.h"
#include "renderer/picker/IRenderVolumeSource.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QtDebug>

#include <set>

namespace dravo::worldmap {

const char *const TNumericalEffectOverlayQuickItem::TemplateUrl =
    "qrc:/qmlcomponents/NumericalEffectsTemplate.qml";

TNumericalEffectOverlayQuickItem::TNumericalEffectOverlayQuickItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TNumericalEffectOverlayQuickItem::~TNumericalEffectOverlayQuickItem()
{
    // The controllers hand their items back before the overlay's children go.
    m_Items.clear();
}

void TNumericalEffectOverlayQuickItem::setNumericalEffectRenderProvider(
    std::shared_ptr<TNumericalEffectRenderProvider> pProvider)
{
    m_pNumericalEffectRenderProvider = std::move(pProvider);
    // Needs this item to have a QML engine by now. After a failure m_Disabled keeps later
    // providers from trying again.
    if (m_pNumericalEffectRenderProvider && !m_pComponent && !m_Disabled) {
        createComponent();
    }
}

void TNumericalEffectOverlayQuickItem::setRenderVolumeSource(
    std::shared_ptr<IRenderVolumeSource> pRenderVolumeSource)
{
    m_pRenderVolumeSource = std::move(pRenderVolumeSource);
}

void TNumericalEffectOverlayQuickItem::setCamera(std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    m_pCamera = std::move(pCamera);
}

void TNumericalEffectOverlayQuickItem::setWorldMapStorage(std::shared_ptr<TWorldMapStorage> pWorldMapStorage)
{
    m_pWorldMapStorage = std::move(pWorldMapStorage);
}

bool TNumericalEffectOverlayQuickItem::isReady() const
{
    return m_pNumericalEffectRenderProvider && m_pRenderVolumeSource && m_pCamera && m_pWorldMapStorage;
}

void TNumericalEffectOverlayQuickItem::createComponent()
{
    // A broken template must not take the map down with it: the overlay is
    // switched off and says why.
    QQmlEngine *pEngine = qmlEngine(this);
    if (!pEngine) {
        qWarning() << "The numerical-effect overlay has no QML engine and stays empty";
        m_Disabled = true;
        return;
    }
    m_pComponent = std::make_unique<QQmlComponent>(
        pEngine, QUrl(QString::fromLatin1(TemplateUrl)), QQmlComponent::PreferSynchronous);
    if (m_pComponent->isError()) {
        qWarning() << "The numerical-effect overlay is off:" << m_pComponent->errorString();
        m_pComponent.reset();
        m_Disabled = true;
    }
}

void TNumericalEffectOverlayQuickItem::updateEffectItems()
{
    if (m_Disabled || !m_pComponent || !m_pNumericalEffectRenderProvider || !m_pRenderVolumeSource ||
        !m_pCamera) {
        return;
    }
    const auto pViewport = m_pRenderVolumeSource->worldMapViewport();
    if (!pViewport) {
        return;
    }
    const auto fields = m_pNumericalEffectRenderProvider->visibleNumericalEffects(
        m_pRenderVolumeSource->renderVolume(), pViewport->floor());
    // The other providers were checked above, so this is null just when no storage has been set.
    // Storage alone is optional for an update.
    const TWorldMapStorage *pStorageForAnchors = isReady() ? m_pWorldMapStorage.get() : nullptr;

    // Starts with the coordinates of all present items and loses each one that is seen again. With
    // items at A and B and numbers at B and C, B is reused, C is created and A is left here for
    // removal.
    std::set<TWorldMapCoordinate> gone;
    for (const auto &entry : m_Items) {
        gone.insert(entry.first);
    }
    for (const auto &field : fields) {
        const QPoint anchor = numericalEffectAnchor(field.coordinate, pStorageForAnchors);
        const QPoint position = m_pCamera->transformation().map(QPointF(anchor)).toPoint();

        auto &pController = m_Items[field.coordinate];
        // Nothing erased means the coordinate had no item, so the line above has just inserted a
        // null pointer that must be filled before use. This relies on a coordinate coming once per
        // update.
        if (gone.erase(field.coordinate) == 0) {
            auto pIncubator = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
            m_pComponent->create(*pIncubator);
            // The controller takes over the incubator, which has to live until the incubation
            // ends; destroying it earlier would abort the work.
            pController = std::make_shared<TNumericEffecstItemController>(std::move(pIncubator), this);
        }
        pController->setPosition(position);
        pController->setEntries(field.entries);
        // Called on each update because this is how a finished incubation gets noticed. Position
        // and entries are set before it, so the item finds both when it receives its controller.
        pController->adoptIncubatedItem();
    }
    for (const auto &coordinate : gone) {
        m_Items.erase(coordinate);
    }
}

const TNumericEffecstItemController *TNumericalEffectOverlayQuickItem::controllerAt(
    const TWorldMapCoordinate &coordinate) const
{
    const auto it = m_Items.find(coordinate);
    return it == m_Items.end() ? nullptr : it->second.get();
}

void TNumericalEffectOverlayQuickItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // May run before any provider is set; the checks at the start of the update then end it at
    // once.
    updateEffectItems();
}

} // namespace dravo::worldmap
