/*
 * Checks how the two quick loot lists are read from JSON, queried and written back. Each test
 * builds its own storage, feeds it a document through loadConfiguration and looks at the list in
 * force or at the result of saveConfiguration. Neither a session nor a file is needed, as the
 * storage takes and returns plain JSON objects. The list type decides which list answers, while
 * both lists are loaded and saved.
 */
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <set>

namespace {

using dravo::quickloot::EQuickLootListType;
using dravo::quickloot::TQuickLootBlackWhitelistStorage;

// Malformed text gives an empty object and no error, so a slip in a literal would look like a
// configuration with nothing in it.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

struct ListTypeCase {
    const char *document;
    EQuickLootListType expected;
};

class QuickLootListTypeTest : public testing::TestWithParam<ListTypeCase> { };

TEST_P(QuickLootListTypeTest, ReadsOnlyTheExactNames)
{
    TQuickLootBlackWhitelistStorage storage;
    storage.loadConfiguration(json(GetParam().document));
    // The document is added to the message, so a failing case names its own input.
    EXPECT_EQ(storage.listType(), GetParam().expected) << GetParam().document;
}

// One case for each way of missing the name: wrong capital, wrong JSON type, no entry at all. All
// of them fall back to the blacklist, so only the exact "whitelist" switches the lists.
INSTANTIATE_TEST_SUITE_P(Cases, QuickLootListTypeTest,
    testing::Values(ListTypeCase { R"({"listType": "whitelist"})", dravo::quickloot::Whitelist },
        ListTypeCase { R"({"listType": "blacklist"})", dravo::quickloot::Blacklist },
        ListTypeCase { R"({"listType": "Whitelist"})", dravo::quickloot::Blacklist },
        ListTypeCase { R"({"listType": 1})", dravo::quickloot::Blacklist },
        ListTypeCase { R"({})", dravo::quickloot::Blacklist }));

TEST(QuickLootBlackWhitelistStorageTest, OnlyTheListInForceAnswers)
{
    TQuickLootBlackWhitelistStorage storage;
    storage.loadConfiguration(
        json(R"({"listType": "whitelist", "blacklistTypes": [100], "whitelistTypes": [3031, 3035]})"));
    // A reference to the same storage through the interface, so it also sees what the second load
    // brings.
    const dravo::input::ILootListMembership &membership = storage;
    EXPECT_TRUE(membership.isInCurrentList(3031));
    EXPECT_TRUE(membership.isInCurrentList(3035));
    EXPECT_FALSE(membership.isInCurrentList(100));

    // The same two lists under the other type: the answers for 100 and 3031 change places, which
    // shows that the type alone decides.
    storage.loadConfiguration(
        json(R"({"listType": "blacklist", "blacklistTypes": [100], "whitelistTypes": [3031, 3035]})"));
    EXPECT_TRUE(membership.isInCurrentList(100));
    EXPECT_FALSE(membership.isInCurrentList(3031));
}

TEST(QuickLootBlackWhitelistStorageTest, ValuesThatAreNoObjectTypeIdAreSkipped)
{
    TQuickLootBlackWhitelistStorage storage;
    // Cut to 16 bits, 65537 would turn into 1, and 3031.5 would round to a valid id; neither may
    // appear in the result. The ends of the range, 0 and 65535, are valid. The number 5 in place
    // of a whitelist array is passed over without harm to the other list.
    storage.loadConfiguration(json(
        R"({"blacklistTypes": ["3031", 3031.5, 65537, 70000000000, -1, true, 42, 0, 65535], "whitelistTypes": 5})"));
    // A text, a flag, a fraction or a number outside the 16-bit ids names no
    // type the player listed, so it is not turned into one.
    EXPECT_EQ(storage.currentList(), (std::unordered_set<std::uint16_t> { 42, 0, 65535 }));
}

TEST(QuickLootBlackWhitelistStorageTest, AListTakesAtMost500Types)
{
    QJsonArray types;
    for (int type = 1; type <= 600; ++type)
        types.append(type);
    TQuickLootBlackWhitelistStorage storage;
    storage.loadConfiguration(QJsonObject { { QStringLiteral("blacklistTypes"), types } });
    EXPECT_EQ(storage.currentList().size(), 500U);
    // The first 500 in the order of the file are kept and the rest is dropped: 500 is in, 501 is
    // out.
    EXPECT_TRUE(storage.isInCurrentList(500));
    EXPECT_FALSE(storage.isInCurrentList(501));
}

// Read again for another character, nothing of the previous one stays. What
// is read came from the file, so it is neither saved nor sent as the player's
// change: the half-read list would reach the server and the file.
TEST(QuickLootBlackWhitelistStorageTest, LoadingReplacesBothListsWithoutAnnouncingAChange)
{
    TQuickLootBlackWhitelistStorage storage;
    storage.loadConfiguration(json(R"({"blacklistTypes": [7], "whitelistTypes": [8]})"));
    // Watching starts after the first load, so the count concerns the reload alone.
    QSignalSpy changed(&storage, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);

    storage.loadConfiguration(json(R"({"blacklistTypes": [9]})"));

    EXPECT_EQ(changed.count(), 0);
    // 7 is gone, so the lists are replaced and not merged.
    EXPECT_EQ(storage.currentList(), (std::unordered_set<std::uint16_t> { 9 }));
    storage.loadConfiguration(json(R"({"listType": "whitelist"})"));
    // The whitelist held 8 after the first load. A document without that key has to empty the
    // list, not leave it as it was.
    EXPECT_TRUE(storage.currentList().empty());
}

// A set, because this comparison is about which types were saved and not their order. A missing
// key gives an empty set.
std::set<int> typesIn(const QJsonObject &saved, const char *key)
{
    std::set<int> types;
    for (const QJsonValue type : saved.value(QLatin1String(key)).toArray())
        types.insert(type.toInt());
    return types;
}

TEST(QuickLootBlackWhitelistStorageTest, WhatIsSavedReadsBackTheSame)
{
    TQuickLootBlackWhitelistStorage written;
    written.loadConfiguration(
        json(R"({"listType": "whitelist", "blacklistTypes": [1, 2], "whitelistTypes": [3031, 3035]})"));
    const QJsonObject saved = written.saveConfiguration();
    EXPECT_EQ(saved.value(QStringLiteral("listType")).toString(), QStringLiteral("whitelist"));

    TQuickLootBlackWhitelistStorage read;
    read.loadConfiguration(saved);
    EXPECT_EQ(read.listType(), dravo::quickloot::Whitelist);
    // Saved from the second storage, so the types have gone through writing and reading once
    // before they are compared.
    const QJsonObject savedAgain = read.saveConfiguration();
    // The list not in force is kept as well.
    EXPECT_EQ(typesIn(savedAgain, "blacklistTypes"), (std::set<int> { 1, 2 }));
    EXPECT_EQ(typesIn(savedAgain, "whitelistTypes"), (std::set<int> { 3031, 3035 }));
}

// The types come out in ascending order whatever order they were read in, so
// that a list read back and saved again gives the same file.
TEST(QuickLootBlackWhitelistStorageTest, ListsAreSavedInAscendingOrder)
{
    // The first file names no known list type and holds just two types; the second mixes up six,
    // which have to come out as 0, 2, 7, 1251, 3031, 65535.
    for (const char *file : { R"({"listType": "blalist", "whitelistTypes": [2, 1251]})",
             R"({"listType": "whitelist", "blacklistTypes": [65535, 3031, 7, 0, 1251, 2]})" }) {
        TQuickLootBlackWhitelistStorage first;
        first.loadConfiguration(json(file));
        const QJsonObject saved = first.saveConfiguration();
        for (const char *key : { "blacklistTypes", "whitelistTypes" }) {
            const QJsonArray types = saved.value(QLatin1String(key)).toArray();
            // Starts at 1 to compare each type with the one before it, so an empty array passes.
            // The strict comparison rules out duplicates too.
            for (int index = 1; index < types.size(); ++index)
                EXPECT_LT(types.at(index - 1).toInt(), types.at(index).toInt()) << file << " " << key;
        }
        TQuickLootBlackWhitelistStorage again;
        again.loadConfiguration(saved);
        // JSON arrays are equal only in the same order, so this compares the order of the types as
        // well as the types themselves.
        EXPECT_EQ(again.saveConfiguration(), saved) << file;
    }
}

} // namespace
