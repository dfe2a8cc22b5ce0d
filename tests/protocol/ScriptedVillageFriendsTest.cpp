// The village's friend system: the client's writer makes each friend-system
// action, the world answers, and the client's translator reads the answer,
// as the real client's social dialog will see it.
#include "ClientWriterFixture.h"
#include "ServerMessageStream.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "proto/ChatMessages.pb.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/SocialMessages.pb.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace scriptedvillagefriends {
namespace {

namespace pp = dravo::protobuf::protocol;
using clientwriter::make;
using dravo::testserver::TScriptedWorld;

constexpr auto Endpoint = dravo::testserver::TGameserverTestServer::Protected;

// Each test gets a fixture of its own, as GoogleTest constructs one per test, so a friend accepted
// or a VIP added in one test is unknown to the next. Within a test the world and the stream live
// on, and later steps build on what earlier ones changed.
class ScriptedVillageFriendsTest : public clientwriter::ClientWriterTest {
protected:
    // The messages of one kind in the world's answer, in order.
    template<typename TExtension>
    static auto messagesOf(const std::vector<pp::GameserverMessage> &messages, const TExtension &extension)
    {
        // GetExtension returns a const reference, and decay_t strips it so that the vector holds
        // copies. The copies matter: act passes a temporary vector of messages, which is gone by
        // the time the caller looks at the result.
        std::vector<std::decay_t<decltype(pp::GameserverMessage().GetExtension(extension))>> found;
        for (const pp::GameserverMessage &message : messages) {
            if (message.HasExtension(extension))
                found.push_back(message.GetExtension(extension));
        }
        return found;
    }

    // The world's friend-system answers to one action, in order.
    template<typename TFill>
    std::vector<pp::GameserverMessageFriendSystemData> act(TFill fill)
    {
        return messagesOf(
            send(make(pp::gameclient_friend_system_action, fill)), pp::gameserver_friend_system_data);
    }

    std::vector<pp::GameserverMessageFriendSystemData> request(int action)
    {
        // For actions that need no field but the action number. An action with further fields goes
        // through act with a lambda that sets them.
        return act([action](auto *p) { p->set_action(action); });
    }

    static std::vector<int> kindsOf(const std::vector<pp::GameserverMessageFriendSystemData> &answers)
    {
        std::vector<int> kinds;
        for (const auto &answer : answers)
            kinds.push_back(answer.kind());
        return kinds;
    }

    // The world's answer to a client message, read as the client reads it.
    std::vector<pp::GameserverMessage> send(const clientwriter::TMake &message)
    {
        // message() builds the client message and process runs it through the client's writer. The
        // check is an EXPECT, because GoogleTest's ASSERT macros need a void function. When the
        // writer yields no packet, the answer is an empty list, so a caller's check of the size
        // fails too.
        const auto packet = process(message());
        EXPECT_TRUE(packet);
        return packet ? m_Stream.read(m_World.answer(Endpoint, packet->data))
                      : std::vector<pp::GameserverMessage> {};
    }

    // The login and the world's first messages after it.
    std::vector<pp::GameserverMessage> logIn()
    {
        // Logging in takes two one-byte frames, 0a and then 0f. The messages of the first answer
        // stay ahead of those of the second, and both answers pass through the same m_Stream in
        // the order the world gave them.
        std::vector<pp::GameserverMessage> messages =
            m_Stream.read(m_World.answer(Endpoint, QByteArray(1, '\x0a')));
        for (pp::GameserverMessage &message : m_Stream.read(m_World.answer(Endpoint, QByteArray(1, '\x0f'))))
            messages.push_back(std::move(message));
        return messages;
    }

    static std::vector<pp::BuddyInfo> vipsOf(const std::vector<pp::GameserverMessage> &messages)
    {
        std::vector<pp::BuddyInfo> vips;
        for (const auto &data : messagesOf(messages, pp::gameserver_buddy_data))
            vips.push_back(data.buddy());
        return vips;
    }

    static std::vector<std::string> textsOf(const std::vector<pp::GameserverMessage> &messages)
    {
        std::vector<std::string> texts;
        for (const auto &text : messagesOf(messages, pp::gameserver_message))
            texts.push_back(text.text());
        return texts;
    }

    static clientwriter::TMake editVip(quint32 id, const std::string &description, quint32 icon)
    {
        // The lambda captures by value because it runs only when send calls the maker, after
        // editVip has returned and its parameters are gone. The notify flag is always set, which
        // is why a kept edit is later expected to come back with notify true.
        return make(pp::gameclient_edit_buddy, [=](auto *p) {
            p->mutable_buddy()->set_buddy_id(id);
            p->mutable_buddy()->set_description(description);
            p->mutable_buddy()->set_icon_id(icon);
            p->mutable_buddy()->set_notify(true);
        });
    }

    TScriptedWorld m_World { TScriptedWorld::villageFile() };
    TServerMessageStream m_Stream;
};

TEST_F(ScriptedVillageFriendsTest, ListsFriendsInvitationsBlacklistBadgesAndSettings)
{
    const auto friends = request(0);
    ASSERT_EQ(friends.size(), 1u);
    std::vector<std::pair<std::string, int>> listed;
    for (const pp::FriendListEntry &entry : friends[0].friends())
        listed.emplace_back(entry.character().name(), entry.friend_group());
    // The order is part of the expectation, and it follows neither the names nor the groups 3, 2,
    // 1, 2. Other tests rely on it: Ansgar is looked up at index 2, and a new friend is expected
    // at index 4.
    EXPECT_EQ(listed,
        (std::vector<std::pair<std::string, int>> {
            { "Mira", 3 }, { "bertram", 2 }, { "Ansgar", 1 }, { "Odo", 2 } }));
    EXPECT_EQ(friends[0].friends(0).character().account_id(), TScriptedWorld::MiraAccountID);
    EXPECT_EQ(friends[0].friends(0).character().title(), "Herbalist");
    EXPECT_NE(friends[0].friends(0).character().outfit().look_type(), 0u);

    const auto invites = request(1);
    ASSERT_EQ(invites.size(), 1u);
    ASSERT_EQ(invites[0].invites_size(), 2);
    // Hella's invitation has the direction flag unset and Rurik's has it set. Hella's is the one
    // that the test of accepting answers.
    EXPECT_FALSE(invites[0].invites(0).direction_flag());
    EXPECT_EQ(invites[0].invites(0).character().name(), "Hella");
    EXPECT_TRUE(invites[0].invites(1).direction_flag());
    EXPECT_EQ(invites[0].invites(1).character().name(), "Rurik");

    const auto blacklist = request(2);
    ASSERT_EQ(blacklist.size(), 1u);
    ASSERT_EQ(blacklist[0].blacklist_size(), 1);
    EXPECT_EQ(blacklist[0].blacklist(0).character().name(), "Grumbold");

    const auto badges = request(12);
    ASSERT_EQ(badges.size(), 1u);
    ASSERT_EQ(badges[0].badges_size(), 3);
    EXPECT_FALSE(badges[0].badges(2).is_unlocked());

    const auto settings = request(15);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].group_settings_size(), 4);
}

TEST_F(ScriptedVillageFriendsTest, ASearchFindsAnAccountByAnyOfItsCharactersOrNothing)
{
    // The search text is lower case and names another character than the account's main one, yet
    // the result is the whole account: two characters, with Mira at index 1 marked as the main
    // one.
    const auto found = act([](auto *p) {
        p->set_action(11);
        p->set_text_4("mira alt");
    });
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(found[0].kind(), 5);
    const pp::FriendAccountSearchResults &account = found[0].account_search_results();
    EXPECT_EQ(account.account_id(), TScriptedWorld::MiraAccountID);
    EXPECT_TRUE(account.search_flag_1());
    EXPECT_TRUE(account.search_flag_2());
    EXPECT_TRUE(account.search_flag_4()) << "Mira is a friend";
    EXPECT_EQ(account.badges_size(), 2);
    ASSERT_EQ(account.characters_size(), 2);
    EXPECT_EQ(account.characters(1).name(), "Mira");
    EXPECT_TRUE(account.characters(1).is_main_character());

    const auto none = act([](auto *p) {
        p->set_action(11);
        p->set_text_4("Nobody");
    });
    ASSERT_EQ(none.size(), 1u);
    // A search without a match is still answered with exactly one message. It is of kind 0 and
    // carries an error, where a match has kind 5 and carries results.
    EXPECT_EQ(none[0].kind(), 0);
    EXPECT_EQ(none[0].error().error_kind(), 2);
}

TEST_F(ScriptedVillageFriendsTest, AcceptingAnInvitationMakesAFriendAndEachChangeIsAnswered)
{
    // value_2 names the account and value_3 the friend group it is put into. The group 2 chosen
    // here is read back below from Hella's entry.
    const auto accepted = act([](auto *p) {
        p->set_action(4);
        p->set_value_2(TScriptedWorld::HellaAccountID);
        p->set_value_3(2);
    });
    // One acceptance gives three answers in a fixed order. The second, kind 3, lists the
    // invitations, one left of two; the third, kind 2, lists the friends, now five.
    EXPECT_EQ(kindsOf(accepted), (std::vector<int> { 7, 3, 2 }));
    ASSERT_EQ(accepted.size(), 3u);
    EXPECT_EQ(accepted[1].invites_size(), 1);
    EXPECT_EQ(accepted[2].friends_size(), 5);
    EXPECT_EQ(accepted[2].friends(4).character().name(), "Hella");
    EXPECT_EQ(accepted[2].friends(4).friend_group(), 2);

    const auto moved = act([](auto *p) {
        p->set_action(10);
        p->set_value_2(TScriptedWorld::AnsgarAccountID);
        p->set_value_3(3);
    });
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].friends(2).friend_group(), 3);

    const auto removed = act([](auto *p) {
        // The steps build on each other: four friends, five with Hella, and four again once Odo is
        // removed.
        p->set_action(9);
        p->set_value_2(TScriptedWorld::OdoAccountID);
    });
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].friends_size(), 4);

    const auto stored = act([](auto *p) {
        p->set_action(16);
        // show_account_info is left unset on purpose of the check below, which expects it false
        // while the two flags that were set come back true. The settings of group 1 are found at
        // index 2 of the list.
        auto *pSettings = p->mutable_settings();
        pSettings->set_friend_group(1);
        pSettings->set_show_character_info(true);
        pSettings->set_allow_inspection(true);
    });
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].group_settings(2).friend_group(), 1);
    EXPECT_TRUE(stored[0].group_settings(2).show_character_info());
    EXPECT_FALSE(stored[0].group_settings(2).show_account_info());
    EXPECT_TRUE(stored[0].group_settings(2).allow_inspection());

    // The world keeps each action's bytes as the client wrote them.
    ASSERT_EQ(m_World.friendSystemActions().size(), 4u);
    // The bytes are the action 04, the account da070000, which is 2010 with its low byte first,
    // and the group 02. The removal is 09 and the account d4070000, which is 2004, without a
    // group. Index 2 is the removal because the four actions are kept in the order sent.
    EXPECT_EQ(m_World.friendSystemActions()[0].toHex(), "04da07000002");
    EXPECT_EQ(m_World.friendSystemActions()[2].toHex(), "09d4070000");
}

// What the player sets of a VIP comes back at the next login until she
// removes the VIP; an edit the world cannot keep is refused in words and
// answered with the entry as the world keeps it.
TEST_F(ScriptedVillageFriendsTest, AVipsEditIsKeptForTheNextLoginOrRefusedInWords)
{
    logIn();
    const auto added =
        vipsOf(send(make(pp::gameclient_add_buddy, [](auto *p) { p->set_name("Tomas Ashdown"); })));
    ASSERT_EQ(added.size(), 1u);
    const quint32 tomas = added[0].buddy_id();

    struct TRefusedEdit {
        const char *what;
        quint32 id;
        std::string description;
        quint32 icon;
        const char *refusal;
        std::size_t entriesSentBack;
    };
    // Each row breaks one rule only. The description has 129 characters, one over the limit of
    // 128. The id tomas + 1 is in no list because Tomas is the only VIP added, and for it no entry
    // comes back, since the world has none to send.
    const TRefusedEdit refused[] = {
        { "a description longer than the list keeps", tomas, std::string(129, 'a'), 3, "128 characters", 1 },
        { "an icon the list has not", tomas, "sells ham", 11, "no such VIP icon", 1 },
        { "a player not in the list", tomas + 1, "sells ham", 3, "not in your VIP list", 0 },
    };
    for (const TRefusedEdit &edit : refused) {
        SCOPED_TRACE(edit.what);
        const auto answer = send(editVip(edit.id, edit.description, edit.icon));
        const std::vector<std::string> texts = textsOf(answer);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(edit.refusal), std::string::npos) << texts[0];
        const auto sentBack = vipsOf(answer);
        ASSERT_EQ(sentBack.size(), edit.entriesSentBack);
        for (const pp::BuddyInfo &vip : sentBack) {
            // The entry sent back shows the empty description and icon 0 it had when added, so no
            // part of a refused edit has been kept, not even the valid half of it.
            EXPECT_EQ(vip.description(), "");
            EXPECT_EQ(vip.icon_id(), 0u);
        }
    }

    EXPECT_TRUE(send(editVip(tomas, "sells ham for apples", 3)).empty()) << "a kept edit needs no answer";
    // The second login goes to the same world, so what comes back was kept there and not in the
    // client's stream.
    const auto kept = vipsOf(logIn());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name(), "Tomas Ashdown");
    EXPECT_EQ(kept[0].description(), "sells ham for apples");
    EXPECT_EQ(kept[0].icon_id(), 3u);
    EXPECT_TRUE(kept[0].notify());

    send(make(pp::gameclient_remove_buddy, [tomas](auto *p) { p->set_buddy_id(tomas); }));
    EXPECT_TRUE(vipsOf(logIn()).empty()) << "a removed VIP stays removed";
}

} // namespace
} // namespace scriptedvillagefriends
