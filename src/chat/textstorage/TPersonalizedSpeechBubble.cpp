/*
 * Collects the lines one speaker says into one bubble and lets them run out by time. TTextStorage
 * matches a new line to a bubble through isFrom, appends it with addLine and calls update each
 * frame; once update has emptied the deque, the storage drops the bubble. The header is built
 * once, from the speaker and the volume, which do not change afterwards.
 */
#include "chat/textstorage/TPersonalizedSpeechBubble.h"

#include <QCoreApplication>

#include <algorithm>

namespace dravo::chat {

namespace {

QString headerOf(const QString &speaker, ESpeechVolume volume)
{
    switch (volume) {
    case ESpeechVolume::Whisper:
        return qtTrId("speech_bubble_volume_whisper").arg(speaker);
    case ESpeechVolume::Say:
        return qtTrId("speech_bubble_volume_say").arg(speaker);
    case ESpeechVolume::Yell:
        return qtTrId("speech_bubble_volume_yell").arg(speaker);
    case ESpeechVolume::Cast:
        return qtTrId("speech_bubble_volume_cast").arg(speaker);
    case ESpeechVolume::Headerless:
        break;
    }
    return {};
}

} // namespace

TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(const QString &speaker, ESpeechVolume volume,
    const QColor &color, const worldmap::TWorldMapCoordinate &position)
    : m_Speaker(speaker)
    , m_Volume(volume)
    , m_Color(color)
    , m_Position(position)
    , m_Header(headerOf(speaker, volume))
{
}

bool TPersonalizedSpeechBubble::isFrom(const QString &speaker, ESpeechVolume volume, const QColor &color,
    const worldmap::TWorldMapCoordinate &position) const
{
    return m_Speaker == speaker && m_Volume == volume && m_Color == color && m_Position == position;
}

void TPersonalizedSpeechBubble::addLine(
    const QString &text, ::shared::TMilliseconds now, ::shared::TMilliseconds duration)
{
    TSpeechBubbleLine line;
    line.text = m_Volume == ESpeechVolume::Yell ? text.toUpper() : text;
    line.endTime = now + duration;
    line.startTime = now;
    line.color = m_Color;
    m_Lines.push_back(line);
    // Dropping from the front keeps the newest lines: an eleventh line pushes out the first, even
    // if that one has not ended yet.
    while (m_Lines.size() > MaximumNumberOfLines)
        m_Lines.pop_front();
    // The maximum is kept because a short line added later can end before a long one: lines ending
    // at 9000 and then 8000 leave 9000.
    m_LatestEndTime = std::max(m_LatestEndTime, line.endTime);
}

void TPersonalizedSpeechBubble::update(::shared::TMilliseconds now)
{
    for (TSpeechBubbleLine &line : m_Lines)
        line.visible = now < line.endTime;
    while (!m_Lines.empty() && !m_Lines.front().visible)
        m_Lines.pop_front();
}

void TPersonalizedSpeechBubble::clearFrontLine()
{
    if (m_Lines.empty())
        return;
    TSpeechBubbleLine &line = m_Lines.front();
    line.text.clear();
    line.visible = false;
    // An end time of 0 makes now < endTime false in the next update, which then pops the line.
    line.endTime = 0;
    line.color = Qt::white;
}

} // namespace dravo::chat
