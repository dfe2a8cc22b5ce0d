/*
 * Exercises the storage that holds presets, the current and the server wheel, gems, mod grades,
 * balances and the mod list derived from them. Signal spies are attached before the calls under
 * test and their counts add up, so each expected count includes the signals of the steps above it.
 * Some setters signal only when the value differs and others on every call, and the tests fix
 * which is which. The preset tests also go through JSON and export codes, so they depend on
 * writeExportCode.
 */
#include "SkillWheelTestGems.h"
#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

// Points in slot 14 alone make a valid wheel, as the presets built here survive a save and a load.
// Points in slot 0 alone don't, and the tests use that for invalid wheels.
TSkillWheelData wheelWithRootPoints(int points, int vocation = WheelKnight)
{
    TSkillWheelData wheel;
    wheel.vocation = vocation;
    wheel.slotPoints[14] = points;
    return wheel;
}

using test::inventoryGem;

QJsonObject presetsObject(const QJsonArray &presets)
{
    return QJsonObject { { QStringLiteral("presets"), presets } };
}

// Builds one entry in the shape that loadConfiguration reads, so tests can pass in codes and names
// that savePreset would not produce.
QJsonObject preset(const QString &name, const std::string &code)
{
    return QJsonObject { { QStringLiteral("name"), name },
        { QStringLiteral("exportString"), QString::fromStdString(code) } };
}

TEST(SkillWheelStorage, PresetsChangeOnlyWhenTheyDiffer)
{
    TSkillWheelStorage storage;
    QSignalSpy changed(&storage, &TSkillWheelStorage::configurationChangedFromUserInput);
    storage.savePreset(QString(), wheelWithRootPoints(1));
    EXPECT_EQ(changed.count(), 0) << "an empty name";
    storage.savePreset(QStringLiteral("a"), wheelWithRootPoints(1));
    // Saving an equal wheel under the same name is no change, so two saves give one signal.
    storage.savePreset(QStringLiteral("a"), wheelWithRootPoints(1));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.hasPreset(QStringLiteral("a")));

    EXPECT_FALSE(storage.renamePreset(QStringLiteral("missing"), QStringLiteral("b")));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.renamePreset(QStringLiteral("a"), QStringLiteral("b")));
    // A successful rename signals twice, taking the count from 1 to 3. The failed rename before it
    // added nothing.
    EXPECT_EQ(changed.count(), 3) << "deleting, then saving";
    EXPECT_FALSE(storage.getPreset(QStringLiteral("a")));
    EXPECT_EQ(storage.getPreset(QStringLiteral("b")), wheelWithRootPoints(1));
    storage.deletePreset(QStringLiteral("missing"));
    EXPECT_EQ(changed.count(), 3);
}

TEST(SkillWheelStorage, CurrentAndServerWheelsAndWhetherTheyDiffer)
{
    TSkillWheelStorage storage;
    QSignalSpy current(&storage, &TSkillWheelStorage::currentSkillWheelChanged);
    QSignalSpy server(&storage, &TSkillWheelStorage::serverSkillWheelChanged);
    // With no current wheel there is nothing to be modified. With a current wheel but no server
    // wheel the answer is true, as checked further down.
    EXPECT_FALSE(storage.isCurrentSkillWheelModified());

    storage.setCurrentSkillWheel(wheelWithRootPoints(10));
    TSkillWheelData samePoints = wheelWithRootPoints(10);
    const TGridConfiguration otherGrid;
    samePoints.gridConfiguration = &otherGrid;
    // Wheel equality leaves the grid pointers out, so the setter sees no change and stays silent.
    storage.setCurrentSkillWheel(samePoints);
    EXPECT_EQ(current.count(), 1) << "only the grid pointers differ";
    EXPECT_TRUE(storage.isCurrentSkillWheelModified()) << "no server wheel";

    storage.setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Mira"), true, 10, 2, { 3031 }, wheelWithRootPoints(10));
    // The same data again still signals, unlike setCurrentSkillWheel, so listeners can't take this
    // signal as proof of a difference.
    storage.setServerSkillWheel(
        PointsAddedAndRemoved, QStringLiteral("Mira"), true, 10, 2, { 3031 }, wheelWithRootPoints(10));
    EXPECT_EQ(server.count(), 2) << "every time";
    EXPECT_FALSE(storage.isCurrentSkillWheelModified());
    EXPECT_EQ(storage.getChangeMode(), PointsAddedAndRemoved);
    EXPECT_EQ(storage.getSpecialSkillPoints(), 2);
    EXPECT_EQ(storage.getBonusPointItemTypes(), std::vector<std::uint16_t> { 3031 });

    // A reset leaves a server wheel in place, of the given vocation and with nothing changeable.
    // The current wheel is still a knight's with 10 points, so it now counts as modified.
    storage.resetServerSkillWheel(QStringLiteral("Mira"), WheelSorcerer);
    EXPECT_EQ(storage.getChangeMode(), NothingChangeable);
    EXPECT_TRUE(storage.isLocalPlayer());
    EXPECT_EQ(storage.getServerSkillWheel()->vocation, WheelSorcerer);
    EXPECT_TRUE(storage.isCurrentSkillWheelModified());

    storage.clearServerSkillWheel();
    storage.clearCurrentSkillWheel();
    // The second clear finds nothing to remove. The count goes from 1 to 2 for the pair, not to 3.
    storage.clearCurrentSkillWheel();
    EXPECT_EQ(current.count(), 2);
    EXPECT_FALSE(storage.getServerSkillWheel());
    EXPECT_FALSE(storage.isLocalPlayer());
    EXPECT_EQ(storage.getPlayerName(), QString());
    EXPECT_FALSE(storage.isCurrentSkillWheelModified());
}

TEST(SkillWheelStorage, CountsAndGradesSignalOnlyRealChanges)
{
    TSkillWheelStorage storage;
    QSignalSpy unrevealed(&storage, &TSkillWheelStorage::unrevealedGemsChanged);
    QSignalSpy grades(&storage, &TSkillWheelStorage::modGradesChanged);
    QSignalSpy gemsChanged(&storage, &TSkillWheelStorage::gemInventoryChanged);
    // An unset count reads as 0, so setting 0 is not a change.
    storage.setUnrevealedGemCount(1, 0);
    EXPECT_EQ(unrevealed.count(), 0);
    storage.setUnrevealedGemCount(1, 4);
    EXPECT_EQ(storage.getUnrevealedGemCount(1), 4);
    EXPECT_EQ(unrevealed.count(), 1);
    // The first map holds grades of basic mods and the second those of supreme mods; here basic
    // mod 3 has grade 2.
    storage.setModGrades(TModGrades { { { 3, 2 } }, {} });
    storage.setModGrades(TModGrades { { { 3, 2 } }, {} });
    EXPECT_EQ(grades.count(), 1);
    storage.setGemInventory({});
    // The inventory signals on every call, even when an empty list replaces an empty one.
    storage.setGemInventory({});
    EXPECT_EQ(gemsChanged.count(), 2);
}

TEST(SkillWheelStorage, GemsAreFoundByIdAndByTheirMods)
{
    TSkillWheelStorage storage;
    // Gems 8 and 9 differ only in their id, which lets the test tell a match by id from a match by
    // mods.
    storage.setGemInventory({ inventoryGem(7, 1, 3), inventoryGem(8, 1, 3, 4), inventoryGem(9, 1, 3, 4) });
    EXPECT_EQ(storage.findGemById(8)->basicMod2, 4);
    EXPECT_FALSE(storage.findGemById(10));
    EXPECT_EQ(storage.findMatchingGem(inventoryGem(9, 1, 3, 4))->gemId, 9) << "the same id first";
    EXPECT_EQ(storage.findMatchingGem(inventoryGem(1, 1, 3, 4))->gemId, 8) << "else the first";
    // The mods alone aren't enough for a match: 3 and 4 agree with gems 8 and 9, but domain 2
    // doesn't agree with their domain 1.
    EXPECT_FALSE(storage.findMatchingGem(inventoryGem(1, 2, 3, 4))) << "another domain";
}

TEST(SkillWheelStorage, TheModListCountsGemsAndFollowsTheCurrentWheel)
{
    TSkillWheelStorage storage;
    QSignalSpy listChanged(&storage, &TSkillWheelStorage::modListChanged);
    // Gem 7 carries basic mod 3 in both places and supreme mod 6; gem 8 carries basic mod 5 alone.
    storage.setGemInventory({ inventoryGem(7, 0, 3, 3, 6), inventoryGem(8, 1, 5) });
    storage.setModGrades(TModGrades { { { 3, 2 } }, { { 6, 1 } } });
    storage.rebuildModList();
    const auto &withoutWheel = storage.getModList();
    // Without a current wheel no vocation narrows the list, so it holds all 76 supreme mods and
    // the 46 basic mods in use.
    ASSERT_EQ(withoutWheel.size(), 76U + 46U);
    EXPECT_EQ(withoutWheel[6], (TMod { false, false, 6, 1, 1 }));
    const auto basic3 = std::find_if(withoutWheel.begin(), withoutWheel.end(),
        [](const TMod &mod) { return mod.isBasicMod && mod.modId == 3; });
    // The two 2s have different sources: one is the count from gem 7's two places, the other the
    // grade set above.
    EXPECT_EQ(*basic3, (TMod { true, false, 3, 2, 2 })) << "a gem carrying the mod twice counts twice";
    EXPECT_TRUE(std::none_of(
        withoutWheel.begin(), withoutWheel.end(), [](const TMod &mod) { return mod.isSocketed; }));
    // A rebuild from unchanged data gives an equal list and no second signal.
    storage.rebuildModList();
    EXPECT_EQ(listChanged.count(), 1);

    // A valid druid's wheel lists only the druid's supreme mods, and marks
    // the socketed gem's.
    TSkillWheelData druid;
    druid.vocation = WheelDruid;
    druid.socketedGems[1] = inventoryGem(8, 1, 5);
    storage.setCurrentSkillWheel(druid);
    storage.rebuildModList();
    const auto &list = storage.getModList();
    // Five supreme mods (0 to 3 and 5) are open to every vocation, mod 4 is shared with the
    // sorcerer, and 59 to 75 are the druid's own 17.
    EXPECT_EQ(
        std::count_if(list.begin(), list.end(), [](const TMod &mod) { return !mod.isBasicMod; }), 5 + 1 + 17);
    const auto basic5 = std::find_if(
        list.begin(), list.end(), [](const TMod &mod) { return mod.isBasicMod && mod.modId == 5; });
    EXPECT_TRUE(basic5->isSocketed);
    // An invalid wheel lists every supreme mod again.
    druid.slotPoints[0] = 1;
    // One point in slot 0 with none elsewhere makes the wheel invalid. The vocation filter then no
    // longer applies, and the size returns from 23 + 46 to 76 + 46.
    storage.setCurrentSkillWheel(druid);
    storage.rebuildModList();
    EXPECT_EQ(storage.getModList().size(), 76U + 46U);
}

TEST(SkillWheelStorage, PresetsAreSavedAsExportCodesAndReadBackWhereValid)
{
    TSkillWheelStorage storage;
    storage.savePreset(QStringLiteral("b"), wheelWithRootPoints(20, WheelPaladin));
    storage.savePreset(QStringLiteral("a"), wheelWithRootPoints(50, WheelPaladin));
    const QJsonObject saved = storage.saveConfiguration();
    const QJsonArray presets = saved.value(QStringLiteral("presets")).toArray();
    ASSERT_EQ(presets.size(), 2);
    // "b" was saved first, yet "a" comes out first: presets are written in the order of their
    // names.
    EXPECT_EQ(presets[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("a"));
    EXPECT_EQ(presets[0].toObject().value(QStringLiteral("exportString")).toString().toStdString(),
        writeExportCode(wheelWithRootPoints(50, WheelPaladin)));

    TSkillWheelStorage restored;
    restored.savePreset(QStringLiteral("kept"), wheelWithRootPoints(1));
    restored.savePreset(QStringLiteral("a"), wheelWithRootPoints(2));
    // The spy starts after the two saves, so their signals don't blur the expected count of 0.
    QSignalSpy changed(&restored, &TSkillWheelStorage::configurationChangedFromUserInput);
    // The capture has to exist before loadConfiguration runs, or the messages checked below would
    // be missed.
    TLogCapture log;
    QJsonArray read = presets;
    // None of the four entries appended from here on may become a preset: a code cut to two
    // characters plus junk, an invalid wheel, an empty name and a value that isn't an object. They
    // must not stop the good entries from loading either.
    read.append(
        preset(QStringLiteral("lonely corner"), writeExportCode(TSkillWheelData {}).substr(0, 2) + "xx"));
    TSkillWheelData corner;
    corner.slotPoints[0] = 5;
    // writeExportCode does not reject an invalid wheel, so the refusal has to come on reading, and
    // the log then names the preset.
    read.append(preset(QStringLiteral("invalid"), writeExportCode(corner)));
    read.append(preset(QString(), writeExportCode(corner)));
    read.append(QStringLiteral("not an object"));
    restored.loadConfiguration(presetsObject(read));
    EXPECT_EQ(changed.count(), 0) << "reading is no change of the player's";
    const auto all = restored.getPresets();
    // Loading merges by name: "a" is replaced, "b" is added, and "kept" stays although the JSON
    // lacks it.
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all.at(QStringLiteral("a")), wheelWithRootPoints(50, WheelPaladin)) << "overwritten";
    EXPECT_EQ(all.at(QStringLiteral("b")), wheelWithRootPoints(20, WheelPaladin));
    EXPECT_EQ(all.at(QStringLiteral("kept")), wheelWithRootPoints(1));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("Skipped invalid Preset \"invalid\"")))
        << log.messages().join('|').toStdString();
    EXPECT_EQ(log.messages().count(QStringLiteral("Skipped Preset with insufficient data")), 2);

    // Neither a missing "presets" key nor an empty array clears what is already stored.
    restored.loadConfiguration(QJsonObject {});
    restored.loadConfiguration(presetsObject({}));
    EXPECT_EQ(restored.getPresets().size(), 3U);
}

TEST(SkillWheelStorage, BalancesSignalOnlyRealChanges)
{
    TSkillWheelStorage storage;
    QSignalSpy lesser(&storage, &TSkillWheelStorage::lesserFragmentsChanged);
    QSignalSpy unspent(&storage, &TSkillWheelStorage::unspentSkillPointsChanged);
    // A new storage starts at 0, so of these three calls only the change to 5 signals.
    storage.setLesserFragments(0);
    storage.setLesserFragments(5);
    storage.setLesserFragments(5);
    storage.setUnspentSkillPoints(3);
    EXPECT_EQ(lesser.count(), 1);
    EXPECT_EQ(unspent.count(), 1);
    EXPECT_EQ(storage.getLesserFragments(), 5);
    EXPECT_EQ(storage.getUnspentSkillPoints(), 3);
}

} // namespace
} // namespace skillwheel
