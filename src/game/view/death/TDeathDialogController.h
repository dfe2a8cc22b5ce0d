#pragma once

#include "game/protocol/GameProtocolValues.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::game {

class IGameSession;

// The message after the character died: what the death cost and how the
// store's blessings would have helped. OK enters the world again, Cancel logs
// out, and "store" enters the world and then opens the store at the blessings.
// The message opens a few frames after the server's word, once the map has
// shown the death.
class TDeathDialogController : public gamewindow::TMessageDialogController {
    Q_OBJECT

public:
    static constexpr int FramesUntilShown = 5;

    TDeathDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Run before every rendered frame: counts down to a pending message.
    void advanceFrame();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void showDeadMessage(dravo::game::EDeathType DeathType, dravo::game::TFairFightFactor FairFightFactor,
        bool ApplicableForSubsequentBlessing);
    void onRequestOpenDeathDialog(dravo::game::EDeathType DeathType,
        dravo::game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing);
    void onLogoutRequested();
    void onButtonClicked(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);

private:
    void onWorldEntered();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_OpenStoreAfterReentry = false;
    int m_FramesUntilShown = -1;
    EDeathType m_PendingDeathType = DeathRegular;
    TFairFightFactor m_PendingFairFightFactor = 0;
    bool m_PendingSubsequentBlessing = false;
};

} // namespace dravo::game
