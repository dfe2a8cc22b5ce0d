#include "chat/textstorage/TNpcSpeechBubble.h"

namespace dravo::chat {

TNpcSpeechBubble::TNpcSpeechBubble(const QString &name)
    : m_Name(name)
{
}

QString TNpcSpeechBubble::getName() const
{
    return m_Name;
}

void TNpcSpeechBubble::bindToMapPosition(const worldmap::TWorldMapCoordinate &position)
{
    m_IsBoundToMapPosition = true;
    m_MapPosition = position;
}

bool TNpcSpeechBubble::isBoundToMapPosition() const
{
    return m_IsBoundToMapPosition;
}

worldmap::TWorldMapCoordinate TNpcSpeechBubble::getMapPosition() const
{
    return m_MapPosition;
}

} // namespace dravo::chat
