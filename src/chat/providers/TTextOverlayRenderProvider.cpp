/*
 * Turns the texts of the text storage into records for the overlay on the map. The four fixed
 * texts are compared with what was last handed out, and only the changed ones are returned; the
 * bubbles are read anew on each call and have no such memory. The storage is only read, so the
 * reported texts are the one state that changes here.
 */
#include "chat/providers/TTextOverlayRenderProvider.h"

#include "chat/textstorage/TTextStorage.h"

#include <QStringList>

namespace dravo::chat {

namespace {

using worldmap::TTextOverlayRecord;

TTextOverlayRecord fixedText(int slot, bool shown, const QString &text, const QColor &color, bool isHtml)
{
    TTextOverlayRecord record;
    record.slotKind = slot;
    record.shown = shown;
    record.text = text;
    record.color = color;
    record.isHtml = isHtml;
    return record;
}

// A hidden text still yields a record, with shown set to false; that is how the overlay learns
// that a text has gone.
TTextOverlayRecord fixedText(int slot, const TTimedText &text)
{
    return fixedText(slot, text.visible, text.text, text.color, text.richText);
}

TTextOverlayRecord fixedText(int slot, const TFleetingTextQueue &queue)
{
    return fixedText(
        slot, queue.isVisible(), queue.getCurrentText(), queue.getCurrentColor(), queue.isRichText());
}

// The richness counts too: the same characters as rich text are another text.
bool isSameFixedText(const TTextOverlayRecord &a, const TTextOverlayRecord &b)
{
    return a.slotKind == b.slotKind && a.shown == b.shown && a.text == b.text && a.color == b.color &&
        a.mapPosition == b.mapPosition && a.isHtml == b.isHtml;
}

} // namespace

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
}

TTextOverlayRenderProvider::~TTextOverlayRenderProvider() = default;

std::array<TTextOverlayRecord, TTextOverlayRenderProvider::FixedTextCount>
TTextOverlayRenderProvider::currentFixedTexts() const
{
    const TTextStorage &texts = *m_pTextStorage;
    // The position in the array must equal the slot number, since takeChangedFixedTexts uses the
    // index to find the last reported record.
    return { fixedText(0, texts.getStatusLine()), fixedText(1, texts.getMessageInMiddleOfWorldMap()),
        fixedText(2, texts.getMessagesBeneathMiddleOfWorldMap()), fixedText(3, texts.getPrivateMessages()) };
}

// Taking a change also marks it as reported: a second call without new texts returns an empty
// list, so two readers would take changes from each other. The first call returns all four slots,
// because nothing has been reported yet.
std::vector<TTextOverlayRecord> TTextOverlayRenderProvider::takeChangedFixedTexts()
{
    std::vector<TTextOverlayRecord> changed;
    const auto current = currentFixedTexts();
    for (std::size_t slot = 0; slot < FixedTextCount; ++slot) {
        std::optional<TTextOverlayRecord> &reported = m_ReportedFixedTexts[slot];
        if (reported && isSameFixedText(*reported, current[slot]))
            continue;
        // Stored whole, so the next comparison runs against exactly what the caller received.
        reported = current[slot];
        changed.push_back(current[slot]);
    }
    return changed;
}

std::vector<TTextOverlayRecord> TTextOverlayRenderProvider::positionedTexts() const
{
    std::vector<TTextOverlayRecord> records;
    for (std::size_t i = 0; i < m_pTextStorage->getNumberOfNpcSpeechBubbles(); ++i) {
        const TNpcSpeechBubble &bubble = m_pTextStorage->getNpcSpeechBubble(i);
        // Hidden bubbles are left out entirely, so an index in the result need not match the index
        // in the storage.
        if (!bubble.isVisible())
            continue;
        TTextOverlayRecord record;
        record.text = bubble.getDisplayText();
        record.color = bubble.getColor();
        record.mapPosition = worldmap::textOverlayPositionOf(bubble.getPosition());
        record.isHtml = true;
        records.push_back(record);
    }
    return records;
}

std::vector<worldmap::TTextOverlayRecord> TTextOverlayRenderProvider::speechBubbles() const
{
    std::vector<worldmap::TTextOverlayRecord> records;
    for (std::size_t i = 0; i < m_pTextStorage->getNumberOfSpeechBubbles(); ++i) {
        const std::shared_ptr<TPersonalizedSpeechBubble> pBubble = m_pTextStorage->getSpeechBubble(i);
        // A bubble without lines is skipped before its header is built, otherwise a header could
        // stand on the map with no words below it.
        if (pBubble->getLines().empty())
            continue;
        QStringList lines;
        for (const TSpeechBubbleLine &line : pBubble->getLines())
            lines << line.text;
        worldmap::TTextOverlayRecord record;
        record.text = worldmap::speechBubbleText(pBubble->getHeader(), lines);
        record.color = pBubble->getColor();
        record.mapPosition = worldmap::textOverlayPositionOf(pBubble->getPosition());
        // Unlike the records of positionedTexts, this one leaves isHtml at its default.
        records.push_back(record);
    }
    return records;
}

} // namespace dravo::chat
