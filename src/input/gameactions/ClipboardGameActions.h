#pragma once

#include "input/gameactions/IGameAction.h"

#include <QString>

#include <utility>

namespace dravo::input {

// Copies a text to the clipboard. A text that looks like a web link is first
// confirmed by the player unless it comes as trusted (type 143). The skill
// wheel's export copy uses this class with 143 as well.
class TGameActionCopyTextToClipboard : public IGameAction {
public:
    TGameActionCopyTextToClipboard(int actionType, QString text)
        : m_actionType(actionType)
        , m_text(std::move(text))
    {
    }

    int getActionType() const override { return m_actionType; }
    const QString &getText() const { return m_text; }

private:
    int m_actionType;
    QString m_text;
};

template<int Type>
class TGameActionCopyTextToClipboardOfType : public TGameActionCopyTextToClipboard {
public:
    static constexpr int ActionType = Type;

    explicit TGameActionCopyTextToClipboardOfType(QString text)
        : TGameActionCopyTextToClipboard(Type, std::move(text))
    {
    }
};

using TGameActionCopyChatEntryToClipboard = TGameActionCopyTextToClipboardOfType<59>;
using TGameActionCopyCreatureNameToClipboard = TGameActionCopyTextToClipboardOfType<60>;
using TGameActionCopyTrustedTextToClipboard = TGameActionCopyTextToClipboardOfType<143>;
// Asks the player before a link-like text is copied.
using TGameActionRequestConformationForCopyingTextToClipboard = TGameActionCopyTextToClipboardOfType<144>;

} // namespace dravo::input
