/*
 * Each polish of this item calls update(), which takes effect only with ItemHasContents set, while
 * updatePaintNode returns no node to draw.
 */
#include "qmlcomponents/items/TRenderDriver.h"

#include <QSGNode>

namespace dravo::qmlcomponents {

TRenderDriver::TRenderDriver(QQuickItem *pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

QSGNode *TRenderDriver::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    delete pOldNode;
    return nullptr;
}

void TRenderDriver::updatePolish()
{
    QQuickItem::updatePolish();
    update();
}

} // namespace dravo::qmlcomponents
