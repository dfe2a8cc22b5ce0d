#pragma once

#include <cstdint>
#include <memory>
#include <variant>

namespace dravo::sound {

// A sound that a catalogue entry names, with what the entry's player needs to
// place or vary it.
struct TSoundReference {
    std::uint32_t m_SoundID = 0;
    std::shared_ptr<const void> m_pPayload;
    std::int32_t m_Value = 0;
};

// The request a sound-trigger game action carries: a one-byte trigger value
// or a reference to a sound of the catalogue.
using TSoundTriggerData = std::variant<std::uint8_t, TSoundReference>;

} // namespace dravo::sound
