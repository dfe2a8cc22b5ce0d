// The skill wheel in the real client and the scripted village: the skill
// wheel button of an inspection asks the world for that character's wheel;
// for the player's own wheel only when the character may have one (above
// level 50, with premium), and the world's answer reaches the client's
// skill-wheel storage. The character's presets are read from its
// configuration and written back, the invalid ones left out.
#include "ClientWorldFixture.h"
#include "skillwheel/exportcode/ExportCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

    QString presetsFile() const
    {
        return QDir(baseDirectory())
            .filePath(QStringLiteral("characterdata/%1/wheelOfDestiny.json").arg(TScriptedWorld::PlayerID));
    }

    QJsonArray storedPresets() const
    {
        QFile file(presetsFile());
        return file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("presets")).toArray()
            : QJsonArray();
    }

    void storePresets(const QJsonArray &presets) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(presetsFile()).path()));
        QFile file(presetsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject { { QStringLiteral("presets"), presets } }).toJson());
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

// A knight's preset hangs on the centre; the other two cannot be read as
// valid wheels. Another part's change makes the client save the character's
// configuration on its way out.
TEST_F(ClientWorldSkillWheelTest, ThePresetsOfTheCharacterAreReadAndWrittenBackWithoutTheInvalidOnes)
{
    skillwheel::TSkillWheelData centre;
    centre.slotPoints[14] = 50;
    centre.slotPoints[13] = 10;
    skillwheel::TSkillWheelData lonelyCorner;
    lonelyCorner.slotPoints[0] = 5;
    const QString centreCode = QString::fromStdString(skillwheel::writeExportCode(centre));
    storePresets({ QJsonObject { { QStringLiteral("name"), QStringLiteral("Centre") },
                       { QStringLiteral("exportString"), centreCode } },
        QJsonObject { { QStringLiteral("name"), QStringLiteral("Corner") },
            { QStringLiteral("exportString"),
                QString::fromStdString(skillwheel::writeExportCode(lonelyCorner)) } },
        QJsonObject { { QStringLiteral("name"), QStringLiteral("Garbled") },
            { QStringLiteral("exportString"), QStringLiteral("K0!not a code") } } });
    ASSERT_FALSE(HasFatalFailure());
    enterTheGameScreenInRun(true);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(runDriverCommand(QStringLiteral("click statusBar 3 3 right")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Compact Style")), QStringLiteral("ok"))
        << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("statusBar style")) == "1"; }));
    endTheRun([this] { return storedPresets().size() == 1; });
    ASSERT_FALSE(HasFatalFailure());

    const QJsonObject kept = storedPresets().first().toObject();
    EXPECT_EQ(kept.value(QStringLiteral("name")).toString(), QStringLiteral("Centre"));
    EXPECT_EQ(kept.value(QStringLiteral("exportString")).toString(), centreCode);
}

} // namespace
