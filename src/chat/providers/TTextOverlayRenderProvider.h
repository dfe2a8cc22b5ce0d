#pragma once

#include "renderer/textoverlay/TTextOverlayRecord.h"

#include <memory>

namespace dravo::chat {

class TTextStorage;

// Hands the session's texts to the overlay over the map window, as one record
// per text each frame.
class TTextOverlayRenderProvider : public worldmap::ITextOverlaySource {
public:
    explicit TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage);
    ~TTextOverlayRenderProvider() override;

    const std::shared_ptr<TTextStorage> &getTextStorage() const { return m_pTextStorage; }

    // The storage keeps no screen messages yet, so no fixed text ever changes.
    std::vector<worldmap::TTextOverlayRecord> takeChangedFixedTexts() override;
    // The characters' bubbles carry no lines yet, so none hangs over a field.
    std::vector<worldmap::TTextOverlayRecord> positionedTexts() const override;
    std::vector<worldmap::TTextOverlayRecord> speechBubbles() const override;

private:
    std::shared_ptr<TTextStorage> m_pTextStorage;
};

} // namespace dravo::chat
