/*
 * Declares a key that owns an inner key and adds a mode and a colour, so one picture has a
 * distinct key for each combination.
 */
#pragma once

#include "sprites/identifiers/ISpriteIdentifier.h"

#include <QColor>

namespace dravo::sprites {

// Another identifier's sprite seen through a colour operation (0 tint, 1 fill).
class TEffectWrapperSpritesheetIdentifier : public ISpriteIdentifier {
public:
    static constexpr int Kind = 5;

    // Takes ownership of wrappedIdentifier and throws std::invalid_argument when it is null.
    TEffectWrapperSpritesheetIdentifier(
        std::unique_ptr<ISpriteIdentifier> wrappedIdentifier, std::int32_t mode, const QColor &color);
    // Declaring this suppresses the implicit move constructor, so constructing from an rvalue
    // clones as well and leaves the source intact.
    TEffectWrapperSpritesheetIdentifier(const TEffectWrapperSpritesheetIdentifier &other);
    TEffectWrapperSpritesheetIdentifier &operator=(const TEffectWrapperSpritesheetIdentifier &) = delete;

    int kind() const override;
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier &other) const override;
    std::uint64_t hash() const override;

    // The reference is valid only while this wrapper lives.
    const ISpriteIdentifier &getWrappedIdentifier() const { return *m_pWrappedIdentifier; }
    std::int32_t getMode() const { return m_Mode; }
    const QColor &getColor() const { return m_Color; }

private:
    // Never null once construction has succeeded.
    std::unique_ptr<ISpriteIdentifier> m_pWrappedIdentifier;
    std::int32_t m_Mode;
    QColor m_Color;
};

} // namespace dravo::sprites
