#pragma once

#include "sprites/identifiers/IResourceSpriteIdentifier.h"

#include <QRect>
#include <QString>

namespace dravo::sprites {

// A rectangle of an image file among the program's resources (a ":/..." path).
class TImageResourceSpriteIdentifier : public IResourceSpriteIdentifier {
public:
    static constexpr int Kind = 1;

    TImageResourceSpriteIdentifier(const QString &resourcePath, const QRect &sourceRect);

    int kind() const override;
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    // Throws std::bad_cast when other is not an image-resource identifier.
    bool equals(const ISpriteIdentifier &other) const override;
    std::uint64_t hash() const override;
    int resourceKind() const override;

    const QString &getResourcePath() const { return m_ResourcePath; }
    const QRect &getSourceRect() const { return m_SourceRect; }

private:
    QString m_ResourcePath;
    QRect m_SourceRect;
};

} // namespace dravo::sprites
