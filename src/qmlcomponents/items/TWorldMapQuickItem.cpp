/*
 * Builds a fresh tree of sprite commands from the shared draw list each time the root command is
 * asked for. The setters store what the owners hand over and, where the picture depends on it,
 * request a repaint. The offset of the map comes from the camera viewport if there is one,
 * otherwise from the item's own camera, placed by the map viewport. Nothing is drawn until the
 * item is set ready.
 */
#include "qmlcomponents/items/TWorldMapQuickItem.h"

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/provider/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "worldmap/viewport/TWorldMapViewport.h"

namespace dravo::worldmap {

TWorldMapQuickItem::TWorldMapQuickItem(QQuickItem *pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pOwnCamera(std::make_shared<renderer::TWorldMapCamera>())
{
}

TWorldMapQuickItem::~TWorldMapQuickItem() = default;

void TWorldMapQuickItem::setDrawList(std::shared_ptr<const TDrawList> pDrawList)
{
    m_pDrawList = std::move(pDrawList);
    update();
}

void TWorldMapQuickItem::setWorldMapViewport(std::shared_ptr<TWorldMapViewport> pViewport)
{
    m_pWorldMapViewport = std::move(pViewport);
    update();
}

void TWorldMapQuickItem::setSessionCamera(std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    m_pSessionCamera = std::move(pCamera);
    update();
}

void TWorldMapQuickItem::setCameraViewport(std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport)
{
    m_pCameraViewport = std::move(pCameraViewport);
    update();
}

void TWorldMapQuickItem::setReady(bool ready)
{
    m_Ready = ready;
    update();
}

void TWorldMapQuickItem::setRenderScaleFactor(float factor)
{
    if (factor == m_RenderScaleFactor)
        return;
    m_RenderScaleFactor = factor;
    m_pOwnCamera->setScaleFactor(factor);
    emit scaleFactorChanged();
}

void TWorldMapQuickItem::setSmoothTextureFiltering(bool smooth)
{
    if (smooth == m_SmoothTextureFiltering)
        return;
    m_SmoothTextureFiltering = smooth;
    emit smoothTextureFilteringChanged();
    update();
}

// The returned reference is to a member, and the next call replaces the tree behind it. While the
// item is not ready the root has no children, which leaves the map empty.
const std::unique_ptr<renderer::IScenegraphDrawCommand> &TWorldMapQuickItem::rootDrawCommand()
{
    std::unique_ptr<renderer::TScenegraphDrawCommandWithChilds> pRoot = renderer::makeDrawCommandWithChilds();
    if (m_Ready) {
        QMatrix4x4 matrix;
        float scale = 1.0f;
        if (m_pCameraViewport) {
            matrix = m_pCameraViewport->transformation();
            scale = m_pCameraViewport->zoomFactor();
        } else if (m_pWorldMapViewport && m_pSessionCamera) {
            const TWorldMapSubfieldCoordinate topLeft = m_pWorldMapViewport->visibleTopLeftSubfield();
            // Both cameras get the same top left corner, but the matrix is taken from the own
            // camera, since that one carries this item's render scale factor.
            m_pSessionCamera->setTopLeftSubfieldCoordinate(topLeft);
            m_pOwnCamera->setTopLeftSubfieldCoordinate(topLeft);
            matrix = m_pOwnCamera->transformation();
            scale = m_pOwnCamera->scaleFactor();
        }
        const QPoint origin = matrix.map(QPoint(0, 0));
        QPoint offset = origin;
        if (scale != 1.0f) {
            // Targets are whole pixels in unscaled units, and the camera matrix takes the offset
            // out again, so rounding it does not shift the map. With a scale of 1.5 and an origin
            // of -37 the offset is -25; a sprite 32 further on has its target at 7, the
            // translation by 25 makes that 32, and it is drawn at -37 + 48 = 11.
            offset = QPoint(qRound(origin.x() / static_cast<double>(scale)),
                qRound(origin.y() / static_cast<double>(scale)));
            QMatrix4x4 cameraMatrix = matrix;
            cameraMatrix.translate(static_cast<float>(-offset.x()), static_cast<float>(-offset.y()));
            // This replaces the plain root, so it has to happen before children are added.
            pRoot = std::make_unique<renderer::TCameraScenegraphDrawCommand>(cameraMatrix);
        }
        if (m_pDrawList) {
            pRoot->reserveChildren(m_pDrawList->size());
            for (const TAppearanceInstanceSpriteDrawCommandInfoCompact &element : *m_pDrawList) {
                const QRect spriteRect = element.m_pSpriteInfo->getBoundingRect();
                const QRect target(offset.x() + element.m_X, offset.y() + element.m_Y, spriteRect.width(),
                    spriteRect.height());
                auto pCommand = std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(
                    element, target);
                pCommand->setHighlightKind(element.m_HighlightKind);
                pCommand->setSmoothTextureFiltering(m_SmoothTextureFiltering);
                pRoot->addChild(std::move(pCommand));
            }
        }
    }
    m_pCurrentRoot = std::move(pRoot);
    return m_pCurrentRoot;
}

} // namespace dravo::worldmap
