#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessageTutorialHint;
}

namespace dravo::tutorial {

// Turns the server's tutorial hints into tutorial actions.
class TTutorialProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint32_t LastHintID = 10;
    // Hints from this one on are shown on the mainland, whose minimap starts
    // from the built-in tiles.
    static constexpr std::uint32_t FirstMainlandHintID = 7;

    TTutorialProtocolMessageHandler() = default;

    void handleTutorialHintMessage(const dravo::protobuf::protocol::GameserverMessageTutorialHint &message);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
};

} // namespace dravo::tutorial
