#pragma once

#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "inputhandling/gameactions/GameActionMakers.h"

#include <QObject>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {

// Carries out an action-bar button: publishes the action that a hotkey with
// the button's assignment in the current hotkey set would publish.
class TActionButtonGameActionHandler : public QObject {
    Q_OBJECT

public:
    // The spell look-up is the session's spell information.
    TActionButtonGameActionHandler(
        std::shared_ptr<config::TClientOptions> pClientOptions, TSpellIDFromText spellIDFromText);
    ~TActionButtonGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleActionButtonTriggeredGameAction(
        std::shared_ptr<dravo::input::TGameActionActionButtonTriggered> pAction);

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TSpellIDFromText m_spellIDFromText;
};

} // namespace dravo::input
