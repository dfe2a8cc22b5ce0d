/*
 * Lets a decoding error be stored in a future and thrown again where the result is read.
 */
#include "sprites/spritesheet/TSpritesheetDecompressorConcurrentException.h"

namespace dravo::sprites {

TSpritesheetDecompressorConcurrentException::TSpritesheetDecompressorConcurrentException(std::string reason)
    : m_Reason(std::move(reason))
{
}

const char *TSpritesheetDecompressorConcurrentException::what() const noexcept
{
    return m_Reason.c_str();
}

void TSpritesheetDecompressorConcurrentException::raise() const
{
    // Throwing and cloning by the concrete type keeps m_Reason; a base-class copy would lose the
    // text.
    throw *this;
}

TSpritesheetDecompressorConcurrentException *TSpritesheetDecompressorConcurrentException::clone() const
{
    return new TSpritesheetDecompressorConcurrentException(*this);
}

} // namespace dravo::sprites
