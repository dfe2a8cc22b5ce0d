// The village's friend system: the client's writer makes each friend-system
// action, the world answers, and the client's translator reads the answer,
// as the real client's social dialog will see it.
#include "ClientWriterFixture.h"
#include "ServerMessageStream.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/SocialMessages.pb.h"

#include <gtest/gtest.h>
#include <vector>

namespace scriptedvillagefriends {
namespace {

namespace pp = dravo::protobuf::protocol;
using clientwriter::make;
using dravo::testserver::TScriptedWorld;

constexpr auto Endpoint = dravo::testserver::TGameserverTestServer::Protected;

class ScriptedVillageFriendsTest : public clientwriter::ClientWriterTest {
protected:
    // The world's friend-system answers to one action, in order.
    template<typename TFill>
    std::vector<pp::GameserverMessageFriendSystemData> act(TFill fill)
    {
        const auto packet = process(make(pp::gameclient_friend_system_action, fill)());
        EXPECT_TRUE(packet);
        std::vector<pp::GameserverMessageFriendSystemData> answers;
        if (!packet)
            return answers;
        for (const pp::GameserverMessage &message : m_Stream.read(m_World.answer(Endpoint, packet->data))) {
            if (message.HasExtension(pp::gameserver_friend_system_data))
                answers.push_back(message.GetExtension(pp::gameserver_friend_system_data));
        }
        return answers;
    }

    std::vector<pp::GameserverMessageFriendSystemData> request(int action)
    {
        return act([action](auto *p) { p->set_action(action); });
    }

    static std::vector<int> kindsOf(const std::vector<pp::GameserverMessageFriendSystemData> &answers)
    {
        std::vector<int> kinds;
        for (const auto &answer : answers)
            kinds.push_back(answer.kind());
        return kinds;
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
    EXPECT_EQ(listed,
        (std::vector<std::pair<std::string, int>> {
            { "Mira", 3 }, { "bertram", 2 }, { "Ansgar", 1 }, { "Odo", 2 } }));
    EXPECT_EQ(friends[0].friends(0).character().account_id(), TScriptedWorld::MiraAccountID);
    EXPECT_EQ(friends[0].friends(0).character().title(), "Herbalist");
    EXPECT_NE(friends[0].friends(0).character().outfit().look_type(), 0u);

    const auto invites = request(1);
    ASSERT_EQ(invites.size(), 1u);
    ASSERT_EQ(invites[0].invites_size(), 2);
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
    EXPECT_EQ(none[0].kind(), 0);
    EXPECT_EQ(none[0].error().error_kind(), 2);
}

TEST_F(ScriptedVillageFriendsTest, AcceptingAnInvitationMakesAFriendAndEachChangeIsAnswered)
{
    const auto accepted = act([](auto *p) {
        p->set_action(4);
        p->set_value_2(TScriptedWorld::HellaAccountID);
        p->set_value_3(2);
    });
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
        p->set_action(9);
        p->set_value_2(TScriptedWorld::OdoAccountID);
    });
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].friends_size(), 4);

    const auto stored = act([](auto *p) {
        p->set_action(16);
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
    EXPECT_EQ(m_World.friendSystemActions()[0].toHex(), "04da07000002");
    EXPECT_EQ(m_World.friendSystemActions()[2].toHex(), "09d4070000");
}

} // namespace
} // namespace scriptedvillagefriends
