#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::friends {

class TAccountBadgesSortProxyModel;

// The badges tab: the account's badges under one of five filters, and a box
// per earned badge that asks the server to show it to others or hide it.
class TFriendsBadgesPageController : public gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(EBadgeFilter badgeFilter READ badgeFilter WRITE setBadgeFilter NOTIFY badgeFilterChanged)
    Q_PROPERTY(QObject *badges READ badges CONSTANT)

public:
    enum EBadgeFilter {
        ShowAll = 0,
        ShowLocked = 1,
        ShowUnlocked = 2,
        ShowPublic = 3,
        ShowHidden = 4,
    };
    Q_ENUM(EBadgeFilter)

    TFriendsBadgesPageController();
    ~TFriendsBadgesPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    EBadgeFilter badgeFilter() const;
    void setBadgeFilter(EBadgeFilter Filter);
    QObject *badges() const;

    // The shown box changes when the server sends the badges again.
    Q_INVOKABLE void updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers);

signals:
    void badgeFilterChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    void refresh();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<TAccountBadgesSortProxyModel> m_pBadges;
};

} // namespace dravo::friends
