// The cyclopedia's map tab: what the thing under the pointer names in the
// tooltip, the sub-area under the pointer lighting up, and the camera coming
// back with the navigation history.
#include "../../network/ManualClock.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/view/map/TCyclopediaMapDialogController.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/gameactions/TGameActionSpriteResolved.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "map.pb.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/CyclopediaMessages.pb.h"
#include "qmlcomponents/items/TAreaCaptionController.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/resources/TResourceSpritesManager.h"
#include "sprites/sprite/TSingleSprite.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace dravo::cyclopedia;
using namespace dravo::worldmap;
namespace pb = dravo::protobuf;

// Gives the tests short texts that do not depend on a translation file. An id in the table yields
// its text and other ids come back unchanged, which is why some expectations are readable words
// and others, such as "viewpoint_tooltip", are the ids themselves. The donation text names %2
// before %1, so an amount and an area passed in the wrong order would show.
class TMapTestTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        static const QHash<QString, QString> texts { { "passage_tooltip", "way to %1" },
            { "house_owned_tooltip", "owned" }, { "house_auctioned_tooltip", "auctioned" },
            { "house_not_auctionable_tooltip", "not auctionable" }, { "dummy_unknown", "unknown" },
            { "cyclopediamap_confirm_donate_area", "give %2 to %1" },
            { "cyclopediamap_confirm_generate_viewpoints", "explore %1" },
            { "cyclopediamap_confirm_reset_viewpoints", "reset %1" }, { "area_value_tooltip", "Given" },
            { "area_value_tooltip_no_values", "nothing given" }, { "monsters_unknown_name", "?" } };
        const QString id = QString::fromLatin1(sourceText);
        // The id serves as its own fallback, so a text without an entry here is still recognisable
        // in a failed comparison.
        return texts.value(id, id);
    }

    // A QTranslator without loaded data reports itself as empty, and installTranslator() then
    // returns false and sends no language change. This one answers from a table instead of a
    // loaded file, so it has to say that it holds texts.
    bool isEmpty() const override { return false; }
};

// A template because the map file's coordinates and those of the protocol messages are set through
// the same three setters. The casts expect values that are not negative.
template<typename TCoordinate>
void setCoordinate(TCoordinate &coordinate, int x, int y, int z)
{
    coordinate.set_x(static_cast<std::uint32_t>(x));
    coordinate.set_y(static_cast<std::uint32_t>(y));
    coordinate.set_z(static_cast<std::uint32_t>(z));
}

// The docks (40 by 30 fields from 32000, 32100) and the market (10 by 10
// from 32100, 32100), with a gap of 60 fields between them.
QByteArray harbourMap()
{
    pb::map::Map map;
    setCoordinate(*map.mutable_top_left_tile_coordinate(), 32000, 32100, 7);
    setCoordinate(*map.mutable_bottom_right_tile_coordinate(), 32200, 32200, 7);
    // This reference stays valid while the loop below adds more areas to the same list: a repeated
    // message field keeps its elements in place when it grows.
    pb::map::Area &harbour = *map.add_areas();
    harbour.set_area_type(pb::map::AREA_TYPE_AREA);
    harbour.set_area_id(1);
    harbour.set_name("Harbour");
    const struct {
        std::uint32_t id;
        const char *name;
        int x, width;
    } subAreas[] = { { 12, "Docks", 32000, 40 }, { 13, "Market", 32100, 10 } };
    // Each sub-area needs three entries that agree on its id: the parent's list of sub-areas, an
    // area record with the name, and a resource file with the rectangle. The docks cover x 32000
    // to 32039 and the market 32100 to 32109.
    for (const auto &subArea : subAreas) {
        harbour.add_subarea_ids(subArea.id);
        pb::map::Area &area = *map.add_areas();
        area.set_area_type(pb::map::AREA_TYPE_SUBAREA);
        area.set_area_id(subArea.id);
        area.set_name(subArea.name);
        pb::map::MapFile &mask = *map.add_resource_files();
        mask.set_file_type(pb::map::MAP_FILE_TYPE_SUBAREA);
        // The name becomes "mask-Docks.png" or "mask-Market.png". Tests that resolve or remove the
        // docks' picture build their identifier from the same text, so the two have to change
        // together.
        mask.set_file_name(std::string("mask-") + subArea.name + ".png");
        setCoordinate(*mask.mutable_top_left_coordinate(), subArea.x, 32100, 7);
        mask.set_fields_width(static_cast<std::uint32_t>(subArea.width));
        mask.set_fields_height(subArea.id == 12 ? 30 : 10);
        mask.set_area_id(subArea.id);
    }
    const std::string bytes = map.SerializeAsString();
    // QByteArray copies the bytes here, so the result does not depend on the local string that
    // ends with this function.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// Areas and sub-areas are both named by a plain number; the flag decides which of the two the
// caption belongs to.
TAreaData captionOf(bool isArea, std::uint16_t id)
{
    TAreaData data;
    data.m_bIsArea = isArea;
    data.m_AreaID = id;
    return data;
}

// The map item with the polish step at hand that the scene graph runs before
// a frame.
class TPolishableMap : public dravo::qmlcomponents::TMinimapRendererQuickItem {
public:
    using TMinimapRendererQuickItem::updatePolish;
};

// Sets up a tab with a map item and the harbour's static data but without a session, so a test can
// first look at the tab on its own. enterASession() adds the player, the storages and the
// recording of sent messages, and fillTheHarbour() then supplies what the server would tell about
// the map. The two are separate because several tests need a session with an empty map storage.
class MapTabTest : public testing::Test {
protected:
    MapTabTest()
    {
        QCoreApplication::installTranslator(&m_translator);
        // The tables hold one house, 7, and two monsters, 21 and 22. Tests use ids outside them,
        // such as house 8, to reach the texts for unknown things.
        TStaticContentInformation information;
        TStaticHouse &mill = information.m_Houses.emplace_back();
        mill.m_HouseID = 7;
        mill.m_Name = QStringLiteral("Mill");
        for (const auto &[raceId, name] : { std::pair { 21, "harbour rat" }, std::pair { 22, "gull" } }) {
            TStaticMonster &monster = information.m_Monsters.emplace_back();
            monster.m_RaceID = static_cast<std::uint16_t>(raceId);
            monster.m_Name = QString::fromLatin1(name);
        }
        installStaticDataTables(std::move(information));
        // The static data is loaded before the tab receives it, so the tab starts with the areas
        // already known.
        pStaticMapData->loadStaticMapData(harbourMap());
        tab.setStaticMapData(pStaticMapData);
        // A field is two pixels wide; the docks begin at the top-left corner.
        map.setSize(QSizeF(800, 400));
        // A field has 32 subfields, and 32 / 16 gives two pixels. The view of 800 by 400 pixels
        // thus shows 400 by 200 fields, and pixel x lies on field 32000 + x / 2. The pixel
        // positions in the tests below rest on this scale and on the corner set next.
        camera().setScaleFactor(1.0F / 16);
        camera().setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, 7));
        camera().updateTransformation();
        tab.setMinimapRendererQuickItem(&map);
    }

    // The destructor body runs before the members are destroyed, so the translator is taken out of
    // the application while it is still whole.
    ~MapTabTest() override { QCoreApplication::removeTranslator(&m_translator); }

    dravo::renderer::TWorldMapCamera &camera() { return *map.worldMapCamera(); }
    // Returns the live set and not a copy, so each call shows the state at that moment, hovered
    // and selected sub-areas together.
    const std::set<std::uint16_t> &highlighted() { return map.renderInfoStorage()->getHighlightedSubAreas(); }

    // The map actions the handler sends: sub-area, area and amount.
    std::vector<std::string> sentActions()
    {
        // Each message becomes one string of three numbers, and a field that was not set reads as
        // 0. A donation of 1500 to area 1 gives "0 1 1500", exploring sub-area 12 gives "12 0 0".
        // The kind of action is not part of the string.
        std::vector<std::string> sent;
        for (const auto &message : m_sent)
            sent.push_back(std::to_string(message.value_1()) + " " + std::to_string(message.value_2()) + " " +
                std::to_string(message.value_3()));
        return sent;
    }

    // Prepares the mocked session and connects the tab to it as the last step. The getters have to
    // answer and the gold has to be set by then, because the tests expect the balance to be right
    // immediately after this call.
    void enterASession()
    {
        using testing::Return;
        ON_CALL(*pSession, getCyclopediaProtocolMessageHandler()).WillByDefault(Return(pHandler));
        ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(pPlayerData));
        ON_CALL(*pSession, getCyclopediaMapStorage()).WillByDefault(Return(pMapStorage));
        // Messages are recorded at the handler's signal, the point where they would leave for the
        // server, so nothing has to be connected to a network.
        QObject::connect(pHandler.get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
            pHandler.get(), [this](const auto &message) { m_sent.push_back(message); });
        // Bank and inventory add up to 1500, the limit that the donation test probes from both
        // sides.
        pPlayerData->setBankGoldBalance(1000);
        pPlayerData->setInventoryGoldBalance(500);
        ON_CALL(*pSession, getCharacterConfigurationManager()).WillByDefault(Return(pConfigurationManager));
        pConfigurationManager->registerPart(pMapConfiguration);
        tab.connectToGameSession(pSession);
    }

    void applyMapData(
        const std::function<void(dravo::protobuf::protocol::GameserverMessageCyclopediaMapData &)> &fill)
    {
        // Each call starts from an empty message, so the storage sees just the sections that the
        // given function fills in.
        dravo::protobuf::protocol::GameserverMessageCyclopediaMapData message;
        fill(message);
        pMapStorage->applyMapData(message);
    }

    // Harbour 40 % explored, 2,500 of 10,000 gold given to it; the docks'
    // exploration runs with two of five viewpoints found, a known rat is
    // common there and an unknown gull rare.
    void fillTheHarbour()
    {
        // The storage gets the static data before the first message is applied, so the areas and
        // sub-areas named by id in the message can be looked up.
        pMapStorage->setStaticDataStorage(pStaticMapData);
        applyMapData([](auto &message) {
            auto &unlocked = *message.mutable_area_unlock()->add_unlocked_areas();
            unlocked.set_area_id(1);
            unlocked.set_unlock_state(2);
            unlocked.set_share(0.4F);
            // Sub-area 12 goes into the third id list, which the tests read as an exploration in
            // progress. A later test puts it into the second list to finish it.
            message.mutable_area_unlock()->add_id_list_3(12);
            auto &donations = *message.mutable_area_donations();
            // The total is the threshold that the donations count towards: 2500 of 10000 makes the
            // share of 0.25 expected for the area.
            donations.set_donations_total(10000);
            auto &donation = *donations.add_donations();
            donation.set_area_id(1);
            donation.set_amount(2500);
            auto &viewpoints = *message.mutable_viewpoints();
            viewpoints.set_viewpoints_value_1(12);
            viewpoints.set_viewpoints_value_2(5);
            // Three viewpoints with the states 1, 0 and 1 count as two found. The size is read
            // after the entry was added, so the positions are 32001, 32002 and 32003.
            for (const int state : { 1, 0, 1 }) {
                auto &found = *viewpoints.add_found_viewpoints();
                // One field further east each.
                setCoordinate(
                    *found.mutable_position(), 32000 + viewpoints.found_viewpoints_size(), 32101, 7);
                found.set_found_state(state);
            }
            auto &docks = *message.add_subarea_monsters();
            docks.set_subarea_id(12);
            // The rat leaves its race state unset, which reads as 0 and makes it common; the gull
            // has state 1 and is rare. The gull's known flag is left unset too and reads as false.
            auto &rat = *docks.add_monster_races();
            rat.set_race_id(21);
            rat.set_known(true);
            auto &gull = *docks.add_monster_races();
            gull.set_race_id(22);
            gull.set_race_state(1);
            auto &passage = *message.add_passages();
            setCoordinate(*passage.mutable_position(), 32050, 32110, 7);
            // The sub-areas are given in descending order on purpose of the data: the passage's
            // creature lists are expected sorted by id, which an ascending input would not show.
            passage.add_passage_values(13);
            passage.add_passage_values(12);
        });
    }

    // Returns the selected item if it is exactly a TInfo, else null. Comparing the meta-objects is
    // stricter than qobject_cast, which would also accept a derived class. Without a selection it
    // records a failure but lets the test go on, so callers that read from the result assert that
    // it is not null.
    template<typename TInfo>
    TInfo *selected()
    {
        EXPECT_NE(tab.selectedItem(), nullptr);
        return tab.selectedItem() && tab.selectedItem()->metaObject() == &TInfo::staticMetaObject
            ? static_cast<TInfo *>(tab.selectedItem())
            : nullptr;
    }

    TMapTestTranslator m_translator;
    // The handler is built without its collaborators, since the tests use it just for the signal
    // that announces an outgoing map action.
    std::shared_ptr<TCyclopediaProtocolMessageHandler> pHandler =
        std::make_shared<TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr);
    std::shared_ptr<dravo::game::TPlayerData> pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<TCyclopediaMapStorage> pMapStorage = std::make_shared<TCyclopediaMapStorage>();
    // A NiceMock stays silent about getters that a test did not set up; they return their type's
    // default value, which for a shared pointer is null.
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    std::vector<dravo::protobuf::protocol::GameclientMessageCyclopediaMapAction> m_sent;
    // The configuration manager works in a temporary directory of the fixture's own, so a test
    // does not touch or depend on stored characters.
    QTemporaryDir m_directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> pConfigurationManager =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<TCyclopediaMapCharacterConfigurationStorage> pMapConfiguration =
        std::make_shared<TCyclopediaMapCharacterConfigurationStorage>();
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticMapData =
        std::make_shared<TCyclopediaMapStaticDataStorage>();
    TPolishableMap map;
    // Declared last and therefore destroyed first, while the map item it was given still exists.
    TCyclopediaMapDialogController tab { nullptr, nullptr };
};

// Checks the tooltip of each kind of place without any pointer involved. The house rows run
// through the states: 0 is owned, 1 auctioned, 2 not auctionable, and 3 has no text, so the name
// and the line break remain. House 8 is not in the tables and is called unknown. A passage keeps
// the order of its ids, 13 before 12, hence "Market, Docks".
TEST_F(MapTabTest, EachKindOfPlaceNamesItselfOrNothing)
{
    TPassageMapAreaData passage;
    passage.subAreaIds = { 13, 12 };
    const struct {
        TGenericWorldMapAreaData data;
        const char *tooltip;
    } rows[] = {
        { TNPCMarkerWorldMapAreaData { QStringLiteral("Alma"), 1, 12 }, "Alma" },
        { TMinimapMarkerWorldMapAreaData { 3, QStringLiteral("Stash") }, "Stash" },
        { passage, "way to Market, Docks" },
        { TViewpointMapAreaData { true }, "viewpoint_tooltip" },
        { TActiveRaidMapAreaData {}, "active_raid_tooltip" },
        { TPlayerPositionMapAreaData {}, "player_position_tooltip" },
        { THouseMarkerWorldMapAreaData { 7, 0 }, "Mill\nowned" },
        { THouseMarkerWorldMapAreaData { 7, 2 }, "Mill\nnot auctionable" },
        { THouseMarkerWorldMapAreaData { 7, 3 }, "Mill\n" },
        { THouseMarkerWorldMapAreaData { 8, 1 }, "unknown\nauctioned" },
        { TSubAreaWorldMapAreaData {}, "" },
        { TAreaWorldMapAreaData {}, "" },
    };
    for (const auto &row : rows)
        EXPECT_EQ(mapTooltipOf(row.data, pStaticMapData.get()), QString::fromUtf8(row.tooltip))
            << row.tooltip;
    // Without static data the ids cannot be turned into names; the sentence still comes, with an
    // empty list in it.
    EXPECT_EQ(mapTooltipOf(passage, nullptr), QStringLiteral("way to "));
}

TEST_F(MapTabTest, TheSubAreaUnderThePointerLightsUpUntilThePointerLeaves)
{
    QSignalSpy tooltips(&tab, &TCyclopediaMapDialogController::currentTooltipChanged);
    // At two pixels a field, x 5 is field 2 and x 77 field 38, both on the docks; 90 is field 45
    // in the gap, and 205 is field 102 on the market. The last row goes straight from the market
    // back to the docks, so the earlier highlight has to be taken away and not merely added to.
    const struct {
        int x;
        std::set<std::uint16_t> lit;
    } rows[] = { { 5, { 12 } }, { 77, { 12 } }, { 90, {} }, { 205, { 13 } }, { 5, { 12 } } };
    for (const auto &row : rows) {
        tab.hoverAtPixelCoordinate(row.x, 5);
        EXPECT_EQ(highlighted(), row.lit) << row.x;
    }
    tab.onMouseExited();
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(tooltips.count(), 0) << "sub-areas name nothing";
    EXPECT_TRUE(tab.currentTooltip().isEmpty());
}

TEST_F(MapTabTest, TheCameraComesBackWithTheHistory)
{
    const auto captured = std::get<TMapInfoCyclopediaContext>(tab.captureContext());
    // The context's centre holds the camera's top-left coordinate, here the docks' corner set by
    // the fixture, and restoring puts it back into the same place. Capture and restore have to
    // agree on this, or the map would shift with each step through the history.
    EXPECT_EQ(captured.centre, TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, 7));
    EXPECT_EQ(captured.scaleFactor, 1.0F / 16);

    QSignalSpy scales(&tab, &TCyclopediaMapDialogController::requestSetScaleFactor);
    TMapInfoCyclopediaContext back;
    // The target differs from the present camera in x, y, floor and scale, so a part that is not
    // restored would be noticed.
    back.centre = TWorldMapSubfieldCoordinate(32100 * 32, 32150 * 32, 6);
    back.scaleFactor = 0.5F;
    tab.restoreContext(back);
    ASSERT_EQ(scales.count(), 1);
    EXPECT_EQ(scales.at(0).at(0).toFloat(), 0.5F);
    // The scale changes within the call, in contrast to the position, which needs a turn of the
    // event loop.
    EXPECT_EQ(camera().scaleFactor(), 0.5F);
    // The camera moves once the view has its size, on the next turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(camera().topLeftSubfieldCoordinate(), back.centre);

    // A context of another page is a caller's mistake and is answered with an exception instead of
    // being passed over.
    EXPECT_THROW(tab.restoreContext(THousesInfoCyclopediaContext {}), std::invalid_argument);
}

TEST_F(MapTabTest, AnOpenActionForTheMapCentresOnItsFieldAndOthersAreIgnored)
{
    QSignalSpy scales(&tab, &TCyclopediaMapDialogController::requestSetScaleFactor);
    dravo::input::TCyclopediaPage houses;
    houses.page = 5;
    houses.coordinate = TWorldMapCoordinate(32150, 32150, 7);
    // The houses page goes first and carries a coordinate as well, so the page number alone
    // decides. Had it moved the map, the spy below would count two scale requests.
    tab.handleGameAction(std::make_shared<dravo::input::TGameActionOpenCyclopedia>(houses));
    dravo::input::TCyclopediaPage map;
    map.page = 4;
    map.coordinate = TWorldMapCoordinate(32105, 32120, 7);
    map.zoom = 0.25F;
    tab.handleGameAction(std::make_shared<dravo::input::TGameActionOpenCyclopedia>(map));
    QCoreApplication::processEvents();

    ASSERT_EQ(scales.count(), 1) << "only the map page moves the map";
    EXPECT_EQ(camera().scaleFactor(), 0.25F);
    // The middle of the view shows the middle of the field.
    const TWorldMapSubfieldCoordinate middle = camera().subfieldCoordinateAtPoint(QPoint(400, 200));
    EXPECT_EQ(middle.x / 32, 32105);
    EXPECT_EQ(middle.y / 32, 32120);
    EXPECT_EQ(middle.z, 7);
}

TEST_F(MapTabTest, ThePlayersAreaAndGoldFollowTheSession)
{
    EXPECT_EQ(tab.currentPlayerArea(), 0);
    EXPECT_EQ(tab.totalGoldBalance(), 0);
    enterASession();
    EXPECT_EQ(tab.totalGoldBalance(), 1500);
    EXPECT_TRUE(tab.currentPlayerAreaName().isEmpty()) << "no area named yet";

    QSignalSpy area(&tab, &TCyclopediaMapDialogController::currentPlayerAreaChanged);
    QSignalSpy gold(&tab, &TCyclopediaMapDialogController::goldBalanceChanged);
    // The message names the player's area and nothing else. Area 1 resolves to "Harbour" through
    // the static data loaded by the fixture.
    dravo::protobuf::protocol::GameserverMessageCyclopediaMapData message;
    message.mutable_player_area()->set_area_id(1);
    pMapStorage->applyMapData(message);
    pPlayerData->setBankGoldBalance(2000);
    EXPECT_EQ(area.count(), 1);
    EXPECT_EQ(tab.currentPlayerArea(), 1);
    EXPECT_EQ(tab.currentPlayerAreaName(), QStringLiteral("Harbour"));
    // The signal may have come already, and then wait() would wait for a second one in vain, so
    // the count is looked at first.
    EXPECT_TRUE(gold.count() > 0 || gold.wait(1000)) << "the player data tells its changes on a timer";
    EXPECT_EQ(tab.totalGoldBalance(), 2500);

    // Connecting to null ends the session for the tab: the area and the gold fall back to 0, and
    // the change of the bank balance that follows must no longer arrive.
    tab.connectToGameSession(nullptr);
    pPlayerData->setBankGoldBalance(3000);
    EXPECT_EQ(tab.currentPlayerArea(), 0);
    EXPECT_EQ(tab.totalGoldBalance(), 0);
}

TEST_F(MapTabTest, ADonationOfMoneyThePlayerHasIsConfirmedBeforeItIsSent)
{
    enterASession();
    // Zero, a negative amount, one coin more than the 1500 available and the largest possible
    // number are turned down without a question. The last one guards against a check whose
    // arithmetic overflows.
    for (const qint64 refused : { qint64(0), qint64(-5), qint64(1501), std::numeric_limits<qint64>::max() }) {
        tab.donateMoneyForArea(1, refused);
        EXPECT_TRUE(tab.confirmationDialog().message().isEmpty()) << refused;
    }
    tab.donateMoneyForArea(1, 1500);
    EXPECT_EQ(tab.confirmationDialog().message(), QStringLiteral("give 1,500 to Harbour"));
    EXPECT_TRUE(sentActions().empty()) << "nothing leaves before the player agrees";
    // Emitting the dialog's signal plays the player's click. The message is sent from here, not
    // from donateMoneyForArea().
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(sentActions(), std::vector<std::string> { "0 1 1500" });
}

TEST_F(MapTabTest, ExploringASubAreaIsConfirmedAndSendsTheSubArea)
{
    enterASession();
    tab.startExploring(12);
    EXPECT_EQ(tab.confirmationDialog().message(), QStringLiteral("explore Docks"));
    emit tab.confirmationDialog().acceptClicked(false);
    // The sub-area travels in the first value; area and amount stay 0, the reverse of a donation.
    EXPECT_EQ(sentActions(), std::vector<std::string> { "12 0 0" });
}

TEST_F(MapTabTest, AResetAsksAboutTheSubAreaLastAskedAboutAndSendsItWhenAgreed)
{
    enterASession();
    tab.requestResetViewpoints();
    EXPECT_TRUE(tab.confirmationDialog().message().isEmpty()) << "no sub-area was asked about yet";

    // The player declines exploring the market and then asks for a donation:
    // the reset is still about the market, and agreeing sends only that.
    tab.startExploring(13);
    // The donation puts its own question into the same dialog, replacing the one about the market.
    // If its acceptance were still connected, agreeing to the reset would send a second entry, "0
    // 1 100".
    tab.donateMoneyForArea(1, 100);
    tab.requestResetViewpoints();
    EXPECT_EQ(tab.confirmationDialog().message(), QStringLiteral("reset Market"));
    EXPECT_TRUE(sentActions().empty());
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(sentActions(), std::vector<std::string> { "13 0 0" });
}

TEST_F(MapTabTest, ClickingACaptionSelectsItsAreaOrSubAreaForTheCharacter)
{
    tab.onAreaClicked(captionOf(true, 1));
    EXPECT_EQ(tab.selectedItem(), nullptr) << "nothing to show without a session";

    enterASession();
    fillTheHarbour();
    QSignalSpy saved(pMapConfiguration.get(),
        &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    tab.onAreaClicked(captionOf(true, 1));
    auto *pArea = selected<TCyclopediaMapSelectionInfoArea>();
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->selectionType(), 0);
    EXPECT_EQ(pArea->areaName(), QStringLiteral("Harbour"));
    // The share travels as a 32-bit float, and 0.4 has no exact form there, so the comparison
    // allows for rounding. The 0.25 below is exact in binary.
    EXPECT_FLOAT_EQ(pArea->percentExplored(), 0.4);
    EXPECT_EQ(pArea->areaDonationString(), QStringLiteral("2,500"));
    EXPECT_EQ(pArea->areaDonationThreshold(), QStringLiteral("10,000"));
    EXPECT_DOUBLE_EQ(pArea->percentUnlockedImprovedRespawn(), 0.25);
    // Selecting an area lights up the sub-areas that belong to it, here both of them.
    EXPECT_EQ(highlighted(), (std::set<std::uint16_t> { 12, 13 }));
    EXPECT_EQ(pMapStorage->getClickedAreaId(), 1);
    EXPECT_EQ(pMapConfiguration->getSelection(),
        TCyclopediaMapCharacterConfigurationStorage::TSelection(std::uint16_t(1)));
    EXPECT_EQ(saved.count(), 1);

    // The hovered sub-area pulses beside the selection, and goes again.
    tab.hoverAtPixelCoordinate(205, 5);
    tab.onAreaClicked(captionOf(false, 12));
    const QPointer<QObject> pReplaced = pArea;
    auto *pSubArea = selected<TCyclopediaMapSelectionInfoSubArea>();
    ASSERT_NE(pSubArea, nullptr) << "an area object is not reused for a sub-area";
    EXPECT_EQ(pSubArea->selectionType(), 1);
    EXPECT_EQ(pSubArea->subAreaName(), QStringLiteral("Docks"));
    EXPECT_EQ(pSubArea->areaName(), QStringLiteral("Harbour")) << "the parent area's record";
    EXPECT_EQ(highlighted(), (std::set<std::uint16_t> { 12, 13 }));
    tab.onMouseExited();
    EXPECT_EQ(highlighted(), (std::set<std::uint16_t> { 12 }));
    EXPECT_EQ(pMapStorage->getClickedAreaId(), 12);
    EXPECT_TRUE(pReplaced) << "the view may still read it on this turn";
    // Deferred deletions are carried out when control returns to the event loop. None runs here,
    // so the test dispatches them itself and can check both sides: the old object is alive before
    // and gone after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pReplaced);
}

TEST_F(MapTabTest, ASubAreaShowsItsViewpointsAndCreaturesAndFollowsTheStorage)
{
    enterASession();
    fillTheHarbour();
    tab.selectSubArea(12);
    auto *pDocks = selected<TCyclopediaMapSelectionInfoSubArea>();
    ASSERT_NE(pDocks, nullptr);
    // Five viewpoints come from the count in the message, two from the entries with state 1.
    EXPECT_EQ(pDocks->viewpointsCount(), 5);
    EXPECT_EQ(pDocks->viewpointsFound(), 2);
    EXPECT_TRUE(pDocks->unlockable());
    auto *pOccurrences = qobject_cast<TCyclopediaCreatureOccurrencesInfo *>(pDocks->creatureOccurrences());
    ASSERT_NE(pOccurrences, nullptr);
    ASSERT_EQ(pOccurrences->commonCreatures().size(), 1);
    ASSERT_EQ(pOccurrences->rareCreatures().size(), 1);
    EXPECT_TRUE(pOccurrences->dynamicCreatures().isEmpty());
    const auto *pRat = qobject_cast<TCyclopediaCreatureInfo *>(pOccurrences->commonCreatures().at(0));
    const auto *pGull = qobject_cast<TCyclopediaCreatureInfo *>(pOccurrences->rareCreatures().at(0));
    // The static name "harbour rat" is shown with capitals, whereas the unknown gull shows the
    // text for unknown monsters and keeps its real name hidden.
    EXPECT_EQ(pRat->raceName(), QStringLiteral("Harbour Rat"));
    EXPECT_FALSE(pRat->isUnknown());
    EXPECT_EQ(pGull->raceName(), QStringLiteral("?"));
    EXPECT_TRUE(pGull->isUnknown());

    // Each refresh keeps the object the view is bound to.
    const struct {
        const char *change;
        std::function<void(dravo::protobuf::protocol::GameserverMessageCyclopediaMapData &)> fill;
        std::uint16_t subArea;
        int count, found;
    } rows[] = {
        { "the market has no exploration", [](auto &message) { message.mutable_area_donations(); }, 13, 0,
            0 },
        { "the docks' exploration is done",
            [](auto &message) { message.mutable_area_unlock()->add_id_list_2(12); }, 12, 7, 7 },
        { "the harbour is finished",
            [](auto &message) {
                auto &unlocked = *message.mutable_area_unlock()->add_unlocked_areas();
                unlocked.set_area_id(1);
                unlocked.set_unlock_state(3);
            },
            13, 7, 7 },
    };
    for (const auto &row : rows) {
        tab.selectSubArea(row.subArea);
        // The object is remembered after the selection and before the message. Selecting may
        // replace it, but applying data has to update it in place.
        ICyclopediaMapSelectionInfo *pShown = tab.selectedItem();
        applyMapData(row.fill);
        auto *pSubArea = selected<TCyclopediaMapSelectionInfoSubArea>();
        ASSERT_NE(pSubArea, nullptr) << row.change;
        EXPECT_EQ(tab.selectedItem(), pShown) << row.change;
        EXPECT_EQ(pSubArea->viewpointsCount(), row.count) << row.change;
        EXPECT_EQ(pSubArea->viewpointsFound(), row.found) << row.change;
    }
}

TEST_F(MapTabTest, TheDonationsTooltipListsTheGivenAmountsLargestFirst)
{
    enterASession();
    pMapStorage->setStaticDataStorage(pStaticMapData);
    // Gives amounts as pairs of area and gold. No total is set, so there is no threshold and the
    // share has to come out as 0 instead of a division by zero.
    const auto donate = [this](std::vector<std::pair<std::uint32_t, std::uint64_t>> amounts) {
        applyMapData([&amounts](auto &message) {
            for (const auto &[area, amount] : amounts) {
                auto &donation = *message.mutable_area_donations()->add_donations();
                donation.set_area_id(area);
                donation.set_amount(amount);
            }
        });
    };
    // An entry with amount 0 counts as nothing given; the tooltip then has its own text and no
    // empty table.
    donate({ { 1, 0 } });
    tab.selectArea(1);
    EXPECT_EQ(
        selected<TCyclopediaMapSelectionInfoArea>()->areaDonationsTooltip(), QStringLiteral("nothing given"));
    EXPECT_DOUBLE_EQ(selected<TCyclopediaMapSelectionInfoArea>()->percentUnlockedImprovedRespawn(), 0.0)
        << "no threshold";

    // Area 9 has no static name, so its cell is empty, but its amount is still listed and comes
    // first. Area 4 gave 0 and is left out. Five billion does not fit into 32 bits, so the amount
    // has to stay a 64-bit number up to the text.
    donate({ { 1, 2500 }, { 9, 5000000000 }, { 4, 0 } });
    EXPECT_EQ(selected<TCyclopediaMapSelectionInfoArea>()->areaDonationsTooltip(),
        QStringLiteral("<table><tr><th colspan=2 align=center>Given</th></tr>"
                       "<tr><td></td><td align=right>5,000,000,000</td></tr>"
                       "<tr><td>Harbour</td><td align=right>2,500</td></tr></table>"));
}

TEST_F(MapTabTest, TheCharactersSelectionComesBackWithItsConfiguration)
{
    enterASession();
    fillTheHarbour();
    using TSelection = TCyclopediaMapCharacterConfigurationStorage::TSelection;
    // The stored value is either an id or a coordinate. Id 1 leads to the area, 13 to a sub-area,
    // and the coordinate to the passage there. Id 0 means no selection and, coming last, also
    // shows that the previous one is cleared.
    const struct {
        TSelection stored;
        int selectionType;
    } rows[] = {
        { std::uint16_t(1), 0 },
        { std::uint16_t(13), 1 },
        { TWorldMapCoordinate(32050, 32110, 7), 2 },
        { std::uint16_t(0), -1 },
    };
    for (const auto &row : rows) {
        QJsonObject stored;
        if (const auto *pArea = std::get_if<std::uint16_t>(&row.stored))
            stored.insert("areaID", *pArea);
        else
            stored.insert("passage", QJsonObject { { "x", 32050 }, { "y", 32110 }, { "z", 7 } });
        // First the part reads the stored values, then the signal tells that the character's
        // configuration is loaded. The tab takes over the selection on that signal, so the order
        // has to be kept.
        pMapConfiguration->loadConfiguration(stored);
        ASSERT_EQ(pMapConfiguration->getSelection(), row.stored);
        emit pConfigurationManager->configurationLoadedForCharacter();
        EXPECT_EQ(tab.selectedItem() ? tab.selectedItem()->selectionType() : -1, row.selectionType)
            << row.selectionType;
    }

    tab.selectPassage(TWorldMapCoordinate(32050, 32110, 7));
    auto *pPassage = selected<TCyclopediaMapSelectionInfoPassage>();
    ASSERT_NE(pPassage, nullptr);
    QStringList reached;
    for (QObject *pObject : pPassage->reachableCreatureOccurrences())
        reached << qobject_cast<TCyclopediaCreatureOccurrencesInfo *>(pObject)->subAreaName();
    // fillTheHarbour() lists 13 before 12 for this passage, so this order comes from sorting.
    EXPECT_EQ(reached, (QStringList { "Docks", "Market" })) << "by ascending sub-area id";
}

TEST_F(MapTabTest, APassageFromTheMapIsSelectedAndAHouseOpensTheHousesPage)
{
    enterASession();
    fillTheHarbour();
    QSignalSpy published(&tab, &TCyclopediaMapDialogController::publishGameAction);
    // Wraps the data into the action that a click on the map leads to, so the tab is tested from
    // the point where the action comes back to it.
    const auto select = [this](const TGenericWorldMapAreaData &data) {
        dravo::input::TCyclopediaMapSelection selection;
        selection.itemData = data;
        tab.handleGameAction(
            std::make_shared<dravo::input::TGameActionCyclopediaMapSelectionItem>(selection));
    };
    TPassageMapAreaData passage;
    passage.position = TWorldMapCoordinate(32050, 32110, 7);
    select(passage);
    EXPECT_NE(selected<TCyclopediaMapSelectionInfoPassage>(), nullptr);
    // A passage has no id in the configuration; its position identifies it.
    EXPECT_EQ(pMapConfiguration->getSelection(),
        TCyclopediaMapCharacterConfigurationStorage::TSelection(passage.position));

    select(THouseMarkerWorldMapAreaData { 7, 0 });
    EXPECT_EQ(published.count(), 0) << "the dialog switches tabs on the next turn";
    // A house is not selected on the map. The tab asks for page 5 with the house's id, and the
    // event loop has to run before that action is published.
    ASSERT_TRUE(published.wait(1000));
    const auto pOpen = std::dynamic_pointer_cast<dravo::input::TGameActionOpenCyclopedia>(
        published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getValue().page, 5);
    EXPECT_EQ(pOpen->getValue().houseID, 7);

    // The number given is 65557; its low 16 bits are 21, the rat's race id. In contrast to the
    // house, this action is published within the call, so the count is 2 at once.
    tab.onCreatureClicked(65536 + 21);
    ASSERT_EQ(published.count(), 2);
    const auto pBestiary = std::dynamic_pointer_cast<dravo::input::TGameActionOpenCyclopedia>(
        published.at(1).at(0).value<std::shared_ptr<dravo::input::IGameAction>>());
    EXPECT_EQ(pBestiary->getValue().page, 1);
    EXPECT_EQ(pBestiary->getValue().monsterRaceID, 21);
}

TEST_F(MapTabTest, ThePanelsAreOpenWithoutASessionAndKeptForTheCharacter)
{
    // Each row joins a panel's getter and setter on the tab with the getter of the stored value,
    // so one loop can check that the three agree.
    const struct {
        const char *panel;
        bool (TCyclopediaMapDialogController::*get)() const;
        void (TCyclopediaMapDialogController::*set)(bool);
        bool (TCyclopediaMapCharacterConfigurationStorage::*stored)() const;
    } rows[] = {
        { "markers", &TCyclopediaMapDialogController::showMapMarkerPanel,
            &TCyclopediaMapDialogController::setShowMapMarkerPanel,
            &TCyclopediaMapCharacterConfigurationStorage::getShowDisplay },
        { "navigation", &TCyclopediaMapDialogController::showNavigationPanel,
            &TCyclopediaMapDialogController::setShowNavigationPanel,
            &TCyclopediaMapCharacterConfigurationStorage::getShowNavigation },
        { "selection", &TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanel,
            &TCyclopediaMapDialogController::setShowAreaAndSubAreaInfoPanel,
            &TCyclopediaMapCharacterConfigurationStorage::getShowAreaAndSubAreaInfo },
    };
    // Without a session there is no character to keep the choice for, so the setter changes
    // nothing and the panel stays open.
    for (const auto &row : rows) {
        (tab.*row.set)(false);
        EXPECT_TRUE((tab.*row.get)()) << row.panel;
    }
    enterASession();
    QSignalSpy saved(pMapConfiguration.get(),
        &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    // Each panel is closed twice. The first call changes the value and saves it; the second finds
    // it unchanged, which leaves three saves for six calls.
    for (const auto &row : rows) {
        (tab.*row.set)(false);
        (tab.*row.set)(false);
        EXPECT_FALSE((tab.*row.get)()) << row.panel;
        EXPECT_FALSE(((*pMapConfiguration).*row.stored)()) << row.panel;
    }
    EXPECT_EQ(saved.count(), 3) << "an unchanged value is not saved again";
}

// Reduces a list of actions to their kinds in the same order, since the actions themselves are
// shared pointers and would compare by address.
dravo::input::TGameActionTypes typesOf(const dravo::input::TGameActionList &actions)
{
    dravo::input::TGameActionTypes types {};
    for (const auto &pAction : actions)
        types.push_back(pAction->getActionType());
    return types;
}

TEST_F(MapTabTest, AClickRunsWhatTheBindingsGiveItAndSelectsTheSubAreaBackFromTheRouter)
{
    using namespace dravo::input;
    auto pMapping = std::make_shared<TMouseInputToGameActionMapper>();
    pMapping->setSchemeMappings(ControlSchemeClassic, TMouseInputToGameActionMapper::classicMappings());
    pMapping->applyControlAndLootScheme(ControlSchemeClassic, LootSchemeRightClick);
    tab.setMouseMapping(pMapping);
    enterASession();
    fillTheHarbour();
    // The player needs a position on the map's floor, because reaching a field on foot depends on
    // how far away it is.
    auto pPlayer = std::make_shared<dravo::creatures::TCreature>();
    pPlayer->setPosition(TWorldMapCoordinate(32010, 32105, 7));
    ON_CALL(*pSession, getPlayerCreature()).WillByDefault(testing::Return(pPlayer));
    // The docks' shape covers all of its rectangle.
    QImage docks(40, 30, QImage::Format_ARGB32);
    docks.fill(Qt::white);
    // The picture arrives as a resolved sprite, under the file name that harbourMap() gave the
    // docks' mask. The size of 40 by 30 matches the fields of that mask.
    pStaticMapData->handleGameAction(std::make_shared<TGameActionSpriteResolved>(
        std::make_shared<dravo::sprites::TAssetSpritesheetIdentifier>(QStringLiteral("mask-Docks.png"), 1.0F),
        std::make_shared<dravo::sprites::TSingleSprite>(docks)));

    // The field's own actions, then the sub-area drawn there; none in the gap.
    const dravo::input::TGameActionTypes fieldActions = typesOf(tab.getGameActionsAtPixelCoordinate(90, 5));
    EXPECT_EQ(fieldActions.back(), dravo::input::EGameActionType::ShowDialogCreateMinimapMarker)
        << "a field without a marker offers to create one";
    EXPECT_EQ(std::count(fieldActions.begin(), fieldActions.end(),
                  dravo::input::EGameActionType::CyclopediaMapSelectionItem),
        0);
    // The list for the docks is derived from the one for the gap. The test thus states just the
    // difference, one selection at the end, and does not repeat which actions a field offers.
    dravo::input::TGameActionTypes onTheDocks = fieldActions;
    onTheDocks.push_back(dravo::input::EGameActionType::CyclopediaMapSelectionItem);
    EXPECT_EQ(typesOf(tab.getGameActionsAtPixelCoordinate(5, 5)), onTheDocks);

    QSignalSpy published(&tab, &TCyclopediaMapDialogController::publishGameAction);
    // Pixel 90 is field 45 in the gap. The binding asks for a selection there, and no sub-area can
    // supply one, so nothing is published.
    tab.onClickAtPixelCoordinate(90, 5, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(published.count(), 0) << "a plain left click only selects";
    tab.onClickAtPixelCoordinate(5, 5, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(published.count(), 1);
    const auto pSelection = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    EXPECT_EQ(pSelection->getActionType(), dravo::input::EGameActionType::CyclopediaMapSelectionItem);
    // The click publishes the selection and leaves it at that. The test plays the router here and
    // hands the action back, which is what shows the docks.
    tab.handleGameAction(pSelection);
    auto *pDocks = selected<TCyclopediaMapSelectionInfoSubArea>();
    ASSERT_NE(pDocks, nullptr);
    EXPECT_EQ(pDocks->subAreaID(), 12);

    tab.onClickAtPixelCoordinate(5, 5, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(published.count(), 2);
    EXPECT_EQ(published.at(1).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::PlayerMovementIntent);

    // A walk within 110 fields of the player on the player's floor, else refused.
    using TCursors = dravo::gamewindow::TMouseCursorController;
    const struct {
        TWorldMapCoordinate player;
        int cursor;
    } rows[] = {
        { TWorldMapCoordinate(32010, 32105, 7), TCursors::CURSOR_WALK },
        { TWorldMapCoordinate(32002 + 110, 32102, 7), TCursors::CURSOR_WALK },
        { TWorldMapCoordinate(32002 + 111, 32102, 7), TCursors::CURSOR_DEFAULT_REJECT },
        { TWorldMapCoordinate(32002, 32102 - 111, 7), TCursors::CURSOR_DEFAULT_REJECT },
    };
    // Pixel 5, 5 is the field 32002, 32102. A player at x 32112 is 110 fields away and may walk,
    // at 32113 it is 111 and refused. The last row does the same upwards in y.
    for (const auto &row : rows) {
        pPlayer->setPosition(row.player);
        EXPECT_EQ(tab.leftClickCursorAt(5, 5, Qt::ShiftModifier), row.cursor)
            << row.player.x << " " << row.player.y;
    }
    EXPECT_EQ(tab.leftClickCursorAt(5, 5, Qt::NoModifier), TCursors::CURSOR_DEFAULT) << "a selection";

    // Below the surface nothing selects a sub-area.
    camera().setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, 8));
    camera().updateTransformation();
    EXPECT_EQ(typesOf(tab.getGameActionsAtPixelCoordinate(5, 5)), fieldActions);
}

TEST_F(MapTabTest, AReplacedMapPictureRebuildsTheMapAndOtherActionsDoNot)
{
    map.updatePolish();
    // The address of the root command serves as the mark of a build: an unchanged address means
    // that the polish step kept what it had.
    const auto *pBuilt = map.rootDrawCommand().get();
    ASSERT_NE(pBuilt, nullptr);
    tab.handleGameAction(std::make_shared<dravo::input::TGameActionSpriteResolved>(nullptr, nullptr));
    map.updatePolish();
    EXPECT_EQ(map.rootDrawCommand().get(), pBuilt) << "nothing the map shows changed";

    // The removed identifier names a picture that the map uses. Its commands must not be kept, and
    // the next polish has to build new ones.
    tab.handleGameAction(std::make_shared<dravo::input::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_shared<dravo::sprites::TAssetSpritesheetIdentifier>(
            QStringLiteral("mask-Docks.png"), 1.0F)));
    map.updatePolish();
    EXPECT_NE(map.rootDrawCommand().get(), pBuilt);
}

TEST_F(MapTabTest, ARightClickOnAMarkerOffersToEditOrDeleteItAndElsewhereToCreateOne)
{
    using namespace dravo::input;
    auto pMapping = std::make_shared<TMouseInputToGameActionMapper>();
    pMapping->setSchemeMappings(ControlSchemeClassic, TMouseInputToGameActionMapper::classicMappings());
    pMapping->applyControlAndLootScheme(ControlSchemeClassic, LootSchemeRightClick);
    tab.setMouseMapping(pMapping);
    // The client's markers reach the map through its static map data.
    auto pMarkers = std::make_shared<dravo::minimap::TMinimapMarkerStorage>();
    // The fixture's static data was made without a marker storage, so this test builds another
    // with one and gives it to the tab instead. The tab needs the marker storage itself as well.
    auto pMarkedMapData = std::make_shared<TCyclopediaMapStaticDataStorage>(pMarkers);
    pMarkedMapData->loadStaticMapData(harbourMap());
    tab.setStaticMapData(pMarkedMapData);
    tab.setMinimapMarkerStorage(pMarkers);
    // Every marker kind is switched on, so a marker cannot be missing because of the filter.
    map.renderInfoStorage()->setMinimapMarkersFilter(
        QVector<bool>(dravo::qmlcomponents::TMinimapRendererQuickItem::MarkerFilterSize, true).toList());
    // Its icon gives a marker its size on the map.
    const QString icon = m_directory.filePath(QStringLiteral("marker.png"));
    QImage(12, 12, QImage::Format_ARGB32).save(icon);
    auto pSprites = std::make_shared<dravo::sprites::TResourceSpritesManager>();
    pSprites->registerResourceImage(2, icon);
    map.setResourceSpritesManager(pSprites);
    pMarkers->setMarker({ TWorldMapCoordinate(32020, 32105, 7), 3, QStringLiteral("Stash"), {} });
    dravo::gamewindow::TContextMenuController menu(nullptr, nullptr, nullptr);
    QSignalSpy chosen(&menu, &dravo::gamewindow::TContextMenuController::publishGameAction);
    // Triggers every entry of the menu and collects the kinds of action they publish. This checks
    // what the entries do and not how they are labelled. Clearing the spy first keeps the results
    // of the previous row out.
    const auto offered = [&] {
        chosen.clear();
        for (auto *pEntry : menu.entryItems())
            emit pEntry->triggered();
        dravo::input::TGameActionTypes types {};
        for (const auto &arguments : chosen)
            types.push_back(arguments.at(0).value<std::shared_ptr<IGameAction>>()->getActionType());
        return types;
    };

    // A field is two pixels wide from the docks' corner on.
    const struct {
        int x;
        dravo::input::TGameActionTypes menu {};
    } rows[] = { { 41,
                     { dravo::input::EGameActionType::ShowDialogEditMinimapMarker,
                         dravo::input::EGameActionType::DeleteMinimapMarker } },
        { 61, { dravo::input::EGameActionType::ShowDialogCreateMinimapMarker } } };
    QSignalSpy published(&tab, &TCyclopediaMapDialogController::publishGameAction);
    for (const auto &row : rows) {
        // The menu is emptied between the rows, so entries from the marker cannot be counted for
        // the plain field.
        menu.clearEntries();
        tab.onClickAtPixelCoordinate(row.x, 11, Qt::RightButton, Qt::NoModifier);
        EXPECT_EQ(offered(), row.menu) << row.x;
    }
    EXPECT_EQ(published.count(), 0) << "the menu runs nothing by itself";
}

TEST_F(MapTabTest, TheCursorPollShowsAWalkWithinReachWhileThePointerIsOverTheMap)
{
    using namespace dravo::input;
    using TCursors = dravo::gamewindow::TMouseCursorController;
    auto pMapping = std::make_shared<TMouseInputToGameActionMapper>();
    // Here a plain left click on the map walks there.
    pMapping->setSchemeMappings(ControlSchemeClassic,
        TMouseActionMappings { TMouseActionMapping { EMouseContext::CyclopediaMap, Qt::LeftButton,
            Qt::NoModifier, { EGameActionType::PlayerMovementIntent } } });
    pMapping->applyControlAndLootScheme(ControlSchemeClassic, LootSchemeRightClick);
    tab.setMouseMapping(pMapping);
    enterASession();
    auto pPlayer = std::make_shared<dravo::creatures::TCreature>();
    ON_CALL(*pSession, getPlayerCreature()).WillByDefault(testing::Return(pPlayer));
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    pOptions->setBoolOption(dravo::config::EClientOption::mouseSystemCursor, true);
    TCursors cursors(pOptions, std::make_shared<TManualClock>());
    QQuickWindow window;
    window.resize(800, 400);
    // The poll looks at where the pointer really is, so the map has to sit in a window from which
    // a pixel can be turned into a screen position.
    map.setParentItem(window.contentItem());
    const auto pointAt = [&window](int x, int y) { QCursor::setPos(window.mapToGlobal(QPoint(x, y))); };
    // Runs the timer's slot at once, called by its name. Both sides are on the same thread, so it
    // has finished when the call returns.
    const auto tick = [this] { QMetaObject::invokeMethod(&tab, "onMouseCursorTimerTimeout"); };

    // Outside the map a tick leaves the cursor to the others.
    pPlayer->setPosition(TWorldMapCoordinate(32010, 32105, 7));
    // The window is 800 pixels wide, so x 900 lies to the right of the map.
    pointAt(900, 5);
    tick();
    EXPECT_EQ(cursors.chooseCursorID(), TCursors::CURSOR_DEFAULT);

    // A hover starts the poll, and its own ticks show the walk.
    pointAt(5, 5);
    tab.hoverAtPixelCoordinate(5, 5);
    // Lets the event loop run until the wanted cursor is chosen, for five seconds at most, because
    // here the tab's own timer has to do the tick. It asks once more at the end, so a change in
    // the last moment still counts.
    const auto shows = [&cursors](int cursor) {
        QDeadlineTimer patience(5000);
        while (cursors.chooseCursorID() != cursor && !patience.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return cursors.chooseCursorID() == cursor;
    };
    EXPECT_TRUE(shows(TCursors::CURSOR_WALK)) << cursors.chooseCursorID();

    // The field under the pointer is two fields east of the docks' corner.
    const struct {
        TWorldMapCoordinate player;
        int cursor;
    } rows[] = {
        { TWorldMapCoordinate(32002 + 111, 32102, 7), TCursors::CURSOR_DEFAULT_REJECT },
        { TWorldMapCoordinate(32002, 32102, 8), TCursors::CURSOR_DEFAULT_REJECT },
        { TWorldMapCoordinate(32002 - 110, 32102 + 110, 7), TCursors::CURSOR_WALK },
    };
    for (const auto &row : rows) {
        pPlayer->setPosition(row.player);
        tick();
        EXPECT_EQ(cursors.chooseCursorID(), row.cursor) << row.player.x << " " << row.player.z;
    }

    // Leaving the map gives the cursor back.
    tab.onMouseExited();
    EXPECT_EQ(cursors.chooseCursorID(), TCursors::CURSOR_DEFAULT);
}

} // namespace
