#pragma once

#include "chat/modes/ChatmessageMode.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <deque>

namespace dravo::chat {

// One line of a speech bubble; it stays until its end time.
struct TSpeechBubbleLine {
    QString text;
    ::shared::TMilliseconds endTime = 0;
    ::shared::TMilliseconds startTime = 0;
    bool visible = true;
    QColor color;
    bool richText = false;
};

// What one speaker said at one place at one volume: a header naming the
// speaker and the latest lines, the oldest first.
class TPersonalizedSpeechBubble {
public:
    static constexpr std::uint8_t MaximumNumberOfLines = 10;

    TPersonalizedSpeechBubble(const QString &speaker, ESpeechVolume volume, const QColor &color,
        const worldmap::TWorldMapCoordinate &position);

    const QString &getSpeaker() const { return m_Speaker; }
    ESpeechVolume getVolume() const { return m_Volume; }
    const QColor &getColor() const { return m_Color; }
    const worldmap::TWorldMapCoordinate &getPosition() const { return m_Position; }
    const QString &getHeader() const { return m_Header; }
    const std::deque<TSpeechBubbleLine> &getLines() const { return m_Lines; }
    ::shared::TMilliseconds getLatestEndTime() const { return m_LatestEndTime; }

    bool isFrom(const QString &speaker, ESpeechVolume volume, const QColor &color,
        const worldmap::TWorldMapCoordinate &position) const;
    // A yelled line is kept in upper case; beyond the maximum the oldest goes.
    void addLine(const QString &text, ::shared::TMilliseconds now, ::shared::TMilliseconds duration);
    // Hides the lines that have ended and drops the ended ones at the front;
    // an ended line behind a running one waits, hidden.
    void update(::shared::TMilliseconds now);
    // Empties the oldest line at once; the next update removes it.
    void clearFrontLine();

private:
    QString m_Speaker;
    ESpeechVolume m_Volume;
    QColor m_Color;
    worldmap::TWorldMapCoordinate m_Position;
    QString m_Header;
    std::deque<TSpeechBubbleLine> m_Lines;
    ::shared::TMilliseconds m_LatestEndTime = 0;
};

} // namespace dravo::chat
