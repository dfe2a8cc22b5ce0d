// The skill wheel in the real client and the scripted village: the skill
// wheel button of an inspection asks the world for that character's wheel;
// for the player's own wheel only when the character may have one (above
// level 50, with premium), and the world's answer reaches the client's
// skill-wheel storage.
#include "ClientWorldFixture.h"

#include <QtEndian>

namespace {

using TSkillWheelPlayerValues = dravo::testserver::TServerMessageWriter::TPlayerValues;

constexpr quint8 RequestSkillWheelOpcode = 97;
// The balances the village's player holds, sent with the wheel.
const QString PlayerLesserFragments = QStringLiteral("17");
const QString PlayerGreaterFragments = QStringLiteral("3");

QByteArray skillWheelRequest(quint32 creatureID)
{
    QByteArray bytes(5, '\0');
    bytes[0] = static_cast<char>(RequestSkillWheelOpcode);
    qToLittleEndian(creatureID, bytes.data() + 1);
    return bytes;
}

class ClientWorldSkillWheelTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldSkillWheelTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    bool waitForShown(const QString &objectName)
    {
        return waitUntil(
            [&] { return property(objectName + QStringLiteral(" visible")) == QLatin1String("true"); });
    }

    QList<QByteArray> skillWheelRequests() const
    {
        QList<QByteArray> messages;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() &&
                static_cast<quint8>(frame.message.at(0)) == RequestSkillWheelOpcode)
                messages.append(frame.message);
        }
        return messages;
    }

    // The fragments the client's skill-wheel storage holds, as every
    // balance view reads them.
    QString fragments(const char *property)
    {
        return runDriverCommand(
            QStringLiteral("context storeAndResourceBalanceHelper ") + QLatin1String(property));
    }

    void pressTheSkillWheelButton(void (TScriptedWorld::*pShowInspection)())
    {
        (m_world.*pShowInspection)();
        ASSERT_TRUE(waitForShown(QStringLiteral("inspectPlayerDialog"))) << worldsView();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click inspectPlayerSkillWheelButton 5 5")),
            QStringLiteral("ok"));
    }
};

TEST_F(ClientWorldSkillWheelTest, APremiumKnightAboveLevelFiftyReceivesTheOwnWheel)
{
    m_world.setPlayerPremium(true);
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    m_world.changePlayerValues([](TSkillWheelPlayerValues &values) { values.level = 120; });
    EXPECT_EQ(fragments("lesserFragmentCount"), QStringLiteral("0"));

    pressTheSkillWheelButton(&TScriptedWorld::showPlayerInspection);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return !skillWheelRequests().isEmpty(); })) << worldsView();
    EXPECT_EQ(skillWheelRequests().first(), skillWheelRequest(TScriptedWorld::PlayerID));
    EXPECT_TRUE(waitUntil([this] { return fragments("lesserFragmentCount") == PlayerLesserFragments; }))
        << fragments("lesserFragmentCount").toStdString();
    EXPECT_EQ(fragments("greaterFragmentCount"), PlayerGreaterFragments);
    EXPECT_EQ(skillWheelRequests().size(), 1);
}

TEST_F(ClientWorldSkillWheelTest, AFreeLowLevelPlayerAsksOnlyForAnotherCharactersWheel)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());

    // The village's player is a free knight of level 8: the client tells
    // the player instead of asking the world.
    pressTheSkillWheelButton(&TScriptedWorld::showPlayerInspection);
    ASSERT_FALSE(HasFatalFailure());
    // Another character's wheel is asked for without checks; it comes after
    // whatever the first click sent, and the world has none for Tomas.
    pressTheSkillWheelButton(&TScriptedWorld::showTomasInspection);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return !skillWheelRequests().isEmpty(); })) << worldsView();
    const quint32 tomas = m_world.creatureNamed(QStringLiteral("Tomas Ashdown"));
    EXPECT_EQ(skillWheelRequests(), QList<QByteArray> { skillWheelRequest(tomas) });
    EXPECT_EQ(fragments("lesserFragmentCount"), QStringLiteral("0"));
}

} // namespace
