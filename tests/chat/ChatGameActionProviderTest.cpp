// The chat's two menus: what a channel's tab and a line of a channel offer.
#include "chat/channel/TChatChannel.h"
#include "chat/providers/TChatGameActionProvider.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/vip/TVipStorage.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ReportGameActions.h"
#include "inputhandling/providers/TGenericChatGameActionProvider.h"
#include "network/ManualClock.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <vector>

namespace dravo {
namespace {
using chat::TChatChannelIdentifierBase;
using chat::TChatEntry;
using input::TGameActionList;

// Reduces a menu to its action types in menu order, so one comparison with a literal list checks
// both which entries are offered and where they stand.
dravo::input::TGameActionTypes typesOf(const TGameActionList &actions)
{
    dravo::input::TGameActionTypes types {};
    for (const auto &pAction : actions)
        types.push_back(pAction->getActionType());
    return types;
}

// GoogleTest builds this fixture anew for each test, so a channel opened or an option set in one
// test is gone in the next. A test first brings the storage or the options into the state it needs
// and then asks the provider for a menu, which reflects that state.
class ChatGameActionProviderTest : public testing::Test {
protected:
    // The identifier handed back is built separately from the storage call, with the same caption
    // and id. Passing it to the provider or the storage therefore relies on channels being found
    // by what an identifier holds, not by its address.
    std::shared_ptr<TChatChannelIdentifierBase> openServerChannel(std::uint16_t channelId, bool own)
    {
        m_pChannels->openServerChannel(channelId, QStringLiteral("Channel"), own, {}, {}, {});
        return std::make_shared<chat::TChannelIDChatChannelIdentifier>(QStringLiteral("Channel"), channelId);
    }
    dravo::input::TGameActionTypes channelMenu(
        const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
    {
        return typesOf(m_Provider.getChannelGameActions(pIdentifier));
    }
    // The text holds a bare ampersand, while the row that entryMenu passes holds the escaped form,
    // so a test can tell which of the two an action was built from. Every line gets statement id
    // 42, even a character's line or a plain one, so a missing report entry cannot be put down to
    // a missing id.
    static TChatEntry entry(chat::EChatEntryKind kind, const QString &speaker, bool traded = false)
    {
        TChatEntry line;
        line.kind = kind;
        line.text = QStringLiteral("hi & bye");
        line.speakerName = speaker;
        line.statementId = 42;
        line.traded = traded;
        return line;
    }
    // The shown row is the same for every call and names Tom whatever the line's speaker is; the
    // speaker comes from the line alone. The player is Mira, so a line spoken by Mira counts as
    // the player's own. The last argument, true, is the secondary view flag that the select-all
    // action must report back.
    TGameActionList entryMenu(const TChatEntry &line, const QString &selection = {}) const
    {
        return m_Provider.getChatEntryGameActions(
            QStringLiteral("<b>12:00</b> Tom: hi &amp; bye"), line, selection, QStringLiteral("Mira"), true);
    }

    // This member and the options must stay declared above the provider, because members are
    // initialised in the order of their declaration and the provider's initialiser copies both
    // pointers.
    std::shared_ptr<chat::TChatChannelStorage> m_pChannels = std::make_shared<chat::TChatChannelStorage>(
        1000, std::make_shared<chat::TClientChatEntryFactory>(std::make_shared<TManualClock>()));
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    // Both providers are given the same channel storage, so a channel opened by a test is visible
    // to whichever of them builds the entry. The VIP storage is created in place and no test keeps
    // a pointer to it, so no test adds anybody to it.
    chat::TChatGameActionProvider m_Provider { m_pChannels,
        std::make_shared<input::TGenericChatGameActionProvider>(
            m_pChannels, std::make_shared<creatures::TVipStorage>()),
        m_pOptions };
};

// Neither channel is opened here: the storage has the local chat and the server log from the
// start.
TEST_F(ChatGameActionProviderTest, TheFixedChannelsCannotBeClosedAndTheServerLogNotMuted)
{
    EXPECT_EQ(channelMenu(std::make_shared<chat::TLocalChatChannelIdentifier>()),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::ClearChatChannel, input::EGameActionType::SaveChatChannel,
            input::EGameActionType::ShowAsSecondaryChat, input::EGameActionType::MuteChatChannel }));
    // The list differs from the local chat's only in lacking the mute entry at its end.
    EXPECT_EQ(channelMenu(std::make_shared<chat::TServerLogChannelIdentifier>()),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::ClearChatChannel, input::EGameActionType::SaveChatChannel,
            input::EGameActionType::ShowAsSecondaryChat }));
}

// One server channel and the exact menu expected for it. The name becomes part of the test's name,
// so it has to be unique among the rows and made of letters, digits and underscores.
struct TServerChannelRow {
    const char *name;
    std::uint16_t channelId;
    bool own;
    bool joinLeaveShown;
    dravo::input::TGameActionTypes menu {};
};

// WithParamInterface only adds GetParam and does not derive from testing::Test, so the fixture
// remains the single Test base. TestWithParam would bring in a second one.
class ServerChannelMenuTest : public ChatGameActionProviderTest,
                              public testing::WithParamInterface<TServerChannelRow> { };

TEST_P(ServerChannelMenuTest, OffersWhatTheChannelsIdAndOwnerAllow)
{
    const TServerChannelRow &row = GetParam();
    // The provider already exists when the option changes, so the join and leave entry has to
    // follow the current value in the shared options, not one read at construction.
    m_pOptions->setBoolOption(config::EClientOption::consoleShowJoinLeaveMessages, row.joinLeaveShown);
    EXPECT_EQ(channelMenu(openServerChannel(row.channelId, row.own)), row.menu);
}

// The rows separate what the id decides from what ownership decides. Ids 15000 and 25000 get a
// join and leave entry and 500 gets none, even with the option on. Inviting and excluding need an
// own channel of either id. The guild message needs both: 15000 owned has it, while 15000 of
// another player and 500 owned do not. The join and leave entry names the change it would make, so
// option on gives Hide and option off gives Show.
INSTANTIATE_TEST_SUITE_P(Channels, ServerChannelMenuTest,
    testing::Values(
        TServerChannelRow { "OwnGuildChannel", 15000, true, true,
            { input::EGameActionType::ContextMenu, input::EGameActionType::ClearChatChannel,
                input::EGameActionType::SaveChatChannel, input::EGameActionType::CloseChatChannel,
                input::EGameActionType::ShowServerMessagesInChatChannel,
                input::EGameActionType::InviteToOwnChatChannel,
                input::EGameActionType::ExcludeFromOwnChatChannel, input::EGameActionType::GetGuildMessage,
                input::EGameActionType::HideJoinLeaveMessages, input::EGameActionType::ShowAsSecondaryChat,
                input::EGameActionType::MuteChatChannel } },
        TServerChannelRow { "OthersGuildChannel", 15000, false, false,
            { input::EGameActionType::ContextMenu, input::EGameActionType::ClearChatChannel,
                input::EGameActionType::SaveChatChannel, input::EGameActionType::CloseChatChannel,
                input::EGameActionType::ShowServerMessagesInChatChannel,
                input::EGameActionType::ShowJoinLeaveMessages, input::EGameActionType::ShowAsSecondaryChat,
                input::EGameActionType::MuteChatChannel } },
        TServerChannelRow { "TeamFinderChannel", 25000, false, true,
            { input::EGameActionType::ContextMenu, input::EGameActionType::ClearChatChannel,
                input::EGameActionType::SaveChatChannel, input::EGameActionType::CloseChatChannel,
                input::EGameActionType::ShowServerMessagesInChatChannel,
                input::EGameActionType::HideJoinLeaveMessages, input::EGameActionType::ShowAsSecondaryChat,
                input::EGameActionType::MuteChatChannel } },
        TServerChannelRow { "OwnPrivateChannel", 500, true, true,
            { input::EGameActionType::ContextMenu, input::EGameActionType::ClearChatChannel,
                input::EGameActionType::SaveChatChannel, input::EGameActionType::CloseChatChannel,
                input::EGameActionType::ShowServerMessagesInChatChannel,
                input::EGameActionType::InviteToOwnChatChannel,
                input::EGameActionType::ExcludeFromOwnChatChannel,
                input::EGameActionType::ShowAsSecondaryChat, input::EGameActionType::MuteChatChannel } },
        TServerChannelRow { "PlainChannel", 500, false, true,
            { input::EGameActionType::ContextMenu, input::EGameActionType::ClearChatChannel,
                input::EGameActionType::SaveChatChannel, input::EGameActionType::CloseChatChannel,
                input::EGameActionType::ShowServerMessagesInChatChannel,
                input::EGameActionType::ShowAsSecondaryChat, input::EGameActionType::MuteChatChannel } }),
    [](const testing::TestParamInfo<TServerChannelRow> &info) { return std::string(info.param.name); });

// Covers the opposite wording of the three switches that depend on a channel's state, and the menu
// for an identifier with no channel behind it.
TEST_F(ChatGameActionProviderTest, TheSecondaryViewsChannelNamesItsViewAndAnUnknownChannelOffersLittle)
{
    const auto pIdentifier = openServerChannel(300, true);
    // The three flags are set before the menu is requested because its entries are chosen from the
    // channel's state at that moment. Each one turns its entry round: Show becomes Hide for the
    // secondary chat and the server messages, and Mute becomes Unmute.
    m_pChannels->getChatChannel(pIdentifier)->setShownAsSecondary(true);
    m_pChannels->getChatChannel(pIdentifier)->setMuted(true);
    m_pChannels->getChatChannel(pIdentifier)->setServerLogSubscribed(true);
    const TGameActionList actions = m_Provider.getChannelGameActions(pIdentifier);
    EXPECT_EQ(typesOf(actions),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::ClearChatChannel, input::EGameActionType::SaveChatChannel,
            input::EGameActionType::CloseChatChannel, input::EGameActionType::HideServerMessagesInChatChannel,
            input::EGameActionType::InviteToOwnChatChannel, input::EGameActionType::ExcludeFromOwnChatChannel,
            input::EGameActionType::HideAsSecondaryChat, input::EGameActionType::UnmuteChatChannel }));
    // These positions are the save, invite and exclude entries in the list above. A new entry
    // placed before them shifts the numbers.
    for (const std::size_t index : { 2u, 5u, 6u }) {
        const auto pVisible = std::dynamic_pointer_cast<input::TGameActionVisibleChatChannel>(actions[index]);
        ASSERT_NE(pVisible, nullptr) << index;
        EXPECT_TRUE(pVisible->isSecondaryView()) << index;
    }
    // Position 3 is the close entry. Comparing shared pointers compares addresses, so the action
    // must carry the very identifier object that was passed in, not an equal copy.
    const auto pClose = std::dynamic_pointer_cast<input::TGameActionChatChannel>(actions[3]);
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->getIdentifier(), pIdentifier);

    // No conversation with Nobody was opened, so there is no channel whose state could be asked.
    // The entries that depend on that state are left out and the menu ends with the close entry.
    const TGameActionList unknown =
        m_Provider.getChannelGameActions(std::make_shared<chat::TMessageToChatChannelIdentifier>("Nobody"));
    EXPECT_EQ(typesOf(unknown),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::ClearChatChannel, input::EGameActionType::SaveChatChannel,
            input::EGameActionType::CloseChatChannel }));
    // The save action is still made without a channel, and then its view flag is false.
    EXPECT_FALSE(
        std::dynamic_pointer_cast<input::TGameActionVisibleChatChannel>(unknown[2])->isSecondaryView());
}

// A null identifier stands for a secondary view that shows no channel yet. Its menu is the context
// menu entry followed by one selection entry for each channel, the two fixed ones included.
TEST_F(ChatGameActionProviderTest, TheSecondaryViewChoosesAmongAllChannelsByCaption)
{
    // Opened out of order on purpose, so a menu in opening order would fail. The names A and a
    // differ only in case and must still give two conversations.
    for (const char *name : { "b", "A", "a" })
        m_pChannels->openPrivateConversation(QString::fromLatin1(name), true);
    const TGameActionList actions = m_Provider.getChannelGameActions(nullptr);
    std::vector<QString> captions;
    // Starts at 1 because position 0 holds the context menu entry, which is checked after the
    // loop.
    for (std::size_t index = 1; index < actions.size(); ++index) {
        EXPECT_EQ(actions[index]->getActionType(), input::EGameActionType::SelectAsSecondaryChat);
        captions.push_back(std::dynamic_pointer_cast<input::TGameActionChatChannel>(actions[index])
                               ->getIdentifier()
                               ->getDisplayText());
    }
    EXPECT_EQ(actions[0]->getActionType(), input::EGameActionType::ContextMenu);
    // The fixed channels show their text keys as captions here, and they are sorted by those like
    // any other caption: both begin with c and so follow b.
    EXPECT_EQ(captions,
        (std::vector<QString> {
            "A", "a", "b", "chat_channel_name_local_chat", "chat_channel_name_server_log" }));
}

// No server channel is open in this test, so an invitation to an own channel must not appear in
// any of the menus.
TEST_F(ChatGameActionProviderTest, ALinesMenuDependsOnWhoSpoke)
{
    using Kind = chat::EChatEntryKind;
    // The speaker equals the player's name, so messaging, reporting and the VIP entry fall away
    // although the line is a player's statement. The traded flag still adds its entry at the end.
    EXPECT_EQ(typesOf(entryMenu(entry(Kind::NAMED_WITH_LEVEL, QStringLiteral("Mira"), true))),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::SelectAllInChatChannel, input::EGameActionType::CopyChatEntryToClipboard,
            input::EGameActionType::CopyCreatureNameToClipboard, input::EGameActionType::RecentlyTraded }))
        << "the player's own statement";
    EXPECT_EQ(typesOf(entryMenu(entry(Kind::NAMED_WITH_LEVEL, QStringLiteral("Tom")))),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::SelectAllInChatChannel, input::EGameActionType::CopyChatEntryToClipboard,
            input::EGameActionType::CopyCreatureNameToClipboard,
            input::EGameActionType::OpenMessageToChatChannel, input::EGameActionType::ReportName,
            input::EGameActionType::AddNewVip, input::EGameActionType::ReportStatement }));
    // A line with a name but no level is not treated as a player's: the name can be copied, but
    // there is nobody to message or report. A typo report takes the place of the statement report,
    // even though the line has id 42.
    EXPECT_EQ(typesOf(entryMenu(entry(Kind::NAMED, QStringLiteral("Alma")))),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::SelectAllInChatChannel, input::EGameActionType::CopyChatEntryToClipboard,
            input::EGameActionType::CopyCreatureNameToClipboard, input::EGameActionType::ReportTypo }));
    // Without a speaker there is no name to copy, so that entry is missing too.
    EXPECT_EQ(typesOf(entryMenu(entry(Kind::PLAIN, QString()))),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::SelectAllInChatChannel, input::EGameActionType::CopyChatEntryToClipboard,
            input::EGameActionType::ReportTypo }));
    // The selected text brings the extra copy entry; the other calls pass no selection and do not
    // get it. A loot line offers no typo report, unlike the plain line before it.
    EXPECT_EQ(typesOf(entryMenu(entry(Kind::LOOT, QString()), QStringLiteral("cheese"))),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::SelectAllInChatChannel, input::EGameActionType::CopyChatEntryToClipboard,
            input::EGameActionType::CopyTextToClipboard }));

    const TGameActionList actions = entryMenu(entry(Kind::NAMED_WITH_LEVEL, QStringLiteral("Tom")));
    // The copy comes from the shown row, with its tags removed and its entities decoded: the bold
    // 12:00 loses its tags and the escaped ampersand becomes a plain one. The line's own text
    // would lack the time and the name.
    const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(actions[2]);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(test::text(pCopy->getText()), "12:00 Tom: hi & bye") << "what the row shows";
    EXPECT_TRUE(
        std::dynamic_pointer_cast<input::TGameActionVisibleChatChannel>(actions[1])->isSecondaryView());
    // The statement report is last only because this line is not marked as traded; a traded line
    // has one more entry after it.
    const auto pReport = std::dynamic_pointer_cast<input::TGameActionReportStatement>(actions.back());
    ASSERT_NE(pReport, nullptr);
    // Id and words are taken from the chat line itself, so the statement has neither the time nor
    // the speaker's name in front.
    EXPECT_EQ(pReport->getStatementID(), 42);
    EXPECT_EQ(pReport->getStatement(), QStringLiteral("hi & bye"));
}

TEST_F(ChatGameActionProviderTest, AnotherPlayersStatementOffersAnInvitationWhileTheOwnChannelIsOpen)
{
    // The returned identifier is not needed. Opening the channel in the shared storage is enough
    // for the provider to find that the player owns one.
    openServerChannel(300, true);
    // The invitation stands between the private message and the name report. As the line is also
    // marked as traded, this menu has both optional entries at once.
    EXPECT_EQ(typesOf(entryMenu(entry(chat::EChatEntryKind::NAMED_WITH_LEVEL, QStringLiteral("Tom"), true))),
        (dravo::input::TGameActionTypes { input::EGameActionType::ContextMenu,
            input::EGameActionType::SelectAllInChatChannel, input::EGameActionType::CopyChatEntryToClipboard,
            input::EGameActionType::CopyCreatureNameToClipboard,
            input::EGameActionType::OpenMessageToChatChannel,
            input::EGameActionType::InvitePlayerToPrivateChatChannel, input::EGameActionType::ReportName,
            input::EGameActionType::AddNewVip, input::EGameActionType::ReportStatement,
            input::EGameActionType::RecentlyTraded }));
}

} // namespace
} // namespace dravo
