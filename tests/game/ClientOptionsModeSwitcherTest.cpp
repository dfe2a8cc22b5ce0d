/*
 * Tests the switch between the player's client options and the tutorial's. A game action with mode
 * 1 puts the player's options aside, tries to save them and loads the tutorial's set; mode 0
 * brings the player's back. Meanwhile the player's file must never receive a tutorial value, even
 * if the disk refuses the save at the start. If a session is connected, the switch also hides the
 * sidebar's control buttons and restores them on leaving. Saves finish behind the caller's back,
 * so the tests call waitUntilSaved() before they read the file.
 */
#include "CharacterConfigurationTestSupport.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/modeswitcher/TClientOptionsModeSwitcher.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSwitchClientOptions.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"
#include "support/TestText.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo::config;
using dravo::input::TGameActionSwitchClientOptions;
using dravo::test::makeQuietGameSession;
using dravo::test::text;

// The tutorial's options come with the program's resources; here they are made up.
class TTutorialFileSystemHelper : public dravo::shared::TDravoFileSystemHelper {
public:
    using TDravoFileSystemHelper::TDravoFileSystemHelper;

    // The height and the second bottom bar differ from the player's values in the fixture, so a
    // test can tell from either option whose set is in force.
    QJsonDocument readTutorialClientOptions() const override
    {
        return QJsonDocument::fromJson(
            R"({"clientOptionsVersion": 8, "options": {"gameWindowUpperPaneHeight": 700,
                                                                                 "actionBarShowBottom2": true}})");
    }

    // Overrides the last step of a save. With diskFull set it throws in place of writing, so the
    // file keeps its old content and the options have to cope with the failure.
    void writeClientOptions(const QJsonDocument &document) const override
    {
        if (diskFull)
            throw std::runtime_error("disk full");
        TDravoFileSystemHelper::writeClientOptions(document);
    }

    bool diskFull = false;
};

// Mode 1 starts the tutorial and 0 leaves it; other numbers are passed on unchanged, for the test
// of requests that must be ignored.
std::shared_ptr<TGameActionSwitchClientOptions> switchTo(int mode)
{
    return std::make_shared<TGameActionSwitchClientOptions>(mode);
}

class ClientOptionsModeSwitcherTest : public ::testing::Test {
protected:
    ClientOptionsModeSwitcherTest()
        : m_pHelper(std::make_shared<TTutorialFileSystemHelper>(
              QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()))
        , m_pOptions(std::make_shared<TClientOptions>(m_pHelper))
        , m_switcher(m_pOptions)
    {
        // The player plays with the classic scheme, a taller upper pane and no second bottom bar.
        writeFile(playerFile(), R"({"clientOptionsVersion": 8, "options": {"controlSchemeIndex": 0,
                                    "gameWindowUpperPaneHeight": 500, "actionBarShowBottom2": false}})");
        // Loading comes after the file is written, and the options hold the player's values from
        // here on.
        m_pOptions->loadFromFile();
        // Taken from the loaded options and not from the text above, because the tests compare it
        // with later output of the same toJsonDocument().
        m_playerOptions = m_pOptions->toJsonDocument().toJson();
    }

    QString playerFile() const
    {
        return m_pHelper->getConfigurationFilePath(QStringLiteral("clientoptions.json"));
    }

    // Creates the directories first, since QFile does not. It returns void because ASSERT_TRUE
    // leaves the function with a plain return.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A missing or unreadable file gives an empty array, so a comparison with the expected content
    // fails normally.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Sets the player's choice for the control buttons before the session is connected, so the
    // switcher finds it in place. Spies on the sidebar belong after this call if they are not to
    // count the setup.
    std::shared_ptr<dravo::game::IGameSession> connectSession(bool controlButtonsVisible)
    {
        auto pSession = makeQuietGameSession(nullptr, m_parts.makeManager(m_pHelper));
        auto panels = m_parts.pSidebars->sidebarPanelsOptions();
        panels.controlButtonsVisible = controlButtonsVisible;
        m_parts.pSidebars->setSidebarPanelsOptions(panels);
        m_switcher.connectToGameSession(pSession);
        return pSession;
    }

    // The members build on one another in this order: the directory, the helper that writes into
    // it, the options that save through the helper, and the switcher that works on the options.
    QTemporaryDir m_base;
    std::shared_ptr<TTutorialFileSystemHelper> m_pHelper;
    std::shared_ptr<TClientOptions> m_pOptions;
    TClientOptionsModeSwitcher m_switcher;
    QByteArray m_playerOptions;
    dravo::test::TCharacterConfigurationParts m_parts;
};

TEST_F(ClientOptionsModeSwitcherTest, TheTutorialRunsOnItsOwnOptionsAndThePlayersComeBackUnchanged)
{
    connectSession(true);
    QSignalSpy configure(&m_switcher, &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    QSignalSpy optionChanges(m_pOptions.get(), &TClientOptions::optionChanged);

    m_switcher.handleGameAction(switchTo(1));
    m_pOptions->waitUntilSaved();
    EXPECT_EQ(m_pOptions->getClientOptionsMode(), 1);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarShowBottom2));
    // The tutorial's file asks for 700 and the option reads 362, so the height is not taken over
    // as it stands.
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 362);
    EXPECT_EQ(m_pOptions->getControlScheme(), 3);
    // The change is announced option by option, so whatever shows a single option can follow the
    // switch.
    EXPECT_GE(optionChanges.count(), 180);
    EXPECT_EQ(configure.count(), 1);
    EXPECT_EQ(text(QString::fromUtf8(readFile(playerFile()))), text(QString::fromUtf8(m_playerOptions)))
        << "the player's options are on disk before the tutorial's replace them";

    // Nothing of the tutorial reaches the player's file.
    m_pOptions->setBoolOption(EClientOption::actionBarShowBottom3, true);
    // The third bottom bar was switched on just before, so a save that reached the file would
    // change it. In tutorial mode the save leaves the player's file as it was.
    m_pOptions->saveToJsonFile();
    m_pOptions->waitUntilSaved();
    // A second start must not put the player's options aside again: the current ones are the
    // tutorial's by now and would take the place of the kept ones.
    m_switcher.handleGameAction(switchTo(1));
    EXPECT_EQ(configure.count(), 1) << "a second start changes nothing";
    EXPECT_EQ(readFile(playerFile()), m_playerOptions);

    m_switcher.handleGameAction(switchTo(0));
    EXPECT_EQ(m_pOptions->getClientOptionsMode(), 0);
    EXPECT_EQ(configure.count(), 2);
    // The whole set is compared, so the third bottom bar switched on during the tutorial has to be
    // gone as well.
    EXPECT_EQ(text(QString::fromUtf8(m_pOptions->toJsonDocument().toJson())),
        text(QString::fromUtf8(m_playerOptions)));
    // The player's file has controlSchemeIndex 0, which reads back as scheme 1; the tutorial ran
    // with 3.
    EXPECT_EQ(m_pOptions->getControlScheme(), 1) << "the player's classic scheme is kept";
}

// A change the player made before the tutorial, with a disk that refuses the
// save at its start, is neither lost nor replaced by the tutorial's options.
TEST_F(ClientOptionsModeSwitcherTest, OptionsThatCouldNotBeSavedAtTheTutorialsStartAreKept)
{
    // The new height exists in memory alone. The file still holds 500, so reading it again would
    // lose the change.
    m_pOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 444);
    m_pHelper->diskFull = true;
    QSignalSpy saveFailed(m_pOptions.get(), &TClientOptions::failedToSaveClientOptions);
    m_switcher.handleGameAction(switchTo(1));
    m_pOptions->waitUntilSaved();
    // The failure is reported once, and the tutorial starts all the same, as its height of 362
    // shows.
    EXPECT_EQ(saveFailed.count(), 1);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 362);

    m_switcher.handleGameAction(switchTo(0));
    // 444 can only come from the options kept in memory, as the disk refused them.
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 444);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarShowBottom2));
    m_pHelper->diskFull = false;
    // Once the disk accepts writes again, an ordinary save brings the change that failed earlier
    // into the file.
    m_pOptions->saveToJsonFile();
    m_pOptions->waitUntilSaved();
    EXPECT_EQ(QJsonDocument::fromJson(readFile(playerFile()))
                  .object()
                  .value("options")
                  .toObject()
                  .value("gameWindowUpperPaneHeight")
                  .toInt(),
        444);
}

// The program may end before the tutorial does: a save then writes the
// player's options that the start of the tutorial could not.
TEST_F(ClientOptionsModeSwitcherTest, ASaveDuringTheTutorialRetriesThePlayersOptions)
{
    m_pOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 444);
    m_pHelper->diskFull = true;
    m_switcher.handleGameAction(switchTo(1));
    m_pOptions->waitUntilSaved();
    m_pHelper->diskFull = false;
    // The tutorial is still running, yet what goes to disk is the kept 444 and not the current
    // 362.
    m_pOptions->saveToJsonFile();
    m_pOptions->waitUntilSaved();
    const QJsonObject written = QJsonDocument::fromJson(readFile(playerFile())).object();
    EXPECT_EQ(written.value("options").toObject().value("gameWindowUpperPaneHeight").toInt(), 444);
    // The tutorial has this bar switched on, so false proves that the file holds the player's set
    // and not a mixture.
    EXPECT_FALSE(written.value("options").toObject().value("actionBarShowBottom2").toBool());

    // Written once, the tutorial's options are again never saved.
    m_pOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 555);
    // Nothing of the player's is waiting to be written any more, so this save must leave the file
    // alone. The tutorial's height was set to 555 first, to make a wrong write visible.
    m_pOptions->saveToJsonFile();
    m_pOptions->waitUntilSaved();
    EXPECT_EQ(QJsonDocument::fromJson(readFile(playerFile())).object(), written);
    m_switcher.handleGameAction(switchTo(0));
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 444);
}

// Adds a parameter to the fixture: whether the player had the control buttons visible before the
// tutorial.
class ControlButtonsModeSwitchTest : public ClientOptionsModeSwitcherTest,
                                     public ::testing::WithParamInterface<bool> { };

TEST_P(ControlButtonsModeSwitchTest, TheTutorialHidesTheControlButtonsAndLeavingRestoresThePlayersChoice)
{
    const bool playerChoice = GetParam();
    const auto pSession = connectSession(playerChoice);
    // Created after connectSession(), whose own change to the panels would otherwise be counted.
    QSignalSpy panels(m_parts.pSidebars.get(), &TSidebarOptions::sidebarPanelsOptionsChanged);
    QSignalSpy characterChanged(pSession->getCharacterConfigurationManager().get(),
        &TCharacterConfigurationManager::configurationChangedFromUserInput);

    m_switcher.handleGameAction(switchTo(1));
    EXPECT_FALSE(m_parts.pSidebars->sidebarPanelsOptions().controlButtonsVisible);
    m_switcher.handleGameAction(switchTo(0));
    EXPECT_EQ(m_parts.pSidebars->sidebarPanelsOptions().controlButtonsVisible, playerChoice);

    // A visible sidebar goes from true to false and back, which makes two changes. A hidden one is
    // false throughout, and setting the same value again must not signal.
    const int expectedChanges = playerChoice ? 2 : 0;
    EXPECT_EQ(panels.count(), expectedChanges);
    // The changes count as user input for the character's configuration too, in the same number as
    // the panel changes.
    EXPECT_EQ(characterChanged.count(), expectedChanges);
}

// The names take the place of the running index, so a failure reads as Shown or Hidden.
INSTANTIATE_TEST_SUITE_P(PlayersChoice, ControlButtonsModeSwitchTest, ::testing::Values(true, false),
    [](const auto &info) { return info.param ? "Shown" : "Hidden"; });

// The choice remembered at the start belongs to the first session and must not be applied to the
// second, so leaving the tutorial shows the buttons there.
TEST_F(ClientOptionsModeSwitcherTest, ASessionReplacedDuringTheTutorialGetsTheButtonsShown)
{
    connectSession(false);
    m_switcher.handleGameAction(switchTo(1));

    dravo::test::TCharacterConfigurationParts otherParts;
    auto pOtherSession = makeQuietGameSession(nullptr, otherParts.makeManager(m_pHelper));
    auto hidden = otherParts.pSidebars->sidebarPanelsOptions();
    hidden.controlButtonsVisible = false;
    otherParts.pSidebars->setSidebarPanelsOptions(hidden);
    m_switcher.connectToGameSession(pOtherSession);
    m_switcher.handleGameAction(switchTo(0));

    // The second sidebar was hidden before it was connected and the first session's remembered
    // choice was hidden as well, so true comes from neither. The first sidebar is no longer
    // touched and stays hidden.
    EXPECT_TRUE(otherParts.pSidebars->sidebarPanelsOptions().controlButtonsVisible);
    EXPECT_FALSE(m_parts.pSidebars->sidebarPanelsOptions().controlButtonsVisible);
}

TEST_F(ClientOptionsModeSwitcherTest, WithoutASessionOnlyTheOptionsSwitch)
{
    QSignalSpy configure(&m_switcher, &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    // These sidebar options belong to no connected session here, so a change to them would mean
    // that the switcher reached past its session.
    QSignalSpy sidebarPanels(m_parts.pSidebars.get(), &TSidebarOptions::sidebarPanelsOptionsChanged);
    m_switcher.handleGameAction(switchTo(1));
    m_pOptions->waitUntilSaved();
    EXPECT_EQ(m_pOptions->getClientOptionsMode(), 1);
    m_switcher.handleGameAction(switchTo(0));
    EXPECT_EQ(m_pOptions->getClientOptionsMode(), 0);
    EXPECT_EQ(configure.count(), 2);
    EXPECT_EQ(sidebarPanels.count(), 0);
}

TEST_F(ClientOptionsModeSwitcherTest, OtherRequestsAndActionsChangeNothing)
{
    connectSession(true);
    QSignalSpy configure(&m_switcher, &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    QSignalSpy optionChanges(m_pOptions.get(), &TClientOptions::optionChanged);
    QSignalSpy sidebarPanels(m_parts.pSidebars.get(), &TSidebarOptions::sidebarPanelsOptionsChanged);

    // Mode 0 is already in force, and 2 and -1 are no modes the switcher knows. The action of
    // another type and the null pointer have to be passed over in the same way.
    m_switcher.handleGameAction(switchTo(0));
    m_switcher.handleGameAction(switchTo(2));
    m_switcher.handleGameAction(switchTo(-1));
    m_switcher.handleGameAction(std::make_shared<dravo::input::TGameActionSetTactics>(1, true, true, 0));
    m_switcher.handleGameAction(nullptr);

    EXPECT_EQ(configure.count(), 0);
    EXPECT_EQ(optionChanges.count(), 0);
    EXPECT_EQ(sidebarPanels.count(), 0);
    EXPECT_EQ(m_pOptions->getClientOptionsMode(), 0);
    // The serialised form is compared byte for byte, which would also catch a changed option that
    // sent no signal.
    EXPECT_EQ(m_pOptions->toJsonDocument().toJson(), m_playerOptions);
}

} // namespace
