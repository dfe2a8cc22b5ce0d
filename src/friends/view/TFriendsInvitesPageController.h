#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <cstdint>
#include <memory>

namespace dravo::friends {

class TBlacklistModel;
class TInviteListModel;

// The invitations tab: the friend invitations received and sent and the
// blacklist, one list at a time. Its menus accept, decline or withdraw an
// invitation and take an account off the blacklist; every change is a
// request, and the lists change when the server sends them again.
class TFriendsInvitesPageController : public gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject *receivedInvites READ receivedInvites CONSTANT)
    Q_PROPERTY(QObject *sentInvites READ sentInvites CONSTANT)
    Q_PROPERTY(QObject *blacklist READ blacklist CONSTANT)
    Q_PROPERTY(
        EShownListType shownListType READ shownListType WRITE setShownListType NOTIFY shownListTypeChanged)

public:
    enum EShownListType {
        ReceivedInvites = 0,
        SentInvites = 1,
        Blacklist = 2,
    };
    Q_ENUM(EShownListType)

    TFriendsInvitesPageController();
    ~TFriendsInvitesPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    const std::shared_ptr<game::IGameSession> &gameSession() const { return m_pGameSession; }

    QObject *receivedInvites() const;
    QObject *sentInvites() const;
    QObject *blacklist() const;
    EShownListType shownListType() const { return m_ShownListType; }
    void setShownListType(EShownListType Type);

    Q_INVOKABLE void showContextMenuForSentInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForReceivedInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForBlacklistedAccount(uint BlacklistedAccountID);

signals:
    void shownListTypeChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void updateInviteLists();
    void updateBlacklist();

private:
    void showOneActionMenu(const char *pTextId, std::int32_t Action, std::uint32_t AccountID);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::unique_ptr<TInviteListModel> m_pReceivedInvites;
    std::unique_ptr<TInviteListModel> m_pSentInvites;
    std::unique_ptr<TBlacklistModel> m_pBlacklist;
    EShownListType m_ShownListType = ReceivedInvites;
};

} // namespace dravo::friends
