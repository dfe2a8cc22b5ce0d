/*
 * Shows queued texts one at a time; time moves only through update, which the owner has to call
 * repeatedly.
 */
#include "chat/textstorage/TFleetingTextQueue.h"

namespace dravo::chat {

TFleetingTextQueue::~TFleetingTextQueue() = default;

void TFleetingTextQueue::addText(const QString &text, ::shared::TMilliseconds duration, const QColor &color)
{
    m_WaitingTexts.push_back({ text, duration, color });
}

void TFleetingTextQueue::update(::shared::TMilliseconds now)
{
    // A text's time starts when it is taken up, not when it is added: taken at 5000 with a
    // duration of 1000, it is visible at 5999 and gives way at 6000.
    if (now < m_EndTime) {
        m_Visible = true;
        return;
    }
    m_Visible = false;
    if (m_WaitingTexts.empty())
        return;
    const TFleetingTextQueueEntry next = m_WaitingTexts.front();
    m_WaitingTexts.pop_front();
    m_CurrentText = next.text;
    m_CurrentColor = next.color;
    m_EndTime = now + next.duration;
    m_StartTime = now;
    m_RichText = false;
    m_Visible = true;
}

void TFleetingTextQueue::clearCurrentText()
{
    m_CurrentText.clear();
    // An end time of 0 lets the next update move on at once.
    m_EndTime = 0;
    m_Visible = false;
    m_CurrentColor = Qt::white;
}

void TFleetingTextQueue::clear()
{
    m_WaitingTexts.clear();
    clearCurrentText();
}

void TTextMessageQueue::addText(const QString &text, ::shared::TMilliseconds duration, const QColor &color)
{
    if (!m_WaitingTexts.empty() && m_WaitingTexts.size() >= Capacity)
        m_WaitingTexts.pop_front();
    // With nothing visible, 3000 is queued as 6000.
    TFleetingTextQueue::addText(text, m_Visible ? duration : 2 * duration, color);
}

} // namespace dravo::chat
