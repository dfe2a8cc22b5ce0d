#pragma once

#include "input/gameactions/FeatureGameActions.h"

#include <QObject>

#include <memory>

namespace dravo::prey {

class TPreyProtocolMessageHandler;

// Turns the player's prey actions (201 to 206) into prey requests; it
// checks no price and changes no storage, the server answers with new data.
class TPreyGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pPreyProtocolMessageHandler);
    ~TPreyGameActionHandler() override;

public slots:
    // Acts on the prey types and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleRequestListRerollGameAction(std::shared_ptr<dravo::input::TGameActionPreySystem> pGameAction);
    void handleSelectMonsterFromListGameAction(
        std::shared_ptr<dravo::input::TGameActionSelectPreyMonsterFromList> pGameAction);
    void handleRequestBonusRerollGameAction(std::shared_ptr<dravo::input::TGameActionPreySystem> pGameAction);
    void handleRequestFreezeAndShowBestiaryMonstersGameAction(
        std::shared_ptr<dravo::input::TGameActionPreySystem> pGameAction);
    void handleSelectPreyMonsterFromBestiaryGameAction(
        std::shared_ptr<dravo::input::TGameActionSelectPreyMonsterFromBestiary> pGameAction);
    void handleRequestChangeAutoPreyExtendTypeGameAction(
        std::shared_ptr<dravo::input::TGameActionChangeAutoPreyExtendType> pGameAction);

private:
    std::shared_ptr<TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
};

} // namespace dravo::prey
