#pragma once

#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::exaltation {

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// Turns the player's forge requests into forge client messages: fusions,
// transfers and the history's pages; closing the forge empties its offers.
class TExaltationGameActionHandler : public QObject {
    Q_OBJECT

public:
    TExaltationGameActionHandler(
        std::shared_ptr<TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler,
        std::shared_ptr<TExaltationStorage> pExaltationStorage);

public slots:
    // Acts on the forge's action types and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleExaltationForgeDialogClosedGameAction();
    void handleExaltationForgeTransferGameAction(
        std::shared_ptr<dravo::input::TGameActionExaltationForgeTransfer> pGameAction);
    void handleExaltationForgeFusionGameAction(
        std::shared_ptr<dravo::input::TGameActionExaltationForgeFusion> pGameAction);
    void handleExaltationForgeConvergenceFusionGameAction(
        std::shared_ptr<dravo::input::TGameActionExaltationForgeConvergenceFusion> pGameAction);
    // The server's answer moves the page; a request beyond the last page or
    // before the first sends nothing.
    void handleExaltationForgeHistoryNextPageGameAction();
    void handleExaltationForgeHistoryPreviousPageGameAction();

private:
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

} // namespace dravo::exaltation
