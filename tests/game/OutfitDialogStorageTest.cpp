/*
 * Checks how the two preset lists of the outfit dialog are loaded from JSON and saved again, and
 * how the colours and add-ons of a request are normalised. Loading replaces both lists, drops
 * entries that are not JSON objects, and announces each list with its own signal. The tests also
 * write to the public lists directly to give them a starting content.
 */
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <array>
#include <gtest/gtest.h>

namespace {

using dravo::game::TOutfitDialogStorage;

// A complete preset in which only the name varies, so two presets are equal exactly when their
// names are.
QJsonObject preset(const QString &name)
{
    const QJsonObject colors { { "head", 0 }, { "torso", 1 }, { "legs", 2 }, { "detail", 3 } };
    return QJsonObject { { "name", name },
        { "outfit",
            QJsonObject {
                { "id", 128 }, { "firstAddOn", true }, { "secondAddOn", false }, { "color", colors } } },
        { "mount", QJsonObject { { "id", 0 }, { "color", colors } } },
        { "summon", QJsonObject { { "id", 0 } } } };
}

TEST(OutfitDialogStorageTest, KeepsOnlyTheObjectsOfEachPresetArray)
{
    TOutfitDialogStorage storage;
    QSignalSpy customise(&storage, &TOutfitDialogStorage::customizeCharacterPresetsChanged);
    QSignalSpy socket(&storage, &TOutfitDialogStorage::configureShowOffSocketPresetsChanged);

    // Three of the seven entries are objects and stay in their order: preset "a", the empty object
    // and the preset without a name. The content of an object is not checked.
    storage.loadConfiguration(QJsonObject {
        { "customiseCharacterPresets",
            QJsonArray { "text", preset("a"), 5, QJsonValue(), QJsonArray {}, QJsonObject {}, preset("") } },
        { "configureShowOffSocketPresets", "not an array" } });

    ASSERT_EQ(storage.m_CustomiseCharacterPresets.size(), 3u);
    EXPECT_EQ(storage.m_CustomiseCharacterPresets[0], preset("a"));
    EXPECT_EQ(storage.m_CustomiseCharacterPresets[1], QJsonObject {});
    EXPECT_EQ(storage.m_CustomiseCharacterPresets[2].value("name"), "");
    EXPECT_TRUE(storage.m_ConfigureShowOffSocketPresets.empty());
    EXPECT_EQ(customise.count(), 1);
    // The value was no array, yet the change is announced, and saving writes an empty array for
    // it.
    EXPECT_EQ(socket.count(), 1);

    const QJsonObject written = storage.saveConfiguration();
    EXPECT_EQ(written.value("customiseCharacterPresets").toArray(),
        (QJsonArray { preset("a"), QJsonObject {}, preset("") }));
    EXPECT_EQ(written.value("configureShowOffSocketPresets"), QJsonArray {});
}

TEST(OutfitDialogStorageTest, ReadingWithoutKeysEmptiesBothListsAndAnnouncesBothInOrder)
{
    TOutfitDialogStorage storage;
    // Both lists start filled, so that the test can tell emptying them from leaving them alone.
    storage.m_CustomiseCharacterPresets = { preset("x") };
    storage.m_ConfigureShowOffSocketPresets = { preset("y") };
    std::vector<QString> order;
    QObject::connect(&storage, &TOutfitDialogStorage::customizeCharacterPresetsChanged,
        [&] { order.push_back("customise"); });
    QObject::connect(&storage, &TOutfitDialogStorage::configureShowOffSocketPresetsChanged,
        [&] { order.push_back("socket"); });

    storage.loadConfiguration({});

    EXPECT_TRUE(storage.m_CustomiseCharacterPresets.empty());
    EXPECT_TRUE(storage.m_ConfigureShowOffSocketPresets.empty());
    EXPECT_EQ(order, (std::vector<QString> { "customise", "socket" }));
    EXPECT_EQ(storage.getConfigurationName(), "outfitdialog");
    EXPECT_EQ(storage.saveConfiguration(),
        (QJsonObject { { "customiseCharacterPresets", QJsonArray {} },
            { "configureShowOffSocketPresets", QJsonArray {} } }));
}

TEST(OutfitDialogStorageTest, ColoursOfARequestAreNormalisedThroughThePalette)
{
    dravo::game::TSelectOutfitDialogData data;
    // 133 is black, every index above it white like index 0.
    data.outfitColors = { 5, 200, 133, 0 };
    // The add-ons are bits: 2 has the first bit clear and the second set, which gives the closing
    // 0 and 1.
    data.addOns = 2;
    EXPECT_EQ(
        data.getNormalizedOutfitColorsAndAddOns(), (std::array<std::uint8_t, 6> { 5, 0, 133, 0, 0, 1 }));
}

} // namespace
