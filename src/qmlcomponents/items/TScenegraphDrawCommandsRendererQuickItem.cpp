/*
 * Turns a subclass's draw-command tree into a scene-graph node whenever the item is synchronised.
 * The node from the previous sync is reused and brought up to date; otherwise a new one is made,
 * which needs the sprite texture provider from the QML engine's root context. When the node's
 * synchronisation returns true, another update is requested.
 */
#include "qmlcomponents/items/TScenegraphDrawCommandsRendererQuickItem.h"

#include "qmlcomponents/nodes/TQSGScenegraphDrawCommandsNode.h"
#include "renderer/drawcommands/IScenegraphDrawCommand.h"
#include "renderer/texture/TSpriteTextureProvider.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace dravo::qmlcomponents {

namespace {

const QString SpriteTextureProviderProperty = QStringLiteral("SpriteTextureProvider");

} // namespace

TScenegraphDrawCommandsRendererQuickItem::TScenegraphDrawCommandsRendererQuickItem(QQuickItem *pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

renderer::TSpriteTextureProvider *TScenegraphDrawCommandsRendererQuickItem::findSpriteTextureProvider() const
{
    const QQmlEngine *pEngine = qmlEngine(this);
    if (pEngine == nullptr)
        return nullptr;
    const QVariant value = pEngine->rootContext()->contextProperty(SpriteTextureProviderProperty);
    // A property that is missing or holds an object of another type ends up as null here.
    return qobject_cast<renderer::TSpriteTextureProvider *>(value.value<QObject *>());
}

QSGNode *TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    if (auto *pNode = dynamic_cast<TQSGScenegraphDrawCommandsNode *>(pOldNode)) {
        if (pNode->synchronizeNodesWithDrawCommands(rootDrawCommand()))
            update();
        return pNode;
    }
    delete pOldNode;
    // Looked up until found, then kept. While it is missing the item has no node, and the next
    // call tries again.
    if (m_pSpriteTextureProvider == nullptr)
        m_pSpriteTextureProvider = findSpriteTextureProvider();
    if (m_pSpriteTextureProvider == nullptr)
        return nullptr;
    auto *pNode = new TQSGScenegraphDrawCommandsNode(m_pSpriteTextureProvider);
    if (pNode->synchronizeNodesWithDrawCommands(rootDrawCommand()))
        update();
    return pNode;
}

} // namespace dravo::qmlcomponents
