/*
 * Copies the text and its colour into the action's own members.
 */
#include "input/gameactions/TGameActionAddTextMessage.h"

namespace dravo::input {

TGameActionAddTextMessage::TGameActionAddTextMessage(const QString &text, const QColor &color)
    : m_text(text)
    , m_color(color)
{
}

} // namespace dravo::input
