/*
 * Builds the game session the friend view tests run on: storages and protocol handler are real,
 * the session is a mock that hands them out, and the network end is replaced by a list of strings.
 * A page asks the session for storage and handler, and an action it sends arrives as a signal of
 * the handler, which is written into the list in the order of sending. The free functions turn
 * model rows and menu entries into plain vectors that a test can compare in one line.
 */
#pragma once

#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsInviteStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/IGameAction.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "support/TMockGameSession.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace friendsview {

namespace pp = dravo::protobuf::protocol;
using namespace dravo::friends;

// A session with real friend storages and handler; the actions the pages
// send are kept as "action:account:group:text:badge+:settings" with the
// fields they carry.
class TFriendsSession {
public:
    // Just these two getters are given an answer. Other getters of the mock return an empty value
    // without a warning, unless a test sets them up itself.
    TFriendsSession()
    {
        using ::testing::Return;
        ON_CALL(*pSession, getFriendsStorage()).WillByDefault(Return(pStorage));
        ON_CALL(*pSession, getFriendsProtocolMessageHandler()).WillByDefault(Return(pHandler));
        // The connection has no context object and captures this, so it lasts as long as the
        // handler. A TFriendsSession must therefore stay where it was built and outlive whatever
        // still sends through its handler.
        QObject::connect(pHandler.get(), &TFriendsProtocolMessageHandler::sendFriendSystemAction,
            [this](const pp::GameclientMessageFriendSystemAction &message) {
                std::string text = std::to_string(message.action());
                // Tests for presence and not for the value, since 0 can be a real value. A field
                // that is not set leaves no gap: a search is "11:Mira", with the text right after
                // the action.
                if (message.has_value_2())
                    text += ":" + std::to_string(message.value_2());
                if (message.has_value_3())
                    text += ":" + std::to_string(message.value_3());
                if (message.has_text_4())
                    text += ":" + message.text_4();
                // The sign is the flag that belongs to the number, so "13:2+" is action 13
                // switching badge 2 on.
                if (message.has_value_5())
                    text += ":" + std::to_string(message.value_5()) + (message.flag_6() ? "+" : "-");
                if (message.has_settings()) {
                    const auto &settings = message.settings();
                    // A capital letter is a granted right and a small one a refused right: "1CAi"
                    // is group 1 with character and account info but no inspection.
                    text += ":" + std::to_string(settings.friend_group()) +
                        (settings.show_character_info() ? "C" : "c") +
                        (settings.show_account_info() ? "A" : "a") +
                        (settings.allow_inspection() ? "I" : "i");
                }
                sent.push_back(text);
            });
    }

    // Members are initialised in the order they are declared. The three storages have to come
    // before pStorage, and pStorage before pHandler, as each is passed to the next.
    std::shared_ptr<TFriendsFriendListStorage> pFriends = std::make_shared<TFriendsFriendListStorage>();
    std::shared_ptr<TFriendsAccountSearchStorage> pSearch = std::make_shared<TFriendsAccountSearchStorage>();
    std::shared_ptr<TFriendsInviteStorage> pInvites = std::make_shared<TFriendsInviteStorage>();
    std::shared_ptr<TFriendsStorage> pStorage =
        std::make_shared<TFriendsStorage>(pFriends, pSearch, pInvites);
    std::shared_ptr<TFriendsProtocolMessageHandler> pHandler =
        std::make_shared<TFriendsProtocolMessageHandler>(pStorage);
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    std::vector<std::string> sent;
};

inline TFriendList::TFriendEntry friendEntry(std::uint32_t account, const char *name, EFriendGroup group)
{
    TFriendList::TFriendEntry entry;
    entry.accountId = account;
    entry.name = QString::fromUtf8(name);
    entry.friendGroup = group;
    return entry;
}

// The rows' values of a role, top to bottom.
template<typename T>
std::vector<T> column(const QAbstractItemModel &model, const QByteArray &role)
{
    std::vector<T> values;
    // Looks the role number up by its name. An unknown name gives -1, so a misspelt role does not
    // read the values of another one.
    const int roleNumber = model.roleNames().key(role, -1);
    for (int row = 0; row < model.rowCount(); ++row)
        values.push_back(model.data(model.index(row, 0), roleNumber).template value<T>());
    return values;
}

// The texts of the shared menu's entries ("-" for a separator, "[x]" before a checked one).
inline std::vector<std::string> menuTexts(const dravo::gamewindow::TContextMenuController &menu)
{
    // A separator takes a place in the result too, so a position in this vector is the index that
    // trigger() expects.
    std::vector<std::string> texts;
    for (const dravo::gamewindow::TContextMenuEntryItem *pEntry : menu.entryItems())
        texts.push_back(
            pEntry->isSeparator() ? "-" : (pEntry->checked() ? "[x]" : "") + pEntry->text().toStdString());
    return texts;
}

// Emits the entry's signal as a click would. The index refers to the menu shown last and counts
// separators.
inline void trigger(const dravo::gamewindow::TContextMenuController &menu, std::size_t entry)
{
    emit menu.entryItems().at(entry)->triggered();
}

} // namespace friendsview
