#pragma once

#include "renderer/textoverlay/TTextOverlayRecord.h"

#include <array>
#include <memory>
#include <optional>

namespace dravo::chat {

class TTextStorage;

// Hands the session's texts to the overlay over the map window, as one record
// per text each frame.
class TTextOverlayRenderProvider : public worldmap::ITextOverlaySource {
public:
    explicit TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage);
    ~TTextOverlayRenderProvider() override;

    const std::shared_ptr<TTextStorage> &getTextStorage() const { return m_pTextStorage; }

    // Slot 0 is the status line, 1 the message in the middle of the map,
    // 2 the messages beneath it and 3 the private messages.
    std::vector<worldmap::TTextOverlayRecord> takeChangedFixedTexts() override;
    // The shown bubbles of non-player characters, as rich text.
    std::vector<worldmap::TTextOverlayRecord> positionedTexts() const override;
    std::vector<worldmap::TTextOverlayRecord> speechBubbles() const override;

private:
    static constexpr std::size_t FixedTextCount = 4;

    std::array<worldmap::TTextOverlayRecord, FixedTextCount> currentFixedTexts() const;

    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::array<std::optional<worldmap::TTextOverlayRecord>, FixedTextCount> m_ReportedFixedTexts;
};

} // namespace dravo::chat
