#pragma once

#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

class TDialogControllerBase;

// The button bar's social button: lit while a friend invitation, a new
// friendship or team-finder news waits, and opening the social dialog at the
// page that shows it.
class TSocialButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)

public:
    // Why the button is lit.
    enum EHighlightReason {
        NoReason = 0,
        FriendInvitation = 1,
        FriendshipEstablished = 2,
        OwnTeamUpdate = 3,
        TeamListUpdate = 4,
    };

    // The social dialog may be missing; then news always lights the button.
    explicit TSocialButtonController(std::shared_ptr<TDialogControllerBase> pSocialDialog);

    bool highlighted() const { return m_HighlightReason != NoReason; }
    int highlightReason() const { return m_HighlightReason; }
    // While the social dialog is open the player sees the news there, so the reason stays.
    void setHighlightReason(int Reason);
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onSocialButtonClicked();
    void onFriendsInviteReceived();
    void onFriendshipEstablishedReceived();
    void onOwnTeamUpdateAvailable();
    void onTeamLisUpdateAvailable();

private:
    std::shared_ptr<TDialogControllerBase> m_pSocialDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    int m_HighlightReason = NoReason;
};

} // namespace dravo::gamewindow
