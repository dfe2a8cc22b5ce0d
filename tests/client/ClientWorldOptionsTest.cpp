// The options dialog in the real client in the village: the hotkey and the
// button bar open it at their pages; a bar ticked on the basic page and a
// button added on the button-bar page show in the game window once the
// player confirms, and the options file keeps them.
#include "ClientWorldFixture.h"

#include <QJsonDocument>

namespace {

class ClientWorldOptionsTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldOptionsTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    bool shown(const QString &name)
    {
        return property(name + QStringLiteral(" visible")) == QLatin1String("true");
    }
    bool checked(const QString &name)
    {
        return property(name + QStringLiteral(" checked")) == QLatin1String("true");
    }
    QString click(const QString &name) { return runDriverCommand(QStringLiteral("click %1 5 5").arg(name)); }
};

TEST_F(ClientWorldOptionsTest, TheDialogOpensFromTheHotkeyAndTheButtonBarAndItsChangesShowInTheGame)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());

    // The hotkeys' own key opens the short menu at its hotkeys.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+K")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory3")); }))
        << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("optionsCancelButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("optionsCancelButton")); }));

    ASSERT_EQ(click(QStringLiteral("buttonBarOptions")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory1")); }))
        << m_output.toStdString();
    EXPECT_FALSE(shown(QStringLiteral("leftActionBars")));
    ASSERT_EQ(click(QStringLiteral("options_showLeftActionBar1")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return checked(QStringLiteral("options_showLeftActionBar1")); }));
    // Nothing reaches the game before the player confirms.
    EXPECT_FALSE(shown(QStringLiteral("leftActionBars")));
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("leftActionBars")); }))
        << m_output.toStdString();
    // Closing saves the options.
    EXPECT_TRUE(waitUntil([this] {
        return readOptions()
                   .value(QStringLiteral("options"))
                   .toObject()
                   .value(QStringLiteral("actionBarShowLeft1")) == QJsonValue(true);
    }));
}

TEST_F(ClientWorldOptionsTest, TheButtonBarPageAddsAButtonAndTheMasterVolumeIsKept)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarOptions")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory1")); }))
        << m_output.toStdString();
    // The slider's left end mutes.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click options_masterVolume 1 5")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsCategory17")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory17")); }));
    EXPECT_FALSE(shown(QStringLiteral("buttonBarButton2")));
    // The party button is the first of the hidden ones.
    ASSERT_EQ(click(QStringLiteral("optionsDisabledButton0")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsEnableButton")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("buttonBarButton2")); }))
        << m_output.toStdString();
    EXPECT_TRUE(waitUntil([this] {
        return readOptions()
                   .value(QStringLiteral("options"))
                   .toObject()
                   .value(QStringLiteral("soundMasterVolume")) == QJsonValue(0);
    })) << QJsonDocument(readOptions()).toJson().toStdString();
}

} // namespace
