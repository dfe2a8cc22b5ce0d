// The options dialog in the real client in the village: the hotkey and the
// button bar open it at their pages; a bar ticked on the basic page and a
// button added on the button-bar page show in the game window once the
// player confirms, and the options file keeps them. The settings backup is
// a ZIP file that Debian's unzip reads, an import brings the settings back
// and a crafted backup writes nothing outside; a key recorded on the
// hotkeys page works in the world and one recorded in the open dialog goes
// through an export and an import, a restore killed halfway leaves the next
// start one whole set of settings, and the frame-rate limit holds. In the
// demonstration the Help page's descriptions wrap within the page.
#include "ClientDemoFixture.h"
#include "ClientWorldFixture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>

#include <KZip>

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

    // The dialog at one of its categories, from the hotkey that opens it.
    void openOptionsAt(int category)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+K")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("optionsOkButton")); }))
            << m_output.toStdString();
        const QString entry = QStringLiteral("optionsCategory%1").arg(category);
        ASSERT_EQ(click(entry), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return checked(entry); })) << m_output.toStdString();
    }

    // Wheels the page area until the item lies wholly in view.
    bool scrollTo(const QString &name)
    {
        const QRectF area = itemRect(QStringLiteral("optionsPageScroller"));
        return !area.isEmpty() && waitUntil([&] {
            const QRectF item = itemRect(name);
            if (area.contains(item))
                return true;
            runDriverCommand(
                QStringLiteral("wheel optionsPageScroller 5 5 %1")
                    .arg(item.top() < area.top() ? QStringLiteral("up") : QStringLiteral("down")));
            return false;
        });
    }

    // A Help page button that asks for a file, and the file the player picks.
    void pickFileFor(const QString &button, const QString &file)
    {
        ASSERT_TRUE(scrollTo(QStringLiteral("optionsHelp_") + button));
        ASSERT_EQ(click(QStringLiteral("optionsHelp_") + button), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("choosefile ") + file) == QLatin1String("ok");
        })) << m_output.toStdString();
    }

    // Clicks the first button of the message the dialog shows now.
    void confirmMessage()
    {
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("messageDialogButton0")); }))
            << readText(logPath()).toStdString();
        ASSERT_EQ(click(QStringLiteral("messageDialogButton0")), QStringLiteral("ok"))
            << m_output.toStdString();
    }

    // Moves the master volume on the open Basic page to nothing and confirms.
    void muteOnTheBasicPage()
    {
        ASSERT_TRUE(scrollTo(QStringLiteral("options_masterVolume")));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click options_masterVolume 1 5")), QStringLiteral("ok"));
        ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil(
            [this] { return storedOptions().value(QStringLiteral("soundMasterVolume")) == QJsonValue(0); }));
    }

    // Picks the backup on the Help page and confirms its import.
    void importOnTheHelpPage(const QString &backup)
    {
        openOptionsAt(15);
        ASSERT_FALSE(HasFatalFailure());
        pickFileFor(QStringLiteral("requestImportAllOptions"), backup);
        ASSERT_FALSE(HasFatalFailure());
        confirmMessage();
    }

    QJsonObject storedOptions() const { return readOptions().value(QStringLiteral("options")).toObject(); }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray fileContent(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Debian's unzip, which shares no code with the client's archive kit.
    static QByteArray unzip(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("unzip"), arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QByteArray("unzip failed: ") + process.readAllStandardError();
        return process.readAllStandardOutput();
    }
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

TEST_F(ClientWorldOptionsTest, TheActionBarBoxesOfASideTickWhatTheGameShows)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    openOptionsAt(1);
    ASSERT_FALSE(HasFatalFailure());

    // Each row's boxes, "all" first, as the player sees them.
    const auto row = [this](const char *side) {
        QString ticks;
        for (const QString &box : { QStringLiteral("ActionBars"), QStringLiteral("ActionBar1"),
                 QStringLiteral("ActionBar2"), QStringLiteral("ActionBar3") })
            ticks += checked(QStringLiteral("options_show%1%2").arg(QLatin1String(side), box)) ? 'x' : '-';
        return ticks;
    };
    // By default only the first bottom bar shows, so no side has all of its bars.
    struct Ticks {
        const char *side;
        const char *ticks;
    };
    for (const Ticks &expected :
        { Ticks { "Bottom", "-x--" }, Ticks { "Left", "----" }, Ticks { "Right", "----" } })
        EXPECT_TRUE(waitUntil([&] { return row(expected.side) == QLatin1String(expected.ticks); }))
            << expected.side << ": " << row(expected.side).toStdString();

    ASSERT_EQ(click(QStringLiteral("options_showLeftActionBars")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return row("Left") == QLatin1String("xxxx"); })) << row("Left").toStdString();
    ASSERT_EQ(click(QStringLiteral("options_showLeftActionBar2")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return row("Left") == QLatin1String("-x-x"); })) << row("Left").toStdString();
    ASSERT_EQ(click(QStringLiteral("options_showRightActionBars")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return row("Right") == QLatin1String("xxxx"); }))
        << row("Right").toStdString();
    ASSERT_EQ(click(QStringLiteral("options_showRightActionBars")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return row("Right") == QLatin1String("----"); }))
        << row("Right").toStdString();

    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("leftActionBars")); }))
        << m_output.toStdString();
    EXPECT_TRUE(waitUntil([this] {
        const QJsonObject options = storedOptions();
        return options.value(QStringLiteral("actionBarShowLeft1")) == QJsonValue(true) &&
            options.value(QStringLiteral("actionBarShowLeft2")) == QJsonValue(false) &&
            options.value(QStringLiteral("actionBarShowLeft3")) == QJsonValue(true);
    }));
    EXPECT_FALSE(shown(QStringLiteral("rightActionBars")));
}

TEST_F(ClientWorldOptionsTest, TheButtonBarPageAddsAButtonAndTheMasterVolumeIsKept)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarOptions")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory1")); }))
        << m_output.toStdString();
    // The slider's left end mutes.
    ASSERT_TRUE(scrollTo(QStringLiteral("options_masterVolume")));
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

// A page taller than its area shows its top; the wheel brings its last
// control into view, where a press reaches it: a check box toggles, a slider
// takes the click at its left end.
TEST_F(ClientWorldOptionsTest, ATallPageScrollsByTheWheelToItsLastControlWhichTakesAClick)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarOptions")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("optionsShowAdvancedOptions")); }));
    const QString scroller = QStringLiteral("optionsPageScroller");
    // Pages of the full menu, each page's menu group opened first, which
    // shows the page's entry; last the short menu's one page.
    struct Row {
        int group;
        int category;
        QString last;
        QString changed;
    };
    for (const Row &row : { Row { 6, 7, "options_statusPanelEnabled", "checked" },
             Row { 18, 19, "options_creaturesVolume", "value" },
             Row { 13, 15, "optionsHelp_requestResetAllOptionsToDefault", "" },
             Row { 0, 0, "options_masterVolume", "value" } }) {
        SCOPED_TRACE(row.last.toStdString());
        // The short menu's page has no group: it is where that menu starts.
        const bool advanced = row.group != 0;
        if ((property(QStringLiteral("optionsShowAdvancedOptions checked")) == "true") != advanced) {
            ASSERT_EQ(click(QStringLiteral("optionsShowAdvancedOptions")), QStringLiteral("ok"));
        }
        for (int category : { row.group, row.category }) {
            if (category == 0)
                continue;
            const QString entry = QStringLiteral("optionsCategory%1").arg(category);
            ASSERT_TRUE(waitUntil([&] { return shown(entry); })) << category;
            ASSERT_EQ(click(entry), QStringLiteral("ok"));
        }
        ASSERT_TRUE(waitUntil([&] { return shown(row.last); })) << m_output.toStdString();
        EXPECT_FALSE(itemRect(scroller).contains(itemRect(row.last)))
            << "the page is not taller than its area";
        ASSERT_TRUE(scrollTo(row.last)) << "the wheel does not reach the page's end";
        if (row.changed.isEmpty())
            continue;
        const QString watched = row.last + QLatin1Char(' ') + row.changed;
        const QString before = property(watched);
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 1 5").arg(row.last)), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([&] { return property(watched) != before; })) << before.toStdString();
    }
    ASSERT_EQ(click(QStringLiteral("optionsCancelButton")), QStringLiteral("ok"));
}

TEST_F(ClientWorldOptionsTest, TheBackupIsAZipWithoutTheEmailAndAnImportBringsTheSettingsBack)
{
    const QString email = m_service.account().eMailAddress;
    writeOptions(QJsonObject { { QStringLiteral("clientOptionsVersion"), 8 },
        { QStringLiteral("options"),
            QJsonObject {
                { QStringLiteral("rendererIndex"), 3 }, { QStringLiteral("rememberLoginEmail"), true } } } });
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());

    const QString backup = m_root.filePath(QStringLiteral("settings backup.zip"));
    openOptionsAt(15);
    ASSERT_FALSE(HasFatalFailure());
    pickFileFor(QStringLiteral("requestExportAllOptions"), backup);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(backup); })) << m_output.toStdString();
    confirmMessage();
    ASSERT_FALSE(HasFatalFailure());

    const QStringList names = QString::fromUtf8(unzip({ QStringLiteral("-Z1"), backup }))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(names.contains(QStringLiteral("conf/clientoptions.json")))
        << names.join(QLatin1Char(' ')).toStdString();
    // The session saved the character's files first.
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const QString &name) {
        return name.startsWith(QLatin1String("characterdata/"));
    })) << names.join(QLatin1Char(' ')).toStdString();
    for (const QString &name : names)
        EXPECT_TRUE(
            name.startsWith(QLatin1String("conf/")) || name.startsWith(QLatin1String("characterdata/")))
            << name.toStdString();
    const QByteArray packedOptions =
        unzip({ QStringLiteral("-p"), backup, QStringLiteral("conf/clientoptions.json") });
    const QJsonObject packed = QJsonDocument::fromJson(packedOptions).object();
    ASSERT_FALSE(packed.isEmpty()) << packedOptions.toStdString();
    EXPECT_FALSE(packedOptions.contains(email.toUtf8()));

    // The running client still knows the address: closing saves it again.
    ASSERT_EQ(click(QStringLiteral("optionsCancelButton")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return storedOptions().value(QStringLiteral("loginEmailAddress")) == email;
    })) << QJsonDocument(readOptions()).toJson().toStdString();

    // Muted after the backup ...
    openOptionsAt(1);
    ASSERT_FALSE(HasFatalFailure());
    const QString volumeBefore = property(QStringLiteral("options_masterVolume value"));
    muteOnTheBasicPage();
    ASSERT_FALSE(HasFatalFailure());

    // ... and back with the import.
    importOnTheHelpPage(backup);
    ASSERT_FALSE(HasFatalFailure());
    // The result: imported, nothing to restart for.
    confirmMessage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(storedOptions().value(QStringLiteral("soundMasterVolume")),
        packed.value(QStringLiteral("options")).toObject().value(QStringLiteral("soundMasterVolume")));
    ASSERT_EQ(click(QStringLiteral("optionsCategory1")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("options_masterVolume value")) == volumeBefore;
    })) << property(QStringLiteral("options_masterVolume value")).toStdString();
}

// The backup holds what the open dialog shows: a key recorded there and not
// applied yet goes into it, comes back with the import, and stays with OK.
TEST_F(ClientWorldOptionsTest, AKeyRecordedInTheOpenDialogGoesThroughExportAndImport)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    openOptionsAt(3);
    ASSERT_FALSE(HasFatalFailure());
    const auto findTheScreenshotRow = [this] {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type hotkeysSearchField Take screenshot")),
            QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("hotkeysList count")) == QLatin1String("1");
        })) << texts(QStringLiteral("hotkeysList")).toStdString();
    };
    findTheScreenshotRow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(texts(QStringLiteral("hotkeyRow0")).contains(QLatin1String("Print")));
    ASSERT_EQ(click(QStringLiteral("hotkeyEditKey0")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("recordShortcutOkButton")); }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Print")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("recordedKeySequence text")) == QLatin1String("Print");
    })) << property(QStringLiteral("recordedKeySequence text")).toStdString();
    ASSERT_EQ(click(QStringLiteral("recordShortcutOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("hotkeyRow0")).contains(QLatin1String("Print"));
    })) << texts(QStringLiteral("hotkeyRow0")).toStdString();

    const QString backup = m_root.filePath(QStringLiteral("settings with a key.zip"));
    ASSERT_EQ(click(QStringLiteral("optionsCategory15")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory15")); }));
    pickFileFor(QStringLiteral("requestExportAllOptions"), backup);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("messageDialogButton0")); }));
    EXPECT_EQ(property(QStringLiteral("messageText text")), QStringLiteral("The file was written."));
    confirmMessage();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray packedOptions =
        unzip({ QStringLiteral("-p"), backup, QStringLiteral("conf/clientoptions.json") });
    EXPECT_TRUE(packedOptions.contains("Print")) << packedOptions.toStdString();

    pickFileFor(QStringLiteral("requestImportAllOptions"), backup);
    ASSERT_FALSE(HasFatalFailure());
    confirmMessage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("messageText text")) == QLatin1String("The settings were imported.");
    })) << property(QStringLiteral("messageText text")).toStdString();
    // The restored file is the packed one, byte for byte.
    QFile options(optionsPath());
    ASSERT_TRUE(options.open(QIODevice::ReadOnly));
    EXPECT_EQ(options.readAll(), packedOptions);
    confirmMessage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("optionsOkButton")); }));

    openOptionsAt(3);
    ASSERT_FALSE(HasFatalFailure());
    findTheScreenshotRow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("hotkeyRow0")).contains(QLatin1String("Print"));
    })) << texts(QStringLiteral("hotkeyRow0")).toStdString();
    EXPECT_TRUE(QJsonDocument(readOptions()).toJson().contains("Print"));
}

TEST_F(ClientWorldOptionsTest, ACraftedBackupThatClimbsOutWritesNothingOutside)
{
    const QString crafted = m_root.filePath(QStringLiteral("crafted.zip"));
    {
        KZip zip(crafted);
        ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
        ASSERT_TRUE(zip.writeFile(QStringLiteral("conf/../../x"), QByteArray("escaped")));
        zip.close();
    }
    ASSERT_TRUE(unzip({ QStringLiteral("-Z1"), crafted }).contains("conf/../../x"));
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray optionsBefore = QJsonDocument(readOptions()).toJson();

    openOptionsAt(15);
    ASSERT_FALSE(HasFatalFailure());
    pickFileFor(QStringLiteral("requestImportAllOptions"), crafted);
    ASSERT_FALSE(HasFatalFailure());
    confirmMessage();
    ASSERT_FALSE(HasFatalFailure());
    // The import is over once the dialog answers again: it still closes.
    ASSERT_EQ(click(QStringLiteral("optionsCancelButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("optionsCancelButton")); }));
    for (const QString &outside : QStringList { m_root.filePath(QStringLiteral("x")),
             baseDirectory() + QStringLiteral("/x"), baseDirectory() + QStringLiteral("/conf/x") })
        EXPECT_FALSE(QFile::exists(outside)) << outside.toStdString();
    EXPECT_EQ(storedOptions(),
        QJsonDocument::fromJson(optionsBefore).object().value(QStringLiteral("options")).toObject());
}

// The machine stops in the middle of a restore: the client is killed once it
// has put the backup's options in place, before another character's file.
// The next start finishes or undoes the restore before it reads a setting:
// the options the player sees and that character's file come from one of
// the two, and nothing of the restore is left beside them.
TEST_F(ClientWorldOptionsTest, ARestoreKilledHalfwayLeavesTheNextStartOneWholeSet)
{
    const QString otherCharacter = baseDirectory() + QStringLiteral("/characterdata/999999/sidebars.json");
    const QByteArray otherInTheBackup("{\"inTheBackup\": true}");
    const QByteArray otherPlayedSince("{\"playedSince\": true}");
    writeFile(otherCharacter, otherInTheBackup);
    killAtRestoredFile(1);
    enterTheGameScreenInRun(true);
    ASSERT_FALSE(HasFatalFailure());

    openOptionsAt(1);
    ASSERT_FALSE(HasFatalFailure());
    const QString volumeInTheBackup = property(QStringLiteral("options_masterVolume value"));
    ASSERT_NE(volumeInTheBackup, QStringLiteral("0"));
    const QString backup = m_root.filePath(QStringLiteral("settings backup.zip"));
    ASSERT_EQ(click(QStringLiteral("optionsCategory15")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory15")); }));
    pickFileFor(QStringLiteral("requestExportAllOptions"), backup);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(backup); })) << m_output.toStdString();
    confirmMessage();
    ASSERT_FALSE(HasFatalFailure());
    // Muted since, and the other character played since.
    ASSERT_EQ(click(QStringLiteral("optionsCategory1")), QStringLiteral("ok"));
    muteOnTheBasicPage();
    ASSERT_FALSE(HasFatalFailure());
    writeFile(otherCharacter, otherPlayedSince);

    importOnTheHelpPage(backup);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(m_client.waitForFinished(30000)) << m_output.toStdString();
    readOutput();
    ASSERT_TRUE(m_output.contains(QLatin1String("DRIVER killed at restored file 1")))
        << m_output.toStdString();
    // Half of the backup lies in place: its options, not the other file.
    EXPECT_NE(storedOptions().value(QStringLiteral("soundMasterVolume")), QJsonValue(0));
    EXPECT_EQ(fileContent(otherCharacter), otherPlayedSince);
    expectNoScriptErrors();
    QFile::remove(commandFile());
    m_commandsGiven = 0;
    m_output.clear();

    killAtRestoredFile(0);
    enterTheGameScreenInRun(false);
    ASSERT_FALSE(HasFatalFailure());
    openOptionsAt(1);
    ASSERT_FALSE(HasFatalFailure());
    const bool theBackup = fileContent(otherCharacter) == otherInTheBackup;
    EXPECT_TRUE(theBackup || fileContent(otherCharacter) == otherPlayedSince)
        << fileContent(otherCharacter).toStdString();
    EXPECT_EQ(property(QStringLiteral("options_masterVolume value")),
        theBackup ? volumeInTheBackup : QStringLiteral("0"))
        << (theBackup ? "the other character's file is the backup's"
                      : "the other character's file is as it was");
    QStringList left;
    QDirIterator file(baseDirectory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QString path = file.next();
        if (path.contains(QLatin1String(".importing")) || path.endsWith(QLatin1String(".replaced")) ||
            path.contains(QLatin1String("settingsrestore")))
            left << path;
    }
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ClientWorldOptionsTest, AKeyRecordedOnTheHotkeysPageWorksInTheWorld)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    const QString battleList = QStringLiteral("battleListWidget0");
    ASSERT_TRUE(waitUntil([&] { return shown(battleList); })) << m_output.toStdString();

    openOptionsAt(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("type hotkeysSearchField Toggle battle list")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("hotkeysList count")) == QLatin1String("1");
    })) << property(QStringLiteral("hotkeysList count")).toStdString();
    EXPECT_TRUE(texts(QStringLiteral("hotkeyRow0")).contains(QLatin1String("Ctrl+B")))
        << texts(QStringLiteral("hotkeyRow0")).toStdString();
    // The second key column of the only row.
    ASSERT_EQ(click(QStringLiteral("hotkeyEditKey1")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("recordShortcutOkButton")); }))
        << m_output.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("hotkeysList"))) << "the options vanished behind the key's dialog";
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Pause")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("recordedKeySequence text")) == QLatin1String("Pause");
    })) << property(QStringLiteral("recordedKeySequence text")).toStdString();
    ASSERT_EQ(click(QStringLiteral("recordShortcutOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("hotkeyRow0")).contains(QLatin1String("Pause"));
    })) << texts(QStringLiteral("hotkeyRow0")).toStdString();
    // While the dialog is open the key was recorded, not used.
    EXPECT_TRUE(shown(battleList));
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("optionsOkButton")); }));

    ASSERT_EQ(runDriverCommand(QStringLiteral("key Pause")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return !shown(battleList); })) << m_output.toStdString();
    // The old key goes on working beside it.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+B")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return shown(battleList); })) << m_output.toStdString();
}

// Whatever a row shows before its keys, a key of the hotkeys table starts
// where its column's header does: "Ctrl+G" of "Change character" under
// "First key".
TEST_F(ClientWorldOptionsTest, EveryKeyOfTheHotkeysTableStandsUnderItsColumnsHeader)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    openOptionsAt(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("hotkeysList count")).toInt() > 10; }));
    // Where a label's first letter stands: its left edge and its padding.
    const auto textStart = [this](const QString &label) {
        return itemRect(label).left() + property(label + QStringLiteral(" leftPadding")).toDouble();
    };
    bool changeCharacterSeen = false;
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        for (int key = 0; key < 2; ++key) {
            const qreal keyStart = textStart(QStringLiteral("hotkeyKey%1@%2").arg(key).arg(row));
            const qreal columnStart = textStart(QStringLiteral("hotkeysColumnHeader%1").arg(key + 1));
            EXPECT_NEAR(keyStart, columnStart, 0.5)
                << texts(QStringLiteral("hotkeyRow%1").arg(row)).toStdString();
        }
        changeCharacterSeen = changeCharacterSeen ||
            texts(QStringLiteral("hotkeyRow%1").arg(row))
                .startsWith(QLatin1String("Change character|Ctrl+G"));
    }
    EXPECT_TRUE(changeCharacterSeen) << texts(QStringLiteral("hotkeysList")).toStdString();
}

TEST_F(ClientWorldOptionsTest, TheFrameRateLimitSetInTheOptionsHoldsAndTheDialogShowsTheRate)
{
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    const auto framesIn = [this](int milliseconds) {
        const QStringList swapped =
            runDriverCommand(QStringLiteral("swaps %1").arg(milliseconds)).split(QLatin1Char(' '));
        return swapped.size() == 2 ? swapped.at(0).toDouble() * 1000.0 / swapped.at(1).toDouble() : -1.0;
    };
    const double before = framesIn(3000);

    openOptionsAt(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("optionsShowAdvancedOptions")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsCategory11")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory11")); }))
        << m_output.toStdString();
    EXPECT_FALSE(checked(QStringLiteral("options_noFpsLimitEnabled")));
    // The slider's left end is its lowest limit, 10 frames a second.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click options_fpsLimit 1 5")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return storedOptions().value(QStringLiteral("frameRateLimit")) == QJsonValue(10);
    })) << QJsonDocument(readOptions()).toJson().toStdString();

    const double limited = framesIn(3000);
    EXPECT_LE(limited, 12.0);
    EXPECT_GT(limited, 0.0);
    EXPECT_GT(before, limited + 2.0) << before;

    // The graphics page shows the rate the counter measures.
    openOptionsAt(11);
    ASSERT_FALSE(HasFatalFailure());
    const QString shownRate = property(QStringLiteral("options_currentFrameRate text"));
    const double rate = shownRate.section(QLatin1Char(' '), -1).toDouble();
    EXPECT_GT(rate, 0.0) << shownRate.toStdString();
    EXPECT_LE(rate, 12.0) << shownRate.toStdString();
}

TEST_F(ClientWorldOptionsTest, ACustomTextHotkeyMadeOnTheHotkeysPageIsSaidInTheWorld)
{
    constexpr quint8 TalkOpcode = 150;
    const QByteArray words("hello village");
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    openOptionsAt(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("optionsShowAdvancedOptions")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsCategory5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return checked(QStringLiteral("optionsCategory5")); }))
        << m_output.toStdString();

    ASSERT_EQ(click(QStringLiteral("hotkeysNewAction")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("menu")).contains(QLatin1String("Text"));
    })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Assign Text")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("assignTextField")); }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("type assignTextField ") + QString::fromLatin1(words)),
        QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("assignTextOkButton")), QStringLiteral("ok"));
    // The new row has no key yet.
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("hotkeysList count")) == QLatin1String("1");
    })) << texts(QStringLiteral("hotkeysList")).toStdString();
    EXPECT_TRUE(texts(QStringLiteral("hotkeyRow0")).contains(QLatin1String(words)));

    ASSERT_EQ(click(QStringLiteral("hotkeyEditKey0")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("recordShortcutOkButton")); }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Pause")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("recordedKeySequence text")) == QLatin1String("Pause"); }));
    ASSERT_EQ(click(QStringLiteral("recordShortcutOkButton")), QStringLiteral("ok"));
    ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("optionsOkButton")); }));

    const auto said = [&] {
        int count = 0;
        for (const QString &message : messagesWithOpcode(TalkOpcode))
            count += QByteArray::fromHex(message.toLatin1()).endsWith(words);
        return count;
    };
    EXPECT_EQ(said(), 0);
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Pause")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return said() == 1; })) << worldsView();
}

// The demonstration with a first start's options, at the window sizes a
// player uses.
class ClientDemoOptionsTest : public clienttest::ClientDemoFixture { };

// Each help offer and file action says what it does beside its button, every
// word of it within the page: a long description wraps onto more lines.
TEST_F(ClientDemoOptionsTest, TheHelpDescriptionsWrapWithinThePageAtBothSizes)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    unfoldTheButtonBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarOptions")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("optionsCategory15"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("optionsCategory15")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("optionsHelpText_showAboutDialog"))) << m_output.toStdString();
    const char *const offers[] { "activateLensehelp", "openHelpChannel", "showCompendium",
        "showRuleViolationsText", "openManuelUrl", "openFaqUrl", "showAboutDialog", "requestExportAllOptions",
        "requestExportMinimap", "requestImportAllOptions" };
    bool wrapped = false;
    for (const QSize &size : { QSize(1600, 1000), QSize(1280, 800) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())));
        const QRectF page = itemRect(QStringLiteral("optionsPageArea"));
        ASSERT_FALSE(page.isEmpty());
        for (const char *offer : offers) {
            SCOPED_TRACE(offer);
            const QString text = QStringLiteral("optionsHelpText_") + QLatin1String(offer);
            const QRectF shown = itemRect(text);
            EXPECT_GE(shown.left(), itemRect(QStringLiteral("optionsHelp_") + QLatin1String(offer)).right());
            EXPECT_LE(shown.right(), page.right() + 0.5) << rectText(shown) << " in " << rectText(page);
            // The lines laid out fill no more than the label's own width and height.
            EXPECT_LE(property(text + QStringLiteral(" contentWidth")).toDouble(), shown.width() + 0.5);
            EXPECT_LE(property(text + QStringLiteral(" contentHeight")).toDouble(), shown.height() + 0.5);
            wrapped = wrapped || property(text + QStringLiteral(" lineCount")).toInt() > 1;
        }
    }
    EXPECT_TRUE(wrapped) << "no description is long enough to wrap: the test shows nothing";
}

// The button bar's page of a first start: the shown and the hidden buttons
// each fill a list of whole rows, four at the least, none cut at the list's
// edge, and both lists stand in the page without it scrolled.
TEST_F(ClientDemoOptionsTest, TheButtonBarsListsShowWholeRowsAtBothSizes)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    unfoldTheButtonBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarOptions")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("optionsShowAdvancedOptions"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("optionsShowAdvancedOptions")), QStringLiteral("ok"));
    // The page is one of the interface's, whose entries show once it is chosen.
    ASSERT_TRUE(showsSoon(QStringLiteral("optionsCategory6"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("optionsCategory6")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("optionsCategory17"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("optionsCategory17")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("optionsDisabledButton0"))) << m_output.toStdString();
    for (const QSize &size : { QSize(1600, 1000), QSize(1280, 800) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())));
        for (const char *list : { "optionsEnabledButtons", "optionsDisabledButtons" }) {
            SCOPED_TRACE(list);
            const QString name = QLatin1String(list);
            const QString row = name.chopped(1);
            const int count = property(name + QStringLiteral(" count")).toInt();
            ASSERT_GE(count, 4);
            const QString page = QStringLiteral("optionsPageScroller");
            EXPECT_TRUE(waitUntil([&] {
                return standsInSightUnscrolled(name) && property(page + QStringLiteral(" contentY")) == "0" &&
                    itemRect(page).adjusted(-0.5, -0.5, 0.5, 0.5).contains(itemRect(name));
            })) << rectText(itemRect(name))
                << " in " << rectText(itemRect(page));
            const QRectF shown = itemRect(name).adjusted(-0.5, -0.5, 0.5, 0.5);
            int whole = 0;
            for (int index = 0; index < count; ++index) {
                const QRectF rect = itemRect(row + QString::number(index));
                // A row that only touches the list's edge is not shown.
                if (rect.isEmpty() || rect.intersected(shown).height() < 1)
                    continue;
                EXPECT_TRUE(shown.contains(rect)) << "row " << index << " is cut at the list's edge";
                whole += shown.contains(rect) ? 1 : 0;
            }
            EXPECT_GE(whole, 4) << "the list shows " << whole << " whole rows";
        }
    }
}

} // namespace
