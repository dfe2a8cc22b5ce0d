// The real client program in the scripted village opens the cyclopedia's
// houses tab: it opens on the player's own houses, lists the village's
// houses as the world reports them, sorts
// them by size, filters the auctions, and a bid on the auctioned loft asks
// the player first and then sends the house id and the limit. The chosen
// house is drawn from the static map data floor by floor, as its building
// stands in the village: its door at the centre, the world outside dimmed.
// Show on Map takes the map to the house's door, where the map marks it.
#include "ClientWorldMapWindowFixture.h"
#include "SpritesheetImage.h"
#include "VillageMapPicture.h"

#include <QColor>
#include <QDate>
#include <QRectF>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

constexpr quint8 HouseActionOpcode = 173;
constexpr quint32 MillLoft = 202;

// The doors the preview is centred on: the cellar house's in its north
// wall, the loft's in its east wall.
const QPoint CellarHouseEntrance(32031, 32034);
const QPoint MillLoftEntrance(32012, 32043);
const QPoint North(0, -1), East(1, 0), West(-1, 0);
// The green one of the marker strip's symbols, as the graphics generator
// draws it; the map draws it blended into the picture a little.
constexpr int MarkSymbol = 6;
const QColor MarkColour = QColor::fromHsv(MarkSymbol * 360 / 20, 200, 230);
constexpr int MarkTolerance = 40;
// A tooltip's letters differ from its ground by far more than the
// smoothing of its edges; a short name has well over this many pixels.
constexpr int LetterContrast = 100;
constexpr int MinimumLetterPixels = 20;
// Blending and the enlargement of the picture, which draws its neighbours
// into a field's edges, move a field's mean colour a little.
constexpr int DimmedTolerance = 50;

class ClientWorldCyclopediaHousesTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldCyclopediaHousesTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    bool waitForListed(const QString &item, const QStringList &parts)
    {
        return waitUntil([&] {
            const QString shown = runDriverCommand(QStringLiteral("texts ") + item);
            return std::all_of(
                parts.begin(), parts.end(), [&shown](const QString &part) { return shown.contains(part); });
        });
    }

    bool comesBefore(const QString &first, const QString &second)
    {
        const QString shown = runDriverCommand(QStringLiteral("texts housesList"));
        const int firstAt = shown.indexOf(first);
        return firstAt >= 0 && firstAt < shown.indexOf(second);
    }

    // Opens the combo box and takes the entry below the current one.
    void chooseNextEntry(const QString &comboBox)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(comboBox)), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Down")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }

    void openTheHousesTab()
    {
        openTheCyclopediaTab(6);
        if (!HasFatalFailure())
            showTheTownsHouses();
    }

    // The player rents the mill loft; the houses tab is open with it chosen
    // and the given action button of a rented house shown.
    void chooseTheRentedMillLoftAndWaitFor(const QString &actionButton)
    {
        m_world.letThePlayerRentTheHouse(MillLoft, QStringLiteral("Wren Hollis"), 1790000000);
        enterTheWorld();
        openTheHousesTab();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(waitForListed(QStringLiteral("housesList"), { QStringLiteral("Mill Loft") }))
            << worldsView();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click housesRow1 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property %1 visible").arg(actionButton)) ==
                QLatin1String("true");
        })) << runDriverCommand(QStringLiteral("texts housesInfoDialog")).toStdString();
    }

    // The centre of the preview: the top-left corner of the field it is
    // centred on.
    QPointF previewCentre()
    {
        const QStringList rect =
            runDriverCommand(QStringLiteral("rect housesPreviewMap")).split(QLatin1Char(' '));
        if (rect.size() != 4)
            return {};
        return QPointF(rect.at(0).toDouble() + rect.at(2).toDouble() / 2,
            rect.at(1).toDouble() + rect.at(3).toDouble() / 2);
    }

    // The colour in the middle of the field that lies so many fields from the
    // one the preview is centred on, fields of the given width in pixels.
    QColor previewShows(const QImage &grab, const QPoint &fields, int fieldWidth = 32)
    {
        const QPointF middle =
            previewCentre() + QPointF(fields * fieldWidth) + QPointF(fieldWidth / 2, fieldWidth / 2);
        return grab.pixelColor(middle.toPoint());
    }

    // The mean colour of the middle of that field.
    QColor previewMean(const QImage &grab, const QPoint &fields)
    {
        const QPoint centre = previewCentre().toPoint();
        return clienttest::meanColour(grab, QRect(centre + fields * 32 + QPoint(4, 4), QSize(24, 24)));
    }

    // The field shows the object of that name, as the generated pictures
    // colour it.
    bool previewShowsObject(const QImage &grab, const QPoint &fields, const char *object, int fieldWidth = 32)
    {
        return objectColours(object).count(previewShows(grab, fields, fieldWidth).rgb()) != 0;
    }

    // Past the house's edge the map of the world shows through at 0.8 over
    // the preview's black: the village's own picture of the field, dimmed.
    bool showsTheDimmedVillage(const QImage &grab, const QPoint &fields, const QPoint &field)
    {
        const QColor picture = clienttest::villagePictureColour(QRect(field, QSize(1, 1)));
        const QColor dimmed(picture.red() * 4 / 5, picture.green() * 4 / 5, picture.blue() * 4 / 5);
        return clienttest::isNearColour(previewMean(grab, fields), dimmed, DimmedTolerance);
    }

    bool waitForPreview(std::function<bool(const QImage &)> shown, std::string &seen)
    {
        return waitUntil([&] {
            const QImage grab = grabWindow();
            if (grab.isNull())
                return false;
            seen = previewShows(grab, {}).name().toStdString() + " " +
                previewMean(grab, North).name().toStdString() + " " +
                previewMean(grab, East).name().toStdString();
            return shown(grab);
        });
    }

    // The preview starts at half the game's scale; the pixel checks look at
    // whole fields of the game's own size.
    void zoomThePreviewToTheGamesScale()
    {
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("property housesInfoDialog targetScale")), QStringLiteral("0.5"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click housesPreviewZoomIn 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property housesPreviewZoomIn enabled")) ==
                QLatin1String("false");
        }));
    }

    // Chooses the cellar house, the first row, and shows it at the game's own scale.
    void chooseTheCellarHouseAtTheGamesScale()
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click housesRow0 5 5")), QStringLiteral("ok"));
        zoomThePreviewToTheGamesScale();
    }

    // The door in the centre, as the house's own picture of it, and one
    // field out of the door, past the house's edge, only the dimmed map of
    // the world around it.
    bool showsTheDoorWithTheDimmedWorldOutside(const QImage &grab, const QPoint &entrance, const QPoint &out)
    {
        return previewShowsObject(grab, {}, "doorway") && showsTheDimmedVillage(grab, out, entrance + out);
    }

    // The house-action messages with a house: action, house id and the rest.
    std::vector<QByteArray> houseActionsWithAHouse() const
    {
        std::vector<QByteArray> actions;
        for (const auto &frame : m_server.frames()) {
            if (frame.message.size() > 2 && static_cast<quint8>(frame.message.at(0)) == HouseActionOpcode &&
                frame.message.at(1) != 0)
                actions.push_back(frame.message.mid(1));
        }
        return actions;
    }

    // From the houses tab the mill loft is shown on the map, its houses
    // ticked: the map is centred on the loft's door at half the game's
    // scale, 16 pixels a field. The door's pixel in the map's mouse area and
    // the map's corner in the window are kept.
    void showTheMillLoftOnTheMap(QPoint &door, QPoint &mapCorner)
    {
        enterTheWorld();
        openTheHousesTab();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(waitForListed(QStringLiteral("housesList"), { QStringLiteral("Mill Loft") }))
            << worldsView();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click housesRow1 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property housesSelectedName text")) ==
                QLatin1String("Mill Loft");
        }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click housesShowOnMap 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property cyclopediaMapShowHouses visible")) ==
                QLatin1String("true");
        })) << m_output.toStdString();
        if (runDriverCommand(QStringLiteral("property cyclopediaMapShowHouses checked")) !=
            QLatin1String("true")) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("click cyclopediaMapShowHouses 5 5")), QStringLiteral("ok"));
        }
        const QStringList rect =
            runDriverCommand(QStringLiteral("rect cyclopediaMapMouseArea")).split(QLatin1Char(' '));
        ASSERT_EQ(rect.size(), 4);
        door = QPoint(qRound(rect.at(2).toDouble() / 2), qRound(rect.at(3).toDouble() / 2));
        mapCorner = QPoint(rect.at(0).toInt(), rect.at(1).toInt());
    }

    // The text of the map's tooltip once the pointer rests on a pixel of the
    // map's mouse area. It comes to the pixel from the map's corner, so that
    // every try is a move.
    bool mapTooltipStartsWith(const QPoint &pixel, const QString &text, QString &tooltip)
    {
        return waitUntil([&] {
            runDriverCommand(QStringLiteral("move cyclopediaMapMouseArea 2 2"));
            runDriverCommand(
                QStringLiteral("move cyclopediaMapMouseArea %1 %2").arg(pixel.x()).arg(pixel.y()));
            tooltip = runDriverCommand(QStringLiteral("property cyclopediaMapTooltip text"));
            return tooltip.startsWith(text);
        });
    }
};

TEST_F(ClientWorldCyclopediaHousesTest, TheHousesTabListsSortsAndFiltersAndABidIsConfirmedBeforeItIsSent)
{
    m_world.putHouseOnAuction(MillLoft, QStringLiteral("Orla Fenwick"), 300, 1790000000);
    useControlScheme(0);
    enterTheWorld();
    openTheHousesTab();
    if (HasFatalFailure())
        return;

    // By name: the cellar house before the loft, each with the world's state.
    ASSERT_TRUE(waitForListed(QStringLiteral("housesList"),
        { QStringLiteral("Cellar House"), QStringLiteral("Tomas Ashdown"), QStringLiteral("Mill Loft") }))
        << runDriverCommand(QStringLiteral("texts housesList")).toStdString() << worldsView();
    EXPECT_TRUE(comesBefore(QStringLiteral("Cellar House"), QStringLiteral("Mill Loft")))
        << runDriverCommand(QStringLiteral("texts housesList")).toStdString();

    chooseNextEntry(QStringLiteral("housesSortOrder"));
    EXPECT_TRUE(waitUntil([&] {
        return comesBefore(QStringLiteral("Mill Loft"), QStringLiteral("Cellar House"));
    })) << "by size the loft comes first: "
        << runDriverCommand(QStringLiteral("texts housesList")).toStdString();

    chooseNextEntry(QStringLiteral("housesStateFilter"));
    EXPECT_TRUE(waitUntil([&] {
        const QString shown = runDriverCommand(QStringLiteral("texts housesList"));
        return shown.contains(QLatin1String("Mill Loft")) && !shown.contains(QLatin1String("Cellar House"));
    })) << "only the auction is left: "
        << runDriverCommand(QStringLiteral("texts housesList")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesRow0 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesSelectedBidder text")) ==
            QLatin1String("Orla Fenwick");
    })) << runDriverCommand(QStringLiteral("texts housesInfoDialog")).toStdString();
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesStateCaption text")), QStringLiteral("Auction"));
    EXPECT_TRUE(runDriverCommand(QStringLiteral("property housesSelectedHighestBid text"))
                    .contains(QLatin1String("300")))
        << runDriverCommand(QStringLiteral("property housesSelectedHighestBid text")).toStdString();
    // The bid opens its form, the limit set one above the highest bid. The
    // form keeps to the page's area and scrolls what is taller.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesBid 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesBidLimit text")) == QLatin1String("301");
    })) << runDriverCommand(QStringLiteral("property housesBidLimit text")).toStdString();
    const QRectF page = itemRect(QStringLiteral("cyclopediaPageArea")).adjusted(-0.5, -0.5, 0.5, 0.5);
    EXPECT_TRUE(page.contains(itemRect(QStringLiteral("housesActionFormScroller"))))
        << runDriverCommand(QStringLiteral("rect housesActionFormScroller")).toStdString() << " in "
        << runDriverCommand(QStringLiteral("rect cyclopediaPageArea")).toStdString() << ", scrolls "
        << runDriverCommand(QStringLiteral("property housesActionFormScroller scrolls")).toStdString();
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesActionConfirm enabled")), QStringLiteral("true"));
    // A winning bid costs the rent of 400 from the auction's end on.
    const QString winning = runDriverCommand(QStringLiteral("property housesWinningBidInformation text"));
    EXPECT_TRUE(
        winning.contains(QLatin1String("auction at ")) && winning.contains(QLatin1String("rent of 400")))
        << winning.toStdString();
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesBidIncreaseHelp visible")), QStringLiteral("true"));

    // A house is paid from the bank: the tab's balance says it is the bank's,
    // 1,000 of the 1,080 gold she has, and a bid beyond it says why it fails.
    const QString footer = texts(QStringLiteral("cyclopediaFooter"));
    EXPECT_TRUE(footer.contains(QLatin1String("bank")) && footer.contains(QLatin1String("1,000")))
        << footer.toStdString();
    // 1,750 is more than the bank holds; without its first digit the bid is 750.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type housesBidLimit 1750")), QStringLiteral("ok"));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesActionConfirm enabled")), QStringLiteral("false"));
    EXPECT_TRUE(
        runDriverCommand(QStringLiteral("property housesBidHelp text")).contains(QLatin1String("bank")))
        << runDriverCommand(QStringLiteral("property housesBidHelp text")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Home")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Delete")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesActionConfirm enabled")) ==
            QLatin1String("true");
    })) << "the village's bank of 1,000 pays a bid of "
        << runDriverCommand(QStringLiteral("property housesBidLimit text")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesActionConfirm 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        const QString shown = runDriverCommand(QStringLiteral("property messageText text"));
        return shown.contains(QLatin1String("Mill Loft")) && shown.contains(QLatin1String("750"));
    })) << runDriverCommand(QStringLiteral("property messageText text")).toStdString();
    EXPECT_TRUE(houseActionsWithAHouse().empty()) << "nothing leaves before the player agrees";

    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return houseActionsWithAHouse().size() == 1; })) << worldsView();
    // Bid (1), house 202 and the limit 750, little-endian.
    EXPECT_EQ(houseActionsWithAHouse().front().toHex().toStdString(), "01ca000000ee02000000000000");
}

// "My Houses", where the tab opens, lists only the houses the player has:
// the loft she rents, not the cellar house that Tomas rents.
TEST_F(ClientWorldCyclopediaHousesTest, MyHousesListsOnlyTheHousesThePlayerHas)
{
    m_world.letThePlayerRentTheHouse(MillLoft, QStringLiteral("Mira Stonehand"), 1790000000);
    enterTheWorld();
    openTheCyclopediaTab(6);
    if (HasFatalFailure())
        return;
    const auto listed = [&] { return runDriverCommand(QStringLiteral("texts housesList")); };
    ASSERT_TRUE(waitUntil([&] { return listed().contains(QLatin1String("Mill Loft")); }))
        << listed().toStdString() << worldsView();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesTownFilter displayText")),
        QStringLiteral("My Houses"));
    EXPECT_FALSE(listed().contains(QLatin1String("Cellar House"))) << listed().toStdString();
}

// Each house counts the beds its building holds on the village's map, every
// field of its floors, as a player finds them looking at each.
TEST_F(ClientWorldCyclopediaHousesTest, EachHouseCountsTheBedsStandingInIt)
{
    const auto village = dravo::testserver::readWorldFile(TScriptedWorld::villageFile());
    ASSERT_TRUE(village.cyclopedia.has_value());
    const quint16 bed = dravo::worldobjects::findObjectType(QStringLiteral("bed"))->id;
    enterTheWorld();
    openTheHousesTab();
    if (HasFatalFailure())
        return;
    for (const auto &house : village.cyclopedia->buildings) {
        SCOPED_TRACE(house.name.toStdString());
        int beds = 0;
        for (const auto &[position, objects] : village.map.fields()) {
            const bool inside = position.x >= house.firstCorner.x && position.x <= house.lastCorner.x &&
                position.y >= house.firstCorner.y && position.y <= house.lastCorner.y &&
                position.z >= house.firstCorner.z && position.z <= house.lastCorner.z;
            beds += inside ? static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                 [bed](const auto &object) { return object.typeID == bed; }))
                           : 0;
        }
        EXPECT_GT(beds, 0);
        // The row of the house in the list, its name first, its beds after its size.
        QString row;
        EXPECT_TRUE(waitUntil([&] {
            const QString shown = runDriverCommand(QStringLiteral("texts housesList"));
            const int at = shown.indexOf(house.name);
            row = at < 0 ? QString() : shown.mid(at);
            return row.contains(QLatin1String("Beds:"));
        })) << worldsView();
        const int bedsAt = row.indexOf(QLatin1String("Beds:"));
        EXPECT_EQ(row.mid(bedsAt, row.indexOf(QLatin1Char('|'), bedsAt) - bedsAt).trimmed().toStdString(),
            QStringLiteral("Beds: %1").arg(beds).toStdString())
            << row.toStdString();
    }
}

TEST_F(ClientWorldCyclopediaHousesTest, TheChosenHouseIsDrawnFloorByFloorFromItsMapData)
{
    enterTheWorld();
    openTheHousesTab();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitForListed(QStringLiteral("housesList"), { QStringLiteral("Cellar House") }))
        << worldsView() << m_output.toStdString();

    // By name the cellar house comes first: the door in its north wall, and
    // north of it, outside, only the dimmed map of the world around it.
    chooseTheCellarHouseAtTheGamesScale();
    if (HasFatalFailure())
        return;
    std::string seen;
    EXPECT_TRUE(waitForPreview(
        [&](const QImage &grab) {
            return showsTheDoorWithTheDimmedWorldOutside(grab, CellarHouseEntrance, North);
        },
        seen))
        << seen << " " << runDriverCommand(QStringLiteral("texts housesInfoDialog")).toStdString();

    // Its upper floor has a wall where the door is below, its cellar the
    // cave's wall; the slider reaches from the one to the other. As the game
    // draws its floors, each lies a field up and left of the one below it.
    for (const auto &[button, floor, object] : { std::tuple { "housesPreviewLayerUp", 6, "wooden wall" },
             std::tuple { "housesPreviewLayerDown", 7, "doorway" },
             std::tuple { "housesPreviewLayerDown", 8, "stone wall" } }) {
        SCOPED_TRACE(floor);
        const QPoint door(floor - 7, floor - 7);
        // A lambda cannot capture a structured binding before C++20.
        const QLatin1String layerButton(button);
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property %1 enabled").arg(layerButton)) ==
                QLatin1String("true");
        }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(QLatin1String(button))),
            QStringLiteral("ok"));
        EXPECT_TRUE(waitForPreview(
            [&, object = object](const QImage &grab) { return previewShowsObject(grab, door, object); },
            seen))
            << seen;
        EXPECT_EQ(
            runDriverCommand(QStringLiteral("property housesPreviewLayer value")), QString::number(floor));
    }
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesPreviewLayerDown enabled")), QStringLiteral("false"));

    // The loft, on the ground only, is entered from the lane east of it; two
    // fields west of its door lies its wooden floor.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesRow1 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForPreview(
        [&](const QImage &grab) {
            return showsTheDoorWithTheDimmedWorldOutside(grab, MillLoftEntrance, East) &&
                previewShowsObject(grab, West * 2, "wooden floor");
        },
        seen))
        << seen;
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesPreviewLayerUp enabled")) ==
            QLatin1String("false") &&
            runDriverCommand(QStringLiteral("property housesPreviewLayerDown enabled")) ==
            QLatin1String("false");
    })) << "one floor";

    // Zoomed out a step, a field is half as wide: the floor two fields west
    // lies halfway to the centre. Zoomed in again it is back where it was.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesPreviewZoomOut 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForPreview(
        [&](const QImage &grab) { return previewShowsObject(grab, West * 2, "wooden floor", 16); }, seen))
        << seen;
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesPreviewZoomIn enabled")), QStringLiteral("true"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesPreviewZoomIn 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForPreview(
        [&](const QImage &grab) { return previewShowsObject(grab, West * 2, "wooden floor"); }, seen))
        << seen;
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesPreviewZoomIn enabled")), QStringLiteral("false"))
        << "the game's own scale is the nearest";
}

// Show on Map takes the map tab to the chosen house's door, where the map,
// its houses shown, marks the house: pointed at, the mark names it.
TEST_F(ClientWorldCyclopediaHousesTest, ShowOnMapFindsTheHouseMarkedAtItsDoor)
{
    QPoint door;
    QPoint mapCorner;
    showTheMillLoftOnTheMap(door, mapCorner);
    if (HasFatalFailure())
        return;

    // The door's mark stands at the map's centre: two fields west lies the
    // picture of the loft's floor.
    const QColor floor = clienttest::villagePictureColour(QRect(MillLoftEntrance + West * 2, QSize(1, 1)));
    QColor shown;
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        shown =
            clienttest::meanColour(grab, QRect(mapCorner + door + West * 2 * 16 + QPoint(4, 4), QSize(8, 8)));
        return clienttest::isNearColour(shown, floor, DimmedTolerance);
    })) << shown.name().toStdString()
        << " instead of " << floor.name().toStdString();
    QString tooltip;
    EXPECT_TRUE(mapTooltipStartsWith(door, QStringLiteral("Mill Loft"), tooltip)) << tooltip.toStdString();
}

// Beside the loft's door the player creates a mark of his own on the map:
// once the map shows marks, it draws the mark's symbol there and names it
// when pointed at; the minimap draws it too, and its tooltip shows the name
// in letters the player can read.
TEST_F(ClientWorldCyclopediaHousesTest, AMarkCreatedOnTheMapIsDrawnAndNamedThereAndOnTheMinimap)
{
    QPoint door;
    QPoint mapCorner;
    showTheMillLoftOnTheMap(door, mapCorner);
    if (HasFatalFailure())
        return;

    const QPoint beside = door + East * 16;
    ASSERT_EQ(runDriverCommand(
                  QStringLiteral("click cyclopediaMapMouseArea %1 %2 right").arg(beside.x()).arg(beside.y())),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("menu")).contains(QLatin1String("Create Mark"));
    })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_create_mark")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property minimapMarkerTextField visible")) == "true";
    })) << m_output.toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("type minimapMarkerTextField Mill Loft door")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click minimapMarkerSymbol%1 5 5").arg(MarkSymbol)),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click minimapMarkerOkButton 5 5")), QStringLiteral("ok"));

    // The character's map shows no marks at first; Show All shows every kind.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaMapShowAll 5 5")), QStringLiteral("ok"));
    const QRect besideInWindow(mapCorner + beside - QPoint(8, 8), QSize(16, 16));
    QColor atTheField;
    const auto markShown = [&] {
        const QImage grab = grabWindow();
        if (grab.isNull())
            return false;
        atTheField = grab.pixelColor(besideInWindow.center());
        for (int y = besideInWindow.top(); y <= besideInWindow.bottom(); ++y) {
            for (int x = besideInWindow.left(); x <= besideInWindow.right(); ++x) {
                if (clienttest::isNearColour(grab.pixelColor(x, y), MarkColour, MarkTolerance))
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(waitUntil(markShown)) << "beside the door the map shows " << atTheField.name().toStdString();
    QString tooltip;
    EXPECT_TRUE(mapTooltipStartsWith(beside, QStringLiteral("Mill Loft door"), tooltip))
        << tooltip.toStdString();

    // The mark's symbol, unticked in the display panel, goes from the map.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaMapMarkerFilter%1 5 5").arg(MarkSymbol)),
        QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return !markShown(); })) << "the unticked mark is still drawn";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaClose 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property minimapMarker visible")) == "true";
    })) << "the minimap has no mark";
    QString named;
    ASSERT_TRUE(waitUntil([&] {
        runDriverCommand(QStringLiteral("move minimapMarker 1 1"));
        runDriverCommand(QStringLiteral("move minimapMarker 6 6"));
        named = runDriverCommand(QStringLiteral("tooltiptext"));
        return named.endsWith(QLatin1String("|Mill Loft door"));
    })) << named.toStdString();
    // The name's letters stand out of the tooltip's ground, sampled inside
    // its frame beside them.
    const QStringList shownAt = runDriverCommand(QStringLiteral("tooltip")).split(QLatin1Char(' '));
    ASSERT_GE(shownAt.size(), 4) << shownAt.join(QLatin1Char(' ')).toStdString();
    const QRect box(qRound(shownAt.at(0).toDouble()), qRound(shownAt.at(1).toDouble()),
        qRound(shownAt.at(2).toDouble()), qRound(shownAt.at(3).toDouble()));
    int letterPixels = 0;
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        if (grab.isNull())
            return false;
        const QRect inside = box.adjusted(3, 3, -3, -3);
        const QColor ground = grab.pixelColor(inside.topLeft());
        letterPixels = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (!clienttest::isNearColour(grab.pixelColor(x, y), ground, LetterContrast))
                    ++letterPixels;
            }
        }
        return letterPixels >= MinimumLetterPixels;
    })) << letterPixels
        << " pixels of letters in the tooltip at " << rectText(box);
}

// A drag takes the map along by its pixels, Shift with the wheel changes the
// floor as the layer slider does, and each entry shows its rent and, for an
// auction with bids, the highest bid and the time left.
TEST_F(ClientWorldCyclopediaHousesTest, ThePreviewIsDraggedAndChangesFloorsWithShiftAndTheWheel)
{
    m_world.putHouseOnAuction(MillLoft, QStringLiteral("Orla Fenwick"), 300, 1790000000);
    enterTheWorld();
    openTheHousesTab();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitForListed(QStringLiteral("housesList"), { QStringLiteral("Cellar House") }))
        << worldsView();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesRowRent0 text")), QStringLiteral("400"));
    EXPECT_TRUE(waitForListed(QStringLiteral("housesRow1"),
        { QStringLiteral("Rent:"), QStringLiteral("Bid:"), QStringLiteral("300"),
            QStringLiteral("Ends in") }))
        << runDriverCommand(QStringLiteral("texts housesRow1")).toStdString();
    EXPECT_FALSE(runDriverCommand(QStringLiteral("texts housesRow0")).contains(QLatin1String("Bid:")))
        << "the cellar house is not on auction";

    chooseTheCellarHouseAtTheGamesScale();
    if (HasFatalFailure())
        return;
    std::string seen;
    const auto showsTheDoor = [&](const QImage &grab) {
        return showsTheDoorWithTheDimmedWorldOutside(grab, CellarHouseEntrance, North);
    };
    ASSERT_TRUE(waitForPreview(showsTheDoor, seen)) << seen;

    // Two fields west: the door lies two fields left of the centre, the
    // dimmed world outside it north of there.
    const int width = runDriverCommand(QStringLiteral("property housesPreviewMouseArea width")).toDouble();
    const int height = runDriverCommand(QStringLiteral("property housesPreviewMouseArea height")).toDouble();
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag housesPreviewMouseArea %1 %2 %3 %2")
                                   .arg(width / 2)
                                   .arg(height / 2)
                                   .arg(width / 2 - 64)),
        QStringLiteral("ok"));
    EXPECT_TRUE(waitForPreview(
        [&](const QImage &grab) {
            return previewShowsObject(grab, West * 2, "doorway") &&
                showsTheDimmedVillage(grab, West * 2 + North, CellarHouseEntrance + North);
        },
        seen))
        << seen;

    // The compass's centre brings the house back.
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click housesPreviewCompassCentre 10 10")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForPreview(showsTheDoor, seen)) << seen;

    // Above the door its upper floor has a wall, drawn a field up and left;
    // Shift and the wheel go up and down again, and the slider shows the floor.
    ASSERT_EQ(
        runDriverCommand(
            QStringLiteral("wheel housesPreviewMouseArea %1 %2 up shift").arg(width / 2).arg(height / 2)),
        QStringLiteral("ok"));
    EXPECT_TRUE(waitForPreview(
        [&](const QImage &grab) { return previewShowsObject(grab, North + West, "wooden wall"); }, seen))
        << seen;
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesPreviewLayer value")), QStringLiteral("6"));
    ASSERT_EQ(
        runDriverCommand(
            QStringLiteral("wheel housesPreviewMouseArea %1 %2 down shift").arg(width / 2).arg(height / 2)),
        QStringLiteral("ok"));
    EXPECT_TRUE(waitForPreview(showsTheDoor, seen)) << seen;
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesPreviewLayer value")), QStringLiteral("7"));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesPreviewZoomIn enabled")), QStringLiteral("false"))
        << "Shift keeps the wheel from zooming";

    // The chosen entry has a white frame; the down key chooses the next one.
    const auto framedWhite = [&](const QString &row) {
        const QStringList rect = runDriverCommand(QStringLiteral("rect ") + row).split(QLatin1Char(' '));
        const QImage grab = grabWindow();
        return rect.size() == 4 &&
            grab.pixelColor(QPointF(rect.at(0).toDouble(), rect.at(1).toDouble() + rect.at(3).toDouble() / 2)
                                .toPoint()) == QColor(Qt::white);
    };
    EXPECT_TRUE(waitUntil([&] { return framedWhite(QStringLiteral("housesRow0")); }))
        << runDriverCommand(QStringLiteral("rect housesRow0")).toStdString();
    EXPECT_FALSE(framedWhite(QStringLiteral("housesRow1")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Down")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesSelectedName text")) ==
            QLatin1String("Mill Loft");
    })) << runDriverCommand(QStringLiteral("property housesSelectedName text")).toStdString();
    EXPECT_TRUE(waitUntil([&] { return framedWhite(QStringLiteral("housesRow1")); }));
    EXPECT_FALSE(framedWhite(QStringLiteral("housesRow0")));
    EXPECT_TRUE(waitForPreview(
        [&](const QImage &grab) {
            return showsTheDoorWithTheDimmedWorldOutside(grab, MillLoftEntrance, East);
        },
        seen))
        << seen;
}

TEST_F(ClientWorldCyclopediaHousesTest, AnOwnHouseIsLeftThroughItsFormAndOnlyOnADayThatMayBeChosen)
{
    chooseTheRentedMillLoftAndWaitFor(QStringLiteral("housesMoveOut"));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(
        runDriverCommand(QStringLiteral("texts housesInfoDialog")).contains(QLatin1String("Wren Hollis")));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesAcceptTransfer visible")), QStringLiteral("false"));

    // The button opens the form in place of the list; nothing is sent yet.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesMoveOut 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesActionForm visible")) == QLatin1String("true");
    }));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesList visible")), QStringLiteral("false"));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesActionConfirm enabled")), QStringLiteral("false"))
        << "no day chosen";

    // A day long past may not be chosen; the day after tomorrow lies after the
    // last server save and within thirty days.
    ASSERT_EQ(runDriverCommand(QStringLiteral("type housesActionDate 2000-01-01")), QStringLiteral("ok"));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesActionConfirm enabled")), QStringLiteral("false"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
    const QString day = QDate::currentDate().addDays(2).toString(Qt::ISODate);
    ASSERT_EQ(runDriverCommand(QStringLiteral("type housesActionDate ") + day), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesActionConfirm enabled")) ==
            QLatin1String("true");
    })) << runDriverCommand(QStringLiteral("property housesActionDate text")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesActionConfirm 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property messageText text"))
            .contains(QLatin1String("Mill Loft"));
    })) << runDriverCommand(QStringLiteral("property messageText text")).toStdString();
    EXPECT_TRUE(houseActionsWithAHouse().empty()) << "nothing leaves before the player agrees";

    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return houseActionsWithAHouse().size() == 1; })) << worldsView();
    // Move out (2) of house 202, then the day's server save.
    EXPECT_EQ(houseActionsWithAHouse().front().left(5).toHex().toStdString(), "02ca000000");
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesList visible")) == QLatin1String("true");
    })) << "the confirmed form gives way to the list again";
}

TEST_F(ClientWorldCyclopediaHousesTest, TheChosenHouseStaysChosenWhenTheListIsSortedAnew)
{
    enterTheWorld();
    openTheHousesTab();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitForListed(QStringLiteral("housesList"), { QStringLiteral("Cellar House") }))
        << worldsView();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesRow0 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesSelectedName text")) ==
            QLatin1String("Cellar House");
    }));

    // By size the cellar house moves to another row; the details and the
    // actions still belong to it.
    chooseNextEntry(QStringLiteral("housesSortOrder"));
    ASSERT_TRUE(waitUntil([&] {
        return comesBefore(QStringLiteral("Mill Loft"), QStringLiteral("Cellar House"));
    })) << runDriverCommand(QStringLiteral("texts housesList")).toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesSelectedName text")) ==
            QLatin1String("Cellar House");
    })) << runDriverCommand(QStringLiteral("property housesSelectedName text")).toStdString();

    // Nothing is on auction here: the list gives way to a notice.
    chooseNextEntry(QStringLiteral("housesStateFilter"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesNoResults visible")) == QLatin1String("true");
    }));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesList visible")), QStringLiteral("false"));

    // The kinds exclude each other.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesTypeGuildHalls 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesTypeHouses checked")) ==
            QLatin1String("false");
    }));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property housesTypeGuildHalls checked")), QStringLiteral("true"));
}

TEST_F(ClientWorldCyclopediaHousesTest, AnOwnHouseIsHandedOverOnlyWithADayANewOwnerAndAPrice)
{
    chooseTheRentedMillLoftAndWaitFor(QStringLiteral("housesTransfer"));
    if (HasFatalFailure())
        return;
    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesTransfer 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesActionNewOwner visible")) ==
            QLatin1String("true");
    }));

    // Each missing entry keeps the form from being confirmed.
    const auto confirmable = [&] {
        return runDriverCommand(QStringLiteral("property housesActionConfirm enabled")) ==
            QLatin1String("true");
    };
    const QString day = QDate::currentDate().addDays(3).toString(Qt::ISODate);
    ASSERT_EQ(runDriverCommand(QStringLiteral("type housesActionDate ") + day), QStringLiteral("ok"));
    EXPECT_FALSE(confirmable()) << "no new owner";
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesInfoDialog needsTabNavigation")),
        QStringLiteral("false"));
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("type housesActionNewOwner Orla Fenwick")), QStringLiteral("ok"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property housesInfoDialog needsTabNavigation")),
        QStringLiteral("true"))
        << "the new owner's field had the keys";
    ASSERT_TRUE(waitUntil(confirmable)) << "the price starts at 0";
    // Typed after the 0 that stands there, the price reads 1,500.
    ASSERT_EQ(runDriverCommand(QStringLiteral("type housesActionPrice 1500")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil(confirmable))
        << runDriverCommand(QStringLiteral("property housesActionPrice text")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click housesActionConfirm 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        const QString shown = runDriverCommand(QStringLiteral("property messageText text"));
        return shown.contains(QLatin1String("Orla Fenwick")) && shown.contains(QLatin1String("1,500"));
    })) << runDriverCommand(QStringLiteral("property messageText text")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return houseActionsWithAHouse().size() == 1; })) << worldsView();
    // Transfer (3) of house 202.
    const QByteArray transfer = houseActionsWithAHouse().front();
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property housesInfoDialog needsTabNavigation")) ==
            QLatin1String("false");
    })) << "the closed form needs no Tab any more";
    EXPECT_EQ(transfer.left(5).toHex().toStdString(), "03ca000000");
    EXPECT_TRUE(transfer.contains("Orla Fenwick"));
}

} // namespace
