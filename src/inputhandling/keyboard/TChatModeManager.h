#pragma once

#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionValue.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::chat {

enum EChatMode : std::int32_t {
    CHAT_OFF = 0,
    CHAT_ON = 1,
    CHAT_TEMPORARY_ON = 2,
};

// Whether plain keys type into the chat or play the game. The hotkeys and
// the walking keys follow it: chat off picks the chat-off bindings, both
// other modes the chat-on bindings. The temporary mode turns chat on for one
// message. Every change goes through setChatMode, so chatModeChanged tells
// exactly the changes.
class TChatModeManager : public QObject {
    Q_OBJECT

public:
    TChatModeManager();
    ~TChatModeManager() override;

    virtual EChatMode getChatMode() const;
    virtual void setChatMode(EChatMode mode);
    // The chat-mode button: off turns on, both other modes turn off.
    virtual void toggleChatMode();
    // The input line is being sent: a temporary chat ends.
    virtual void endTemporaryChatMode();
    // The chat input was clicked: off turns on, other modes stay.
    virtual void enableChatMode();
    // The hotkeys' switch: on and off are set; the temporary mode only from off.
    virtual void handleSwitchChatModeGameAction(
        std::shared_ptr<input::TGameActionSwitchChatMode> pGameAction);
    virtual bool isChatModeOn() const;

signals:
    void chatModeChanged();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // A temporary chat does not outlive its session.
    void onCurrentGamesessionDisconnected();

private:
    EChatMode m_Mode = CHAT_OFF;
};

} // namespace dravo::chat
