#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessageScreenshotEvent;
}

namespace dravo::screenshot {

// Turns the server's screenshot events into screenshot requests; the options
// decide in the manager whether one is taken.
class TScreenshotProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TScreenshotProtocolMessageHandler() = default;

public slots:
    // Throws std::runtime_error "unhandled enum value" for an event outside
    // 1 to 13.
    void handleScreenshotEventMessage(
        const dravo::protobuf::protocol::GameserverMessageScreenshotEvent &ScreenshotEventMessage);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
};

} // namespace dravo::screenshot
