#pragma once

#include "qmlcomponents/nodes/ScenegraphDrawCommandNodes.h"
#include "qmlcomponents/nodes/TQSGNodePool.h"

#include <QSGTransformNode>

#include <memory>
#include <vector>

namespace dravo::renderer {
class IScenegraphDrawCommand;
class TSpriteTextureProvider;
struct TSpriteTexture;
} // namespace dravo::renderer

namespace dravo::sprites {
class ISpriteIdentifier;
}

namespace dravo::qmlcomponents {

// The root node of an item that draws a draw-command tree. It keeps its
// subtree in line with the commands by place and kind, so that a steady
// frame creates and frees no node and writes no unchanged property; nodes
// that leave the tree wait in one pool per class. Each node with children
// keeps a record of what it last gave them, so that a sprite standing
// unchanged costs a comparison with its record and nothing else.
class TQSGScenegraphDrawCommandsNode : public QSGTransformNode {
public:
    explicit TQSGScenegraphDrawCommandsNode(renderer::TSpriteTextureProvider *pSpriteTextureProvider);
    ~TQSGScenegraphDrawCommandsNode() override;

    // True when the result is not final and another frame should follow.
    bool synchronizeNodesWithDrawCommands(const std::unique_ptr<renderer::IScenegraphDrawCommand> &pRoot);

    void recycleNode(QSGNode *pNode);
    void recycleChildNodes(QSGNode *pNode);
    QSGNode *replaceChildNode(QSGNode *pParent, QSGNode *pOldChild, QSGNode *pNewChild);
    // The provider's entry; empty when there is no provider or no texture yet.
    std::shared_ptr<renderer::TSpriteTexture> acquireSpriteTexture(
        const sprites::ISpriteIdentifier &identifier);

    // Idle nodes per kind (1 to 6), for checks that a steady frame allocates nothing.
    std::size_t pooledNodeCount(int nodeKind) const;

private:
    // When a record is given and a plain sprite node ends up showing the
    // command, the record tells what it shows.
    QSGNode *updateNodeFromDrawCommand(QSGNode *pParent, QSGNode *pNode,
        const renderer::IScenegraphDrawCommand &command, TSyncedChild *pRecord);
    void synchronizeChildren(
        QSGNode *pNode, std::vector<TSyncedChild> &synced, const renderer::IScenegraphDrawCommand &command);
    bool showsAlready(const TSyncedChild &synced, const renderer::IScenegraphDrawCommand &command);
    QSGNode *updateSpriteNode(QSGNode *pParent, QSGNode *pNode, int oldKind,
        const renderer::IScenegraphDrawCommand &command, TSyncedChild *pRecord);
    void applySpriteCommand(TQSGSpriteNode &node, const renderer::TSpriteScenegraphDrawCommand &command,
        const std::shared_ptr<renderer::TSpriteTexture> &pTexture);
    template<typename T>
    T *takeAndPlace(TQSGNodePool<T> &pool, QSGNode *pParent, QSGNode *&pNode);
    void giveBackToPool(QSGNode *pNode, int kind);

    bool m_bUpdateRequired = false;
    renderer::TSpriteTextureProvider *m_pSpriteTextureProvider;
    TQSGNodePool<TQSGNodeWithChildren> m_NodesWithChildren;
    TQSGNodePool<TQSGSpriteNode> m_SpriteNodes;
    TQSGNodePool<TQSGHighlightedSpriteNode> m_HighlightedSpriteNodes;
    TQSGNodePool<TQSGOpacityNode> m_OpacityNodes;
    TQSGNodePool<TQSGTransformNode> m_TransformNodes;
    TQSGNodePool<TQSGColoredRectangleNode> m_ColoredRectangleNodes;
    // Textures that sprite nodes let go during the running synchronisation,
    // held until its end, so that a later node of the same frame still finds
    // an entry the cache keeps only weakly. The nodes hold what they show, so
    // a steady frame touches no reference count.
    std::vector<std::shared_ptr<renderer::TSpriteTexture>> m_TexturesLetGoThisSync;
};

} // namespace dravo::qmlcomponents
