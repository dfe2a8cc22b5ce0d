// The real client's outfit dialog in the scripted village: the player's
// menu asks the world for the outfits, the dialog shows what the world
// offers, the chosen outfit and colours reach the world exactly, an outfit
// the store sells leads to its offer, the store's noble outfit shows a
// figure of its own, and a preset the player keeps comes back after a
// restart.
#include "ClientWorldMapWindowFixture.h"

#include <QColor>
#include <QtEndian>

namespace {

using dravo::testserver::TServerMessageWriter;

constexpr quint8 OutfitGetOpcode = 210;
constexpr quint8 OutfitSetOpcode = 211;
constexpr quint8 PodiumSetOpcode = 159;
constexpr quint8 HirelingNameSetOpcode = 236;
constexpr quint8 StoreOffersOpcode = 251;
// How a store request names what to open: an offer by its id.
constexpr quint8 StoreOpenByOfferID = 4;
constexpr quint8 HirelingOutfitKind = 1;
// The world's citizen outfit and the rat the player may ride.
constexpr quint16 VillageCitizenOutfit = 128;
constexpr quint16 VillageRatMount = 21;
constexpr quint16 VillageWolfOutfit = 27;
// The preview's background where nothing is drawn.
const QColor OutfitPreviewBackground(0x10, 0x16, 0x1f);
// The colour grid's cells: 14 pixels and a pixel between them, 19 a row.
constexpr int OutfitGridCell = 15;
// The outfit list's tiles.
constexpr int OutfitTileWidth = 104;
constexpr int OutfitTileHeight = 96;

// A client message as the wire carries it: little-endian numbers, texts
// with their 16-bit length.
struct TOutfitWireBytes {
    QByteArray bytes;

    TOutfitWireBytes &u8(quint8 value)
    {
        bytes.append(static_cast<char>(value));
        return *this;
    }
    TOutfitWireBytes &u16(quint16 value)
    {
        const quint16 wire = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&wire), sizeof wire);
        return *this;
    }
    TOutfitWireBytes &u32(quint32 value)
    {
        const quint32 wire = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&wire), sizeof wire);
        return *this;
    }
    TOutfitWireBytes &text(const QString &value)
    {
        const QByteArray utf8 = value.toUtf8();
        u16(static_cast<quint16>(utf8.size()));
        bytes.append(utf8);
        return *this;
    }
};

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

    // The messages of one kind the world received, in order.
    QList<QByteArray> received(quint8 opcode) const
    {
        QList<QByteArray> messages;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode)
                messages.append(frame.message);
        }
        return messages;
    }

    std::vector<TServerMessageWriter::TOutfitChoice> m_choices;
};

TEST_F(ClientWorldOutfitTest, TheOfferedOutfitsAreShownAndTheChosenOneReachesTheWorldExactly)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTheOutfitDialog();
    ASSERT_FALSE(HasFatalFailure());

    // The world offers two outfits, hers and the store's noble one, no
    // creature's look among them, and one mount; the citizen stands in the
    // preview.
    EXPECT_EQ(property(QStringLiteral("outfitSelection count")), QStringLiteral("2"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("texts outfitSelection")).split(QLatin1Char('|')),
        (QStringList { QStringLiteral("Citizen"), QStringLiteral("Noble") }));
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
    // Her legs and feet keep the colours she wore.
    EXPECT_EQ(choice.outfitColours, (std::array<quint8, 4> { 21, 40, 58, 76 }));
    EXPECT_EQ(choice.mountID, VillageRatMount);
    EXPECT_TRUE(choice.mounted);
    EXPECT_EQ(choice.summonID, 0);
    EXPECT_FALSE(choice.randomMount);
    EXPECT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("error: no object")));
}

// The store's blue tile of the noble outfit must not pass for the chosen
// outfit: only the tile the preview shows wears the chosen frame, three
// pixels of the selection's white, and the frame follows a click to the
// noble outfit.
TEST_F(ClientWorldOutfitTest, OnlyTheTileThePreviewShowsWearsTheChosenFrame)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTheOutfitDialog();
    ASSERT_FALSE(HasFatalFailure());
    const QColor chosenFrame(Qt::white);
    // Whether each tile is framed in white for three pixels, from the middle of its edges inwards.
    const auto framedTiles = [&] {
        const QImage shown = grabWindow();
        QString framed;
        for (int tile = 0; tile < 2; ++tile) {
            const QRect place = itemRect(QStringLiteral("outfitTile_%1").arg(tile)).toRect();
            bool white = !place.isEmpty();
            for (int inset = 0; inset < 3; ++inset) {
                for (const QPoint &point : { QPoint(place.center().x(), place.top() + inset),
                         QPoint(place.left() + inset, place.center().y()),
                         QPoint(place.center().x(), place.bottom() - inset),
                         QPoint(place.right() - inset, place.center().y()) })
                    white = white && shown.pixelColor(point) == chosenFrame;
            }
            framed += white ? QLatin1Char('x') : QLatin1Char('-');
        }
        return framed;
    };
    EXPECT_EQ(property(QStringLiteral("outfitTile_1 storeSold")), QStringLiteral("true"))
        << "the noble outfit is the store's";
    EXPECT_TRUE(waitUntil([&] { return framedTiles() == QLatin1String("x-"); }))
        << framedTiles().toStdString();
    click(QStringLiteral("outfitTile_1"), OutfitTileWidth / 2, OutfitTileHeight / 2);
    EXPECT_TRUE(waitUntil([&] { return framedTiles() == QLatin1String("-x"); }))
        << framedTiles().toStdString();
}

// The noble outfit the store sells is a figure of its own: chosen in the
// dialog, the preview draws its pictures and none of the citizen's, so a
// player who buys it sees what the coins bought.
TEST_F(ClientWorldOutfitTest, TheNobleOutfitShowsItsOwnPicturesNotTheCitizens)
{
    constexpr quint16 NobleOutfit = 130;
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTheOutfitDialog();
    ASSERT_FALSE(HasFatalFailure());
    const std::set<QRgb> citizen = outfitColours(VillageCitizenOutfit);
    const std::set<QRgb> noble = outfitColours(NobleOutfit);
    ASSERT_FALSE(noble.empty());
    // The preview's pixels in the colours of either outfit's sprites.
    const auto countShown = [&](const std::set<QRgb> &colours) {
        const QImage shown = previewPicture();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                count += colours.count(shown.pixel(x, y) | 0xff000000u) != 0;
        }
        return count;
    };
    EXPECT_TRUE(waitUntil([&] { return countShown(citizen) > 50; })) << "the citizen stands in the preview";

    click(QStringLiteral("outfitTile_1"), OutfitTileWidth / 2, OutfitTileHeight / 2);
    int citizenShown = 0, nobleShown = 0;
    EXPECT_TRUE(waitUntil([&] {
        citizenShown = countShown(citizen);
        nobleShown = countShown(noble);
        return nobleShown > 50 && citizenShown == 0;
    })) << nobleShown
        << " pixels of the noble's pictures, " << citizenShown << " of the citizen's";
}

// An outfit the store sells says so when chosen, and its button opens the
// store at that outfit's own offer, on its category's page.
TEST_F(ClientWorldOutfitTest, TheStoresOutfitSaysItIsSoldThereAndItsButtonOpensItsOffer)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTheOutfitDialog();
    ASSERT_FALSE(HasFatalFailure());

    // Her own outfit is hers: nothing points to the store.
    EXPECT_EQ(property(QStringLiteral("outfitStoreSoldNote visible")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("outfitStoreOfferButton visible")), QStringLiteral("false"));

    click(QStringLiteral("outfitTile_1"), OutfitTileWidth / 2, OutfitTileHeight / 2);
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitStoreSoldNote visible"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("outfitStoreSoldNote text")),
        QStringLiteral("This outfit is sold in the store."));
    EXPECT_EQ(property(QStringLiteral("outfitStoreOfferButton visible")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("outfitStoreOfferButton text")), QStringLiteral("Noble"));

    click(QStringLiteral("outfitStoreOfferButton"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("error: no object")));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Outfits checked"), QStringLiteral("true")))
        << m_output.toStdString();
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("storeCurrentOfferName text"), QStringLiteral("Noble Outfit")));
    // The store asked for the offer by its id, neither of the two options set.
    const QList<QByteArray> asked = received(StoreOffersOpcode);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.last(),
        TOutfitWireBytes()
            .u8(StoreOffersOpcode)
            .u8(StoreOpenByOfferID)
            .u32(TScriptedWorld::StoreOutfitOfferID)
            .u8(0)
            .u8(0)
            .bytes);
    EXPECT_TRUE(m_choices.empty()) << "an outfit not hers is not worn";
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
    // The rename dialog stands over the outfit dialog, which stays in sight,
    // with the preset's name in its field; the player adds to it.
    ASSERT_TRUE(waitForProperty(QStringLiteral("genericEnterTextField visible"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("outfitDialog visible")), QStringLiteral("true"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type genericEnterTextField weekend")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("genericEnterTextField visible")) != QLatin1String("true");
    }));
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("true")));

    // The first preset through the clipboard and back, then the second (a
    // row below: one tile fits the list's width) deleted. The list shows
    // whole rows only, so the player scrolls to it where one row fits.
    click(QStringLiteral("outfitCopyAll"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitPaste enabled"), QStringLiteral("true")));
    click(QStringLiteral("outfitPaste"));
    const QString second = QStringLiteral("outfitPreset_1");
    ASSERT_TRUE(waitUntil([&] {
        const QRectF shown = itemRect(second);
        if (!shown.isEmpty() &&
            itemRect(QStringLiteral("outfitPresetSelection")).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
            return true;
        runDriverCommand(QStringLiteral("wheel outfitPresetSelection 50 50 down"));
        return false;
    })) << "the second preset stays out of reach";
    click(second, 50, 50);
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

TEST_F(ClientWorldOutfitTest, PodiumHirelingAndMemorialOpenFromTheWorldAndTheAnswersReachItExactly)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());

    // The podium shows the rat it was given; the player also shows the
    // podium itself and confirms.
    const TServerMessageWriter::TPodium podium = m_world.showCreaturePodium();
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("configureCreaturePodiumDialog visible"), QStringLiteral("true")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("bossOutfitSelection count")), QStringLiteral("2"));
    EXPECT_EQ(property(QStringLiteral("podiumShowPodium checked")), QStringLiteral("false"));
    click(QStringLiteral("podiumShowPodium"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("podiumShowPodium checked"), QStringLiteral("true")));
    click(QStringLiteral("podiumOk"));
    ASSERT_TRUE(waitUntil([this] { return !received(PodiumSetOpcode).isEmpty(); })) << receivedOpcodes();
    EXPECT_EQ(received(PodiumSetOpcode).first(),
        TOutfitWireBytes()
            .u8(PodiumSetOpcode)
            .u32(TScriptedWorld::RatRace)
            .u16(static_cast<quint16>(podium.position.x))
            .u16(static_cast<quint16>(podium.position.y))
            .u8(static_cast<quint8>(podium.position.z))
            .u16(podium.objectTypeID)
            .u8(podium.stackPosition)
            .u8(podium.lookDirection)
            .u8(1)
            .u8(1)
            .bytes);
    EXPECT_TRUE(waitForProperty(
        QStringLiteral("configureCreaturePodiumDialog visible"), QStringLiteral("error: no object")));

    // The hireling's outfit dialog: the wolf (the first tile, the lower id)
    // instead of the citizen. The wolf has no colour mask, so a pick in the
    // colour grid changes nothing and the hireling's colours go back as sent.
    m_world.dressHireling();
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialog visible"), QStringLiteral("true")));
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialog initialised"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("outfitSelection count")), QStringLiteral("2"));
    click(QStringLiteral("outfitSelection"), OutfitTileWidth / 2, OutfitTileHeight / 2);
    click(QStringLiteral("outfitColorGrid"), 2 * OutfitGridCell + 7, 1 * OutfitGridCell + 7);
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitDialogOk enabled"), QStringLiteral("true")));
    click(QStringLiteral("outfitDialogOk"));
    ASSERT_TRUE(waitUntil([this] { return !received(OutfitSetOpcode).isEmpty(); })) << receivedOpcodes();
    EXPECT_EQ(received(OutfitSetOpcode).first(),
        TOutfitWireBytes()
            .u8(OutfitSetOpcode)
            .u8(HirelingOutfitKind)
            .u16(VillageWolfOutfit)
            .u8(10)
            .u8(20)
            .u8(30)
            .u8(40)
            .u8(0)
            .u32(TScriptedWorld::HirelingID)
            .bytes);
    EXPECT_TRUE(m_choices.empty()) << "the player's own outfit stays";

    // The hireling's new name goes back with the object and the creature it names.
    m_world.askForHirelingName();
    ASSERT_TRUE(waitForProperty(QStringLiteral("genericEnterTextField visible"), QStringLiteral("true")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type genericEnterTextField Brisk")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !received(HirelingNameSetOpcode).isEmpty(); }))
        << receivedOpcodes();
    EXPECT_EQ(received(HirelingNameSetOpcode).first(),
        TOutfitWireBytes()
            .u8(HirelingNameSetOpcode)
            .text(QStringLiteral("Brisk"))
            .u32(TScriptedWorld::HirelingObjectID)
            .u32(TScriptedWorld::HirelingCreatureID)
            .bytes);

    // The memorial lists the golden outfit's owners, full outfit first; no
    // one owns the token outfit. It is only read; its close button closes it (a
    // tab's tooltip under the mouse would take the first Escape itself).
    m_world.showOutfitMemorial();
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitMemorialDialog visible"), QStringLiteral("true")))
        << m_output.toStdString();
    const QString golden = runDriverCommand(QStringLiteral("texts outfitMemorialDialog"));
    EXPECT_GE(golden.indexOf(QLatin1String("Tomas Ashdown")), 0) << golden.toStdString();
    EXPECT_LT(golden.indexOf(QLatin1String("Tomas Ashdown")), golden.indexOf(QLatin1String("Alma")))
        << golden.toStdString();
    EXPECT_TRUE(golden.contains(QLatin1String("Bren"))) << golden.toStdString();
    click(QStringLiteral("outfitMemorialTokenTab"));
    EXPECT_TRUE(waitUntil([this] {
        const QString token = runDriverCommand(QStringLiteral("texts outfitMemorialDialog"));
        return !token.contains(QLatin1String("Alma")) && !token.contains(QLatin1String("Tomas Ashdown"));
    })) << runDriverCommand(QStringLiteral("texts outfitMemorialDialog")).toStdString();
    click(QStringLiteral("outfitMemorialClose"));
    EXPECT_TRUE(waitUntil([this] {
        return property(QStringLiteral("outfitMemorialDialog visible")) != QLatin1String("true");
    }));

    // Shown again it starts on the golden outfit, and Escape closes it.
    m_world.showOutfitMemorial();
    ASSERT_TRUE(waitForProperty(QStringLiteral("outfitMemorialDialog visible"), QStringLiteral("true")));
    EXPECT_TRUE(
        runDriverCommand(QStringLiteral("texts outfitMemorialDialog")).contains(QLatin1String("Alma")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return property(QStringLiteral("outfitMemorialDialog visible")) != QLatin1String("true");
    }));
}

} // namespace
