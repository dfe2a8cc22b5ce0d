#pragma once

#include <QObject>

#include <cstdint>

namespace dravo::chat {

enum EChatMode : std::int32_t {
    CHAT_OFF = 0,
    CHAT_ON = 1,
    CHAT_TEMPORARY_ON = 2,
};

// Whether plain keys type into the chat or play the game. The hotkeys and
// the walking keys follow it: chat off picks the chat-off bindings, both
// other modes the chat-on bindings.
class TChatModeManager : public QObject {
    Q_OBJECT

public:
    TChatModeManager();
    ~TChatModeManager() override;

    virtual EChatMode getChatMode() const;
    virtual void setChatMode(EChatMode mode);
    virtual bool isChatModeOn() const;

signals:
    void chatModeChanged();

private:
    EChatMode m_Mode = CHAT_OFF;
};

} // namespace dravo::chat
