#pragma once

#include "gamewindow/buttonbar/TButtonBarHighlightButton.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {
class TDialogControllerBase;
}

namespace dravo::friends {

// The button bar's social button: lit while a friend invitation, a new
// friendship or team-finder news waits, and opening the social dialog at the
// page that shows it.
class TSocialButtonController : public gamewindow::TButtonBarHighlightButton {
    Q_OBJECT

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
    explicit TSocialButtonController(std::shared_ptr<gamewindow::TDialogControllerBase> pSocialDialog);

    bool highlighted() const override { return m_HighlightReason != NoReason; }
    int highlightReason() const { return m_HighlightReason; }
    // While the social dialog is open the player sees the news there, so the reason stays.
    void setHighlightReason(int Reason);
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

public slots:
    void onSocialButtonClicked();
    void onClicked() override { onSocialButtonClicked(); }
    void onFriendsInviteReceived();
    void onFriendshipEstablishedReceived();
    void onOwnTeamUpdateAvailable();
    void onTeamLisUpdateAvailable();

private:
    std::shared_ptr<gamewindow::TDialogControllerBase> m_pSocialDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    int m_HighlightReason = NoReason;
};

} // namespace dravo::friends
