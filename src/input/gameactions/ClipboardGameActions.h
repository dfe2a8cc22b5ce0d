#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <QString>

#include <utility>

namespace dravo::input {

// Copies a text to the clipboard. A text that looks like a web link is first
// confirmed by the player unless it comes as trusted (type 143). The skill
// wheel's export copy uses this class with 143 as well.
class TGameActionCopyTextToClipboard : public IGameAction {
public:
    TGameActionCopyTextToClipboard(EGameActionType actionType, QString text)
        : m_actionType(actionType)
        , m_text(std::move(text))
    {
    }

    EGameActionType getActionType() const override { return m_actionType; }
    const QString &getText() const { return m_text; }

private:
    EGameActionType m_actionType;
    QString m_text;
};

template<EGameActionType Type>
class TGameActionCopyTextToClipboardOfType : public TGameActionCopyTextToClipboard {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionCopyTextToClipboardOfType(QString text)
        : TGameActionCopyTextToClipboard(Type, std::move(text))
    {
    }
};

using TGameActionCopyChatEntryToClipboard =
    TGameActionCopyTextToClipboardOfType<EGameActionType::CopyChatEntryToClipboard>;
using TGameActionCopyCreatureNameToClipboard =
    TGameActionCopyTextToClipboardOfType<EGameActionType::CopyCreatureNameToClipboard>;
using TGameActionCopyTrustedTextToClipboard =
    TGameActionCopyTextToClipboardOfType<EGameActionType::CopyTrustedTextToClipboard>;
// Asks the player before a link-like text is copied.
using TGameActionRequestConformationForCopyingTextToClipboard =
    TGameActionCopyTextToClipboardOfType<EGameActionType::RequestConfirmationForCopyingTextToClipboard>;

} // namespace dravo::input
