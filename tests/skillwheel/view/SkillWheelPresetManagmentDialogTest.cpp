/*
 * Checks the dialog that makes, copies, imports and renames presets, on its own and without a page
 * around it. Each test opens the dialog for a preset in one mode, sets a name and perhaps an
 * import string, and confirms. Results are read from the rig's storage and from two spies, one for
 * names the dialog hands out and one for refusals. Opening comes first because it proposes the
 * current preset's name, which has to be replaced before a new preset can be made.
 */
#include "SkillWheelViewRig.h"
#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/view/SkillWheelPresetRules.h"
#include "skillwheel/view/TSkillWheelPresetManagmentDialogController.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace skillwheel {
namespace {

using PresetDialog = TSkillWheelPresetManagmentDialogController;
using test::wheelWith;

// The player's vocation as the rig takes it. The default vocation of wheelWith() has to match it:
// the code of KnightWheel is accepted below, while a wheel made with 2 counts as another vocation.
constexpr std::uint8_t KnightCreature = 1;

QString codeOf(const TSkillWheelData &wheel)
{
    return QString::fromStdString(writeExportCode(wheel));
}

// A distribution the rules accept: slot 14 is full with 50 points and so carries the 20 in slot
// 13. The import cases rely on that, because an impossible wheel is rejected.
const TSkillWheelData KnightWheel = wheelWith({ { 14, 50 }, { 13, 20 } });

class SkillWheelPresetManagmentDialogTest : public ::testing::Test {
protected:
    SkillWheelPresetManagmentDialogTest()
    {
        rig.setPlayerVocation(KnightCreature);
        // Stored before the dialog is connected, so each test starts with exactly one preset, and
        // later counts of 1 mean that nothing was added.
        rig.pStorage->savePreset(QStringLiteral("Hunt"), KnightWheel);
        dialog.connectToGameSession(rig.pSession);
    }

    // The order of the members matters: the rig outlives the dialog, and the dialog must exist
    // before the spies attach to it.
    test::TSkillWheelSessionRig rig;
    PresetDialog dialog { nullptr, nullptr };
    QSignalSpy named { &dialog, &PresetDialog::newPresetName };
    QSignalSpy refused { &dialog, &PresetDialog::presetRefused };
};

struct TImportCase {
    const char *name;
    // Made when the test runs: the code's tables are made at start-up.
    std::function<QString()> text;
    // The id of the text, not the text itself. Without a loaded translation qtTrId() gives the id
    // back, so the comparison holds with and without one.
    const char *expectedError;
};

class ImportStringTest : public SkillWheelPresetManagmentDialogTest,
                         public ::testing::WithParamInterface<TImportCase> { };

TEST_P(ImportStringTest, ShowsTheErrorText)
{
    // The dialog must be in import mode for the preset first; only then does the string have a
    // meaning.
    dialog.openDialog(QStringLiteral("Hunt"), PresetDialog::ImportPreset);
    dialog.setImportString(GetParam().text());
    EXPECT_EQ(dialog.importStringError(), qtTrId(GetParam().expectedError));
}

QString knightCode()
{
    return codeOf(KnightWheel);
}

// Blanks around the code are dropped, and from a link the part after the last code= is read, so x
// and junk before it do no harm. Whether the wheel is possible is checked before its vocation: 10
// points in slot 0 are off the chain, and such a wheel of another vocation gets the text for an
// invalid string and not the one for a mismatch.
INSTANTIATE_TEST_SUITE_P(SkillWheelPresetManagmentDialog, ImportStringTest,
    ::testing::Values(TImportCase { "BareCode", knightCode, "" },
        TImportCase { "BlanksAround",
            []() -> QString { return QStringLiteral("  \t") + knightCode() + QStringLiteral(" \n"); }, "" },
        TImportCase { "PlannerLink",
            []() -> QString { return QStringLiteral("https://planner/?view=direct&code=") + knightCode(); },
            "" },
        TImportCase { "LastCodeOfTheLinkCounts",
            []() -> QString {
                return QStringLiteral("https://planner/?code=x&code=junk&code=") + knightCode();
            },
            "" },
        TImportCase { "Empty", []() -> QString { return QString(); },
            "skill_wheel_manage_presets_invalid_import_string" },
        TImportCase { "NotACode", []() -> QString { return QStringLiteral("K0 not a code at all"); },
            "skill_wheel_manage_presets_invalid_import_string" },
        TImportCase { "AnotherVocation",
            [] {
                return codeOf(wheelWith({ { 14, 50 } }, 2));
            },
            "skill_wheel_manage_presets_vocation_mismatch" },
        TImportCase { "AnImpossibleWheelOfAnotherVocation",
            [] {
                return codeOf(wheelWith({ { 0, 10 } }, 2));
            },
            "skill_wheel_manage_presets_invalid_import_string" },
        TImportCase { "AnImpossibleWheel",
            [] {
                return codeOf(wheelWith({ { 0, 10 } }));
            },
            "skill_wheel_manage_presets_invalid_import_string" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkillWheelPresetManagmentDialogTest, NamesMustDifferFromEveryPresetOnceCut)
{
    // Exactly as long as a name may be. With y appended it is cut back to this same name and so
    // counts as taken, while one letter less makes a different name and is valid.
    const QString longName(PresetNameLength, QLatin1Char('x'));
    rig.pStorage->savePreset(longName, KnightWheel);
    dialog.openDialog(QStringLiteral("Hunt"), PresetDialog::NewEmptyPreset);
    EXPECT_FALSE(dialog.nameIsValid()) << "the proposed name is the current preset's";
    // Blanks at the ends do not count: three blanks are an empty name, and Hunt between blanks is
    // still Hunt.
    const std::pair<QString, bool> names[] { { QStringLiteral("   "), false },
        { QStringLiteral(" Hunt "), false }, { longName + QStringLiteral("y"), false },
        { QStringLiteral("Boss"), true }, { longName.left(PresetNameLength - 1), true } };
    for (const auto &[name, valid] : names) {
        dialog.setNewName(name);
        EXPECT_EQ(dialog.nameIsValid(), valid) << name.toStdString();
    }
}

TEST_F(SkillWheelPresetManagmentDialogTest, ValidityIsSignalledOnlyWhenItChanges)
{
    dialog.openDialog(QStringLiteral("Hunt"), PresetDialog::NewEmptyPreset);
    // Attached after opening, so only the names set below are counted. Boss turns the proposed,
    // taken name into a valid one and signals; Bosses is valid as well and stays silent.
    QSignalSpy changed(&dialog, &PresetDialog::changed);
    dialog.setNewName(QStringLiteral("Boss"));
    dialog.setNewName(QStringLiteral("Bosses"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SkillWheelPresetManagmentDialogTest, EachModeMakesItsPreset)
{
    TSkillWheelData empty;
    // Mode, import string and the preset that must result. nullopt stands for no preset at all,
    // which is what an unreadable string leads to. Copying yields KnightWheel, the contents of
    // Hunt.
    const std::tuple<PresetDialog::EManageMode, QString, std::optional<TSkillWheelData>> modes[] {
        { PresetDialog::NewEmptyPreset, QString(), empty },
        { PresetDialog::CopyPreset, QString(), KnightWheel },
        { PresetDialog::ImportPreset, QStringLiteral("&code=") + codeOf(wheelWith({ { 15, 50 } })),
            wheelWith({ { 15, 50 } }) },
        { PresetDialog::ImportPreset, QStringLiteral("junk"), std::nullopt }
    };
    // Serves twice: it keeps the names different and is the number of name signals expected so
    // far, since each round adds one.
    int made = 0;
    for (const auto &[mode, importString, expected] : modes) {
        const QString name = QStringLiteral("Made %1").arg(++made);
        dialog.openDialog(QStringLiteral("Hunt"), mode);
        dialog.setNewName(name);
        dialog.setImportString(importString);
        dialog.onOkClicked(mode);
        EXPECT_EQ(rig.pStorage->getPreset(name), expected) << name.toStdString();
        ASSERT_EQ(named.count(), made);
        EXPECT_EQ(named.last().at(0).toString(), name) << "named even when nothing could be read";
    }
    EXPECT_TRUE(rig.pStorage->getPreset(QStringLiteral("Hunt")));
}

TEST_F(SkillWheelPresetManagmentDialogTest, RenamingMovesThePresetAndAMissingOneIsOnlyNamed)
{
    dialog.openDialog(QStringLiteral("Hunt"), PresetDialog::Rename);
    // The blanks are removed before storing, so the preset is found as Boss.
    dialog.setNewName(QStringLiteral(" Boss "));
    dialog.onOkClicked(PresetDialog::Rename);
    EXPECT_FALSE(rig.pStorage->hasPreset(QStringLiteral("Hunt")));
    EXPECT_EQ(rig.pStorage->getPreset(QStringLiteral("Boss")), KnightWheel);

    // There is no preset of this name, so nothing is moved or made. The new name is still handed
    // out, which brings the second signal.
    dialog.openDialog(QStringLiteral("Gone"), PresetDialog::Rename);
    dialog.setNewName(QStringLiteral("Still gone"));
    dialog.onOkClicked(PresetDialog::Rename);
    EXPECT_EQ(rig.pStorage->getPresets().size(), 1U);
    ASSERT_EQ(named.count(), 2);
    EXPECT_EQ(named.last().at(0).toString(), QStringLiteral("Still gone"));
}

TEST_F(SkillWheelPresetManagmentDialogTest, AnInvalidNameMakesNothing)
{
    dialog.openDialog(QStringLiteral("Hunt"), PresetDialog::CopyPreset);
    // No new name was set, so the proposed one, Hunt itself, still stands and is taken. OK must
    // then neither store nor signal.
    dialog.onOkClicked(PresetDialog::CopyPreset);
    EXPECT_EQ(rig.pStorage->getPresets().size(), 1U);
    EXPECT_EQ(named.count(), 0);
}

TEST_F(SkillWheelPresetManagmentDialogTest, AnEleventhPresetIsRefusedWithANotice)
{
    // Together with Hunt from the fixture this makes PresetLimit presets, so the storage is full
    // before the dialog is used.
    for (int i = 1; i < PresetLimit; ++i)
        rig.pStorage->savePreset(QStringLiteral("Preset %1").arg(i), KnightWheel);
    for (const auto mode :
        { PresetDialog::NewEmptyPreset, PresetDialog::CopyPreset, PresetDialog::ImportPreset }) {
        dialog.openDialog(QStringLiteral("Hunt"), mode);
        dialog.setNewName(QStringLiteral("Eleventh"));
        // A good code and a free name, so the limit is the only reason left for refusing. The two
        // modes that need no code get it as well.
        dialog.setImportString(knightCode());
        dialog.onOkClicked(mode);
    }
    EXPECT_FALSE(rig.pStorage->hasPreset(QStringLiteral("Eleventh")));
    EXPECT_EQ(named.count(), 0);
    // One refusal for each mode, and no name handed out. The text carries the limit as its number.
    ASSERT_EQ(refused.count(), 3);
    EXPECT_EQ(refused.last().at(0).toString(),
        qtTrId("skill_wheel_manage_presets_too_many_presets").arg(PresetLimit));

    // The number of presets stays the same, so a full storage is no obstacle to renaming.
    dialog.openDialog(QStringLiteral("Hunt"), PresetDialog::Rename);
    dialog.setNewName(QStringLiteral("Renamed"));
    dialog.onOkClicked(PresetDialog::Rename);
    EXPECT_TRUE(rig.pStorage->hasPreset(QStringLiteral("Renamed"))) << "renaming adds no preset";
}

TEST_F(SkillWheelPresetManagmentDialogTest, WithoutASessionEveryNameAndCodeIsAcceptedButNothingChanges)
{
    dialog.connectToGameSession(nullptr);
    dialog.openDialog(QStringLiteral("Hunt"), PresetDialog::ImportPreset);
    // Hunt is taken in the storage, but without a session the dialog has no presets to compare
    // with.
    EXPECT_TRUE(dialog.nameIsValid());
    dialog.setImportString(QStringLiteral("junk"));
    EXPECT_TRUE(dialog.importStringError().isEmpty());
    dialog.onOkClicked(PresetDialog::ImportPreset);
    EXPECT_EQ(rig.pStorage->getPresets().size(), 1U);
    // The name is still handed out on OK, although the storage keeps its single preset.
    EXPECT_EQ(named.count(), 1);
}

} // namespace
} // namespace skillwheel
