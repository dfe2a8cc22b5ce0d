// The real client hears the scripted village through OpenAL Soft's silent
// device: the sound of an effect the world shows beside the player plays once,
// as loud as its distance allows.
#include "ClientLoggingRules.h"
#include "ClientWorldFixture.h"
#include "SoundsWriter.h"

namespace {

using dravo::testserver::TServerMessageWriter;
using dravo::testserver::TWorldPosition;
namespace generatedsounds = dravo::assetgenerator::generatedsounds;

class ClientWorldSoundTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldSoundTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // The client reports each sound it plays.
    clienttest::TClientLoggingRules m_loggingRules { "sound.debug=true" };
};

TEST_F(ClientWorldSoundTest, AnEffectBesideThePlayerIsHeardOnceAtItsDistance)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(m_output.contains(QStringLiteral("Sound engine could not be initialized")));

    // The player's own sword swing one field east of it.
    TWorldPosition beside = m_world.playerPosition();
    beside.x += 1;
    m_world.showEffect(beside, QStringLiteral("blood"),
        TServerMessageWriter::TEffectSound { 1, static_cast<quint16>(generatedsounds::SwordEffect) });
    const QString swing = QStringLiteral("Play single shot effect original-effect-sword.wav (4)");
    ASSERT_TRUE(waitForOutput(swing)) << m_output.toStdString();
    const QString line = m_output.mid(m_output.indexOf(swing)).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(line.contains(QStringLiteral("and distance modifier 90"))) << line.toStdString();

    // A later sound on the player's own field: by the time it is heard, the
    // swing has had every chance to be played twice.
    m_world.showEffect(m_world.playerPosition(), QStringLiteral("puff"),
        TServerMessageWriter::TEffectSound { 0, static_cast<quint16>(generatedsounds::ThunderEffect) });
    ASSERT_TRUE(waitForOutput(QStringLiteral("Play single shot effect original-effect-thunder.wav (3)")))
        << m_output.toStdString();
    EXPECT_EQ(m_output.count(swing), 1) << m_output.toStdString();
}

} // namespace
