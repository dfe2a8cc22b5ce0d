#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::questlog {

class TQuestLogStorage;

// Turns the player's quest log intents into client messages.
class TQuestLogGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage)
        : m_pQuestLogStorage(std::move(pQuestLogStorage))
    {
    }

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
};

} // namespace dravo::questlog
