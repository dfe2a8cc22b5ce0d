#pragma once

#include <QColor>
#include <QRect>
#include <QSGOpacityNode>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <QSGTransformNode>

#include <memory>
#include <typeinfo>
#include <vector>

namespace dravo::renderer {
class TSpriteScenegraphDrawCommand;
struct TSpriteTexture;
} // namespace dravo::renderer

namespace dravo::sprites {
class ISpriteIdentifier;
}

namespace dravo::qmlcomponents {

enum EScenegraphNodeKind : int {
    NODE_KIND_OTHER = 0,
    NODE_KIND_WITH_CHILDREN = 1,
    NODE_KIND_TRANSFORM = 2,
    NODE_KIND_OPACITY = 3,
    NODE_KIND_SPRITE = 4,
    NODE_KIND_HIGHLIGHTED_SPRITE = 5,
    NODE_KIND_COLORED_RECTANGLE = 6,
};

// Mixed into every node made from a draw command, so that it can wait in a
// pool between frames instead of being freed.
class IQSGScenegraphDrawCommandNode {
public:
    virtual int nodeKind() const = 0;
    // Drops what the node refers to before it enters its pool.
    virtual void prepareForReuse() = 0;

protected:
    ~IQSGScenegraphDrawCommandNode() = default;
};

// What the synchronisation last gave a child node. For a plain sprite node
// it holds what the node shows, so that a frame sees a sprite standing
// unchanged from this record alone, without touching the node.
struct TSyncedChild {
    QSGNode *m_pNode = nullptr;
    // The class of the sprite command that the node follows, so that the next
    // frame knows a sprite command without asking it for its kind. Null, and
    // so is the rest, for every other node and for a sprite node without a
    // final texture.
    const std::type_info *m_pCommandClass = nullptr;
    const renderer::TSpriteTexture *m_pTexture = nullptr;
    // The texture's own identifier, at hand without a detour through the texture.
    const sprites::ISpriteIdentifier *m_pIdentifier = nullptr;
    QRect m_TargetRect;
    bool m_SmoothTextureFiltering = false;
};

// The records of a node that takes children from its command, one per child
// node in the order of the child list. Only the synchronisation changes the
// children of such a node, and it keeps both lists in step.
class TQSGSyncedChildren {
public:
    std::vector<TSyncedChild> &syncedChildren() { return m_SyncedChildren; }

private:
    // Cleared, never shrunk: a reused node keeps the room of its last children.
    std::vector<TSyncedChild> m_SyncedChildren;
};

class TQSGNodeWithChildren : public QSGTransformNode,
                             public IQSGScenegraphDrawCommandNode,
                             public TQSGSyncedChildren {
public:
    static constexpr int Kind = NODE_KIND_WITH_CHILDREN;
    int nodeKind() const override { return Kind; }
    void prepareForReuse() override { syncedChildren().clear(); }
};

class TQSGTransformNode : public QSGTransformNode,
                          public IQSGScenegraphDrawCommandNode,
                          public TQSGSyncedChildren {
public:
    static constexpr int Kind = NODE_KIND_TRANSFORM;
    int nodeKind() const override { return Kind; }
    void prepareForReuse() override { syncedChildren().clear(); }
};

class TQSGOpacityNode : public QSGOpacityNode,
                        public IQSGScenegraphDrawCommandNode,
                        public TQSGSyncedChildren {
public:
    static constexpr int Kind = NODE_KIND_OPACITY;
    int nodeKind() const override { return Kind; }
    void prepareForReuse() override { syncedChildren().clear(); }
};

class TQSGColoredRectangleNode : public QSGSimpleRectNode, public IQSGScenegraphDrawCommandNode {
public:
    static constexpr int Kind = NODE_KIND_COLORED_RECTANGLE;
    int nodeKind() const override { return Kind; }
    void prepareForReuse() override { }
};

class TQSGSpriteNode : public QSGSimpleTextureNode, public IQSGScenegraphDrawCommandNode {
public:
    static constexpr int Kind = NODE_KIND_SPRITE;
    TQSGSpriteNode();
    ~TQSGSpriteNode() override;

    int nodeKind() const override { return Kind; }
    void prepareForReuse() override;
    virtual void updateFromDrawCommand(const renderer::TSpriteScenegraphDrawCommand &command,
        const std::shared_ptr<renderer::TSpriteTexture> &pTexture);

    const QRect &targetRect() const { return m_TargetRect; }
    const std::shared_ptr<renderer::TSpriteTexture> &spriteTexture() const { return m_pTexture; }

private:
    // Null at first and after a reset, so that the next command always counts as a change.
    QRect m_TargetRect;
    std::shared_ptr<renderer::TSpriteTexture> m_pTexture;
};

class TSpriteDrawCommandHighlightMaterial;

struct TSpriteDrawCommandHighlightShaderState {
    QColor highlightColor;
    QRectF positionAndSize;
    QSGTexture *texture = nullptr;
};

// Draws the sprite marked with a pulsing highlight colour through its own
// material; used when the node is drawn at full opacity.
class TQSGHighlightedSpriteNode : public TQSGSpriteNode {
public:
    static constexpr int Kind = NODE_KIND_HIGHLIGHTED_SPRITE;
    TQSGHighlightedSpriteNode();
    ~TQSGHighlightedSpriteNode() override;

    int nodeKind() const override { return Kind; }
    void prepareForReuse() override;
    void updateFromDrawCommand(const renderer::TSpriteScenegraphDrawCommand &command,
        const std::shared_ptr<renderer::TSpriteTexture> &pTexture) override;

    const TSpriteDrawCommandHighlightShaderState &highlightState() const;

private:
    TSpriteDrawCommandHighlightMaterial *m_pHighlightMaterial;
};

// The colour of a highlight kind; the software scene graph tints only kinds 1 to 3.
QColor highlightColorOfKind(int highlightKind);

// By exact class, not by derivation: a highlighted sprite node is never a sprite node here.
int scenegraphNodeKind(const QSGNode *pNode);

} // namespace dravo::qmlcomponents
