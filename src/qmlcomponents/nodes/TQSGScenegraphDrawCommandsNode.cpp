/*
 * Brings a tree of scene graph nodes in line with a tree of draw commands, changing the nodes left
 * by the last synchronisation where their class still fits. synchronizeNodesWithDrawCommands
 * starts the walk, updateNodeFromDrawCommand handles a single command, and synchronizeChildren
 * recurses into it for the children whose records do not already match. Nodes of the wrong class
 * are swapped for pooled ones and return to the pool of their own class. Throughout the walk
 * m_bUpdateRequired collects the wish for another pass, while m_TexturesLetGoThisSync holds the
 * texture entries that sprite nodes gave up.
 */
#include "qmlcomponents/nodes/TQSGScenegraphDrawCommandsNode.h"

#include "renderer/GraphicsBackend.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/texture/TSpriteTexture.h"
#include "renderer/texture/TSpriteTextureProvider.h"
#include "sprites/identifiers/TEffectWrapperSpritesheetIdentifier.h"

namespace dravo::qmlcomponents {

using renderer::IScenegraphDrawCommand;
using renderer::TSpriteTexture;

TQSGScenegraphDrawCommandsNode::TQSGScenegraphDrawCommandsNode(
    renderer::TSpriteTextureProvider *pSpriteTextureProvider)
    : m_pSpriteTextureProvider(pSpriteTextureProvider)
{
}

TQSGScenegraphDrawCommandsNode::~TQSGScenegraphDrawCommandsNode() = default;

// The root command owns the single child of this node; with any other child count the tree is
// built from empty. The result is true when another pass is wanted even if the commands stay the
// same: a command asks for a repaint, a texture is missing or incomplete, or a highlighted sprite
// was drawn.
bool TQSGScenegraphDrawCommandsNode::synchronizeNodesWithDrawCommands(
    const std::unique_ptr<IScenegraphDrawCommand> &pRoot)
{
    m_bUpdateRequired = false;
    if (!pRoot) {
        recycleChildNodes(this);
    } else if (childCount() == 1) {
        updateNodeFromDrawCommand(this, firstChild(), *pRoot, nullptr);
    } else {
        recycleChildNodes(this);
        updateNodeFromDrawCommand(this, nullptr, *pRoot, nullptr);
    }
    // The shares kept for the walk end only here, so an entry that one node gives up and a later
    // node takes is not destroyed in between.
    m_TexturesLetGoThisSync.clear();
    return m_bUpdateRequired;
}

// The kind must be the exact class of the node, since the casts rely on it unchecked. The node
// must already be detached and childless, because take hands it out again as it is.
void TQSGScenegraphDrawCommandsNode::giveBackToPool(QSGNode *pNode, int kind)
{
    switch (kind) {
    case NODE_KIND_WITH_CHILDREN: {
        auto *pTyped = static_cast<TQSGNodeWithChildren *>(pNode);
        pTyped->prepareForReuse();
        m_NodesWithChildren.giveBack(pTyped);
        return;
    }
    case NODE_KIND_TRANSFORM: {
        auto *pTyped = static_cast<TQSGTransformNode *>(pNode);
        pTyped->prepareForReuse();
        m_TransformNodes.giveBack(pTyped);
        return;
    }
    case NODE_KIND_OPACITY: {
        auto *pTyped = static_cast<TQSGOpacityNode *>(pNode);
        pTyped->prepareForReuse();
        m_OpacityNodes.giveBack(pTyped);
        return;
    }
    case NODE_KIND_SPRITE: {
        auto *pTyped = static_cast<TQSGSpriteNode *>(pNode);
        // Has to precede prepareForReuse, which resets the node's share in the entry and may
        // thereby drop the last one.
        if (pTyped->spriteTexture())
            m_TexturesLetGoThisSync.push_back(pTyped->spriteTexture());
        pTyped->prepareForReuse();
        m_SpriteNodes.giveBack(pTyped);
        return;
    }
    case NODE_KIND_HIGHLIGHTED_SPRITE: {
        auto *pTyped = static_cast<TQSGHighlightedSpriteNode *>(pNode);
        pTyped->prepareForReuse();
        m_HighlightedSpriteNodes.giveBack(pTyped);
        return;
    }
    case NODE_KIND_COLORED_RECTANGLE: {
        auto *pTyped = static_cast<TQSGColoredRectangleNode *>(pNode);
        pTyped->prepareForReuse();
        m_ColoredRectangleNodes.giveBack(pTyped);
        return;
    }
    default:
        // A node of a foreign class has no pool and is freed. Its children were recycled before,
        // so none are deleted along with it.
        delete pNode;
    }
}

void TQSGScenegraphDrawCommandsNode::recycleNode(QSGNode *pNode)
{
    if (pNode == nullptr)
        return;
    recycleChildNodes(pNode);
    giveBackToPool(pNode, scenegraphNodeKind(pNode));
}

// Works from the bottom up: each child is detached, loses its own children and then enters its
// pool. The records go first because they hold raw pointers to these nodes; a stale one would let
// showsAlready take a pooled sprite for one still standing.
void TQSGScenegraphDrawCommandsNode::recycleChildNodes(QSGNode *pNode)
{
    if (pNode->firstChild() == nullptr)
        return;
    if (auto *pSynced = dynamic_cast<TQSGSyncedChildren *>(pNode))
        pSynced->syncedChildren().clear();
    while (QSGNode *pChild = pNode->firstChild()) {
        pNode->removeChildNode(pChild);
        recycleChildNodes(pChild);
        giveBackToPool(pChild, scenegraphNodeKind(pChild));
    }
}

// Returns the node that now stands at the place of the old one. With children A, B and X replacing
// A, the list becomes A, X, B and then X, B, so the sibling after A is X. Without a new child the
// result is B, or null if A was the last.
QSGNode *TQSGScenegraphDrawCommandsNode::replaceChildNode(
    QSGNode *pParent, QSGNode *pOldChild, QSGNode *pNewChild)
{
    if (pParent == nullptr)
        return pOldChild;
    if (pOldChild == nullptr) {
        if (pNewChild != nullptr)
            pParent->appendChildNode(pNewChild);
        return pNewChild;
    }
    if (pNewChild != nullptr)
        pParent->insertChildNodeAfter(pNewChild, pOldChild);
    QSGNode *pFollowing = pOldChild->nextSibling();
    pParent->removeChildNode(pOldChild);
    recycleNode(pOldChild);
    return pFollowing;
}

// An empty result means that there is nothing to show yet; updateSpriteNode then leaves the old
// node in place.
std::shared_ptr<TSpriteTexture> TQSGScenegraphDrawCommandsNode::acquireSpriteTexture(
    const sprites::ISpriteIdentifier &identifier)
{
    if (m_pSpriteTextureProvider == nullptr)
        return {};
    return m_pSpriteTextureProvider->createSpriteTextureEntry(identifier);
}

std::size_t TQSGScenegraphDrawCommandsNode::pooledNodeCount(int nodeKind) const
{
    switch (nodeKind) {
    case NODE_KIND_WITH_CHILDREN:
        return m_NodesWithChildren.size();
    case NODE_KIND_TRANSFORM:
        return m_TransformNodes.size();
    case NODE_KIND_OPACITY:
        return m_OpacityNodes.size();
    case NODE_KIND_SPRITE:
        return m_SpriteNodes.size();
    case NODE_KIND_HIGHLIGHTED_SPRITE:
        return m_HighlightedSpriteNodes.size();
    case NODE_KIND_COLORED_RECTANGLE:
        return m_ColoredRectangleNodes.size();
    default:
        return 0;
    }
}

// pNode is input and output: the node to be replaced goes in, the one standing in its place comes
// out.
template<typename T>
T *TQSGScenegraphDrawCommandsNode::takeAndPlace(TQSGNodePool<T> &pool, QSGNode *pParent, QSGNode *&pNode)
{
    T *pTaken = pool.take();
    pNode = replaceChildNode(pParent, pNode, pTaken);
    return pTaken;
}

// A null pNode means that no node stands at this place yet. Callers must go on with the returned
// node, as the old one may be in a pool by now; null comes back if there is still none. The root
// passes no record, so it is visited on every pass.
QSGNode *TQSGScenegraphDrawCommandsNode::updateNodeFromDrawCommand(
    QSGNode *pParent, QSGNode *pNode, const IScenegraphDrawCommand &command, TSyncedChild *pRecord)
{
    const int oldKind = scenegraphNodeKind(pNode);
    if (command.needsRepaint())
        m_bUpdateRequired = true;

    TQSGSyncedChildren *pSynced = nullptr;
    switch (command.commandKind()) {
    case renderer::DRAW_COMMAND_WITH_CHILDS:
        pSynced = oldKind == NODE_KIND_WITH_CHILDREN ? static_cast<TQSGNodeWithChildren *>(pNode)
                                                     : takeAndPlace(m_NodesWithChildren, pParent, pNode);
        break;
    case renderer::DRAW_COMMAND_CAMERA: {
        TQSGTransformNode *pTransform = oldKind == NODE_KIND_TRANSFORM
            ? static_cast<TQSGTransformNode *>(pNode)
            : takeAndPlace(m_TransformNodes, pParent, pNode);
        const QMatrix4x4 &matrix =
            static_cast<const renderer::TCameraScenegraphDrawCommand &>(command).matrix();
        const float *pOld = pTransform->matrix().constData();
        const float *pNew = matrix.constData();
        // Setting a matrix marks the node dirty even if nothing changed, hence the comparison. It
        // also serves pooled nodes, which still carry the matrix of their last use.
        if (!std::equal(pOld, pOld + 16, pNew))
            pTransform->setMatrix(matrix);
        pSynced = pTransform;
        break;
    }
    case renderer::DRAW_COMMAND_OPACITY: {
        TQSGOpacityNode *pOpacity = oldKind == NODE_KIND_OPACITY
            ? static_cast<TQSGOpacityNode *>(pNode)
            : takeAndPlace(m_OpacityNodes, pParent, pNode);
        const double opacity =
            static_cast<const renderer::TOpacityScenegraphDrawCommand &>(command).opacity();
        if (pOpacity->opacity() != opacity)
            pOpacity->setOpacity(opacity);
        pSynced = pOpacity;
        break;
    }
    case renderer::DRAW_COMMAND_COLORED_RECTANGLE: {
        TQSGColoredRectangleNode *pRectangle = oldKind == NODE_KIND_COLORED_RECTANGLE
            ? static_cast<TQSGColoredRectangleNode *>(pNode)
            : takeAndPlace(m_ColoredRectangleNodes, pParent, pNode);
        const auto &rectangle =
            static_cast<const renderer::TColoredRectangleScenegraphDrawCommand &>(command);
        if (pRectangle->color() != rectangle.color())
            pRectangle->setColor(rectangle.color());
        if (pRectangle->rect() != rectangle.rect())
            pRectangle->setRect(rectangle.rect());
        return pNode;
    }
    case renderer::DRAW_COMMAND_SPRITE:
        pNode = updateSpriteNode(pParent, pNode, oldKind, command, pRecord);
        // While its texture is missing, a sprite command leaves the old node standing, which may
        // be a container from an earlier command. Its children must go, or they would still be
        // drawn.
        [[fallthrough]];
    default:
        // A leaf keeps no children.
        if (pNode != nullptr)
            recycleChildNodes(pNode);
        return pNode;
    }
    synchronizeChildren(pNode, pSynced->syncedChildren(), command);
    return pNode;
}

// Example: with records for A and B and four commands, of which the third is a sprite without
// texture, the third yields null and place stays 2. The fourth is then appended as record 2, so
// records and child list stay in step.
void TQSGScenegraphDrawCommandsNode::synchronizeChildren(
    QSGNode *pNode, std::vector<TSyncedChild> &synced, const IScenegraphDrawCommand &command)
{
    // Children are matched by their place in the child list. A command that
    // yields no node where none stood (a sprite without texture yet) takes
    // no place, so the following ones are appended.
    std::size_t place = 0;
    if (command.hasChildren()) {
        const auto &children =
            static_cast<const renderer::TScenegraphDrawCommandWithChilds &>(command).children();
        for (const auto &pChild : children) {
            if (place < synced.size() && showsAlready(synced[place], *pChild)) {
                ++place;
                continue;
            }
            QSGNode *pOld = place < synced.size() ? synced[place].m_pNode : nullptr;
            // Starts empty on each round, so a node that was kept or changed without a final
            // texture does not inherit the old record and is visited again next time.
            TSyncedChild record;
            QSGNode *pResult = updateNodeFromDrawCommand(pNode, pOld, *pChild, &record);
            if (pResult == nullptr)
                continue;
            record.m_pNode = pResult;
            if (place < synced.size())
                synced[place] = record;
            else
                synced.push_back(record);
            ++place;
        }
    }
    // What lies beyond the last matched place has no command any more. With three records and two
    // commands, place ends at 2 and the node of record 2 is recycled.
    for (std::size_t i = place; i < synced.size(); ++i) {
        pNode->removeChildNode(synced[i].m_pNode);
        recycleNode(synced[i].m_pNode);
    }
    synced.resize(place);
}

namespace {

// An incomplete entry is refused even for the same identifier, so that the provider is asked again
// until the final one arrives.
bool canKeepTexture(const TSpriteTexture *pTexture, const sprites::ISpriteIdentifier &identifier)
{
    return pTexture && !pTexture->m_Incomplete && pTexture->m_pIdentifier &&
        renderer::isSameSpriteTextureIdentifier(*pTexture->m_pIdentifier, identifier);
}

// A plain sprite node that took the command shows its texture at its target
// rectangle with its filtering. Only a final entry is worth keeping by record.
void recordSprite(TSyncedChild *pRecord, const renderer::TSpriteScenegraphDrawCommand &sprite,
    const TSpriteTexture &texture)
{
    if (pRecord == nullptr || texture.m_Incomplete || !texture.m_pIdentifier)
        return;
    // Taken through a reference, typeid names the command's actual class. The raw pointers below
    // stay valid because the recorded node holds a share in the texture entry.
    pRecord->m_pCommandClass = &typeid(sprite);
    pRecord->m_pTexture = &texture;
    pRecord->m_pIdentifier = texture.m_pIdentifier.get();
    pRecord->m_TargetRect = sprite.targetRect();
    pRecord->m_SmoothTextureFiltering = sprite.smoothTextureFiltering();
}

} // namespace

// The record's null class matches no command, so containers, rectangles and highlighted sprites
// take the full path. A matching class also proves that the command is a sprite command, which the
// cast below needs.
bool TQSGScenegraphDrawCommandsNode::showsAlready(
    const TSyncedChild &synced, const IScenegraphDrawCommand &command)
{
    // What updating the node would find: the same final texture at the same
    // place with the same filtering, so that it would change nothing.
    if (synced.m_pCommandClass != &typeid(command))
        return false;
    const auto &sprite = static_cast<const renderer::TSpriteScenegraphDrawCommand &>(command);
    if (sprite.highlightKind() != 0 || sprite.targetRect() != synced.m_TargetRect ||
        sprite.smoothTextureFiltering() != synced.m_SmoothTextureFiltering ||
        synced.m_pTexture->m_Incomplete ||
        !renderer::isSameSpriteTextureIdentifier(*synced.m_pIdentifier, sprite.spriteIdentifier()))
        return false;
    // The skipped update would have passed this wish on, so it is repeated here.
    if (command.needsRepaint())
        m_bUpdateRequired = true;
    return true;
}

// The old entry is saved before the update, which replaces the node's share in it.
void TQSGScenegraphDrawCommandsNode::applySpriteCommand(TQSGSpriteNode &node,
    const renderer::TSpriteScenegraphDrawCommand &command, const std::shared_ptr<TSpriteTexture> &pTexture)
{
    if (node.spriteTexture() && node.spriteTexture() != pTexture)
        m_TexturesLetGoThisSync.push_back(node.spriteTexture());
    node.updateFromDrawCommand(command, pTexture);
}

// Tries three sources for the texture: a tinted picture, the entry the node already holds, then
// the provider. A node of the expected class is updated in place, any other is replaced.
QSGNode *TQSGScenegraphDrawCommandsNode::updateSpriteNode(QSGNode *pParent, QSGNode *pNode, int oldKind,
    const IScenegraphDrawCommand &command, TSyncedChild *pRecord)
{
    if (m_pSpriteTextureProvider == nullptr)
        return pNode;
    const auto &sprite = static_cast<const renderer::TSpriteScenegraphDrawCommand &>(command);
    const int highlightKind = sprite.highlightKind();
    const int expectedKind = highlightKind != 0 ? NODE_KIND_HIGHLIGHTED_SPRITE : NODE_KIND_SPRITE;
    std::shared_ptr<TSpriteTexture> pTexture;
    if (renderer::isSoftwareSceneGraph() && highlightKind >= 1 && highlightKind <= 3) {
        // No shaders here: the tinted picture stands in for the highlight material.
        const sprites::TEffectWrapperSpritesheetIdentifier tinted(
            sprite.spriteIdentifier().clone(), 0, highlightColorOfKind(highlightKind));
        pTexture = acquireSpriteTexture(tinted);
    } else if (auto *pSpriteNode = oldKind == expectedKind ? static_cast<TQSGSpriteNode *>(pNode) : nullptr;
               pSpriteNode != nullptr &&
               canKeepTexture(pSpriteNode->spriteTexture().get(), sprite.spriteIdentifier())) {
        // The node shows this sprite already: its entry is held, so the cache
        // counts it as in use without a look-up.
        pSpriteNode->updateFromDrawCommand(sprite, pSpriteNode->spriteTexture());
        if (highlightKind != 0)
            m_bUpdateRequired = true;
        else
            recordSprite(pRecord, sprite, *pSpriteNode->spriteTexture());
        return pNode;
    } else {
        pTexture = acquireSpriteTexture(sprite.spriteIdentifier());
    }
    // The old picture stays until the texture is there, and the flag asks for the pass that will
    // try again.
    if (!pTexture) {
        m_bUpdateRequired = true;
        return pNode;
    }
    if (highlightKind != 0) {
        if (oldKind == NODE_KIND_HIGHLIGHTED_SPRITE) {
            applySpriteCommand(*static_cast<TQSGHighlightedSpriteNode *>(pNode), sprite, pTexture);
        } else {
            TQSGHighlightedSpriteNode *pTaken = m_HighlightedSpriteNodes.take();
            // Filled before it enters the tree, so the parent never receives a node that still
            // shows the idle texture or its last sprite.
            applySpriteCommand(*pTaken, sprite, pTexture);
            pNode = replaceChildNode(pParent, pNode, pTaken);
        }
        m_bUpdateRequired = true;
    } else {
        if (oldKind == NODE_KIND_SPRITE) {
            applySpriteCommand(*static_cast<TQSGSpriteNode *>(pNode), sprite, pTexture);
        } else {
            TQSGSpriteNode *pTaken = m_SpriteNodes.take();
            applySpriteCommand(*pTaken, sprite, pTexture);
            pNode = replaceChildNode(pParent, pNode, pTaken);
        }
        recordSprite(pRecord, sprite, *pTexture);
    }
    // The incomplete picture is shown for now; another pass has to fetch the final one.
    if (pTexture->m_Incomplete)
        m_bUpdateRequired = true;
    return pNode;
}

} // namespace dravo::qmlcomponents
