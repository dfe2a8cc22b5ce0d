#pragma once

#include <QQuickItem>

#include <memory>

namespace dravo::renderer {
class IScenegraphDrawCommand;
class TSpriteTextureProvider;
} // namespace dravo::renderer

namespace dravo::qmlcomponents {

// Base of the items that draw a draw-command tree. A subclass says which tree;
// the base turns it into pooled scene-graph nodes while the scene graph syncs.
// Items are made by the QML engine, whose root context publishes the sprite
// texture provider.
class TScenegraphDrawCommandsRendererQuickItem : public QQuickItem {
    Q_OBJECT

public:
    explicit TScenegraphDrawCommandsRendererQuickItem(QQuickItem *pParent = nullptr);

    // Called while the scene graph syncs; may rebuild the tree first. The
    // pointer must stay valid until the sync has finished.
    virtual const std::unique_ptr<renderer::IScenegraphDrawCommand> &rootDrawCommand() = 0;

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;

private:
    renderer::TSpriteTextureProvider *findSpriteTextureProvider() const;

    renderer::TSpriteTextureProvider *m_pSpriteTextureProvider = nullptr;
};

} // namespace dravo::qmlcomponents
