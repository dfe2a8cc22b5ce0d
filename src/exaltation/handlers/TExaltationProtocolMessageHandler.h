#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::exaltation {

class TExaltationStorage;

// Turns the server's exaltation forge messages into the storage.
class TExaltationProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pExaltationStorage)
        : m_pExaltationStorage(std::move(pExaltationStorage))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

} // namespace dravo::exaltation
