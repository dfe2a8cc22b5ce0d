#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::shared {
class TDravoUrlTools;
}

namespace dravo::chat {

// What the chat console sends of a chat text that a hotkey or an action
// button hands it, until the console with its tabs and input line exists:
// a text to be sent at once is said in the local chat. A text meant to wait
// in the input line has no line to wait in yet and is let go.
class TChatTextSender : public QObject {
    Q_OBJECT

public:
    explicit TChatTextSender(std::shared_ptr<shared::TDravoUrlTools> pUrlTools);

    // The text, trimmed and with its addresses defused, said at normal
    // volume; a text of blanks sends nothing.
    void sendChatText(const QString &text);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<shared::TDravoUrlTools> m_pUrlTools;
};

} // namespace dravo::chat
