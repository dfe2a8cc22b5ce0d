#pragma once

#include "friends/values/EFriendGroup.h"
#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::friends {

class TFriendListSortProxyModel;
class TFriendsFriendListStorage;

// The friend list tab: the befriended accounts by their main characters,
// sorted by name and filtered by friend group. A row's menu moves the account
// to another group or ends the friendship after a question; both change the
// stored list at once, before the server answers. A click on a row searches
// the account.
class TFriendsFriendListPageController : public gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject *friendList READ friendList CONSTANT)
    Q_PROPERTY(EShowFilter showFilter READ showFilter WRITE setShowFilter NOTIFY showFilterChanged)

public:
    enum EShowFilter {
        ShowAll = 0,
        ShowCloseFriends = 1,
        ShowFriends = 2,
        ShowContacts = 3,
    };
    Q_ENUM(EShowFilter)

    TFriendsFriendListPageController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TFriendsFriendListPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    const std::shared_ptr<game::IGameSession> &gameSession() const { return m_pGameSession; }

    QObject *friendList() const;
    EShowFilter showFilter() const;
    void setShowFilter(EShowFilter Filter);
    gamewindow::TMessageDialogController &confirmDialog() const { return *m_pConfirmDialog; }
    std::uint32_t accountAwaitingUnfriend() const { return m_AccountAwaitingUnfriend; }

    Q_INVOKABLE void showAccountDetails(int AccountIDRaw);
    Q_INVOKABLE void showContextMenuForAccountID(int AccountIDRaw);

    // What the menu's entries do. A group a friend cannot be in throws
    // std::runtime_error "unhandled enum value"; nothing is sent or changed.
    void changeFriendGroup(std::uint32_t AccountID, EFriendGroup Group);
    // Asks whether to end the friendship with the account.
    void askToUnfriend(std::uint32_t AccountID);

signals:
    void showFilterChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    virtual void updateFriendList();

private slots:
    void onConfirmDialogAccepted();

private:
    std::shared_ptr<TFriendsFriendListStorage> storage() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::unique_ptr<TFriendListSortProxyModel> m_pFriendList;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pConfirmDialog;
    std::uint32_t m_AccountAwaitingUnfriend = 0;
};

} // namespace dravo::friends
