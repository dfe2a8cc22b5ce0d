/*
 * Builds a key from another key plus a mode and a colour. The wrapper owns the inner key, so
 * copying clones it, and both equals and hash descend into it; a wrapper around a wrapper works by
 * recursion.
 */
#include "sprites/identifiers/TEffectWrapperSpritesheetIdentifier.h"

#include "sprites/identifiers/SpriteIdentifierHash.h"

#include <stdexcept>
#include <typeinfo>

namespace dravo::sprites {

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(
    std::unique_ptr<ISpriteIdentifier> wrappedIdentifier, std::int32_t mode, const QColor &color)
    : m_pWrappedIdentifier(std::move(wrappedIdentifier))
    , m_Mode(mode)
    , m_Color(color)
{
    // Tests the member, because the parameter was emptied by the move above. The other methods
    // dereference the pointer unchecked and rely on this.
    if (!m_pWrappedIdentifier)
        throw std::invalid_argument("An effect wrapper needs an identifier to wrap");
}

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(
    const TEffectWrapperSpritesheetIdentifier &other)
    : m_pWrappedIdentifier(other.m_pWrappedIdentifier->clone())
    , m_Mode(other.m_Mode)
    , m_Color(other.m_Color)
{
}

int TEffectWrapperSpritesheetIdentifier::kind() const
{
    return Kind;
}

std::unique_ptr<ISpriteIdentifier> TEffectWrapperSpritesheetIdentifier::clone() const
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(*this);
}

bool TEffectWrapperSpritesheetIdentifier::equals(const ISpriteIdentifier &other) const
{
    if (other.kind() != Kind)
        return false;
    const auto &that = static_cast<const TEffectWrapperSpritesheetIdentifier &>(other);
    const ISpriteIdentifier &mine = *m_pWrappedIdentifier;
    const ISpriteIdentifier &theirs = *that.m_pWrappedIdentifier;
    // Type and kind are matched before the inner equals runs, so it is never handed an object of
    // another class.
    return typeid(mine) == typeid(theirs) && mine.kind() == theirs.kind() && theirs.equals(mine) &&
        m_Color == that.m_Color && m_Mode == that.m_Mode;
}

std::uint64_t TEffectWrapperSpritesheetIdentifier::hash() const
{
    // Uses the hash that includes the inner kind, so inner keys of different kinds with the same
    // own hash still contribute differently.
    std::uint64_t seed = hashCombine(0, hashValue(hashSpritesheetIdentifier(*m_pWrappedIdentifier)));
    seed = hashCombine(seed, hashValue(static_cast<std::uint32_t>(m_Color.rgba())));
    return hashCombine(seed, hashValue(m_Mode));
}

} // namespace dravo::sprites
