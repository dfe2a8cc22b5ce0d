#pragma once

#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"

#include <memory>

namespace dravo::chat {
class TChatChannelIdentifierBase;
}

namespace dravo::input {

// Does something to one chat channel (open it, close it, ...); the type says what.
class TGameActionChatChannel : public IGameAction {
public:
    TGameActionChatChannel(
        EGameActionType actionType, std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier);

    EGameActionType getActionType() const override { return m_actionType; }
    const std::shared_ptr<chat::TChatChannelIdentifierBase> &getIdentifier() const { return m_pIdentifier; }

private:
    EGameActionType m_actionType;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pIdentifier;
};

} // namespace dravo::input
