// The skill-wheel dialog in the real client and the scripted village: the
// world's wheel opens it, right clicks fill and empty tiles as the chain of
// full tiles allows, the panes and summaries follow, and applying sends the
// wheel, whose answer the dialog takes as the saved wheel. The footer shows
// the world's balances, and presets are renamed, exported, imported, applied
// and kept across a restart.
#include "ClientWorldFixture.h"
#include "SkillWheelMessages.h"

namespace {

using TSkillWheelPlayerValues = dravo::testserver::TServerMessageWriter::TPlayerValues;

constexpr quint8 ApplySkillWheelOpcode = clienttest::ApplySkillWheelMessageOpcode;

class ClientWorldSkillWheelDialogTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldSkillWheelDialogTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    bool waitForShown(const QString &objectName)
    {
        return waitUntil(
            [&] { return property(objectName + QStringLiteral(" visible")) == QLatin1String("true"); });
    }

    double tileFill(int tile)
    {
        return property(QStringLiteral("skillWheelTile_%1 fill").arg(tile)).toDouble();
    }

    void rightClickTile(int tile)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click skillWheelTile_%1 5 5 right").arg(tile)),
            QStringLiteral("ok"));
    }

    QList<QByteArray> appliedWheels() const { return messagesOfOpcode(ApplySkillWheelOpcode); }

    // The apply message of a wheel with the given slot points and the
    // world's greater gem 1 in the top-left vessel, the other vessels empty.
    static QByteArray appliedWheelBytes(std::initializer_list<std::pair<int, quint16>> points)
    {
        return clienttest::applySkillWheelMessage(points, QByteArray::fromHex("010100000000"));
    }

    void run(const QString &command)
    {
        ASSERT_EQ(runDriverCommand(command), QStringLiteral("ok")) << command.toStdString();
    }

    void click(const QString &item) { run(QStringLiteral("click %1 5 5").arg(item)); }

    bool waitForProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    // The wheel dialog from the player's inspection, as the player opens it.
    void openTheWheel()
    {
        m_world.showPlayerInspection();
        ASSERT_TRUE(waitForShown(QStringLiteral("inspectPlayerDialog"))) << worldsView();
        click(QStringLiteral("inspectPlayerSkillWheelButton"));
    }

    // Without presets the wheel becomes the default preset; as no preset of
    // the player's changed, nothing is said of it.
    void expectTheDefaultPreset()
    {
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("skillWheelCurrentPreset text"))
                .endsWith(QLatin1String("Default-Preset"));
        })) << worldsView();
        EXPECT_NE(property(QStringLiteral("messageDialogButton0 visible")), QStringLiteral("true"));
    }

    // The world's wheel as a premium player of level 120 first opens it, its
    // fill shown.
    void openTheWorldsWheelAsAPremiumPlayerOfLevel120()
    {
        m_world.setPlayerPremium(true);
        enterTheGameScreen();
        ASSERT_FALSE(HasFatalFailure());
        m_world.changePlayerValues([](TSkillWheelPlayerValues &values) { values.level = 120; });
        openTheWheel();
        expectTheDefaultPreset();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([this] { return tileFill(14) == 1.0; }));
    }

    // The presets on their tab of the summaries' bar.
    void showThePresets()
    {
        click(QStringLiteral("skillWheelPresetsTab"));
        ASSERT_TRUE(waitForShown(QStringLiteral("skillWheelPresets")));
    }

    // The rows of the presets table: name and points left.
    QString presetRows() { return texts(QStringLiteral("skillWheelPresets")).simplified(); }

    // The colour at the lower left of a tile, where the fill starts and no icon lies.
    QRgb tileColour(int tile)
    {
        const QRectF rect = itemRect(QStringLiteral("skillWheelTile_%1").arg(tile));
        const QImage shown = grabWindow();
        return shown.pixel(QPoint(int(rect.left()) + 4, int(rect.bottom()) - 4)) & 0xffffff;
    }
};

// The world's wheel: the top-left domain and tile 15 full, tile 16 at 35 of
// 75 points, 36 points left to spend.
TEST_F(ClientWorldSkillWheelDialogTest, TilesFillAlongTheChainAndApplyingSendsTheWheel)
{
    openTheWorldsWheelAsAPremiumPlayerOfLevel120();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(tileFill(16), 35.0 / 75.0, 1e-9);
    EXPECT_EQ(property(QStringLiteral("skillWheelApply enabled")), QStringLiteral("false"));

    // Tile 22 hangs on tile 21, which is not full yet: it takes nothing.
    rightClickTile(22);
    rightClickTile(21);
    ASSERT_TRUE(waitUntil([this] { return tileFill(21) > 0; }));
    EXPECT_DOUBLE_EQ(tileFill(21), 36.0 / 50.0);
    EXPECT_EQ(tileFill(22), 0.0);
    EXPECT_EQ(tileColour(21), 0x2a6aa0U);
    EXPECT_EQ(tileColour(22), 0x17171bU);

    // No points left: a right click empties a tile, unless another tile hangs on it.
    rightClickTile(15);
    rightClickTile(16);
    ASSERT_TRUE(waitUntil([this] { return tileFill(16) == 0.0; }));
    EXPECT_EQ(tileFill(15), 1.0) << "tile 16 hung on tile 15";
    const QString smallSummary = texts(QStringLiteral("skillWheelSmallSummary"));
    rightClickTile(15);
    ASSERT_TRUE(waitUntil([this] { return tileFill(15) == 0.0; }));
    EXPECT_NE(texts(QStringLiteral("skillWheelSmallSummary")), smallSummary);

    // The pane follows the selected tile.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click skillWheelTile_13 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return property(QStringLiteral("skillWheelTilePoints text")) == QStringLiteral("75 / 75");
    })) << property(QStringLiteral("skillWheelTilePoints text")).toStdString();

    ASSERT_EQ(property(QStringLiteral("skillWheelApply enabled")), QStringLiteral("true"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click skillWheelApply 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !appliedWheels().isEmpty(); })) << worldsView();
    EXPECT_EQ(appliedWheels().first().toHex(),
        appliedWheelBytes({ { 0, 200 }, { 1, 150 }, { 2, 100 }, { 6, 150 }, { 7, 100 }, { 8, 75 },
                              { 12, 100 }, { 13, 75 }, { 14, 50 }, { 21, 36 } })
            .toHex());

    // The world's answer is the saved wheel: nothing is left to apply.
    EXPECT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("skillWheelApply enabled")) == QStringLiteral("false"); }));
    EXPECT_DOUBLE_EQ(tileFill(21), 36.0 / 50.0);
    EXPECT_EQ(property(QStringLiteral("skillWheelDialog visible")), QStringLiteral("true"));

    // The top-left vessel's pane names its greater gem by the village's object
    // type; the vessel sits in the corner's lower right.
    run(QStringLiteral("click skillWheelCorner_0 37 37"));
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("skillWheelVesselGemName text"), QStringLiteral("Greater Gem")))
        << property(QStringLiteral("skillWheelVesselGemName text")).toStdString();
}

// What an applied wheel changes is the character's, as the world tells her
// values anew; she entered with her own 200 hit points and 470 ounces and
// the 1,830 hit points and 425 ounces of the world's wheel, less what she
// carries, as the world counts it. The 36 points
// left, on the top-right capacity tile, give 180 ounces; then the 35 points
// of the other capacity tile, moved to the bottom-right root tile of hit
// points, take 175 ounces back and give 105 hit points. Her mana stays as it
// was.
TEST_F(ClientWorldSkillWheelDialogTest, TheAppliedWheelsHitPointsAndCapacityBecomeTheCharacters)
{
    openTheWorldsWheelAsAPremiumPlayerOfLevel120();
    ASSERT_FALSE(HasFatalFailure());
    // The status bar shows hit points as now/most; she may regain some meanwhile.
    const auto mostHitpoints = [this] {
        return property(QStringLiteral("statusBarHitpoints text")).section(QLatin1Char('/'), 1);
    };
    const QString capacity = QStringLiteral("capacityValue text");
    ASSERT_EQ(mostHitpoints(), QStringLiteral("2030"));
    const quint32 entered = m_world.playerValues().capacity / 100;
    ASSERT_EQ(property(capacity), QString::number(entered));
    const QString mostMana = property(QStringLiteral("statusBarMana text")).section(QLatin1Char('/'), 1);

    rightClickTile(9);
    ASSERT_TRUE(waitUntil([this] { return tileFill(9) > 0; }));
    EXPECT_DOUBLE_EQ(tileFill(9), 36.0 / 75.0);
    // The summary is the whole wheel's: three hit points a point of the
    // 500 on tiles of hit points, five ounces a point of the 121 on tiles of
    // capacity, 86 of them before.
    const QString summary = texts(QStringLiteral("skillWheelSmallSummary"));
    EXPECT_TRUE(summary.startsWith(QLatin1String("Hit Points|+1,500")) &&
        summary.contains(QLatin1String("|Capacity|+605|")))
        << summary.toStdString();
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelApply enabled"), QStringLiteral("true")));
    click(QStringLiteral("skillWheelApply"));
    EXPECT_TRUE(waitForProperty(capacity, QString::number(entered + 180)))
        << property(capacity).toStdString();
    EXPECT_TRUE(waitForProperty(QStringLiteral("skillWheelApply enabled"), QStringLiteral("false")));
    EXPECT_EQ(mostHitpoints(), QStringLiteral("2030"));

    click(QStringLiteral("skillWheelTile_16"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelTilePoints text"), QStringLiteral("35 / 75")));
    click(QStringLiteral("skillWheelClearButton"));
    ASSERT_TRUE(waitUntil([this] { return tileFill(16) == 0.0; }));
    click(QStringLiteral("skillWheelTile_21"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelTilePoints text"), QStringLiteral("0 / 50")));
    click(QStringLiteral("skillWheelFillButton"));
    ASSERT_TRUE(waitUntil([this] { return tileFill(21) > 0; }));
    click(QStringLiteral("skillWheelApply"));
    EXPECT_TRUE(waitUntil([&] { return mostHitpoints() == QStringLiteral("2135"); }))
        << mostHitpoints().toStdString();
    EXPECT_TRUE(waitForProperty(capacity, QString::number(entered + 180 - 175)))
        << property(capacity).toStdString();
    EXPECT_EQ(property(QStringLiteral("statusBarMana text")).section(QLatin1Char('/'), 1), mostMana);
}

// The point buttons act on the tile the player last clicked: the wheel's
// selection, which the buttons read back.
TEST_F(ClientWorldSkillWheelDialogTest, ThePointButtonsChangeTheClickedTile)
{
    openTheWorldsWheelAsAPremiumPlayerOfLevel120();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(property(QStringLiteral("skillWheelAddButton enabled")), QStringLiteral("false"))
        << "no tile is selected yet";

    click(QStringLiteral("skillWheelTile_16"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelTilePoints text"), QStringLiteral("35 / 75")))
        << property(QStringLiteral("skillWheelTilePoints text")).toStdString();
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelAddButton enabled"), QStringLiteral("true")));
    click(QStringLiteral("skillWheelAddButton"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("skillWheelTilePoints text"), QStringLiteral("36 / 75")));
    EXPECT_NEAR(tileFill(16), 36.0 / 75.0, 1e-9);

    click(QStringLiteral("skillWheelTile_21"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelTilePoints text"), QStringLiteral("0 / 50")));
    click(QStringLiteral("skillWheelFillButton"));
    EXPECT_TRUE(waitUntil([this] { return tileFill(21) > 0; }));
    EXPECT_DOUBLE_EQ(tileFill(21), 35.0 / 50.0) << "the points left after the one added";
    EXPECT_NEAR(tileFill(16), 36.0 / 75.0, 1e-9) << "the tile selected before keeps its points";
}

// The four summary lists show their first rows at both sizes of the window,
// also over the lower map of the smaller window, where the presets wait on
// their own tab: the small perks' four and the large perks' five rows, and
// the first ones of the world's eight medium perks and five vessel
// bonuses. The full summary shows whole rows and scrolls to the rest.
TEST_F(ClientWorldSkillWheelDialogTest, TheSummaryListsShowWholeRows)
{
    openTheWorldsWheelAsAPremiumPlayerOfLevel120();
    ASSERT_FALSE(HasFatalFailure());

    const QSize sizes[] { { 1600, 1000 }, { 1280, 800 } };
    const std::pair<const char *, int> leastRows[] { { "skillWheelSmallSummary", 4 },
        { "skillWheelMediumSummary", 2 }, { "skillWheelVesselsSummary", 1 },
        { "skillWheelLargeSummary", 5 } };
    for (const QSize &size : sizes) {
        SCOPED_TRACE(size.width());
        run(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height()));
        QStringList shortOf;
        EXPECT_TRUE(waitUntil([&] {
            shortOf.clear();
            for (const auto &[list, rows] : leastRows) {
                const QString missing = shortOfLeadingRows(QLatin1String(list), rows);
                if (!missing.isEmpty())
                    shortOf << missing;
            }
            return shortOf.isEmpty();
        })) << shortOf.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rowsHeld(QStringLiteral("skillWheelSmallSummary")), 4);
        EXPECT_EQ(rowsHeld(QStringLiteral("skillWheelLargeSummary")), 5);
    }

    click(QStringLiteral("skillWheelShowFullSummary"));
    ASSERT_TRUE(waitForShown(QStringLiteral("skillWheelFullSummary")));
    for (const QSize &size : sizes) {
        SCOPED_TRACE(size.width());
        run(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height()));
        QStringList cut;
        EXPECT_TRUE(waitUntil([&] {
            cut.clear();
            return wholeRowsShown(QStringLiteral("skillWheelFullSummary"), cut) > 4 && cut.isEmpty();
        })) << cut.join(QLatin1Char(',')).toStdString();
    }
}

// The panes between the wheel and the summaries, with nothing chosen on
// the wheel, show all they hold at both sizes, down to the large perk's
// "More Information" and the vessel's button to change its gem: nothing is
// cut off at their lower edge for the player to scroll to.
TEST_F(ClientWorldSkillWheelDialogTest, ThePanesShowAllTheyHoldWhileNothingIsChosen)
{
    openTheWorldsWheelAsAPremiumPlayerOfLevel120();
    ASSERT_FALSE(HasFatalFailure());

    for (const QSize &size : { QSize(1600, 1000), QSize(1280, 800) }) {
        SCOPED_TRACE(size.width());
        run(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height()));
        ASSERT_TRUE(
            waitUntil([&] { return itemRect(QStringLiteral("dialogPlaceholder")).width() == size.width(); }));
        double shown = 0;
        double held = 0;
        EXPECT_TRUE(waitUntil([&] {
            shown = property(QStringLiteral("skillWheelPanes height")).toDouble();
            held = property(QStringLiteral("skillWheelPanes contentHeight")).toDouble();
            return shown > 0 && held > 0 && held <= shown + 0.5;
        })) << "the panes show "
            << shown << " of their " << held << " pixels";
    }
}

// The same wheel, with 17 lesser and 3 greater fragments in the footer.
TEST_F(ClientWorldSkillWheelDialogTest, APresetRenamedExportedImportedAndAppliedIsKeptAcrossARestart)
{
    m_world.setPlayerPremium(true);
    enterTheGameScreenInRun(true);
    ASSERT_FALSE(HasFatalFailure());
    m_world.changePlayerValues([](TSkillWheelPlayerValues &values) { values.level = 120; });
    openTheWheel();
    expectTheDefaultPreset();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitForProperty(QStringLiteral("balanceView_LesserFragments text"), QStringLiteral("17")));
    EXPECT_EQ(property(QStringLiteral("balanceView_GreaterFragments text")), QStringLiteral("3"));

    // Renamed: the name field starts with the preset's name.
    showThePresets();
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("skillWheelPresetRename"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelPresetDialog visible"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("skillWheelPresetNameField text")), QStringLiteral("Default-Preset"));
    EXPECT_EQ(property(QStringLiteral("skillWheelPresetOk enabled")), QStringLiteral("false"))
        << "the name is taken";
    click(QStringLiteral("skillWheelPresetNameField"));
    run(QStringLiteral("key Ctrl+A"));
    run(QStringLiteral("type skillWheelPresetNameField Hunt"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelPresetOk enabled"), QStringLiteral("true")));
    run(QStringLiteral("key Return"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelDialog visible"), QStringLiteral("true")));
    EXPECT_TRUE(waitUntil([this] { return presetRows() == QStringLiteral("Hunt (36)"); }))
        << presetRows().toStdString();

    // The last 36 points on tile 21, and the wheel copied as a code.
    run(QStringLiteral("click skillWheelTile_21 5 5 right"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelPresetRename enabled"), QStringLiteral("false")));
    click(QStringLiteral("skillWheelCopyExportCode"));

    // Imported under a new name from the pasted code: the new preset is the
    // wheel, which differs from the world's.
    click(QStringLiteral("skillWheelPresetImport"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelPresetDialog visible"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("skillWheelPresetImportChoice checked")), QStringLiteral("true"));
    run(QStringLiteral("type skillWheelPresetNameField Imported"));
    run(QStringLiteral("type skillWheelPresetImportField junk"));
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("skillWheelPresetImportError visible"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("skillWheelPresetOk enabled")), QStringLiteral("false"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("check skillWheelPresetDialog")), QStringLiteral("ok"));
    run(QStringLiteral("key Ctrl+A"));
    run(QStringLiteral("key Ctrl+V"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelPresetOk enabled"), QStringLiteral("true")))
        << property(QStringLiteral("skillWheelPresetImportField text")).toStdString();
    EXPECT_FALSE(
        property(QStringLiteral("skillWheelPresetImportField text")).contains(QStringLiteral("junk")));
    click(QStringLiteral("skillWheelPresetOk"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelDialog visible"), QStringLiteral("true")));
    EXPECT_TRUE(waitUntil([this] {
        return property(QStringLiteral("skillWheelCurrentPreset text")).endsWith(QStringLiteral("Imported"));
    })) << property(QStringLiteral("skillWheelCurrentPreset text")).toStdString();
    EXPECT_EQ(presetRows(), QStringLiteral("Hunt (36)|Imported (0)"));

    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelApply enabled"), QStringLiteral("true")));
    click(QStringLiteral("skillWheelApply"));
    ASSERT_TRUE(waitUntil([this] { return !appliedWheels().isEmpty(); })) << worldsView();
    // The code keeps the gem's mods; the atelier's greater gem 1 is socketed again.
    EXPECT_EQ(appliedWheels().first().toHex(),
        appliedWheelBytes({ { 0, 200 }, { 1, 150 }, { 2, 100 }, { 6, 150 }, { 7, 100 }, { 8, 75 },
                              { 12, 100 }, { 13, 75 }, { 14, 50 }, { 15, 50 }, { 16, 35 }, { 21, 36 } })
            .toHex());
    EXPECT_TRUE(waitForProperty(QStringLiteral("skillWheelApply enabled"), QStringLiteral("false")));

    // The character's file keeps both presets; the world's wheel is the imported one.
    endTheRun([this] { return characterFileContaining(QStringLiteral("Imported")); });
    ASSERT_FALSE(HasFatalFailure());
    enterTheGameScreenInRun(false);
    ASSERT_FALSE(HasFatalFailure());
    openTheWheel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelDialog visible"), QStringLiteral("true")));
    showThePresets();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([this] { return presetRows() == QStringLiteral("Hunt (36)|Imported (0)"); }))
        << presetRows().toStdString();
    EXPECT_TRUE(
        property(QStringLiteral("skillWheelCurrentPreset text")).endsWith(QStringLiteral("Imported")));
    EXPECT_EQ(property(QStringLiteral("skillWheelApply enabled")), QStringLiteral("false"));
}

} // namespace
