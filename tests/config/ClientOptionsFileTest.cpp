/*
 * Tests how client options are loaded from, corrected in and saved to their JSON file, using a
 * temporary directory for each test. A typical test writes raw bytes, loads them through a file
 * system helper, saves, and then inspects the file or a second options object loaded from it.
 * Results of saveToJsonFile are looked at after waitUntilSaved, since before that the file and the
 * failure signals may not be there yet. Helpers derived from the real one count writes, make them
 * fail or supply a document. The section tests near the end skip the disk and apply JSON documents
 * directly.
 */
#include "ClientOptionsTestSupport.h"
#include "config/clientoptions/TClientOptions.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TestText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace dravo::config;
using O = EClientOption;

// The test framework constructs a new fixture for each test, so no test sees the file or the kept
// copies of another.
class ClientOptionsFileTest : public ::testing::Test {
protected:
    ClientOptionsFileTest()
        : m_pHelper(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
              QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    // Asks the same helper that the options under test are given, so both sides agree on the place
    // of the file.
    QString optionsPath() const
    {
        return m_pHelper->getConfigurationFilePath(QStringLiteral("clientoptions.json"));
    }

    // Opening for writing truncates, so the file holds exactly the given bytes. It is closed when
    // the function returns, before a load can read it. A failed assertion here leaves this
    // function but does not end the calling test.
    void writeOptionsFile(const QByteArray &content) const
    {
        QFile file(optionsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A file that cannot be opened reads as empty, so a missing file and an empty one look alike
    // to the caller. Parsed as JSON, both give an object without members.
    QByteArray readOptionsFile() const
    {
        QFile file(optionsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Returns bare names without the directory, so a caller that opens a copy has to put the path
    // in front. The listing also includes directories of a matching name.
    QStringList keptFiles() const
    {
        return QDir(QFileInfo(optionsPath()).path())
            .entryList({ QStringLiteral("clientoptions.json.unreadable-*") });
    }

    // Declared before the helper because the constructor uses its path to build the helper, and
    // members are initialised in declaration order.
    QTemporaryDir m_base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pHelper;
};

TEST_F(ClientOptionsFileTest, WithoutAFileTheDefaultsAreAnnouncedAndWrittenInTheCurrentVersion)
{
    TClientOptions options(m_pHelper);
    QSignalSpy changes(&options, &TClientOptions::optionChanged);
    QSignalSpy containers(&options, &TClientOptions::containerOptionsChanged);
    QSignalSpy sound(&options, &TClientOptions::soundOptionsChanged);

    options.loadFromFile();
    EXPECT_FALSE(options.hasLoadingFailed());
    // One signal for each option, counted before the event loop has run, so they come out during
    // the load itself. The same 180 is the number of options in the written file below.
    EXPECT_EQ(changes.count(), 180);
    EXPECT_EQ(options.getHotkeyOptions().getCurrentHotkeySetName(), QStringLiteral("Knight"));
    EXPECT_EQ(options.getHotkeyOptions().getHotkeySets().size(), 4u);
    ASSERT_TRUE(passEventLoop());
    // A load that changes 180 options still announces the containers and the sound once each, so a
    // listener does not rebuild itself for every value.
    EXPECT_EQ(containers.count(), 1);
    EXPECT_EQ(sound.count(), 1);

    options.saveToJsonFile();

    options.waitUntilSaved();
    const QJsonObject written = QJsonDocument::fromJson(readOptionsFile()).object();
    EXPECT_EQ(written.value("clientOptionsVersion").toInt(), 8);
    EXPECT_EQ(written.value("options").toObject().size(), 180);
    EXPECT_TRUE(keptFiles().isEmpty());

    TClientOptions reloaded(m_pHelper);
    reloaded.loadFromFile();
    EXPECT_FALSE(reloaded.hasLoadingFailed());
    // Comparing whole documents also covers sections that have no check of their own here, such as
    // the hotkeys and the window.
    EXPECT_EQ(
        reloaded.toJsonDocument().toJson().toStdString(), options.toJsonDocument().toJson().toStdString());
}

TEST_F(ClientOptionsFileTest, EmptyDocumentsGiveTheDefaultsWithoutAFailure)
{
    TClientOptions defaults;
    // A load fills in the default hotkey sets, so the object compared against needs them as well.
    defaults.completeHotkeySets();
    // Zero bytes, an object without members, an array at the top and a version without sections
    // all count as having nothing to say. A text that breaks off, like the lone brace in the next
    // test, is a failure instead.
    for (const char *content : { "", "{}", "[1, 2]", R"({"clientOptionsVersion": 8})" }) {
        writeOptionsFile(content);
        TClientOptions options(m_pHelper);
        // Changed before the load to show that loading starts from the defaults and does not merge
        // the file into whatever the object held.
        options.setBoolOption(O::quickLogin, false);
        options.loadFromFile();
        EXPECT_FALSE(options.hasLoadingFailed()) << content;
        EXPECT_TRUE(options.hasEqualOptionValues(defaults)) << content;
        EXPECT_EQ(options.getHotkeyOptions(), defaults.getHotkeyOptions()) << content;
        EXPECT_EQ(options.getButtonBarOptions(), defaults.getButtonBarOptions()) << content;
    }
}

TEST_F(ClientOptionsFileTest, AnUnreadableFileIsKeptBeforeTheDefaultsReplaceIt)
{
    writeOptionsFile("{");
    TClientOptions options(m_pHelper);
    options.loadFromFile();
    EXPECT_TRUE(options.hasLoadingFailed());
    // The message names the file, so the player can find it.
    EXPECT_TRUE(options.getLoadingErrorText().contains(optionsPath()))
        << options.getLoadingErrorText().toStdString();
    EXPECT_EQ(options.getIntOption(O::frameRateLimit), 60);
    EXPECT_EQ(options.getHotkeyOptions().getHotkeySets().size(), 4u)
        << "the sets are completed after a failure too";

    // The spies are attached after the load, so what they count comes from the saving that
    // follows.
    QSignalSpy told(&options, &TClientOptions::failedToLoadClientOptions);
    QSignalSpy saveFailed(&options, &TClientOptions::failedToSaveClientOptions);
    options.saveToJsonFile();
    options.waitUntilSaved();
    // Stops the test when no copy exists, because the next line takes the first name from the
    // list.
    ASSERT_EQ(keptFiles().size(), 1);
    QFile kept(QFileInfo(optionsPath()).path() + QLatin1Char('/') + keptFiles().first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{"));
    ASSERT_EQ(told.count(), 1);
    EXPECT_TRUE(told.first().first().toString().startsWith("Dravo could not load your configuration:\n"));
    // The message carries the name of the copy, so it can be put together only once that name is
    // known.
    EXPECT_TRUE(told.first().first().toString().contains(keptFiles().first()));
    EXPECT_EQ(saveFailed.count(), 0);
    EXPECT_EQ(QJsonDocument::fromJson(readOptionsFile()).object().value("clientOptionsVersion").toInt(), 8);

    // By now the file holds what the first save wrote. A second save must not treat it as
    // unreadable again, or each save would leave another copy.
    options.saveToJsonFile();

    options.waitUntilSaved();
    EXPECT_EQ(keptFiles().size(), 1) << "only the file that failed is kept";
    EXPECT_EQ(told.count(), 1);
}

TEST_F(ClientOptionsFileTest, ATooLongChatTextLosesOnlyItsBinding)
{
    // Long enough to be refused, while the F1 binding beside it is short and must survive. The
    // sections around the hotkeys hold values of their own to show that they are applied as well.
    const QString longText(300, QLatin1Char('x'));
    const QJsonObject document {
        { "clientOptionsVersion", 8 },
        { "hotkeyOptions",
            QJsonObject { { "currentHotkeySetName", "Mine" },
                { "hotkeySets",
                    QJsonObject { { "Mine",
                        QJsonObject {
                            { "chatOff",
                                QJsonArray {
                                    QJsonObject { { "keysequence", "Ctrl+B" },
                                        { "actionsetting", QJsonObject { { "chatText", longText } } } },
                                    QJsonObject { { "keysequence", "F1" },
                                        { "actionsetting", QJsonObject { { "chatText", "exura" } } } } } },
                            { "chatOn", QJsonArray {} } } } } } } },
        { "chatOptions", QJsonObject { { "openChannels", QJsonArray { 7 } } } },
        { "options", QJsonObject { { "quickLogin", false } } },
    };
    writeOptionsFile(QJsonDocument(document).toJson());

    TClientOptions options(m_pHelper);
    options.loadFromFile();
    // A partial failure counts as a failed load even though nearly everything was applied. That
    // flag is what makes the next save keep a copy.
    EXPECT_TRUE(options.hasLoadingFailed());
    EXPECT_EQ(options.getLoadingErrorText(), QStringLiteral("Ctrl+B: Hotkey chat text is too long."));
    EXPECT_FALSE(options.getBoolOption(O::quickLogin));
    EXPECT_EQ(options.getChatOptions().openChannels, std::vector<std::uint16_t> { 7 });
    const THotkeyBindingTable &chatOff =
        options.getHotkeyOptions().getHotkeySets().at("Mine").bindingTables.at(ChatModeOff);
    // The table has several indexes; this one looks a binding up by its key sequence.
    const auto &byKey = chatOff.get<TByKeySequence>();
    EXPECT_EQ(byKey.find(QKeySequence(QStringLiteral("F1")))->setting.chatText, QStringLiteral("exura"));
    // Dropping the binding leaves Ctrl+B unused, and completing the set then gives the key its
    // default action. F1 was read, so its text from the file stays.
    EXPECT_EQ(byKey.find(QKeySequence(QStringLiteral("Ctrl+B")))->setting.action,
        QStringLiteral("ToggleBattlelist"))
        << "the free key takes the default shortcut";

    options.saveToJsonFile();

    options.waitUntilSaved();
    // The saved file no longer contains the refused text, so the copy is the one place where it
    // can still be found.
    EXPECT_EQ(keptFiles().size(), 1) << "the player's original text stays on disk";

    TClientOptions applied;
    // Applying a document directly reports the same problem by throwing, where loadFromFile turns
    // it into a flag and a text. The exception leaves after the remaining sections have been
    // applied, not at the first bad binding.
    EXPECT_THROW(applied.applyJsonDocument(QJsonDocument(document)), std::runtime_error);
    EXPECT_FALSE(applied.getBoolOption(O::quickLogin)) << "the sections after the hotkeys were applied";
}

TEST_F(ClientOptionsFileTest, HotkeySetsLeftUnreadAreWrittenBackAsAWholeReadWritesThem)
{
    // F1 twice (the later one holds) and a binding without a key text: what
    // is written back is what was read, not the file's own text.
    const QJsonObject set {
        { "chatOff",
            QJsonArray { QJsonObject { { "keysequence", "F1" },
                             { "actionsetting", QJsonObject { { "action", "Logout" } } } },
                QJsonObject {
                    { "keysequence", 5 }, { "actionsetting", QJsonObject { { "action", "Copy" } } } },
                QJsonObject { { "keysequence", "F1" },
                    { "actionsetting", QJsonObject { { "chatText", "exura" } } } } } },
        { "chatOn", QJsonArray {} },
        { "actionBarOptions",
            QJsonObject { { "mappings",
                QJsonArray { QJsonObject { { "actionBar", 1 }, { "actionButton", 2 },
                    { "actionsetting", QJsonObject { { "action", "Logout" } } } } } } } },
    };
    // The same set is stored under two names, one of them current. That lets a single file show
    // both a set that gets used and one that nobody asks for.
    const QJsonObject document {
        { "clientOptionsVersion", 8 },
        { "hotkeyOptions",
            QJsonObject { { "currentHotkeySetName", "Druid" },
                { "hotkeySets", QJsonObject { { "Druid", set }, { "Mine", set } } } } },
    };
    writeOptionsFile(QJsonDocument(document).toJson());

    TClientOptions readWhole(m_pHelper);
    readWhole.loadFromFile();
    // Asking for the full collection makes this object read both sets, so its document is the
    // reference for the comparison below.
    ASSERT_EQ(readWhole.getHotkeyOptions().getHotkeySets().size(), 2u);
    const QJsonObject expected = readWhole.toJsonDocument().object().value("hotkeyOptions").toObject();
    const QJsonArray writtenChatOff =
        expected.value("hotkeySets").toObject().value("Mine").toObject().value("chatOff").toArray();
    // The later F1 binding replaced the Logout one. The written form also names sendAutomatically,
    // which the file left out, so it differs from the stored text.
    EXPECT_EQ(writtenChatOff.first(),
        QJsonValue(QJsonObject { { "keysequence", "F1" },
            { "actionsetting", QJsonObject { { "chatText", "exura" }, { "sendAutomatically", false } } } }));
    // The binding whose key was the number 5 must not come back as one with an empty key.
    for (const QJsonValue &binding : writtenChatOff)
        EXPECT_NE(binding.toObject().value("keysequence").toString(), QString()) << "read as they were read";

    TClientOptions readAsUsed(m_pHelper);
    readAsUsed.loadFromFile();
    EXPECT_FALSE(readAsUsed.isStoredFileOutdated()) << "the start reads no set to tell";
    // Touches the current set, Druid, and leaves Mine unread up to the save.
    EXPECT_NE(readAsUsed.getHotkeyOptions().currentHotkeySet(), nullptr);
    readAsUsed.saveToJsonFile();
    readAsUsed.waitUntilSaved();
    // Both sets have to come out in the form a full read gives them. Copying the raw text of an
    // unread set would bring back the double F1 and the binding without a key.
    EXPECT_EQ(QJsonDocument::fromJson(readOptionsFile()).object().value("hotkeyOptions").toObject(), expected)
        << "the set read for its use and the one never read";
}

TEST_F(ClientOptionsFileTest, OutOfRangeSchemeAndFrameRateValuesAreClampedOnLoad)
{
    writeOptionsFile(
        R"({"clientOptionsVersion": 8, "options": {"controlSchemeIndex": 7, "lootSchemeIndex": -1,
        "frameRateLimit": 1000}})");
    TClientOptions options(m_pHelper);
    options.loadFromFile();
    EXPECT_FALSE(options.hasLoadingFailed());
    // The index 7 lies beyond the list and becomes the last one, 2. getControlScheme reports one
    // more than the stored index, hence 3 on the next line.
    EXPECT_EQ(options.getIntOption(O::controlSchemeIndex), 2);
    EXPECT_EQ(options.getControlScheme(), 3);
    EXPECT_EQ(options.getLootScheme(), 0);
    // A request for 1000 ends at the upper limit. Clamping is not an error, so hasLoadingFailed
    // stays false.
    EXPECT_EQ(options.getIntOption(O::frameRateLimit), 200);
}

TEST_F(ClientOptionsFileTest, OlderFilesAreMigratedBeforeTheyAreApplied)
{
    writeOptionsFile(
        R"({"clientOptionsVersion": 5, "generalOptions": {"lootScheme": "left", "rotateWithAlt": true},
        "graphicsOptions": {"ambientLight": 40}, "gameWindowOptions": {"clientWindowIsMaximized": true}})");
    TClientOptions options(m_pHelper);
    options.loadFromFile();
    EXPECT_FALSE(options.hasLoadingFailed());
    // The text "left" in the old section becomes the number 2.
    EXPECT_EQ(options.getLootScheme(), 2);
    EXPECT_TRUE(options.getBoolOption(O::rotateWithAlt));
    // The old layout stored a percentage, so 40 becomes 0.4. It is compared with a tolerance
    // because the option is a float.
    EXPECT_FLOAT_EQ(options.getFloatOption(O::lightAmbientLevel), 0.4f);
    EXPECT_TRUE(options.getClientWindowOptions().maximized);
}

class FailingWriteHelper : public dravo::shared::TDravoFileSystemHelper {
public:
    using TDravoFileSystemHelper::TDravoFileSystemHelper;
    // Throws in place of a disk that refuses the write. Reading and paths are inherited and work
    // as usual.
    void writeClientOptions(const QJsonDocument &) const override { throw std::runtime_error("disk full"); }
};

TEST_F(ClientOptionsFileTest, SaveFailuresAreReportedAndTutorialOptionsNeverSaved)
{
    TClientOptions options(std::make_shared<FailingWriteHelper>(
        QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
    options.saveToJsonFile();
    // The exception does not reach the caller of saveToJsonFile; it surfaces as a signal, which is
    // counted after the wait.
    options.waitUntilSaved();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().first().toString(),
        QStringLiteral("Dravo could not save your configuration:\ndisk full"));

    // Since the helper throws on each write, an attempt in this mode would raise the count to 2.
    // Staying at 1 shows that no write was tried.
    options.setClientOptionsMode(1);
    options.saveToJsonFile();
    options.waitUntilSaved();
    EXPECT_EQ(failed.count(), 1);

    // Constructed without a helper, the options have nowhere to save to. Saving then does nothing
    // and is not reported as a failure.
    TClientOptions defaultsOnly;
    QSignalSpy defaultsFailed(&defaultsOnly, &TClientOptions::failedToSaveClientOptions);
    defaultsOnly.saveToJsonFile();
    defaultsOnly.waitUntilSaved();
    EXPECT_EQ(defaultsFailed.count(), 0);
}

// Writes through to the disk, counting the writes; the first ones fail when asked to.
class CountingWriteHelper : public dravo::shared::TDravoFileSystemHelper {
public:
    using TDravoFileSystemHelper::TDravoFileSystemHelper;
    void writeClientOptions(const QJsonDocument &document) const override
    {
        // Counted before the possible exception, so a failed attempt is part of the number as
        // well.
        ++writes;
        if (failures > 0) {
            --failures;
            throw std::runtime_error("disk full");
        }
        TDravoFileSystemHelper::writeClientOptions(document);
    }
    // The overridden method is const, so the counters have to be mutable. A test sets failures to
    // the number of coming writes that shall throw.
    mutable int writes = 0;
    mutable int failures = 0;
};

// The write count runs through the test as one sequence: 1 after the first save, still 1 after two
// saves without a change, 2 after a changed option, 4 after a failed and a repeated write, and 5
// after an unreadable file. An added save in the middle shifts the later numbers.
TEST_F(ClientOptionsFileTest, ASaveWritesTheFileOnlyWhenItWouldChangeIt)
{
    // Works in the same directory as the fixture's helper, so the fixture's functions see the file
    // this one writes.
    const auto pHelper = std::make_shared<CountingWriteHelper>(
        QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
    TClientOptions first(pHelper);
    first.loadFromFile();
    first.saveToJsonFile();
    first.waitUntilSaved();
    EXPECT_EQ(pHelper->writes, 1) << "a start without a file writes one";
    first.saveToJsonFile();
    first.waitUntilSaved();
    EXPECT_EQ(pHelper->writes, 1) << "what was just written";

    // The same options in other formatting are the same options.
    writeOptionsFile(QJsonDocument::fromJson(readOptionsFile()).toJson(QJsonDocument::Compact));
    // Kept to compare bytes afterwards. A rewrite would restore the usual formatting even if the
    // options were equal.
    const QByteArray compact = readOptionsFile();
    TClientOptions later(pHelper);
    later.loadFromFile();
    later.saveToJsonFile();
    later.waitUntilSaved();
    EXPECT_EQ(pHelper->writes, 1) << "a start with an unchanged file";
    EXPECT_EQ(readOptionsFile(), compact);

    // Inverted instead of set to a fixed value, so it is a change whatever the option held.
    later.setBoolOption(O::quickLogin, !later.getBoolOption(O::quickLogin));
    later.saveToJsonFile();
    later.waitUntilSaved();
    EXPECT_EQ(pHelper->writes, 2) << "a changed option";
    TClientOptions reloaded(m_pHelper);
    reloaded.loadFromFile();
    EXPECT_TRUE(reloaded.hasEqualOptionValues(later));

    // After a failed write the file's content is unknown: the next save writes.
    later.setBoolOption(O::quickLogin, !later.getBoolOption(O::quickLogin));
    // The first of the two saves is attempt 3 and throws; the second is attempt 4 and succeeds. No
    // option changes between them, so the second write happens only because the failed one is not
    // remembered as saved.
    pHelper->failures = 1;
    later.saveToJsonFile();
    later.waitUntilSaved();
    later.saveToJsonFile();
    later.waitUntilSaved();
    EXPECT_EQ(pHelper->writes, 4);
    reloaded.loadFromFile();
    EXPECT_TRUE(reloaded.hasEqualOptionValues(later));

    // A file that failed to load is kept and replaced, whatever it held.
    writeOptionsFile("{");
    later.loadFromFile();
    later.saveToJsonFile();
    later.waitUntilSaved();
    EXPECT_EQ(pHelper->writes, 5);
    EXPECT_EQ(keptFiles().size(), 1);
}

// The start saves only a file that saving would replace with no option
// changed; one in the current layout stays as the player or the last save left it.
TEST_F(ClientOptionsFileTest, OnlyAMissingOlderOrUnreadableFileIsOutdated)
{
    struct Row {
        const char *name;
        // Null stands for no file at all, which is a different case from the empty text.
        const char *content;
        bool outdated;
    };
    const Row rows[] = {
        { "missing", nullptr, true },
        { "empty", "", true },
        { "not an object", "[1, 2]", true },
        { "without a version", R"({"options": {"quickLogin": false}})", true },
        { "older", R"({"clientOptionsVersion": 7, "options": {"quickLogin": false}})", true },
        { "unreadable", "{", true },
        { "current, with few members", R"({"clientOptionsVersion": 8, "options": {"rendererIndex": 3}})",
            false },
        { "current, as a save wrote it", "", false },
        { "later", R"({"clientOptionsVersion": 9})", false },
    };
    for (const Row &row : rows) {
        // Clears what the row before left behind; without it a row that expects no file could find
        // one.
        QFile::remove(optionsPath());
        if (row.content != nullptr)
            writeOptionsFile(row.content);
        // This row is recognised by its name and gets its file from a real save, so its empty
        // content is replaced. Renaming the row without changing this line would test an empty
        // file instead, which is outdated.
        if (QByteArray(row.name).startsWith("current, as a save")) {
            // As the client writes it: after the load that completes the hotkey sets.
            TClientOptions writer(m_pHelper);
            writer.loadFromFile();
            writer.setBoolOption(O::quickLogin, false);
            writer.writeToJsonFile();
        }
        TClientOptions options(m_pHelper);
        options.loadFromFile();
        EXPECT_EQ(options.isStoredFileOutdated(), row.outdated) << row.name;
    }
}

// A file in the current layout whose values the load corrects is written back
// by the start, with what the options use; one that holds only what they use,
// however few members it names, is left as it is.
struct TCorrectedFileRow {
    const char *name;
    // The inside of a JSON object without its braces; the test puts the version in front and
    // closes the object.
    const char *members;
    // Empty for a file that needs no correction and must stay as it is.
    std::function<void(const QJsonObject &written)> corrected;
};

// The test framework finds this function through the namespace of the row type, so it has to stay
// beside it. With it, a failing case is reported by its name instead of its raw bytes.
void PrintTo(const TCorrectedFileRow &row, std::ostream *pStream)
{
    *pStream << row.name;
}

// Adds the parameter through the interface class because the fixture already derives from the
// framework's test class, and TestWithParam would bring in a second one.
class CorrectedOptionsFileTest : public ClientOptionsFileTest,
                                 public ::testing::WithParamInterface<TCorrectedFileRow> { };

TEST_P(CorrectedOptionsFileTest, IsWrittenBackByTheStartOnlyWhenTheLoadCorrectedIt)
{
    const TCorrectedFileRow &row = GetParam();
    const QByteArray content = QByteArray(R"({"clientOptionsVersion": 8, )") + row.members + "}";
    writeOptionsFile(content);
    TClientOptions options(m_pHelper);
    options.loadFromFile();
    // A corrected value is not a failed load. A failure would also mark the file as outdated and
    // hide whether the correction was noticed.
    ASSERT_FALSE(options.hasLoadingFailed()) << options.getLoadingErrorText().toStdString();
    // An empty function converts to false, so a row states its expectation by having a check or
    // not.
    EXPECT_EQ(options.isStoredFileOutdated(), static_cast<bool>(row.corrected));

    // What the start does with it.
    if (options.isStoredFileOutdated())
        options.saveToJsonFile();
    options.waitUntilSaved();
    if (!row.corrected) {
        // Compared byte by byte. The row of this kind stores 0.4, which a float cannot hold
        // exactly, so rounding in the option must not pass for a correction.
        EXPECT_EQ(readOptionsFile(), content);
        return;
    }
    const QJsonObject written = QJsonDocument::fromJson(readOptionsFile()).object();
    row.corrected(written);
    TClientOptions reloaded(m_pHelper);
    reloaded.loadFromFile();
    // One write has to be enough. If the saved form were corrected again on loading, each start
    // would rewrite the file.
    EXPECT_FALSE(reloaded.isStoredFileOutdated()) << "what was written holds what is used";
}

// A missing section or option gives an undefined value, which is not equal to an expected number
// and is not a bool, so the checks fail instead of passing by accident.
QJsonValue optionIn(const QJsonObject &written, const char *name)
{
    return written.value("options").toObject().value(QLatin1String(name));
}

INSTANTIATE_TEST_SUITE_P(Files, CorrectedOptionsFileTest,
    ::testing::Values(
        TCorrectedFileRow { "a frame rate above the range", R"("options": {"frameRateLimit": 1000})",
            [](const QJsonObject &written) {
                // The limit itself is stored, not the 1000 that was asked for.
                EXPECT_EQ(optionIn(written, "frameRateLimit"), QJsonValue(200));
            } },
        TCorrectedFileRow { "a scheme beyond the list", R"("options": {"controlSchemeIndex": 7})",
            [](const QJsonObject &written) {
                EXPECT_EQ(optionIn(written, "controlSchemeIndex"), QJsonValue(2));
            } },
        TCorrectedFileRow { "a light level above one", R"("options": {"lightAmbientLevel": 1.5})",
            [](const QJsonObject &written) {
                EXPECT_EQ(optionIn(written, "lightAmbientLevel"), QJsonValue(1.0));
            } },
        TCorrectedFileRow { "a flag given as text", R"("options": {"quickLogin": "no"})",
            [](const QJsonObject &written) { EXPECT_TRUE(optionIn(written, "quickLogin").isBool()); } },
        TCorrectedFileRow { "an option the client does not know", R"("options": {"noSuchOption": true})",
            [](const QJsonObject &written) {
                // Unknown names are dropped on writing, so they do not gather in the file.
                EXPECT_FALSE(written.value("options").toObject().contains("noSuchOption"));
            } },
        TCorrectedFileRow { "a control button the client does not know",
            R"("controlButtonsOptions": {"enabledButtons": ["vipWidget", "noSuchButton"], "disabledButtons": []})",
            [](const QJsonObject &written) {
                const QJsonArray enabled =
                    written.value("controlButtonsOptions").toObject().value("enabledButtons").toArray();
                // The known button keeps its place at the front, while buttons the file does not
                // mention are added behind it.
                EXPECT_EQ(enabled.first(), QJsonValue("vipWidget"));
                EXPECT_FALSE(enabled.contains(QJsonValue("noSuchButton")));
            } },
        TCorrectedFileRow { "a survey answer out of range", R"("survey": {"id": -5, "status": 7})",
            [](const QJsonObject &written) {
                // Both numbers move to the nearest allowed value: the id from -5 up to 0, the
                // status from 7 down to 2.
                EXPECT_EQ(written.value("survey").toObject(), (QJsonObject { { "id", 0 }, { "status", 2 } }));
            } },
        TCorrectedFileRow { "a pinned character in capitals", R"("pinnedCharacters": ["0A0B"])",
            [](const QJsonObject &written) {
                EXPECT_EQ(written.value("pinnedCharacters").toArray(), QJsonArray { "0a0b" });
            } },
        TCorrectedFileRow { "a current hotkey set that does not exist",
            R"("hotkeyOptions": {"currentHotkeySetName": "Nobody", "hotkeySets": {"Mine": {"chatOff": [], "chatOn": []}}})",
            [](const QJsonObject &written) {
                // Mine is the only set in the file, so it takes over from the name that matches
                // none.
                EXPECT_EQ(written.value("hotkeyOptions").toObject().value("currentHotkeySetName"),
                    QJsonValue("Mine"));
            } },
        TCorrectedFileRow { "a window of a fractional width",
            R"("clientWindowOptions": {"clientWindowPositionX": 10, "clientWindowWidth": 2.5})",
            [](const QJsonObject &written) {
                // A width of 2.5 is not rounded or cut to 2 but counts as no width at all.
                EXPECT_EQ(written.value("clientWindowOptions").toObject().value("clientWindowWidth"),
                    QJsonValue(0));
            } },
        TCorrectedFileRow { "a section of an older layout", R"("generalOptions": {"autoChase": true})",
            [](const QJsonObject &written) { EXPECT_FALSE(written.contains("generalOptions")); } },
        TCorrectedFileRow { "values as the client uses them",
            R"("options": {"rendererIndex": 3, "frameRateLimit": 200, "lightAmbientLevel": 0.4},
               "survey": {"id": 7, "status": 1}, "pinnedCharacters": ["0a0b"])",
            nullptr }),
    [](const ::testing::TestParamInfo<TCorrectedFileRow> &info) {
        // The row names contain spaces, which the framework does not accept in test names, so they
        // pass through caseName first. The results have to differ from each other.
        return dravo::test::caseName(info.param.name);
    });

TEST_F(ClientOptionsFileTest, AFileThatCannotBeKeptIsNotOverwritten)
{
    writeOptionsFile("{");
    TClientOptions options(m_pHelper);
    options.loadFromFile();
    // A directory in the way of the kept copy makes keeping it fail.
    const QDir directory(QFileInfo(optionsPath()).path());
    // The name of a kept copy contains the time in seconds, so the clock may move on between this
    // loop and the save. Blocking the current second and the two after it covers that: started at
    // 12:00:59, it blocks 120059, 120100 and 120101.
    for (int second = 0; second < 3; ++second)
        directory.mkpath(QStringLiteral("clientoptions.json.unreadable-") +
            QDateTime::currentDateTimeUtc().addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QSignalSpy saveFailed(&options, &TClientOptions::failedToSaveClientOptions);
    options.saveToJsonFile();
    options.waitUntilSaved();
    EXPECT_EQ(saveFailed.count(), 1);
    // The player's text must survive here, because no copy of it exists. The save gives up before
    // touching the file.
    EXPECT_EQ(readOptionsFile(), QByteArray("{"));
}

class TutorialHelper : public dravo::shared::TDravoFileSystemHelper {
public:
    using TDravoFileSystemHelper::TDravoFileSystemHelper;
    // Supplies the document from memory, so the test needs no tutorial file. It names a single
    // option and no sound option.
    QJsonDocument readTutorialClientOptions() const override
    {
        return QJsonDocument::fromJson(R"({"clientOptionsVersion": 8, "options": {"quickLogin": false}})");
    }
};

TEST_F(ClientOptionsFileTest, TutorialOptionsKeepThePlayersSoundOptions)
{
    TClientOptions options(std::make_shared<TutorialHelper>(
        QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    // Set before loading, to a value the document says nothing about. loadFromFile would put such
    // an option back to its default, whereas this load has to leave the volume alone.
    options.setIntOption(O::soundMusicVolume, 20);
    options.loadTutorialOptions();
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_FALSE(options.getBoolOption(O::quickLogin));
    EXPECT_EQ(options.getIntOption(O::soundMusicVolume), 20);
}

struct SectionRow {
    // Becomes the name of the test as it stands, so it may hold only characters that are valid
    // there and must be unique.
    const char *name;
    // A complete document, unlike the members of the rows above.
    const char *json;
    std::function<void(const TClientOptions &)> check;
};

class ClientOptionsSectionTest : public ::testing::TestWithParam<SectionRow> { };

TEST_P(ClientOptionsSectionTest, AppliesLeniently)
{
    TClientOptions options;
    // The document is applied to fresh options, so a value it skips shows up as the default. An
    // exception would fail the case, which means that odd input in these rows must be tolerated.
    options.applyJsonDocument(QJsonDocument::fromJson(GetParam().json));
    GetParam().check(options);
}

// Lets the rows write buttons as plain numbers in the order of the enumeration.
std::vector<EControlButton> buttons(std::initializer_list<int> values)
{
    std::vector<EControlButton> result;
    for (const int value : values)
        result.push_back(static_cast<EControlButton>(value));
    return result;
}

INSTANTIATE_TEST_SUITE_P(Sections, ClientOptionsSectionTest,
    ::testing::Values(SectionRow { "emptyDocumentChangesNothing", "{}",
                          [](const TClientOptions &o) {
                              TClientOptions fresh;
                              // Neither object has had its hotkey sets completed, so the two
                              // documents compare equal only if applying adds nothing.
                              EXPECT_EQ(o.toJsonDocument(), fresh.toJsonDocument());
                          } },
        SectionRow { "controlButtonsCompleted",
            R"({"controlButtonsOptions": {"enabledButtons": ["vipWidget", "vipWidget", "noSuchButton", 4]}})",
            [](const TClientOptions &o) {
                // The repeated vipWidget, number 3, stays twice, while the unknown name and the
                // bare 4 are dropped. The buttons not yet named follow in ascending order, which
                // gives 2 + 22 more than 3 and its copy would need: 25 entries for 24 buttons.
                EXPECT_EQ(o.getButtonBarOptions().enabledButtons,
                    buttons({ 3, 3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                        22, 23 }));
                EXPECT_TRUE(o.getButtonBarOptions().disabledButtons.empty());
            } },
        SectionRow { "controlButtonsAsArraySkipped", R"({"controlButtonsOptions": ["vipWidget"]})",
            [](const TClientOptions &o) { EXPECT_EQ(o.getButtonBarOptions().enabledButtons.size(), 9u); } },
        SectionRow { "fractionalWidth",
            R"({"clientWindowOptions": {"clientWindowPositionX": 10, "clientWindowWidth": 2.5,
                       "clientWindowHeight": -10, "clientWindowIsMaximized": true}})",
            [](const TClientOptions &o) {
                // The right edge of a QRect is left plus width minus one, so 9 means a width of 0:
                // 10 + 0 - 1. The bottom edge of -1 likewise shows that the height of -10 became
                // 0.
                EXPECT_EQ(o.getClientWindowOptions().rectangle.right(), 9);
                EXPECT_EQ(o.getClientWindowOptions().rectangle.bottom(), -1);
                EXPECT_TRUE(o.getClientWindowOptions().maximized);
            } },
        SectionRow { "windowAtTheEdgeOfTheRange",
            R"({"clientWindowOptions": {"clientWindowPositionX": 2147483647, "clientWindowWidth": 2147483647}})",
            [](const TClientOptions &o) {
                // Adding the width to this position would leave the range of an int, so the edge
                // stops at the largest value.
                EXPECT_EQ(o.getClientWindowOptions().rectangle.right(), 2147483647);
            } },
        SectionRow { "surveyClamped", R"({"survey": {"id": -5, "status": 7}})",
            [](const TClientOptions &o) {
                EXPECT_EQ(o.getSurveyInvitationOptions(), (TSurveyInvitationOptions { 0, 2 }));
            } },
        SectionRow { "surveyLargestId", R"({"survey": {"id": 4294967296}})",
            [](const TClientOptions &o) { EXPECT_EQ(o.getSurveyInvitationOptions().id, 4294967295u); } },
        SectionRow { "surveyFractionalId", R"({"survey": {"id": 1.7}})",
            [](const TClientOptions &o) {
                // The fraction of an id is cut off, 1.7 becoming 1, in contrast to the window
                // width, where a fraction leads to 0.
                EXPECT_EQ(o.getSurveyInvitationOptions(), (TSurveyInvitationOptions { 1, 0 }));
            } },
        SectionRow { "chatFlagsOfOtherTypes",
            R"({"chatOptions": {"chatModeOn": "off", "lootChannelOpen": 1, "openChannels": [70000, 1.5, 9]}})",
            [](const TClientOptions &o) {
                // Values of another type are not converted: the text "off" leaves the mode on, and
                // the number 1 does not open the loot channel.
                EXPECT_TRUE(o.getChatOptions().chatModeOn);
                EXPECT_FALSE(o.getChatOptions().lootChannelOpen);
                // A channel number is reduced to 16 bits, so 70000 becomes 70000 - 65536 = 4464.
                // The fractional 1.5 becomes 0, and neither entry is dropped from the list.
                EXPECT_EQ(o.getChatOptions().openChannels, (std::vector<std::uint16_t> { 4464, 0, 9 }));
            } },
        SectionRow { "namesThatAreNoStrings",
            R"({"whiteBlacklistOptions": {"whitelistedNames": ["Ann", 5]}})",
            [](const TClientOptions &o) {
                // The number turns into an empty name and keeps its place in the list.
                EXPECT_EQ(
                    o.getWhiteBlacklistOptions().whitelistedNames, (std::vector<QString> { "Ann", "" }));
                EXPECT_TRUE(o.getWhiteBlacklistOptions().blacklistedNames.empty());
            } },
        SectionRow { "pinnedCharactersOnce", R"({"pinnedCharacters": ["0A0b", "0a0b"]})",
            [](const TClientOptions &o) {
                // Both texts decode to the same two bytes, so the set holds one entry. It is
                // written back in lower case.
                EXPECT_EQ(o.getPinnedCharacters(), (TPinnedCharacters { QByteArray("\x0a\x0b") }));
                EXPECT_EQ(
                    o.toJsonDocument().object().value("pinnedCharacters").toArray(), QJsonArray { "0a0b" });
            } },
        SectionRow { "pinnedCharactersAsObjectSkipped", R"({"pinnedCharacters": {"0a": 1}})",
            [](const TClientOptions &o) { EXPECT_TRUE(o.getPinnedCharacters().empty()); } },
        SectionRow { "rendererFlagAsTextSkipped", R"({"rendererChangeConfirmationRequired": "yes"})",
            [](const TClientOptions &o) { EXPECT_FALSE(o.isRendererChangeConfirmationRequired()); } },
        SectionRow { "rendererFlag", R"({"rendererChangeConfirmationRequired": true})",
            [](const TClientOptions &o) { EXPECT_TRUE(o.isRendererChangeConfirmationRequired()); } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientOptionsRoundTripTest, AnExportedDocumentAppliesToTheSameStore)
{
    TClientOptions options;
    options.setFloatOption(O::playerHudArcHeight, 0.6f);
    options.setStringOption(O::loginEmailAddress, QStringLiteral("player@example.org"));
    options.setRendererChangeConfirmationRequired(true);
    options.setChatOptions({ { 4, 9 }, false, true });
    options.setWhiteBlacklistOptions({ { "Troll" }, { "Friend", "Other" } });
    // Larger than a signed 32-bit number can hold, so a detour through int would change it.
    options.setSurveyInvitationOptions({ 4000000000u, 1 });
    // The explicit length is needed because the first byte is zero, and the constructor would
    // otherwise stop there and give an empty array.
    options.setPinnedCharacters({ QByteArray("\x00\xff", 2), QByteArray("ab") });
    TClientWindowOptions window;
    window.screenName = QStringLiteral("HDMI-1");
    window.rectangle = QRect(-20, 30, 800, 600);
    window.borderless = true;
    options.setClientWindowOptions(window);
    // Names three of the 24 buttons and leaves 21 in neither list. On the way back those join the
    // two enabled ones, so the button bar is the one section that is not expected to return
    // unchanged.
    options.setButtonBarOptions({ buttons({ 5, 1 }), buttons({ 0 }) });
    options.completeHotkeySets();

    TClientOptions copy;
    // Goes through the document in memory, without text or a file, so a difference found below
    // comes from exporting or applying a section.
    copy.applyJsonDocument(options.toJsonDocument());

    EXPECT_TRUE(copy.hasEqualOptionValues(options));
    EXPECT_EQ(copy.getClientWindowOptions(), window);
    EXPECT_EQ(copy.getChatOptions(), options.getChatOptions());
    EXPECT_EQ(copy.getWhiteBlacklistOptions(), options.getWhiteBlacklistOptions());
    EXPECT_EQ(copy.getSurveyInvitationOptions(), options.getSurveyInvitationOptions());
    EXPECT_EQ(copy.getPinnedCharacters(), options.getPinnedCharacters());
    EXPECT_EQ(copy.getHotkeyOptions(), options.getHotkeyOptions());
    EXPECT_TRUE(copy.isRendererChangeConfirmationRequired());
    // Buttons in neither list come back as enabled ones.
    EXPECT_EQ(copy.getButtonBarOptions().enabledButtons.size(), 23u);
    EXPECT_EQ(copy.getButtonBarOptions().disabledButtons, buttons({ 0 }));
}

} // namespace
