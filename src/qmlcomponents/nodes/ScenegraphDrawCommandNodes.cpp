#include "qmlcomponents/nodes/ScenegraphDrawCommandNodes.h"

#include "qmlcomponents/nodes/TSpriteDrawCommandHighlightShader.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/texture/TSpriteTexture.h"

#include <typeinfo>

namespace dravo::qmlcomponents {

namespace {

// Stands in for the texture of a sprite node waiting in its pool. The node
// cannot be given no texture, and keeping the released one would leave a
// dangling pointer that a new texture at the same address would be taken for.
class TIdleTexture : public QSGTexture {
public:
    int textureId() const override { return 0; }
    QSize textureSize() const override { return QSize(1, 1); }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override { }
};

QSGTexture *idleTexture()
{
    // Shared by every pooled node for the life of the program.
    static QSGTexture *const pTexture = new TIdleTexture();
    return pTexture;
}

} // namespace

TQSGSpriteNode::TQSGSpriteNode() = default;

TQSGSpriteNode::~TQSGSpriteNode() = default;

void TQSGSpriteNode::prepareForReuse()
{
    m_pTexture.reset();
    setTexture(idleTexture());
    m_TargetRect = QRect();
}

void TQSGSpriteNode::updateFromDrawCommand(const renderer::TSpriteScenegraphDrawCommand &command,
    const std::shared_ptr<renderer::TSpriteTexture> &pTexture)
{
    bool rectChanged = false;
    if (command.targetRect() != m_TargetRect) {
        m_TargetRect = command.targetRect();
        rectChanged = true;
    }
    const QSGTexture::Filtering filtering =
        command.smoothTextureFiltering() ? QSGTexture::Linear : QSGTexture::Nearest;
    if (pTexture == m_pTexture) {
        if (this->filtering() != filtering)
            setFiltering(filtering);
        if (!rectChanged)
            return;
    } else {
        m_pTexture = pTexture;
        setTexture(m_pTexture ? m_pTexture->m_pTexture.get() : idleTexture());
        if (this->filtering() != filtering)
            setFiltering(filtering);
    }
    if (!m_pTexture)
        return;
    const QRect &trimmed = m_pTexture->m_TargetRect;
    const QRectF nodeRect(m_TargetRect.left() + trimmed.left(), m_TargetRect.top() + trimmed.top(),
        trimmed.right() - trimmed.left() + 1, trimmed.bottom() - trimmed.top() + 1);
    if (nodeRect != rect())
        setRect(nodeRect);
}

TQSGHighlightedSpriteNode::TQSGHighlightedSpriteNode()
    : m_pHighlightMaterial(new TSpriteDrawCommandHighlightMaterial())
{
    setOpaqueMaterial(m_pHighlightMaterial);
}

TQSGHighlightedSpriteNode::~TQSGHighlightedSpriteNode()
{
    setOpaqueMaterial(nullptr);
    delete m_pHighlightMaterial;
}

const TSpriteDrawCommandHighlightShaderState &TQSGHighlightedSpriteNode::highlightState() const
{
    return *m_pHighlightMaterial->state();
}

void TQSGHighlightedSpriteNode::prepareForReuse()
{
    // The texture entry and the rectangle stay; only the raw pointer into it goes.
    m_pHighlightMaterial->state()->texture = nullptr;
}

void TQSGHighlightedSpriteNode::updateFromDrawCommand(const renderer::TSpriteScenegraphDrawCommand &command,
    const std::shared_ptr<renderer::TSpriteTexture> &pTexture)
{
    TQSGSpriteNode::updateFromDrawCommand(command, pTexture);
    auto *pState = m_pHighlightMaterial->state();
    pState->texture = pTexture ? pTexture->m_pTexture.get() : nullptr;
    pState->positionAndSize = rect();
    QColor color = highlightColorOfKind(command.highlightKind());
    if (!color.isValid())
        color = highlightColorOfKind(1);
    color.setAlphaF(renderer::highlightPulseOpacity);
    pState->highlightColor = color;
    markDirty(QSGNode::DirtyMaterial);
}

QColor highlightColorOfKind(int highlightKind)
{
    switch (highlightKind) {
    case 1:
        return QColor(255, 225, 55);
    case 2:
        return QColor(255, 0, 0);
    case 3:
        return QColor(0, 255, 0);
    default:
        return QColor();
    }
}

int scenegraphNodeKind(const QSGNode *pNode)
{
    if (pNode == nullptr)
        return NODE_KIND_OTHER;
    static const std::pair<const std::type_info *, int> kinds[] = {
        { &typeid(TQSGSpriteNode), NODE_KIND_SPRITE },
        { &typeid(TQSGNodeWithChildren), NODE_KIND_WITH_CHILDREN },
        { &typeid(TQSGTransformNode), NODE_KIND_TRANSFORM },
        { &typeid(TQSGOpacityNode), NODE_KIND_OPACITY },
        { &typeid(TQSGHighlightedSpriteNode), NODE_KIND_HIGHLIGHTED_SPRITE },
        { &typeid(TQSGColoredRectangleNode), NODE_KIND_COLORED_RECTANGLE },
    };
    const std::type_info &type = typeid(*pNode);
    // Every frame asks this for every node: the identity of the type record
    // answers at once, the comparison by name only for foreign nodes.
    for (const auto &[pType, kind] : kinds) {
        if (&type == pType)
            return kind;
    }
    for (const auto &[pType, kind] : kinds) {
        if (type == *pType)
            return kind;
    }
    return NODE_KIND_OTHER;
}

} // namespace dravo::qmlcomponents
