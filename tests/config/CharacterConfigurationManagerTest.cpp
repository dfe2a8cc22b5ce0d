/*
 * Exercises the manager that keeps a character's settings as one JSON file per part in a folder
 * named after the character's id. The fixture supplies a temporary base directory, a path helper
 * on it and a full set of parts; a test puts files in place, loads a character, edits parts
 * through their setters and then looks at the files or at a second set of parts. Saving runs in
 * the background, so a test calls waitUntilSaved, destroys the manager or starts another load
 * before it reads files back. Failures are observed as published game actions, and refused
 * registrations as exception texts.
 */
#include "CharacterConfigurationTestSupport.h"
#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "support/TestText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace dravo::config;
using dravo::input::IGameAction;
using dravo::input::TGameActionAddTextMessage;
using dravo::test::TCharacterConfigurationParts;
using dravo::test::text;

// The order matters: the tests for unreadable files take the index of a name here and use it on
// the list that all() returns, so both must list the parts in the same order. The names are also
// the file names without ".json", and their number is the 15 that several tests count.
const QStringList AllPartNames = {
    "itemprices",
    "itemtracking",
    "questtracking",
    "gainandwaste",
    "impactanalyser",
    "damageinputanalyser",
    "huntingsessionanalyser",
    "xpanalyser",
    "lootBlackWhitelist",
    "sidebars",
    "actionbars",
    "statusBarData",
    "cyclopediaMapConfiguration",
    "outfitdialog",
    "wheelOfDestiny",
};

// A player's sale price of 100 gold for object type 7.
const QByteArray StoredItemPrices = R"({"customSalePrices": {"7": 100}, "primaryLootValueSources": {}})";

// Unpacks the first argument of the emission with this index. The result is null if the argument
// holds another type, so callers that go on to use a cast action assert on it first.
std::shared_ptr<IGameAction> actionOf(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<std::shared_ptr<IGameAction>>();
}

class CharacterConfigurationManagerTest : public ::testing::Test {
protected:
    // Reads m_base in the initializer list, which works because m_base is declared before
    // m_pHelper and is therefore built first.
    CharacterConfigurationManagerTest()
        : m_pHelper(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
              QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    // Puts the path together without creating anything, so a test can also ask whether the manager
    // made the folder. Character 42 gets the folder "42" below the character data directory.
    QString characterDirectory(std::uint32_t characterId) const
    {
        return m_pHelper->getDirectoryPath(dravo::shared::EDirectory::CHARACTER_DATA) + QLatin1Char('/') +
            QString::number(characterId);
    }

    QString partFile(std::uint32_t characterId, const QString &name) const
    {
        return characterDirectory(characterId) + QLatin1Char('/') + name + QStringLiteral(".json");
    }

    // The assertion leaves this helper alone, not the test that called it; a failed open is
    // recorded as a failure while the test runs on. The content reaches the disk when the QFile
    // closes at the end of the scope.
    void writePartFile(std::uint32_t characterId, const QString &name, const QByteArray &content) const
    {
        QDir().mkpath(characterDirectory(characterId));
        QFile file(partFile(characterId, name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A file that is missing or cannot be opened gives an empty array, the same as an empty file,
    // so tests that care about the difference ask QFile::exists.
    QByteArray readPartFile(std::uint32_t characterId, const QString &name) const
    {
        QFile file(partFile(characterId, name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lists plain files, not directories, sorted by name; a folder that does not exist gives an
    // empty list. The write-failure test depends on this, as a directory named like a part file
    // must not be counted.
    QStringList filesOf(std::uint32_t characterId) const
    {
        return QDir(characterDirectory(characterId)).entryList(QDir::Files, QDir::Name);
    }

    // Removes its directory when destroyed. Being the first member it goes last, after the helper
    // and the parts, and the managers are locals of the tests and are gone before it.
    QTemporaryDir m_base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pHelper;
    TCharacterConfigurationParts m_parts;
};

TEST_F(CharacterConfigurationManagerTest, ANewCharacterGetsAnEmptyDirectoryAndKeepsTheDefaults)
{
    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy loaded(pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    EXPECT_FALSE(pManager->isConfigurationLoaded());

    pManager->loadConfigurationForCharacter(42);

    EXPECT_TRUE(pManager->isConfigurationLoaded());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(QDir(characterDirectory(42)).exists());
    EXPECT_EQ(m_parts.pSidebars->saveConfiguration(), TSidebarOptions().saveConfiguration());
    // The skill wheel's default is an object with an empty "presets" list, not an empty object, so
    // the expected value is spelled out.
    EXPECT_EQ(m_parts.pSkillWheel->saveConfiguration(), QJsonObject({ { "presets", QJsonArray {} } }));

    // Destroying the manager is one of the moments at which changes are saved, so it has to happen
    // before the folder can be called empty.
    pManager.reset();
    EXPECT_TRUE(filesOf(42).isEmpty()) << "nothing changed, so nothing is written";
}

TEST_F(CharacterConfigurationManagerTest, EveryPartReadsBackWhatItWrote)
{
    // Each part file holds content of its own; sidebars and action bars are
    // changed through their setters instead.
    for (const QString &name : AllPartNames) {
        if (name != "sidebars" && name != "actionbars")
            writePartFile(7, name,
                QJsonDocument(QJsonObject { { "owner", name }, { "values", QJsonArray { 1, 2 } } }).toJson());
    }
    auto pManager = m_parts.makeManager(m_pHelper);
    pManager->loadConfigurationForCharacter(7);
    m_parts.pActionBars->setFirstVisibleButton(4, 12);
    // The setter takes the whole set of panel options, so the current one is copied and two fields
    // changed; the others keep what the load gave them.
    TSidebarPanelsOptions panels = m_parts.pSidebars->sidebarPanelsOptions();
    panels.minimizeInventory = true;
    panels.combatMode = 3;
    m_parts.pSidebars->setSidebarPanelsOptions(panels);
    // Taken before the manager goes away, as the state that the files must reproduce.
    std::vector<QJsonObject> saved;
    for (const auto &pPart : m_parts.all())
        saved.push_back(pPart->saveConfiguration());
    // The files are checked right after this line without a wait, so the destructor must not
    // return before the writes are done.
    pManager.reset();

    QStringList expectedFiles;
    for (const QString &name : AllPartNames)
        expectedFiles.append(name + QStringLiteral(".json"));
    // The directory listing comes sorted by name while AllPartNames follows the order of the
    // parts, so the two can be compared after sorting.
    expectedFiles.sort();
    EXPECT_EQ(filesOf(7), expectedFiles);
    EXPECT_TRUE(readPartFile(7, "actionbars").contains("\n    \"firstVisibleButtons\"")) << "indented JSON";

    // A fresh set of parts under a manager of its own: whatever it holds beyond the defaults can
    // have come from the files alone.
    TCharacterConfigurationParts reread;
    auto pRereading = reread.makeManager(m_pHelper);
    pRereading->loadConfigurationForCharacter(7);
    const auto parts = reread.all();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        EXPECT_EQ(text(QJsonDocument(parts[index]->saveConfiguration()).toJson()),
            text(QJsonDocument(saved[index]).toJson()));
        // Guards the comparison above, which two empty objects would pass as well.
        EXPECT_FALSE(saved[index].isEmpty()) << text(parts[index]->getConfigurationName());
    }
}

TEST_F(CharacterConfigurationManagerTest, OneChangeWritesAllFifteenFiles)
{
    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy changed(pManager.get(), &TCharacterConfigurationManager::configurationChangedFromUserInput);
    pManager->loadConfigurationForCharacter(5);
    TSidebarWidgetBaseOptions prey;
    prey.contentHeight = 80;
    // Touches a single part, the sidebars, which is enough to mark the configuration as changed
    // and have the files of all the others written too.
    m_parts.pSidebars->setPreyWidgetOptions(prey);
    EXPECT_EQ(changed.count(), 1);

    pManager->saveConfiguration();

    // saveConfiguration hands the files over to be written in the background; without this wait
    // the count below could run before they exist.
    pManager->waitUntilSaved();
    EXPECT_EQ(filesOf(5).size(), 15);
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(5, "sidebars"))
                  .object()
                  .value("preyWidgetOptions")
                  .toObject()
                  .value("contentHeight")
                  .toInt(),
        80);

    // Saved once, nothing is pending: the next save leaves the files alone.
    QFile::remove(partFile(5, "itemprices"));
    // The removed file serves as a probe. A save that does run writes all 15 files, so it would
    // bring "itemprices" back; its absence shows that nothing was written.
    pManager->saveConfiguration();
    pManager->waitUntilSaved();
    EXPECT_FALSE(QFile::exists(partFile(5, "itemprices")));
}

TEST_F(CharacterConfigurationManagerTest, ThePlayerCreatureLoadsItsCharacterOnce)
{
    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy loaded(pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    writePartFile(11, "actionbars", R"({"firstVisibleButtons": {"2": 5}})");

    pManager->onPlayerCreatureLoaded(11);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(m_parts.pActionBars->getFirstVisibleButton(2), 5);

    // The same character again saves what changed and does not reload.
    m_parts.pActionBars->setFirstVisibleButton(2, 9);
    // A reload would read the file, where bar 2 is 5, over the unsaved 9. The value 9 both in the
    // part and in the file shows that the call saved instead.
    pManager->onPlayerCreatureLoaded(11);
    pManager->waitUntilSaved();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(m_parts.pActionBars->getFirstVisibleButton(2), 9);
    EXPECT_TRUE(readPartFile(11, "actionbars").contains("9"));

    // Another character: the first one's changes are written before the switch.
    m_parts.pActionBars->setFirstVisibleButton(3, 4);
    // Bar 3 gets 1 here against the 4 just set for character 11, so a value carried over from one
    // character to the other is visible in either direction.
    writePartFile(12, "actionbars", R"({"firstVisibleButtons": {"3": 1}})");
    pManager->onPlayerCreatureLoaded(12);
    EXPECT_EQ(loaded.count(), 2);
    EXPECT_EQ(m_parts.pActionBars->getFirstVisibleButton(3), 1);
    // Read without waitUntilSaved: character 11's file must be on disk by the time the switch to
    // character 12 returns. It holds both edits, 9 for bar 2 and 4 for bar 3, and nothing of what
    // character 12 loaded.
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(11, "actionbars")).object(),
        QJsonObject({ { "firstVisibleButtons", QJsonObject { { "2", 9 }, { "3", 4 } } } }));
}

// The second character has no files for most parts and an incomplete one for
// the sidebars: nothing of the first character may reach its files.
TEST_F(CharacterConfigurationManagerTest, ACharacterWithoutFilesStartsFromTheDefaultsNotFromThePreviousOne)
{
    writePartFile(21, "actionbars", R"({"firstVisibleButtons": {"1": 6}})");
    writePartFile(21, "itemprices", StoredItemPrices);
    writePartFile(21, "sidebars",
        R"({"preyWidgetOptions": {"contentHeight": 80}, "sidebarPanelsOptions": {"minimizeInventory": true}})");
    writePartFile(22, "sidebars", R"({"sidebarPanelsOptions": {"controlButtonsVisible": false}})");
    // No manager ever loads into this set, so it stays at the defaults and serves as the yardstick
    // for character 22.
    TCharacterConfigurationParts defaults;
    auto pManager = m_parts.makeManager(m_pHelper);
    pManager->onPlayerCreatureLoaded(21);
    // Makes sure that the first character's value really is in the part; otherwise finding the
    // default after the switch would prove nothing.
    ASSERT_EQ(m_parts.pSidebars->preyWidgetOptions().contentHeight, 80);

    pManager->onPlayerCreatureLoaded(22);
    const auto parts = m_parts.all();
    const auto defaultParts = defaults.all();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // The sidebars are left out because character 22 has a file for them that differs from the
        // defaults in one field; they are checked by section below.
        if (parts[index] != m_parts.pSidebars) {
            EXPECT_EQ(parts[index]->saveConfiguration(), defaultParts[index]->saveConfiguration())
                << text(parts[index]->getConfigurationName());
        }
    }
    // Character 22's file has no "preyWidgetOptions", so that section must fall back to the
    // default rather than keep the 80 of character 21, while the section that is present is
    // applied.
    EXPECT_EQ(m_parts.pSidebars->preyWidgetOptions(), defaults.pSidebars->preyWidgetOptions());
    EXPECT_FALSE(m_parts.pSidebars->sidebarPanelsOptions().controlButtonsVisible);

    // A change is needed for the save to write anything; the files of the untouched parts then
    // show what was left in them after the switch.
    m_parts.pActionBars->setFirstVisibleButton(2, 3);
    pManager->saveConfiguration();
    pManager->waitUntilSaved();
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(22, "actionbars")).object(),
        QJsonObject({ { "firstVisibleButtons", QJsonObject { { "2", 3 } } } }));
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(22, "itemprices")).object(),
        defaults.pItemPrices->saveConfiguration());
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(22, "sidebars")).object().value("preyWidgetOptions"),
        defaults.pSidebars->saveConfiguration().value("preyWidgetOptions"));
    // The first character's files are as they were.
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(21, "itemprices")).object(),
        QJsonDocument::fromJson(StoredItemPrices).object());
}

// A session's end asks its character's files to be saved; the next session
// of the character, on the same writer, reads them once they have landed,
// however soon it loads.
TEST_F(CharacterConfigurationManagerTest, TheNextSessionReadsWhatTheLastOneSavedAtItsEnd)
{
    // Both managers get this one writer, so the second can find out that files of the same
    // character are still on their way to the disk.
    const auto pWriter = std::make_shared<::shared::TPlayerFileWriter>();
    auto pEnding = m_parts.makeManager(m_pHelper, pWriter);
    pEnding->loadConfigurationForCharacter(13);
    for (int bar = 1; bar <= 9; ++bar)
        m_parts.pActionBars->setFirstVisibleButton(bar, bar + 2);
    const QJsonObject saved = m_parts.pActionBars->saveConfiguration();
    // Ends the session with nine changed bars unsaved, and the test goes straight on without
    // waiting. The values 3 to 11 for bars 1 to 9 have to survive on the strength of the shared
    // writer.
    pEnding.reset();

    TCharacterConfigurationParts next;
    auto pNext = next.makeManager(m_pHelper, pWriter);
    // Has to wait for the writes still pending for character 13; reading at once could meet the
    // old state, in which no bar is set.
    pNext->loadConfigurationForCharacter(13);
    EXPECT_EQ(next.pActionBars->saveConfiguration(), saved);
}

TEST_F(CharacterConfigurationManagerTest, CharacterZeroReadsAndWritesNothing)
{
    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy loaded(pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);
    // Character 0 still counts as loaded and is announced, so those who wait for the signal go on,
    // but it has no folder.
    pManager->loadConfigurationForCharacter(0);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(pManager->isConfigurationLoaded());

    // Gives the manager a change it would save for another character, so the missing folder shows
    // that id 0 is skipped and not merely that nothing was pending.
    m_parts.pActionBars->setFirstVisibleButton(1, 1);
    pManager.reset();
    EXPECT_FALSE(QDir(characterDirectory(0)).exists());
}

// Files that cannot be read leave the part alone and are kept aside before the
// next save replaces them; the other parts load normally.
struct UnreadablePartRow {
    const char *part;
    QByteArray content;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class UnreadablePartFileTest : public CharacterConfigurationManagerTest,
                               public ::testing::WithParamInterface<UnreadablePartRow> { };

TEST_P(UnreadablePartFileTest, ThePartKeepsItsStateAndTheFileIsKeptBeforeItIsReplaced)
{
    const QString part = QString::fromLatin1(GetParam().part);
    writePartFile(3, part, GetParam().content);
    writePartFile(3, "itemprices", StoredItemPrices);
    writePartFile(3, "actionbars", R"({"firstVisibleButtons": {"1": 6}})");
    TCharacterConfigurationParts defaults;
    // Finds the part by its position, which relies on AllPartNames and all() agreeing in order.
    // The default is taken from the same position of the unloaded set.
    const auto pPart = m_parts.all().at(AllPartNames.indexOf(part));
    const auto pDefault = defaults.all().at(AllPartNames.indexOf(part));

    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy actions(pManager.get(), &TCharacterConfigurationManager::publishGameAction);
    pManager->loadConfigurationForCharacter(3);
    EXPECT_EQ(pPart->saveConfiguration(), pDefault->saveConfiguration());
    EXPECT_EQ(m_parts.pItemPrices->saveConfiguration(), QJsonDocument::fromJson(StoredItemPrices).object());
    EXPECT_EQ(m_parts.pActionBars->getFirstVisibleButton(1), 6);
    // Goes through the actions instead of expecting none, because loading may publish others, such
    // as the tactics of the sidebars. What must not appear is a chat message about the unreadable
    // file.
    for (int index = 0; index < actions.count(); ++index)
        EXPECT_NE(
            actionOf(actions, index)->getActionType(), TGameActionAddTextMessage::SystemChatMessageType);

    // The edit is made to another part than the unreadable one, yet the save replaces all the
    // files, including the one that could not be read.
    m_parts.pActionBars->setFirstVisibleButton(1, 7);
    pManager->saveConfiguration();
    pManager->waitUntilSaved();
    const QStringList kept =
        QDir(characterDirectory(3)).entryList({ part + QStringLiteral(".json.unreadable-*") }, QDir::Files);
    // Asserted rather than expected, since first() on the next line needs a list that is not
    // empty.
    ASSERT_EQ(kept.size(), 1);
    QFile keptFile(characterDirectory(3) + QLatin1Char('/') + kept.first());
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    // The kept copy must match byte for byte, so that the player's text can still be recovered;
    // the file under the normal name now holds the part's current state.
    EXPECT_EQ(keptFile.readAll(), GetParam().content);
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(3, part)).object(), pPart->saveConfiguration());

    // Kept once: a later save replaces the file without keeping it again.
    m_parts.pActionBars->setFirstVisibleButton(1, 8);
    pManager->saveConfiguration();
    pManager->waitUntilSaved();
    // The pattern covers all parts, so the single match also shows that the files which loaded
    // normally were not kept aside.
    EXPECT_EQ(
        QDir(characterDirectory(3)).entryList({ QStringLiteral("*.unreadable-*") }, QDir::Files).size(), 1);
}

// Three different ways to be unusable: valid JSON that is an array, an object cut off in the
// middle, and a bare JSON string where an object is needed.
INSTANTIATE_TEST_SUITE_P(BadFiles, UnreadablePartFileTest,
    ::testing::Values(UnreadablePartRow { "wheelOfDestiny", "[1, 2, 3]" },
        UnreadablePartRow { "sidebars", "{\"sidebarPanelsOptions\": {" },
        UnreadablePartRow { "statusBarData", "\"just text\"" }));

TEST_F(CharacterConfigurationManagerTest, AFileRepairedBeforeTheNextLoadIsNotKeptAside)
{
    writePartFile(3, "questtracking", "{");
    auto pManager = m_parts.makeManager(m_pHelper);
    pManager->loadConfigurationForCharacter(3);
    writePartFile(3, "questtracking", R"({"trackedQuests": [4]})");
    // loadConfigurationForCharacter reads again even for the character already loaded, unlike
    // onPlayerCreatureLoaded. This second, successful read must also clear the note that the file
    // was unreadable, or the next save would set the repaired file aside.
    pManager->loadConfigurationForCharacter(3);
    EXPECT_EQ(m_parts.pQuestLog->saveConfiguration(), QJsonObject({ { "trackedQuests", QJsonArray { 4 } } }));

    m_parts.pActionBars->setFirstVisibleButton(1, 1);
    pManager->saveConfiguration();
    pManager->waitUntilSaved();
    EXPECT_TRUE(
        QDir(characterDirectory(3)).entryList({ QStringLiteral("*.unreadable-*") }, QDir::Files).isEmpty());
}

TEST_F(CharacterConfigurationManagerTest, APartThatCannotBeWrittenStaysChangedAndIsReported)
{
    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy actions(pManager.get(), &TCharacterConfigurationManager::publishGameAction);
    // Loaded before the obstacle is put in place, so the one message expected later can be put
    // down to the save.
    pManager->loadConfigurationForCharacter(8);
    // A directory where the file should be makes every write of it fail.
    ASSERT_TRUE(QDir().mkpath(partFile(8, "actionbars")));
    m_parts.pActionBars->setFirstVisibleButton(2, 3);

    pManager->saveConfiguration();

    pManager->waitUntilSaved();
    // 15 parts less the one blocked: a failed write does not keep the other parts from being
    // saved, and the blocking directory is not counted as a file.
    EXPECT_EQ(filesOf(8).size(), 14);
    ASSERT_EQ(actions.count(), 1);
    const auto pMessage = std::dynamic_pointer_cast<TGameActionAddTextMessage>(actionOf(actions, 0));
    ASSERT_TRUE(pMessage);
    EXPECT_TRUE(pMessage->getText().startsWith("Error while writing character configuration. "))
        << text(pMessage->getText());
    EXPECT_EQ(pMessage->getColor(), QColor(248, 96, 96));

    // Nothing changed since, yet the next save tries again and now succeeds.
    ASSERT_TRUE(QDir(partFile(8, "actionbars")).removeRecursively());
    // No setter is called between the two saves, so the write happens because the failed part
    // stayed marked as changed; bar 2 with 3 reaches the file after all.
    pManager->saveConfiguration();
    pManager->waitUntilSaved();
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(8, "actionbars")).object(),
        QJsonObject({ { "firstVisibleButtons", QJsonObject { { "2", 3 } } } }));
    // Still the one message from the failure; a save that succeeds reports nothing.
    EXPECT_EQ(actions.count(), 1);
}

TEST_F(CharacterConfigurationManagerTest, AnUnusableCharacterDirectoryIsReportedAndTheDefaultsStay)
{
    // The parent folder has to exist before a plain file can be created under the name that
    // character 9's folder needs. With that file in the way the folder cannot be made.
    QDir().mkpath(m_pHelper->getDirectoryPath(dravo::shared::EDirectory::CHARACTER_DATA));
    QFile blocker(characterDirectory(9));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy actions(pManager.get(), &TCharacterConfigurationManager::publishGameAction);
    QSignalSpy loaded(pManager.get(), &TCharacterConfigurationManager::configurationLoadedForCharacter);

    pManager->loadConfigurationForCharacter(9);
    // The load is announced even though the folder failed, so listeners are not left waiting; the
    // parts run on with their defaults.
    EXPECT_EQ(loaded.count(), 1);
    ASSERT_EQ(actions.count(), 1);
    // The message shows the cleaned path with the platform's separators, so the expected text is
    // put through the same two conversions.
    const QString expected =
        QStringLiteral("Error while reading character configuration. Failed to create folder: '%1'.")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(characterDirectory(9))));
    const auto pMessage = std::dynamic_pointer_cast<TGameActionAddTextMessage>(actionOf(actions, 0));
    ASSERT_TRUE(pMessage);
    EXPECT_EQ(text(pMessage->getText()), text(expected));

    m_parts.pActionBars->setFirstVisibleButton(1, 2);
    pManager->saveConfiguration();
    pManager->waitUntilSaved();
    // One more message for the whole save, not one for each of the 15 files that have no folder to
    // go to.
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(text(std::dynamic_pointer_cast<TGameActionAddTextMessage>(actionOf(actions, 1))->getText()),
        text(QString(expected).replace("reading", "writing")));
}

TEST_F(CharacterConfigurationManagerTest, GameActionsAndChangesOfThePartsReachTheManagersSignals)
{
    auto pManager = m_parts.makeManager(m_pHelper);
    QSignalSpy actions(pManager.get(), &TCharacterConfigurationManager::publishGameAction);
    QSignalSpy changed(pManager.get(), &TCharacterConfigurationManager::configurationChangedFromUserInput);
    const auto pAction = std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::SystemChatMessageType, QStringLiteral("x"), QColor());
    // These two parts have a publishGameAction signal of their own; the manager must have
    // connected itself to both when they were registered, as no character has been loaded yet.
    emit m_parts.pItemTracking->publishGameAction(pAction);
    emit m_parts.pImpact->publishGameAction(pAction);
    for (const auto &pPart : m_parts.all())
        emit pPart->configurationChangedFromUserInput();
    EXPECT_EQ(actions.count(), 2);
    // Each of the 15 parts emitted once, so one missing connection or one made twice would show in
    // the count.
    EXPECT_EQ(changed.count(), 15);

    // The sidebar part tells the server the stored tactics after its load.
    writePartFile(4, "sidebars", R"({"sidebarPanelsOptions": {"combatMode": 3, "chaseModeEnabled": false}})");
    pManager->loadConfigurationForCharacter(4);
    // Two actions were passed on above, so the tactics are the third and stand at index 2.
    ASSERT_EQ(actions.count(), 3);
    const auto pTactics =
        std::dynamic_pointer_cast<dravo::input::TGameActionSetTactics>(actionOf(actions, 2));
    ASSERT_TRUE(pTactics);
    EXPECT_EQ(pTactics->getCombatMode(), 3);
    EXPECT_FALSE(pTactics->isChaseModeEnabled());
}

TEST_F(CharacterConfigurationManagerTest, PartsAreFoundByTheirClass)
{
    auto pManager = m_parts.makeManager(m_pHelper);
    EXPECT_EQ(pManager->getPart<dravo::cyclopedia::TItemPriceStorage>(), m_parts.pItemPrices);
    EXPECT_EQ(pManager->getPart<::skillwheel::TSkillWheelStorage>(), m_parts.pSkillWheel);
    EXPECT_EQ(pManager->getSidebarOptions(), m_parts.pSidebars);
    EXPECT_EQ(pManager->getActionBarOptions(), m_parts.pActionBars);

    // A manager without registered parts answers with null, so callers have to be ready for a part
    // that is not there.
    TCharacterConfigurationManager withoutParts(m_pHelper);
    EXPECT_EQ(withoutParts.getPart<dravo::cyclopedia::TItemPriceStorage>(), nullptr);
    EXPECT_EQ(withoutParts.getSidebarOptions(), nullptr);
}

TEST_F(CharacterConfigurationManagerTest, APartRegisteredAfterTheLoadReadsItsCharacterAtOnce)
{
    writePartFile(6, "actionbars", R"({"firstVisibleButtons": {"1": 3}})");
    writePartFile(6, "itemprices", R"({"shield": 40})");
    writePartFile(6, "sidebars", R"({"sidebarPanelsOptions": {"combatMode": 2}})");
    TCharacterConfigurationManager manager(m_pHelper);
    // Item prices are the one part present while character 6 loads; the files of the other two
    // stay unread until their parts are registered.
    manager.registerPart(m_parts.pItemPrices);
    manager.loadConfigurationForCharacter(6);
    QSignalSpy actions(&manager, &TCharacterConfigurationManager::publishGameAction);

    // A character is already loaded, so registering the part must read its file too. Without that
    // bar 1 would stay at 0 and the next save would write this over the stored 3.
    manager.registerPart(m_parts.pActionBars);
    manager.registerPart(m_parts.pSidebars);
    EXPECT_EQ(m_parts.pActionBars->getFirstVisibleButton(1), 3);
    EXPECT_EQ(actions.count(), 1) << "the sidebar part's tactics after its load are passed on";

    // Saving writes what the late part read, not its defaults.
    m_parts.pItemPrices->loadConfiguration(QJsonObject { { "shield", 45 } });
    // loadConfiguration alone does not count as a change by the user, so the signal is emitted by
    // hand to give the save something to do.
    emit m_parts.pItemPrices->configurationChangedFromUserInput();
    manager.saveConfiguration();
    manager.waitUntilSaved();
    EXPECT_EQ(QJsonDocument::fromJson(readPartFile(6, "actionbars")).object(),
        QJsonObject({ { "firstVisibleButtons", QJsonObject { { "1", 3 } } } }));
}

TEST_F(CharacterConfigurationManagerTest, RegistrationRefusesWhatWouldLoseSettings)
{
    TCharacterConfigurationManager manager(m_pHelper);
    manager.registerPart(m_parts.pQuestLog);
    // errorOf turns the refusal into its message text, which the test compares in full. The quest
    // log registered first supplies the taken name for the duplicate check that follows.
    EXPECT_EQ(dravo::test::errorOf([&] { manager.registerPart(std::shared_ptr<TSidebarOptions>()); }),
        "TCharacterConfigurationManager cannot register an empty part");
    // Two parts of one name would overwrite each other's file.
    EXPECT_EQ(dravo::test::errorOf([&] {
        manager.registerPart(
            std::make_shared<TJsonObjectCharacterConfiguration>(QStringLiteral("questtracking")));
    }),
        "TCharacterConfigurationManager already has a part named 'questtracking'");
    // A name that is no file name in the character's folder would make its
    // every save fail, or leave the folder.
    for (const char *name : { "", "..", "../options", "sub/part" })
        EXPECT_EQ(dravo::test::errorOf([&] {
            manager.registerPart(
                std::make_shared<TJsonObjectCharacterConfiguration>(QString::fromUtf8(name)));
        }),
            "TCharacterConfigurationManager cannot keep a part named '" + std::string(name) + "' in a file")
            << name;
    // The helper supplies the directories, so a null one is refused on construction rather than at
    // the first load.
    EXPECT_EQ(dravo::test::errorOf([&] { TCharacterConfigurationManager(nullptr); }),
        "TCharacterConfigurationManager needs the file-system helper");
}

} // namespace
