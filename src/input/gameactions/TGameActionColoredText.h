#pragma once

#include "input/gameactions/IGameAction.h"

#include <QColor>
#include <QString>

namespace dravo::input {

// A text for the player in a colour; the type says where it shows.
template<int Type>
class TGameActionColoredText : public IGameAction {
public:
    static constexpr int ActionType = Type;

    TGameActionColoredText(const QString &text, const QColor &color)
        : m_text(text)
        , m_color(color)
    {
    }

    int getActionType() const override { return ActionType; }
    const QString &getText() const { return m_text; }
    const QColor &getColor() const { return m_color; }

private:
    QString m_text;
    QColor m_color;
};

} // namespace dravo::input
