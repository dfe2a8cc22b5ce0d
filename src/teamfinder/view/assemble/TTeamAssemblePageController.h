/*
 * Connects the own team's QML page with the session's team storage. QML reads the settings form
 * and both lists through CONSTANT properties, whose objects live as long as the controller, and
 * follows the changing state through two signals. Slots take the player's clicks as well as the
 * signals of the storage and the handler, which are connected only between showDialogTab() and
 * hideDialogTab().
 */
#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "teamfinder/view/TTeamFinderPageBase.h"
#include "teamfinder/view/settings/TTeamSettings.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::teamfinder {

class TActivitiesSortProxyModel;
class TTeamFinderStorage;
class TTeamMembersSortProxyModel;

// The social dialog's page of the own team: pick an activity, fill in the
// settings and list the team; once listed, answer applicants, invite, update
// the settings or unlist the team.
class TTeamAssemblePageController : public TTeamFinderPageBase {
    Q_OBJECT
    Q_PROPERTY(bool assemblyStarted READ assemblyStarted NOTIFY assemblyStartedChanged)
    Q_PROPERTY(QString activityName READ activityName NOTIFY assemblyStartedChanged)
    Q_PROPERTY(bool isInParty READ isInParty NOTIFY isInPartyChanged)
    Q_PROPERTY(QObject *teamSettings READ teamSettings CONSTANT)
    Q_PROPERTY(QObject *activityList READ activityList CONSTANT)
    Q_PROPERTY(QObject *teamMembers READ teamMembers CONSTANT)

public:
    TTeamAssemblePageController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TTeamAssemblePageController() override;

    bool assemblyStarted() const;
    // Shares its notify signal with assemblyStarted, since both are derived from the stored team
    // parameters.
    QString activityName() const;
    bool isInParty() const;
    QObject *teamSettings() { return &m_teamSettings; }
    TTeamSettings &settings() { return m_teamSettings; }
    QObject *activityList() const;
    // This and the other reference getters need no null check: the constructor makes the objects
    // and nothing resets them.
    TActivitiesSortProxyModel &activities() const { return *m_pActivities; }
    QObject *teamMembers() const;
    TTeamMembersSortProxyModel &members() const { return *m_pMembers; }
    gamewindow::TMessageDialogController &errorDialog() const { return *m_pErrorDialog; }

signals:
    void assemblyStartedChanged();
    void isInPartyChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    // The row as the activities list shows it; one outside the list is
    // logged and changes nothing.
    void onStartAssembleTeamClicked(int ActivityRowIndex);
    void onUpdateTeamSettingsClicked();
    void onUnlistTeamClicked();
    void onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw);
    // A plain call and not a property, so QML is not told when the level changes and has to ask
    // again.
    uint getLeaderlevel() const;
    // The following slots are also called directly by showDialogTab(), so they must work when no
    // signal has arrived and when there is no storage or session.
    void onTeamParametersChanged();
    void onTeamMembersChanged();
    void onOwnTeamUpdateAvailable();

private:
    void buildActivities();
    // Throws std::runtime_error for a row outside the list, so call it only where that is caught,
    // as onStartAssembleTeamClicked() does.
    void startAssembleTeam(int activityRow);
    bool settingsAreValid();
    void sendSettings(const TTeamParameters &parameters);

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pErrorDialog;
    // Null until the tab is first shown, and again when a session has no storage; fetched anew at
    // each showing.
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    TTeamSettings m_teamSettings;
    std::unique_ptr<TActivitiesSortProxyModel> m_pActivities;
    std::unique_ptr<TTeamMembersSortProxyModel> m_pMembers;
};

} // namespace dravo::teamfinder
