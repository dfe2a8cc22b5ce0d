#pragma once

#include "input/gameactions/IGameAction.h"

#include <QColor>
#include <QString>

namespace dravo::input {

// Shows a text to the player as a message in the game window.
class TGameActionAddTextMessage : public IGameAction
{
public:
    static constexpr int ActionType = 157;

    TGameActionAddTextMessage(const QString &text, const QColor &color);

    int getActionType() const override { return ActionType; }
    const QString &getText() const { return m_text; }
    const QColor &getColor() const { return m_color; }

private:
    QString m_text;
    QColor m_color;
};

} // namespace dravo::input
