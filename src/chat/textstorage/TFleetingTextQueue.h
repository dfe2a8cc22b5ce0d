#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <deque>

namespace dravo::chat {

struct TFleetingTextQueueEntry {
    QString text;
    ::shared::TMilliseconds duration = 0;
    QColor color;
};

// Texts shown one after the other, each for its own time: one current text
// and the ones waiting behind it, the oldest first.
class TFleetingTextQueue {
public:
    virtual ~TFleetingTextQueue();

    virtual void addText(const QString &text, ::shared::TMilliseconds duration, const QColor &color);
    // Once the current text's time is up, the oldest waiting one takes its place.
    void update(::shared::TMilliseconds now);
    // Empties the current text at once; the next update brings the next one.
    void clearCurrentText();

    const QString &getCurrentText() const { return m_CurrentText; }
    const QColor &getCurrentColor() const { return m_CurrentColor; }
    bool isVisible() const { return m_Visible; }
    bool isRichText() const { return m_RichText; }
    ::shared::TMilliseconds getStartTime() const { return m_StartTime; }
    std::size_t getNumberOfWaitingTexts() const { return m_WaitingTexts.size(); }

protected:
    // Restarts the queue without texts.
    void clear();

    std::deque<TFleetingTextQueueEntry> m_WaitingTexts;
    QString m_CurrentText;
    ::shared::TMilliseconds m_EndTime = 0;
    ::shared::TMilliseconds m_StartTime = 0;
    bool m_Visible = false;
    QColor m_CurrentColor = Qt::white;
    bool m_RichText = false;
};

// The messages of one place of the map window: at most nine wait, and a text
// that arrives while none is shown stays twice as long.
class TTextMessageQueue : public TFleetingTextQueue {
public:
    static constexpr std::uint64_t Capacity = 9;

    void addText(const QString &text, ::shared::TMilliseconds duration, const QColor &color) override;
};

} // namespace dravo::chat
