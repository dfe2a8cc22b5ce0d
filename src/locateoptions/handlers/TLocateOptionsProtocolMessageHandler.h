#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::locateoptions {

class TLocateOptionsStorage;

// Turns the server's locate options into the storage.
class TLocateOptionsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TLocateOptionsProtocolMessageHandler(
        std::shared_ptr<TLocateOptionsStorage> pLocateOptionsStorage)
        : m_pLocateOptionsStorage(std::move(pLocateOptionsStorage))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TLocateOptionsStorage> m_pLocateOptionsStorage;
};

} // namespace dravo::locateoptions
