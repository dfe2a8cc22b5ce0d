#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "shared/style/StyleColours.h"

#include <QColor>
#include <QString>

#include <utility>

namespace dravo::input {

// Shows a text to the player: as a system message in the chat (157) or
// beneath the middle of the game view (158).
class TGameActionAddTextMessage : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType SystemChatMessageType = EGameActionType::AddSystemChatMessage;
    static constexpr EGameActionType BeneathMiddleWorldmapMessageType =
        EGameActionType::AddBeneathMiddleWorldmapMessage;
    // The colour of the client's own error texts.
    static constexpr QRgb ClientErrorColor = shared::style::ErrorMessageColor;

    TGameActionAddTextMessage(EGameActionType actionType, QString text, const QColor &color)
        : TGameActionSimple(actionType)
        , m_text(std::move(text))
        , m_color(color)
    {
    }

    const QString &getText() const { return m_text; }
    const QColor &getColor() const { return m_color; }

private:
    QString m_text;
    QColor m_color;
};

} // namespace dravo::input
