#pragma once

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteresolver/TSpriteResolver.h"
#include "sprites/identifiers/SpriteIdentifierHash.h"
#include "sprites/sprite/TSingleSprite.h"

#include <QColor>

namespace dravo::testsupport {

// A sprite info that stands for a picture filled with one colour, so that
// rendering tests can tell sprites apart by sampling pixels.
class TSolidColorSpriteInfo
    : public appearances::TAppearanceInstanceSpriteInfoBase<TSolidColorSpriteInfo, 100> {
public:
    TSolidColorSpriteInfo(QColor color, QSize size = QSize(32, 32))
        : m_Color(color)
        , m_Size(size)
    {
    }

    bool equalsSameKind(const TSolidColorSpriteInfo &other) const
    {
        return m_Color == other.m_Color && m_Size == other.m_Size;
    }
    std::uint64_t hash() const override
    {
        return sprites::hashCombine(sprites::hashValue(static_cast<std::uint32_t>(m_Color.rgba())),
            sprites::hashValue(static_cast<std::int32_t>(m_Size.width() * 4096 + m_Size.height())));
    }
    QRect getBoundingRect() const override { return QRect(QPoint(0, 0), m_Size); }
    QSize getSpriteSize() const override { return m_Size; }

    const QColor &color() const { return m_Color; }

private:
    QColor m_Color;
    QSize m_Size;
};

// Paints solid-colour sprite infos; every other identifier goes the usual way
// (colour effects resolve their wrapped identifier through here again).
class TSolidColorSpriteResolver : public sprites::TSpriteResolver {
public:
    TSolidColorSpriteResolver()
        : TSpriteResolver(nullptr, nullptr)
    {
    }

    std::shared_ptr<sprites::TSprite> resolve(const sprites::ISpriteIdentifier &identifier) override
    {
        ++m_ResolveCount;
        const auto *pInfo = dynamic_cast<const TSolidColorSpriteInfo *>(&identifier);
        if (pInfo == nullptr)
            return TSpriteResolver::resolve(identifier);
        if (m_Unavailable)
            return {};
        QImage image(pInfo->getSpriteSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(pInfo->color());
        auto pSprite = std::make_shared<sprites::TSingleSprite>(image);
        pSprite->m_IsIncomplete = m_MakeIncompleteSprites;
        return pSprite;
    }

    int m_ResolveCount = 0;
    bool m_MakeIncompleteSprites = false;
    // As while the sprite's sheet is still being decoded.
    bool m_Unavailable = false;
};

} // namespace dravo::testsupport
