#pragma once

#include "renderer/drawcommands/IScenegraphDrawCommand.h"

#include <QColor>
#include <QMatrix4x4>
#include <QRect>
#include <QRectF>

#include <vector>

namespace dravo::sprites {
class ISpriteIdentifier;
}

namespace dravo::worldmap {
struct TAppearanceInstanceSpriteDrawCommandInfoCompact;
}

namespace dravo::renderer {

// Id and repaint flag of every command. A new command takes the next id of a
// process-wide counter; copies and clones keep the id of their source. The
// counter is only touched while the main thread builds or waits for the
// scene graph's synchronisation, so it needs no lock.
class TScenegraphDrawCommandBase : public IScenegraphDrawCommand {
public:
    int commandKind() const override;
    bool hasSameStructure(const IScenegraphDrawCommand &other) const override;
    int id() const override { return m_Id; }
    bool hasChildren() const override;
    bool needsRepaint() const override { return m_NeedsRepaint; }
    void setNeedsRepaint(bool needsRepaint) { m_NeedsRepaint = needsRepaint; }

protected:
    TScenegraphDrawCommandBase();
    TScenegraphDrawCommandBase(const TScenegraphDrawCommandBase &other) = default;

private:
    int m_Id;
    bool m_NeedsRepaint = false;
};

class TScenegraphDrawCommandWithChilds : public TScenegraphDrawCommandBase {
public:
    TScenegraphDrawCommandWithChilds() = default;

    int commandKind() const override;
    bool hasSameStructure(const IScenegraphDrawCommand &other) const override;
    bool hasChildren() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    virtual const std::vector<std::unique_ptr<IScenegraphDrawCommand>> &children() const;
    virtual void addChild(std::unique_ptr<IScenegraphDrawCommand> pChild);
    void reserveChildren(std::size_t count) { m_Children.reserve(count); }

protected:
    // Copies id and flag only; the children are cloned by cloneChildrenFrom.
    TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds &other);
    void cloneChildrenFrom(const TScenegraphDrawCommandWithChilds &other);

private:
    std::vector<std::unique_ptr<IScenegraphDrawCommand>> m_Children;
};

// Children drawn under a transformation.
class TCameraScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds {
public:
    explicit TCameraScenegraphDrawCommand(const QMatrix4x4 &matrix);

    int commandKind() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QMatrix4x4 &matrix() const { return m_Matrix; }

private:
    TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand &other);

    QMatrix4x4 m_Matrix;
};

class TOpacityScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds {
public:
    explicit TOpacityScenegraphDrawCommand(float opacity);

    int commandKind() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    float opacity() const { return m_Opacity; }

private:
    TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand &other);

    float m_Opacity;
};

class TSpriteScenegraphDrawCommand : public TScenegraphDrawCommandBase {
public:
    TSpriteScenegraphDrawCommand(const sprites::ISpriteIdentifier &identifier, const QRect &targetRect);
    ~TSpriteScenegraphDrawCommand() override;

    int commandKind() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const sprites::ISpriteIdentifier &spriteIdentifier() const { return *m_pSpriteIdentifier; }
    // Inclusive corners; the node layer places the texture's own rectangle at its top-left.
    const QRect &targetRect() const { return m_TargetRect; }
    // 0 none; 1 game-action target, 2 attacked, 3 followed creature.
    int highlightKind() const { return m_HighlightKind; }
    void setHighlightKind(int highlightKind) { m_HighlightKind = highlightKind; }
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth) { m_SmoothTextureFiltering = smooth; }
    double opacity() const { return m_Opacity; }

protected:
    TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand &other);

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_pSpriteIdentifier;
    QRect m_TargetRect;
    int m_HighlightKind = 0;
    bool m_SmoothTextureFiltering = false;
    double m_Opacity = 1.0;
};

// A sprite of a render provider's draw list; a clone is a plain sprite command.
class TAppearanceInstanceSpriteScenegraphDrawCommand : public TSpriteScenegraphDrawCommand {
public:
    explicit TAppearanceInstanceSpriteScenegraphDrawCommand(
        const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact &element);
    // The world-map item places the sprite itself.
    TAppearanceInstanceSpriteScenegraphDrawCommand(
        const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact &element, const QRect &targetRect);
};

class TColoredRectangleScenegraphDrawCommand : public TScenegraphDrawCommandBase {
public:
    TColoredRectangleScenegraphDrawCommand(const QColor &color, const QRectF &rect);

    int commandKind() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QColor &color() const { return m_Color; }
    const QRectF &rect() const { return m_Rect; }

private:
    TColoredRectangleScenegraphDrawCommand(const TColoredRectangleScenegraphDrawCommand &other) = default;

    QColor m_Color;
    QRectF m_Rect;
};

std::unique_ptr<TScenegraphDrawCommandWithChilds> makeDrawCommandWithChilds();

// The element's sprite rectangle moved by the element's position.
QRect computeSpriteTargetRect(const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact &element);

// A part of a resource image at a position, or centred on it.
std::unique_ptr<TSpriteScenegraphDrawCommand> createImageResourceSpriteDrawCommand(
    const QString &resourceName, const QRect &sourceRect, const QPointF &position, bool centred);

// The id the next new command will take.
std::uint32_t nextScenegraphDrawCommandId();

} // namespace dravo::renderer
