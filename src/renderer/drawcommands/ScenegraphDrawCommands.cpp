/*
 * Builds, compares and copies the tree of drawing steps for a frame. Commands made afresh draw an
 * id from one shared counter; leaves compare by kind and id, containers by kind and by their
 * children in order. A container is cloned in two steps: its copy constructor carries its own
 * values but no children, and cloneChildrenFrom then adds a clone of each child. The helpers at
 * the end turn sprite data and image resources into target rectangles and sprite commands.
 */
#include "renderer/drawcommands/ScenegraphDrawCommands.h"

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "renderer/provider/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "sprites/identifiers/TImageResourceSpriteIdentifier.h"

namespace dravo::renderer {

namespace {

// Wraps after 2^32 commands; ids only need to differ among recent frames.
std::uint32_t nextDrawCommandId = 0;

// Ids from 2^31 on come out negative, so compare them for equality and not for order.
int takeNextDrawCommandId()
{
    return static_cast<int>(nextDrawCommandId++);
}

} // namespace

// Reads the counter without taking an id. The unsigned difference of two readings counts the
// commands made in between, such as 43 - 40 = 3, even across the wrap.
std::uint32_t nextScenegraphDrawCommandId()
{
    return nextDrawCommandId;
}

TScenegraphDrawCommandBase::TScenegraphDrawCommandBase()
    : m_Id(takeNextDrawCommandId())
{
}

int TScenegraphDrawCommandBase::commandKind() const
{
    return DRAW_COMMAND_BASE;
}

bool TScenegraphDrawCommandBase::hasSameStructure(const IScenegraphDrawCommand &other) const
{
    // Content is not looked at: two leaves constructed separately differ even when they would draw
    // the same.
    return other.commandKind() == commandKind() && other.id() == id();
}

bool TScenegraphDrawCommandBase::hasChildren() const
{
    return false;
}

// A vector of unique_ptr cannot be copied, so m_Children starts empty and cloneChildrenFrom has to
// follow.
TScenegraphDrawCommandWithChilds::TScenegraphDrawCommandWithChilds(
    const TScenegraphDrawCommandWithChilds &other)
    : TScenegraphDrawCommandBase(other)
{
}

int TScenegraphDrawCommandWithChilds::commandKind() const
{
    return DRAW_COMMAND_WITH_CHILDS;
}

bool TScenegraphDrawCommandWithChilds::hasSameStructure(const IScenegraphDrawCommand &other) const
{
    // The container's own id is not compared, so a rebuilt group around the same leaves still
    // matches.
    if (other.commandKind() != commandKind())
        return false;
    // Same kind means the same container family.
    const auto &otherChildren = static_cast<const TScenegraphDrawCommandWithChilds &>(other).children();
    // Keeps the index below within both lists.
    if (otherChildren.size() != m_Children.size())
        return false;
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        if (!m_Children[i]->hasSameStructure(*otherChildren[i]))
            return false;
    }
    return true;
}

bool TScenegraphDrawCommandWithChilds::hasChildren() const
{
    // An empty container answers false just like a leaf; commandKind tells them apart.
    return !m_Children.empty();
}

std::unique_ptr<IScenegraphDrawCommand> TScenegraphDrawCommandWithChilds::clone() const
{
    // Derived containers need their own override: this one would return a plain container without
    // their matrix or opacity.
    std::unique_ptr<TScenegraphDrawCommandWithChilds> pClone(new TScenegraphDrawCommandWithChilds(*this));
    pClone->cloneChildrenFrom(*this);
    return pClone;
}

const std::vector<std::unique_ptr<IScenegraphDrawCommand>> &TScenegraphDrawCommandWithChilds::children() const
{
    return m_Children;
}

void TScenegraphDrawCommandWithChilds::addChild(std::unique_ptr<IScenegraphDrawCommand> pChild)
{
    // Takes ownership and keeps drawing order. A null child must not get in, since comparing and
    // cloning dereference each child unchecked.
    m_Children.push_back(std::move(pChild));
}

void TScenegraphDrawCommandWithChilds::cloneChildrenFrom(const TScenegraphDrawCommandWithChilds &other)
{
    // Appends rather than replaces, so the target must still be empty.
    m_Children.reserve(other.m_Children.size());
    for (const auto &pChild : other.m_Children)
        m_Children.push_back(pChild->clone());
}

TCameraScenegraphDrawCommand::TCameraScenegraphDrawCommand(const QMatrix4x4 &matrix)
    : m_Matrix(matrix)
{
}

TCameraScenegraphDrawCommand::TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand &other)
    : TScenegraphDrawCommandWithChilds(other)
    , m_Matrix(other.m_Matrix)
{
}

int TCameraScenegraphDrawCommand::commandKind() const
{
    return DRAW_COMMAND_CAMERA;
}

std::unique_ptr<IScenegraphDrawCommand> TCameraScenegraphDrawCommand::clone() const
{
    std::unique_ptr<TCameraScenegraphDrawCommand> pClone(new TCameraScenegraphDrawCommand(*this));
    pClone->cloneChildrenFrom(*this);
    return pClone;
}

TOpacityScenegraphDrawCommand::TOpacityScenegraphDrawCommand(float opacity)
    : m_Opacity(opacity)
{
}

TOpacityScenegraphDrawCommand::TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand &other)
    : TScenegraphDrawCommandWithChilds(other)
    , m_Opacity(other.m_Opacity)
{
}

int TOpacityScenegraphDrawCommand::commandKind() const
{
    return DRAW_COMMAND_OPACITY;
}

std::unique_ptr<IScenegraphDrawCommand> TOpacityScenegraphDrawCommand::clone() const
{
    std::unique_ptr<TOpacityScenegraphDrawCommand> pClone(new TOpacityScenegraphDrawCommand(*this));
    pClone->cloneChildrenFrom(*this);
    return pClone;
}

// The identifier is cloned, so the caller may pass a local object.
TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(
    const sprites::ISpriteIdentifier &identifier, const QRect &targetRect)
    : m_pSpriteIdentifier(identifier.clone())
    , m_TargetRect(targetRect)
{
}

// The copy gets its own identifier. A new member has to be listed here too, or clones fall back to
// its default.
TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand &other)
    : TScenegraphDrawCommandBase(other)
    , m_pSpriteIdentifier(other.m_pSpriteIdentifier->clone())
    , m_TargetRect(other.m_TargetRect)
    , m_HighlightKind(other.m_HighlightKind)
    , m_SmoothTextureFiltering(other.m_SmoothTextureFiltering)
    , m_Opacity(other.m_Opacity)
{
}

TSpriteScenegraphDrawCommand::~TSpriteScenegraphDrawCommand() = default;

int TSpriteScenegraphDrawCommand::commandKind() const
{
    return DRAW_COMMAND_SPRITE;
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TSpriteScenegraphDrawCommand(*this));
}

// Takes only the size of the bounding rectangle and ignores its offset. A rectangle at (4, 6) of
// size 20 x 24 with the element at (100, 50) is drawn at (100, 50).
TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact &element)
    : TAppearanceInstanceSpriteScenegraphDrawCommand(
          element, QRect(QPoint(element.m_X, element.m_Y), element.m_pSpriteInfo->getBoundingRect().size()))
{
}

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact &element, const QRect &targetRect)
    : TSpriteScenegraphDrawCommand(*element.m_pSpriteInfo, targetRect)
{
}

TColoredRectangleScenegraphDrawCommand::TColoredRectangleScenegraphDrawCommand(
    const QColor &color, const QRectF &rect)
    : m_Color(color)
    , m_Rect(rect)
{
}

int TColoredRectangleScenegraphDrawCommand::commandKind() const
{
    return DRAW_COMMAND_COLORED_RECTANGLE;
}

std::unique_ptr<IScenegraphDrawCommand> TColoredRectangleScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TColoredRectangleScenegraphDrawCommand(*this));
}

std::unique_ptr<TScenegraphDrawCommandWithChilds> makeDrawCommandWithChilds()
{
    return std::make_unique<TScenegraphDrawCommandWithChilds>();
}

QRect computeSpriteTargetRect(const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact &element)
{
    // Keeps the rectangle's own offset: the same example gives (104, 56) here.
    return element.m_pSpriteInfo->getBoundingRect().translated(element.m_X, element.m_Y);
}

std::unique_ptr<TSpriteScenegraphDrawCommand> createImageResourceSpriteDrawCommand(
    const QString &resourceName, const QRect &sourceRect, const QPointF &position, bool centred)
{
    const sprites::TImageResourceSpriteIdentifier identifier(resourceName, sourceRect);
    // QRect::right() is left + width - 1, so w is one less than the width, and building the target
    // from two corners restores the full size. A source 11 wide gives w = 10; centred on x 50 it
    // runs from 45 to 55. The casts drop the fraction of a position.
    const int w = sourceRect.right() - sourceRect.left();
    const int h = sourceRect.bottom() - sourceRect.top();
    const int left = static_cast<int>(centred ? position.x() - (w + 1) / 2 : position.x());
    const int top = static_cast<int>(centred ? position.y() - (h + 1) / 2 : position.y());
    return std::make_unique<TSpriteScenegraphDrawCommand>(
        identifier, QRect(QPoint(left, top), QPoint(left + w, top + h)));
}

} // namespace dravo::renderer
