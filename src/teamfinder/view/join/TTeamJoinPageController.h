#pragma once

#include "teamfinder/view/TTeamFinderPageBase.h"

#include <cstdint>
#include <memory>

namespace dravo::gamewindow {
class TContextMenuController;
}

namespace dravo::teamfinder {

class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;
class TTeamsListSortProxyModel;

// The social dialog's page of the teams others listed: filters, the sorted
// list, and applying to a team or withdrawing from it, which the page says
// until it is shown anew.
class TTeamJoinPageController : public TTeamFinderPageBase {
    Q_OBJECT
    Q_PROPERTY(QObject *teamsList READ teamsList CONSTANT)
    Q_PROPERTY(QString joinConfirmation READ joinConfirmation NOTIFY joinConfirmationChanged)

public:
    TTeamJoinPageController();
    ~TTeamJoinPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    QObject *teamsList() const;
    TTeamsListSortProxyModel &teamsListModel() const { return *m_pTeamsList; }
    // What the player last did on a team, as the server log tells it; empty
    // before that.
    QString joinConfirmation() const { return m_joinConfirmation; }

signals:
    void joinConfirmationChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw);
    void onTeamLisUpdateAvailable();
    void onTeamsChanged();

private:
    void offerJoinEntry(gamewindow::TContextMenuController &menu, const char *textId,
        const char *confirmationId, std::weak_ptr<TTeamFinderProtocolMessageHandler> pHandler,
        std::uint32_t teamId, std::int32_t newStatus, int action);
    void setJoinConfirmation(const QString &confirmation);

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    std::unique_ptr<TTeamsListSortProxyModel> m_pTeamsList;
    QString m_joinConfirmation;
};

} // namespace dravo::teamfinder
