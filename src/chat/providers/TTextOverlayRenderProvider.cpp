#include "chat/providers/TTextOverlayRenderProvider.h"

#include "chat/textstorage/TTextStorage.h"

#include <QStringList>

namespace dravo::chat {

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
}

TTextOverlayRenderProvider::~TTextOverlayRenderProvider() = default;

std::vector<worldmap::TTextOverlayRecord> TTextOverlayRenderProvider::takeChangedFixedTexts()
{
    return {};
}

std::vector<worldmap::TTextOverlayRecord> TTextOverlayRenderProvider::positionedTexts() const
{
    return {};
}

std::vector<worldmap::TTextOverlayRecord> TTextOverlayRenderProvider::speechBubbles() const
{
    std::vector<worldmap::TTextOverlayRecord> records;
    for (std::size_t i = 0; i < m_pTextStorage->getNumberOfSpeechBubbles(); ++i) {
        const std::shared_ptr<TPersonalizedSpeechBubble> pBubble = m_pTextStorage->getSpeechBubble(i);
        if (pBubble->getLines().empty())
            continue;
        QStringList lines;
        for (const TSpeechBubbleLine &line : pBubble->getLines())
            lines << line.text;
        worldmap::TTextOverlayRecord record;
        record.text = worldmap::speechBubbleText(pBubble->getHeader(), lines);
        record.color = pBubble->getColor();
        record.mapPosition = worldmap::textOverlayPositionOf(pBubble->getPosition());
        records.push_back(record);
    }
    return records;
}

} // namespace dravo::chat
