#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::tutorial {

// Turns the server's tutorial hints into tutorial actions.
class TTutorialProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TTutorialProtocolMessageHandler() = default;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
};

} // namespace dravo::tutorial
