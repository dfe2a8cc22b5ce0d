// The real client's outfit dialog in the scripted village: the player's
// menu asks the world for the outfits, the dialog shows what the world
// offers, the chosen outfit and colours reach the world exactly, and a preset
// the player keeps comes back after a restart.
#include "ClientWorldMapWindowFixture.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>

namespace {

using dravo::testserver::TServerMessageWriter;

constexpr quint8 OutfitGetOpcode = 210;
constexpr quint8 OutfitSetOpcode = 211;
// The world's citizen outfit and the rat the player may ride.
constexpr quint16 VillageCitizenOutfit = 128;
constexpr quint16 VillageRatMount = 21;
// The preview's background where nothing is drawn.
const QColor OutfitPreviewBackground(0x10, 0x16, 0x1f);
// The colour grid's cells: 14 pixels and a pixel between them, 19 a row.
constexpr int OutfitGridCell = 15;

class ClientWorldOutfitTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldOutfitTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
        QObject::connect(&m_world, &TScriptedWorld::outfitChosen,
            [this](TServerMessageWriter::TOutfitChoice choice) { m_choices.push_back(choice); });
    }

    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }

    bool waitForProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    // The player's own menu, "select outfit", and the dialog the world's answer opens.
    void openTheOutfitDialog()
    {
        const int asked = framesWithOpcode(OutfitGetOpcode);
        ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(m_playerX, m_playerY))),
            QStringLiteral("ok"));
        ASSERT_TRUE(
            waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_select_outfit")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(OutfitGetOpcode) == asked + 1; }))
            << receivedOpcodes();
        ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("true")))
            << m_output.toStdString();
        ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialog initialised"), QStringLiteral("true")));
    }

    void click(const QString &item, int x = 8, int y = 8)
    {
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("click %1 %2 %3").arg(item).arg(x).arg(y)), QStringLiteral("ok"))
            << item.toStdString();
    }

    QImage previewPicture()
    {
        return grabWindow().copy(itemRect(QStringLiteral("outfitDialogPreview")).toRect());
    }

    // The preview's pixels that are not its background.
    int drawnPreviewPixels()
    {
        const QRectF preview = itemRect(QStringLiteral("outfitDialogPreview"));
        const QImage shown = grabWindow();
        int drawn = 0;
        for (int y = int(preview.top()) + 1; y < int(preview.bottom()) - 1; ++y) {
            for (int x = int(preview.left()) + 1; x < int(preview.right()) - 1; ++x)
                drawn += shown.pixelColor(x, y) != OutfitPreviewBackground;
        }
        return drawn;
    }

    bool waitForDrawnPreviewPixels(const std::function<bool(int)> &enough)
    {
        return waitUntil([&] { return enough(drawnPreviewPixels()); });
    }

    void restartTheClient()
    {
        endTheRun([this] { return characterFileContaining(QStringLiteral("weekend")); });
        enterTheGameScreenInRun(false);
    }

    bool characterFileContaining(const QString &text) const
    {
        QDirIterator files(
            m_root.path(), { QStringLiteral("*.json") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                return true;
        }
        return false;
    }

    std::vector<TServerMessageWriter::TOutfitChoice> m_choices;
};

TEST_F(ClientWorldOutfitTest, TheOfferedOutfitsAreShownAndTheChosenOneReachesTheWorldExactly)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTheOutfitDialog();
    ASSERT_FALSE(HasFatalFailure());

    // The world offers two outfits and one mount; the citizen stands in the preview.
    EXPECT_EQ(property(QStringLiteral("outfitSelection count")), QStringLiteral("2"));
    int citizenOnly = 0;
    EXPECT_TRUE(waitForDrawnPreviewPixels([&](int drawn) { return (citizenOnly = drawn) > 50; }))
        << citizenOnly;
    const QImage walking = previewPicture();
    click(QStringLiteral("outfitOption_1"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("outfitSelection count"), QStringLiteral("1")));
    click(QStringLiteral("outfitBox_mount"));
    EXPECT_TRUE(waitUntil([&] { return previewPicture() != walking; })) << "the citizen rides the rat";

    // Back to the outfits: head colour 21, torso ("primary") colour 40.
    click(QStringLiteral("outfitOption_0"));
    click(QStringLiteral("outfitColorGrid"), 2 * OutfitGridCell + 7, 1 * OutfitGridCell + 7);
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("outfitColorTab1"));
    click(QStringLiteral("outfitColorGrid"), 2 * OutfitGridCell + 7, 2 * OutfitGridCell + 7);
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialogOk enabled"), QStringLiteral("true")));
    click(QStringLiteral("outfitDialogOk"));
    ASSERT_TRUE(waitUntil([this] { return !m_choices.empty(); })) << receivedOpcodes();

    EXPECT_EQ(framesWithOpcode(OutfitSetOpcode), 1);
    const TServerMessageWriter::TOutfitChoice &choice = m_choices.front();
    EXPECT_EQ(choice.outfitID, VillageCitizenOutfit);
    EXPECT_EQ(choice.outfitColours, (std::array<quint8, 4> { 21, 40, 0, 0 }));
    EXPECT_EQ(choice.mountID, VillageRatMount);
    EXPECT_TRUE(choice.mounted);
    EXPECT_EQ(choice.summonID, 0);
    EXPECT_FALSE(choice.randomMount);
    EXPECT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("error: no object")));
}

TEST_F(ClientWorldOutfitTest, APresetMadeRenamedCopiedPastedAndDeletedIsKeptAcrossARestart)
{
    enterTheGameScreenInRun(true);
    measureTheMapWindow();
    openTheOutfitDialog();
    ASSERT_FALSE(HasFatalFailure());

    click(QStringLiteral("outfitOption_3"));
    click(QStringLiteral("outfitPresetNew"));
    click(QStringLiteral("outfitPresetNew"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitPresetSelection count"), QStringLiteral("2")));
    click(QStringLiteral("outfitPresetSelection"), 50, 50);
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitPresetRename enabled"), QStringLiteral("true")));
    click(QStringLiteral("outfitPresetRename"));
    // The rename dialog covers the outfit dialog, with the preset's name in
    // its field; the player adds to it.
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("false")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type genericEnterTextField weekend")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("true")));

    // The first preset through the clipboard and back, then the second (a
    // row below: one tile fits the list's width) deleted.
    click(QStringLiteral("outfitCopyAll"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitPaste enabled"), QStringLiteral("true")));
    click(QStringLiteral("outfitPaste"));
    click(QStringLiteral("outfitPresetSelection"), 50, 100 + 50);
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitPresetDelete enabled"), QStringLiteral("true")));
    click(QStringLiteral("outfitPresetDelete"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitPresetSelection count"), QStringLiteral("1")));

    restartTheClient();
    ASSERT_FALSE(HasFatalFailure());
    measureTheMapWindow();
    openTheOutfitDialog();
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("outfitOption_3"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("outfitPresetSelection count"), QStringLiteral("1")));
    click(QStringLiteral("outfitPresetSelection"), 50, 50);
    // The player's words follow the name the preset was made with.
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("outfitDialog selectedPresetName"), QStringLiteral("Presetweekend")));
}

} // namespace
