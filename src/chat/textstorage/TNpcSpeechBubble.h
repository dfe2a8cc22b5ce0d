#pragma once

#include "chat/textstorage/TFleetingTextQueue.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QString>

namespace dravo::chat {

// The speech bubble of one non-player character: its lines are shown one
// after the other over the place where it started to speak.
class TNpcSpeechBubble : public TFleetingTextQueue {
public:
    explicit TNpcSpeechBubble(const QString &name);

    // Starts the bubble afresh: its header, new colour and place, no lines.
    void restart(const QColor &color, const worldmap::TWorldMapCoordinate &position);

    const QString &getName() const { return m_Name; }
    const QString &getHeader() const { return m_Header; }
    const QColor &getColor() const { return m_Color; }
    const worldmap::TWorldMapCoordinate &getPosition() const { return m_Position; }
    // Rich text: the header, with the character's name escaped, over the current line.
    QString getDisplayText() const;

private:
    QString m_Name;
    QString m_Header;
    QColor m_Color = Qt::transparent;
    worldmap::TWorldMapCoordinate m_Position;
};

} // namespace dravo::chat
