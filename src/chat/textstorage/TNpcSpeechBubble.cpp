/*
 * Keeps a character's name for the whole life of the bubble, while the header, colour and place
 * get their values from restart.
 */
#include "chat/textstorage/TNpcSpeechBubble.h"

#include <QCoreApplication>

namespace dravo::chat {

TNpcSpeechBubble::TNpcSpeechBubble(const QString &name)
    : m_Name(name)
{
}

void TNpcSpeechBubble::restart(const QColor &color, const worldmap::TWorldMapCoordinate &position)
{
    m_Header = qtTrId("speech_npc_header").arg(m_Name);
    m_Color = color;
    m_Position = position;
    clear();
}

QString TNpcSpeechBubble::getDisplayText() const
{
    // The line is already escaped rich text, so escaping it again would show its tags.
    return QStringLiteral("%1\n%2").arg(m_Header.toHtmlEscaped(), m_CurrentText);
}

} // namespace dravo::chat
