/*
 * Shows one row of visibility flags per friend group and sends changes to the server. Rows come
 * from the friends storage, are sorted and put into the model; a click reads the group's row back
 * from the model, changes one flag and sends all three. The model is not touched by a click: it
 * follows when the storage emits visibilitySettingsChanged while the tab is shown.
 */
#include "friends/view/TFriendsConfigurationPageController.h"

#include "friends/storage/TFriendsStorage.h"
#include "friends/view/FriendSystemActions.h"
#include "friends/view/FriendsPageModels.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

Q_LOGGING_CATEGORY(friendsConfigurationLog, "dravo.friends.configuration")

namespace dravo::friends {

TFriendsConfigurationPageController::TFriendsConfigurationPageController()
    : m_pSettings(std::make_unique<TVisibilitySettingsModel>())
{
}

TFriendsConfigurationPageController::~TFriendsConfigurationPageController() = default;

void TFriendsConfigurationPageController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

QObject *TFriendsConfigurationPageController::friendSettings() const
{
    return m_pSettings.get();
}

void TFriendsConfigurationPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    const auto pStorage = friendsStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    // Connected before the request goes out, so that its answer cannot be missed; the refresh
    // below shows what is already stored in the meantime.
    m_Connections.add(connect(pStorage.get(), &TFriendsStorage::visibilitySettingsChanged, this,
        &TFriendsConfigurationPageController::refresh));
    refresh();
    sendFriendSystemAction(m_pGameSession, friendSystemAction(RequestVisibilityAction));
}

void TFriendsConfigurationPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TFriendsConfigurationPageController::refresh()
{
    const auto pStorage = friendsStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    std::vector<TVisibilitySetting> settings = pStorage->visibilitySettings();
    // With nothing stored yet, the page still gets a row for each of the four groups, with default
    // flags.
    if (settings.empty()) {
        settings = { { EFriendGroup::NoFriend }, { EFriendGroup::Contact }, { EFriendGroup::Friend },
            { EFriendGroup::CloseFriend } };
    }
    // Sorts by descending group value; rows of equal group would keep their stored order.
    std::stable_sort(settings.begin(), settings.end(),
        [](const TVisibilitySetting &left, const TVisibilitySetting &right) {
            return left.group > right.group;
        });
    m_pSettings->setElements(std::move(settings));
}

void TFriendsConfigurationPageController::changeFriendGroupSetting(
    int FriendGroupID, EVisibilityFlag Flag, bool Checked)
{
    const auto &settings = m_pSettings->elements();
    const auto found = std::find_if(settings.begin(), settings.end(),
        [FriendGroupID](const TVisibilitySetting &setting) { return int(setting.group) == FriendGroupID; });
    // Works on a copy, so the model keeps its values. If the group has no row, the flags start
    // from their defaults; the group sent is FriendGroupID in either case. Example: a row with
    // character info on, account info off and inspect on, with ShowAccountInfoFlag checked, sends
    // true, true, true.
    TVisibilitySetting setting = found == settings.end() ? TVisibilitySetting() : *found;
    switch (Flag) {
    case ShowCharacterInfoFlag:
        setting.showCharacterInfo = Checked;
        break;
    case ShowAccountInfoFlag:
        setting.showAccountInfo = Checked;
        break;
    case AllowInspectFlag:
        setting.allowInspect = Checked;
        break;
    }
    setFriendGroupSetting(
        FriendGroupID, setting.showCharacterInfo, setting.showAccountInfo, setting.allowInspect);
}

void TFriendsConfigurationPageController::setFriendGroupSetting(
    int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo, bool AllowInspect)
{
    if (!m_pGameSession)
        return;
    TFriendSystemActionMessage message = friendSystemAction(StoreVisibilityAction);
    // Passing the number through the enum and back rejects an unknown group by an exception. This
    // happens before the send, so a half-filled message never leaves.
    try {
        message.mutable_settings()->set_friend_group(
            friendGroupToProtocol(friendGroupFromProtocol(FriendGroupID)));
    } catch (const std::runtime_error &error) {
        qCWarning(friendsConfigurationLog)
            << "Not storing the setting of group" << FriendGroupID << ":" << error.what();
        return;
    }
    message.mutable_settings()->set_show_character_info(ShowCharacterInfo);
    message.mutable_settings()->set_show_account_info(ShowAccountInfo);
    message.mutable_settings()->set_allow_inspection(AllowInspect);
    sendFriendSystemAction(m_pGameSession, message);
}

} // namespace dravo::friends
