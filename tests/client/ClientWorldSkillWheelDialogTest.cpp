// The skill-wheel dialog in the real client and the scripted village: the
// world's wheel opens it, right clicks fill and empty tiles as the chain of
// full tiles allows, the panes and summaries follow, and applying sends the
// wheel, whose answer the dialog takes as the saved wheel.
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

    QList<QByteArray> appliedWheels() const
    {
        QList<QByteArray> messages;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == ApplySkillWheelOpcode)
                messages.append(frame.message);
        }
        return messages;
    }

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
    m_world.setPlayerPremium(true);
    enterTheGameScreen();
    ASSERT_FALSE(HasFatalFailure());
    m_world.changePlayerValues([](TSkillWheelPlayerValues &values) { values.level = 120; });
    m_world.showPlayerInspection();
    ASSERT_TRUE(waitForShown(QStringLiteral("inspectPlayerDialog"))) << worldsView();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click inspectPlayerSkillWheelButton 5 5")), QStringLiteral("ok"));
    // The character has no presets yet: the wheel becomes its default
    // preset, and the player is told in front of the wheel.
    ASSERT_TRUE(waitUntil([this] {
        return m_output.contains(
            QStringLiteral("DRIVER dialog dravo::gamewindow::TMessageDialogController: Info"));
    })) << worldsView();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForShown(QStringLiteral("skillWheelDialog"))) << worldsView();
    ASSERT_TRUE(waitUntil([this] { return tileFill(14) == 1.0; }));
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
    // The greater gem 1 in the top-left vessel, the other vessels empty.
    const QByteArray expected =
        clienttest::applySkillWheelMessage({ { 0, 200 }, { 1, 150 }, { 2, 100 }, { 6, 150 }, { 7, 100 },
                                               { 8, 75 }, { 12, 100 }, { 13, 75 }, { 14, 50 }, { 21, 36 } },
            QByteArray::fromHex("010100000000"));
    EXPECT_EQ(appliedWheels().first().toHex(), expected.toHex());

    // The world's answer is the saved wheel: nothing is left to apply.
    EXPECT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("skillWheelApply enabled")) == QStringLiteral("false"); }));
    EXPECT_DOUBLE_EQ(tileFill(21), 36.0 / 50.0);
    EXPECT_EQ(property(QStringLiteral("skillWheelDialog visible")), QStringLiteral("true"));
}

} // namespace
