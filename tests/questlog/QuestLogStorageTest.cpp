/*
 * Checks the quest log's storage by itself, without messages or handlers: what it keeps, what it
 * writes to and reads from its configuration, and which signals each change sends. Tracked entries
 * and quest lines are separate lists that meet in a single update, which changes the tracked entry
 * and also the matching parts of the lines. Spies are set up after the starting state where its
 * signals would disturb the counts.
 */
#include "questlog/questtracking/TQuestLogStorage.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::questlog::TQuestLine;
using dravo::questlog::TQuestLinePart;
using dravo::questlog::TQuestLogStorage;
using dravo::questlog::TTrackedQuestFlag;

std::vector<int> trackedIds(const TQuestLogStorage &storage)
{
    std::vector<int> ids;
    for (const TTrackedQuestFlag &flag : storage.trackedQuestFlags())
        ids.push_back(flag.questflagID);
    return ids;
}

// One stored configuration and what loading it must give. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct StoredTrackingRow {
    const char *name;
    const char *json;
    std::vector<int> ids;
    // True when the list is missing or is no array; odd elements inside an array do not count.
    bool unreadable;
};

class StoredTrackingTest : public testing::TestWithParam<StoredTrackingRow> { };

// Loading signals nothing, so it causes no write; an element that is no
// whole number reads as 0, and only a list that is not there is said so.
TEST_P(StoredTrackingTest, TheStoredIdsBecomeBareEntries)
{
    TQuestLogStorage storage;
    // An entry from before the load, absent from every row's ids, shows that loading replaces the
    // list even when the stored one cannot be read.
    storage.setTrackedQuestFlags({ { 99, "old", "part", "text", 5 } });
    QSignalSpy changed(&storage, &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy write(&storage, &TQuestLogStorage::configurationChangedFromUserInput);
    TLogCapture log;
    storage.loadConfiguration(QJsonDocument::fromJson(GetParam().json).object());
    // A warning is logged exactly in the rows marked unreadable.
    EXPECT_EQ(log.warnings().isEmpty(), !GetParam().unreadable);
    EXPECT_EQ(trackedIds(storage), GetParam().ids);
    EXPECT_EQ(storage.storedTrackingUnreadable(), GetParam().unreadable);
    for (const TTrackedQuestFlag &flag : storage.trackedQuestFlags()) {
        EXPECT_TRUE(flag.questLineName.isEmpty() && flag.questLinePart.isEmpty());
        EXPECT_EQ(flag.updateTime, 0);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(write.count(), 0);
}

// Ids keep their low sixteen bits: 70000 - 65536 is 4464, -1 becomes 65535, and 4294967308, which
// is 2^32 + 12, becomes 12. The text "7" is not parsed and reads as 0, and elements after a bad
// one are still read.
INSTANTIATE_TEST_SUITE_P(QuestTracking, StoredTrackingTest,
    testing::Values(StoredTrackingRow { "Ids", R"({"trackedQuests": [12, 305]})", { 12, 305 }, false },
        StoredTrackingRow { "Empty", R"({"trackedQuests": []})", {}, false },
        StoredTrackingRow { "LowSixteenBits", R"({"trackedQuests": [70000]})", { 4464 }, false },
        StoredTrackingRow {
            "FractionReadsAsZero", R"({"trackedQuests": [70000, 2.5, 12]})", { 4464, 0, 12 }, false },
        StoredTrackingRow { "TextReadsAsZero", R"({"trackedQuests": ["7", -1, 8]})", { 0, 65535, 8 }, false },
        StoredTrackingRow { "WiderThanThirtyTwoBits", R"({"trackedQuests": [4294967308]})", { 12 }, false },
        StoredTrackingRow { "NotAnArray", R"({"trackedQuests": "12"})", {}, true },
        StoredTrackingRow { "Missing", R"({})", {}, true }),
    [](const auto &info) { return std::string(info.param.name); });

// The ids are saved in tracking order, 305 before 12, not sorted. With nothing tracked an empty
// array is written rather than no key, which loading tells apart from a missing list.
TEST(QuestLogStorageTest, TheConfigurationListsTheTrackedIdsInOrder)
{
    TQuestLogStorage storage;
    EXPECT_EQ(storage.getConfigurationName(), QStringLiteral("questtracking"));
    EXPECT_EQ(storage.saveConfiguration(), QJsonObject({ { "trackedQuests", QJsonArray {} } }));
    storage.setTrackedQuestFlags({ { 305, "A", "a", "", 0 }, { 12, "B", "b", "", 0 } });
    EXPECT_EQ(storage.saveConfiguration(), QJsonObject({ { "trackedQuests", QJsonArray { 305, 12 } } }));
}

TEST(QuestLogStorageTest, PartsGoOnlyToAListedQuestLine)
{
    TQuestLogStorage storage;
    QSignalSpy lines(&storage, &TQuestLogStorage::questLinesChanged);
    QSignalSpy parts(&storage, &TQuestLogStorage::questLinePartsChanged);
    // Setting an empty list on an empty storage still signals.
    storage.setQuestLines({});
    EXPECT_EQ(lines.count(), 1);
    storage.setQuestLines({ { 3, "Sea", false, {} } });
    storage.setQuestLineParts(4, { { 1, "x", "y" } });
    EXPECT_EQ(parts.count(), 0);
    // Asking for a line that is not listed gives one with the id 0.
    EXPECT_EQ(storage.questLine(4).questLineID, 0u);
    storage.setQuestLineParts(3, { { 1, "x", "y" } });
    ASSERT_EQ(parts.count(), 1);
    // The signal carries the whole quest line with its new parts already in it.
    EXPECT_EQ(parts.at(0).at(0).value<TQuestLine>().parts.size(), 1u);
    EXPECT_EQ(storage.questLine(3).parts, (std::vector<TQuestLinePart> { { 1, "x", "y" } }));
    // Handing the storage its own lines back must neither lose nor double them, and it signals
    // although nothing differs: the third time after the empty list and "Sea".
    storage.setQuestLines(storage.questLines());
    EXPECT_EQ(storage.questLines().size(), 1u);
    EXPECT_EQ(lines.count(), 3);
}

// A single update keeps the quest line name the full list gave, and renames
// the part wherever a quest line lists it, the first occurrence only.
TEST(QuestLogStorageTest, ASingleUpdateMergesAndRenamesTheParts)
{
    TQuestLogStorage storage;
    storage.setTrackedQuestFlags({ { 7, "Sea", "old", "old text", 0 } });
    storage.setQuestLines({ { 1, "Sea", false, { { 7, "old", "" }, { 7, "twice", "" } } },
        { 2, "Land", false, { { 8, "other", "" } } }, { 3, "Both", false, { { 7, "old", "" } } } });
    QSignalSpy tracked(&storage, &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy write(&storage, &TQuestLogStorage::configurationChangedFromUserInput);
    QSignalSpy parts(&storage, &TQuestLogStorage::questLinePartsChanged);
    // The empty quest line name must not overwrite "Sea". Id 9 in the next call is new: it is
    // appended, and as no line lists it, no parts signal follows.
    storage.addOrUpdateTrackedQuestFlag({ 7, QString(), "new", "new text", 1234 });
    storage.addOrUpdateTrackedQuestFlag({ 9, QString(), "fresh", "", 1300 });

    const auto flags = storage.trackedQuestFlags();
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0].questLineName, QStringLiteral("Sea"));
    EXPECT_EQ(flags[0].questLinePart, QStringLiteral("new"));
    EXPECT_EQ(flags[0].updateTime, 1234);
    EXPECT_EQ(flags[1].questflagID, 9);
    EXPECT_TRUE(flags[1].questLineName.isEmpty());
    EXPECT_EQ(tracked.count(), 2);
    EXPECT_EQ(write.count(), 2);
    // Both signals come from the update of 7, one for each line that lists it, in the order of the
    // lines.
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts.at(0).at(0).value<TQuestLine>().questLineID, 1u);
    EXPECT_EQ(parts.at(1).at(0).value<TQuestLine>().questLineID, 3u);
    EXPECT_EQ(storage.questLine(1).parts[0].name, QStringLiteral("new"));
    EXPECT_EQ(storage.questLine(1).parts[1].name, QStringLiteral("twice"));
    // The description is carried over along with the name.
    EXPECT_EQ(storage.questLine(3).parts[0].description, QStringLiteral("new text"));
}

} // namespace
