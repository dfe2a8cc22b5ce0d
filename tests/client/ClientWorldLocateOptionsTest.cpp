// The real client's locate options on an optional-PvP world: the chat's
// button opens the dialog with the white list the world reported; a new list
// goes out as the names to add and to remove, and the world's answer
// replaces the text.
#include "ClientWorldMapWindowFixture.h"

namespace {

constexpr quint8 LocateOptionsUpdateOpcode = 202;

class ClientWorldLocateOptionsTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldLocateOptionsTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
        m_world.setWorldType(1);
    }
};

TEST_F(ClientWorldLocateOptionsTest, ANewWhiteListGoesOutAsItsDifferencesAndTheWorldsAnswerShows)
{
    useControlScheme(0);
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("chatLocateOptionsButton enabled")) == "true";
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatLocateOptionsButton 5 5")), QStringLiteral("ok"));
    // One name a line; the driver shows line breaks as " / ".
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("locateCharacterWhitelistView"))
            .startsWith(QLatin1String("Alma Doe / Zed / "));
    })) << texts(QStringLiteral("locateCharacterWhitelistView")).toStdString();
    EXPECT_EQ(property(QStringLiteral("locate_allowCharacterWhitelist checked")), QStringLiteral("true"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click locateCharacterWhitelist 10 5")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type locateCharacterWhitelist Zed")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type locateCharacterWhitelist Bob")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click locateApplyButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(LocateOptionsUpdateOpcode).size() == 1; }))
        << worldsView();
    // Guild and party and the white list allowed; Bob added, Alma Doe removed.
    EXPECT_EQ(messagesWithOpcode(LocateOptionsUpdateOpcode).front(),
        QStringLiteral("ca000101000100"
                       "0100"
                       "0300426f62"
                       "0100"
                       "0800416c6d6120446f65"
                       "0000"
                       "0000"));
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("locateCharacterWhitelistView"))
            .startsWith(QLatin1String("Bob / Zed / "));
    })) << texts(QStringLiteral("locateCharacterWhitelistView")).toStdString();
}

} // namespace
