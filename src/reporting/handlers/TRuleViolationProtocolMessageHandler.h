#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::reporting {

// Turns the server's messages into reportable statements.
class TRuleViolationProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TRuleViolationProtocolMessageHandler(
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper)
        : m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

} // namespace dravo::reporting
