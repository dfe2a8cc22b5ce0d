#pragma once

#include "game/blessings/TBlessingDialogData.h"

#include <QObject>

namespace dravo::protobuf::protocol {
class GameclientMessageBlessingsDialog;
class GameserverMessageBlessingsDialog;
} // namespace dravo::protobuf::protocol

namespace dravo::game {

// Turns the server's blessings dialog message into the dialog's data; others
// ask the server for it by emitting sendBlessingsDialog on this handler.
class TBlessingsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TBlessingsProtocolMessageHandler();

    // What the blessings buttons do: the dialog comes with the server's answer.
    void askServerForBlessingsDialog();

signals:
    void sendBlessingsDialog(
        const dravo::protobuf::protocol::GameclientMessageBlessingsDialog &BlessingsDialogMessage);
    void requestBlessingsDialog(dravo::game::TBlessingDialogData BlessingDialogData);

public slots:
    virtual void handleBlessingsDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageBlessingsDialog &BlessingsDialogMessage);
};

} // namespace dravo::game
