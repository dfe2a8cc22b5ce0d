/*
 * Carries one text and its colour to the status line; both are set at construction and can only be
 * read afterwards.
 */
#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "shared/style/StyleColours.h"

#include <QColor>
#include <QString>

#include <utility>

namespace dravo::input {

// Shows a text in the game window's status line.
class TGameActionSetStatusLine : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::SetStatusLine;
    // An alpha in this value has no effect, because a QColor built from a QRgb is opaque.
    static constexpr QRgb DefaultColor = shared::style::MessageColor;

    // A temporary string is moved through to the member without a copy.
    explicit TGameActionSetStatusLine(QString text, const QColor &color = QColor(DefaultColor))
        : m_text(std::move(text))
        , m_color(color)
    {
    }

    EGameActionType getActionType() const override { return ActionType; }
    const QString &getText() const { return m_text; }
    const QColor &getColor() const { return m_color; }

private:
    QString m_text;
    QColor m_color;
};

} // namespace dravo::input
