#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::friends {

class TVisibilitySettingsModel;

// The visibility tab: per friend group what its members may see of the
// player's characters and account, stored on the server.
class TFriendsConfigurationPageController : public gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject *friendSettings READ friendSettings CONSTANT)

public:
    enum EVisibilityFlag {
        ShowCharacterInfoFlag = 0,
        ShowAccountInfoFlag = 1,
        AllowInspectFlag = 2,
    };
    Q_ENUM(EVisibilityFlag)

    TFriendsConfigurationPageController();
    ~TFriendsConfigurationPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    QObject *friendSettings() const;

    // Sends the group's three flags as given; a group outside 0..3 sends
    // nothing and is logged.
    Q_INVOKABLE void setFriendGroupSetting(
        int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo, bool AllowInspect);
    // A click on one box: the group's stored flags with that one changed.
    // The other two go as stored, not as a box shows them because everybody
    // has them, so that granting a flag to everybody never copies it into
    // the other groups.
    Q_INVOKABLE void changeFriendGroupSetting(int FriendGroupID, EVisibilityFlag Flag, bool Checked);

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    void refresh();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<TVisibilitySettingsModel> m_pSettings;
};

} // namespace dravo::friends
