// The team finder in the real client against the scripted village: the
// player's own team is listed with two applicants, one of whom is on the
// player's black list. The client rejects that applicant on its own, with
// the assemble-team message the protocol defines, and leaves the other to
// the player. The world's news of teams light the social button.
#include "ClientWorldFixture.h"

#include <QJsonArray>

namespace {

constexpr quint8 AssembleTeamOpcode = 44;

class ClientWorldTeamFinderTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldTeamFinderTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    QStringList assembleTeamMessages() const
    {
        QStringList sent;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == AssembleTeamOpcode)
                sent.append(QString::fromLatin1(frame.message.mid(1).toHex(' ')));
        }
        return sent;
    }
};

TEST_F(ClientWorldTeamFinderTest, ABlacklistedApplicantIsRejectedWithoutThePlayersDoing)
{
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("whiteBlacklistOptions"),
        QJsonObject { { QStringLiteral("blacklistedNames"), QJsonArray { QStringLiteral("Skeld Grimm") } } });
    writeOptions(options);
    m_world.listOwnTeam();
    enterTheGameScreen();
    // Action 2, Skeld's character id 0x10000102, status 4 (rejected).
    ASSERT_TRUE(waitUntil([&] { return !assembleTeamMessages().isEmpty(); })) << m_output.toStdString();
    // Each listing that still shows Skeld applying is answered so, Tomas's never.
    for (const QString &message : assembleTeamMessages())
        EXPECT_EQ(message.toStdString(), "02 02 01 00 10 04");
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("true"));
}

TEST_F(ClientWorldTeamFinderTest, NewsOfTeamsLightTheSocialButton)
{
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("controlButtonsOptions"),
        QJsonObject { { QStringLiteral("enabledButtons"), QJsonArray { QStringLiteral("friendsDialog") } } });
    writeOptions(options);
    enterTheGameScreen();
    const QString lit = QStringLiteral("buttonBarButton21 highlighted");
    ASSERT_EQ(property(lit), QStringLiteral("false")) << m_output.toStdString();
    for (const bool ownTeam : { false, true }) {
        m_world.announceTeamFinderNews(ownTeam);
        EXPECT_TRUE(waitUntil([&] { return property(lit) == QLatin1String("true"); }))
            << "own team " << ownTeam;
        // Opening the social dialog from the button takes the news in; while
        // it is open, news light nothing, so it is closed again.
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton21 5 5")), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] { return property(lit) == QLatin1String("false"); }))
            << "own team " << ownTeam;
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("socialDialog visible")) != QLatin1String("true");
        })) << "own team "
            << ownTeam;
    }
}

} // namespace
