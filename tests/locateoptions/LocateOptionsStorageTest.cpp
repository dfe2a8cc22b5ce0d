/*
 * Checks the whitelist storage directly, without protocol or dialog, by counting change signals
 * and comparing the resulting sets.
 */
#include "locateoptions/storage/TLocateOptionsStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::locateoptions::TLocateOptionsStorage;

// Adding a name already held and removing one never held both leave the set as it was and must
// stay silent, so three calls give one signal.
TEST(LocateOptionsStorageTest, TheWhitelistAnnouncesOnlyRealChanges)
{
    TLocateOptionsStorage storage;
    QSignalSpy changed(&storage, &TLocateOptionsStorage::characterWhitelistChanged);

    storage.addToCharacterWhitelist({ QStringLiteral("Ann"), QStringLiteral("Bob") });
    storage.addToCharacterWhitelist({ QStringLiteral("Ann") });
    storage.removeFromCharacterWhitelist({ QStringLiteral("Carl") });
    EXPECT_EQ(changed.count(), 1);

    // Bob is present and Carl is not. One effective removal is enough for a signal, and the whole
    // call raises just one.
    storage.removeFromCharacterWhitelist({ QStringLiteral("Bob"), QStringLiteral("Carl") });
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getCharacterWhitelist(), std::set<QString> { QStringLiteral("Ann") });
}

// Names are compared exactly, so a lookup has to use the stored spelling.
TEST(LocateOptionsStorageTest, NamesDifferingInLetterCaseAreTwoEntries)
{
    TLocateOptionsStorage storage;
    storage.addToCharacterWhitelist({ QStringLiteral("Ann"), QStringLiteral("ann") });
    // The VIP menu asks through the interface.
    const dravo::creatures::ILocateWhitelist &whitelist = storage;
    EXPECT_EQ(whitelist.getCharacterWhitelist(),
        (std::set<QString> { QStringLiteral("Ann"), QStringLiteral("ann") }));
}

} // namespace
