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
// list, and applying to a team or withdrawing from it.
class TTeamJoinPageController : public TTeamFinderPageBase {
    Q_OBJECT
    Q_PROPERTY(QObject *teamsList READ teamsList CONSTANT)

public:
    TTeamJoinPageController();
    ~TTeamJoinPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    QObject *teamsList() const;
    TTeamsListSortProxyModel &teamsListModel() const { return *m_pTeamsList; }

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

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    std::unique_ptr<TTeamsListSortProxyModel> m_pTeamsList;
};

} // namespace dravo::teamfinder
