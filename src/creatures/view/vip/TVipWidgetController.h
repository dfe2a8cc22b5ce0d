#pragma once

#include "creatures/view/vip/TEditVipDialogController.h"
#include "creatures/view/vip/TVipWidgetDataModel.h"
#include "creatures/view/vip/TVipWidgetDataModelSortFilterProxy.h"
#include "creatures/vip/TVipData.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>
#include <vector>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::creatures {

// The sidebar widget of the player's VIPs. It owns the list model, its proxy
// and the widget's dialogs, turns clicks into menus and game actions, turns
// VIP game actions into dialogs and dialog results into VIP game actions,
// keeps the widget's options in the character's sidebar options and plays
// the log-in and log-out sounds. The VIP data itself is only ever changed
// through the actions it publishes.
class TVipWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT

public:
    static constexpr const char *QmlFile = "qrc:/qml/vipwidget.qml";
    static constexpr int MaxNameLength = 29;
    // The order in which the context menu lists what applies, with separators.
    static const input::TGameActionTypes &contextMenuLayout();

    // Throws std::runtime_error when the widget's item cannot be made.
    TVipWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    ~TVipWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    TVipWidgetDataModel &model() { return m_Model; }
    TVipWidgetDataModelSortFilterProxy &proxy() { return m_Proxy; }
    gamewindow::TGenericEnterTextDialogController &addVipDialog() { return m_AddVipDialog; }
    gamewindow::TGenericEnterTextDialogController &addGroupDialog() { return m_AddGroupDialog; }
    gamewindow::TGenericEnterTextDialogController &editGroupDialog() { return m_EditGroupDialog; }
    TEditVipDialogController &editVipDialog() { return m_EditVipDialog; }
    gamewindow::TMessageDialogController &messageDialog() { return m_MessageDialog; }

public slots:
    void onVipDoubleClicked(QString VipName);
    void onVipOrGroupClicked(
        QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onPlayerNameToAddToVipListReceived(QString PlayerName);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction) override;
    void onVipDataEdited(dravo::creatures::TVipData VipData);
    void saveWidgetOptions() override;
    void onGroupNameToAddToVipListReceived(QString GroupName);
    void onGroupNameEditedReceived(QString GroupName);

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void onLoginOrLogoutStateUpdate(creatures::EVipState State);
    void openEditVipDialog(const QString &vipName);
    void openAddGroupDialog();
    void openEditGroupDialog(const QString &groupName);
    void setHideOffline(bool hide);
    void setShowGroups(bool show);
    void applyShowGroups(bool show);

    ::shared::TQtConnectionManager m_OwnConnections;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    TVipWidgetDataModel m_Model;
    TVipWidgetDataModelSortFilterProxy m_Proxy;
    gamewindow::TGenericEnterTextDialogController m_AddVipDialog;
    gamewindow::TGenericEnterTextDialogController m_AddGroupDialog;
    gamewindow::TGenericEnterTextDialogController m_EditGroupDialog;
    TEditVipDialogController m_EditVipDialog;
    creatures::TVipGroupData m_EditedGroup;
    gamewindow::TMessageDialogController m_MessageDialog;
};

} // namespace dravo::creatures
