/*
 * Checks the imbuing storage by itself, with no handler or protocol bytes: content goes in through
 * replaceContent and is read back through the lookups by category and id.
 */
#include "imbuing/storage/TImbuingStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::imbuing;

// Sets just the fields the lookups use; the rest keep their defaults.
TImbuementInformation imbuement(std::uint32_t id, const QString &category, const QString &name = {})
{
    TImbuementInformation information;
    information.id = id;
    information.category = category;
    information.name = name;
    return information;
}

TEST(ImbuingStorageTest, AFreshStorageHoldsNothingAndHasNoCategories)
{
    TImbuingStorage storage;
    EXPECT_EQ(storage.getImbuedItemObjectID(), 0);
    EXPECT_FALSE(storage.getImbuedItemUpgradeTier());
    EXPECT_TRUE(storage.getSlots().empty());
    EXPECT_TRUE(storage.collectImbuementCategories().isEmpty());
    // Even id 0, the value of a default imbuement, finds nothing here.
    EXPECT_FALSE(storage.findAvailableImbuement(0));
}

TEST(ImbuingStorageTest, CategoriesAreSortedCaseSensitivelyAndEachKeptOnce)
{
    TImbuingStorage storage;
    QSignalSpy changed(&storage, &TImbuingStorage::imbuingDataChanged);
    storage.replaceContent(7, std::nullopt, {},
        { imbuement(1, "B"), imbuement(2, "A"), imbuement(3, "B"), imbuement(4, "a") }, {});
    EXPECT_EQ(changed.count(), 1);
    // Capitals sort before small letters, so "a" comes after "B", and the second "B" adds no
    // entry.
    EXPECT_EQ(storage.collectImbuementCategories(), QStringList({ "A", "B", "a" }));
    // Entries of a category keep the order in which they were given.
    const auto ofB = storage.imbuementsOfCategory("B");
    ASSERT_EQ(ofB.size(), 2u);
    EXPECT_EQ(ofB[0].id, 1u);
    EXPECT_EQ(ofB[1].id, 3u);
    EXPECT_TRUE(storage.imbuementsOfCategory("b").empty());
}

TEST(ImbuingStorageTest, TheFirstImbuementOfAnIdIsFound)
{
    TImbuingStorage storage;
    storage.replaceContent(
        7, std::nullopt, {}, { imbuement(5, "A", "first"), imbuement(5, "B", "second") }, {});
    // The result is tested before it is dereferenced, as an unknown id gives an empty one.
    ASSERT_TRUE(storage.findAvailableImbuement(5));
    EXPECT_EQ(storage.findAvailableImbuement(5)->name, "first");
    EXPECT_FALSE(storage.findAvailableImbuement(6));
}

} // namespace
