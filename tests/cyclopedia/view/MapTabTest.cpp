// The cyclopedia's map tab: what the thing under the pointer names in the
// tooltip, the sub-area under the pointer lighting up, and the camera coming
// back with the navigation history.
#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/view/map/TCyclopediaMapDialogController.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "map.pb.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/CyclopediaMessages.pb.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace dravo::cyclopedia;
using namespace dravo::worldmap;
namespace pb = dravo::protobuf;

class TMapTestTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        static const QHash<QString, QString> texts { { "passage_tooltip", "way to %1" },
            { "house_owned_tooltip", "owned" }, { "house_auctioned_tooltip", "auctioned" },
            { "house_not_auctionable_tooltip", "not auctionable" }, { "dummy_unknown", "unknown" },
            { "cyclopediamap_confirm_donate_area", "give %2 to %1" },
            { "cyclopediamap_confirm_generate_viewpoints", "explore %1" } };
        const QString id = QString::fromLatin1(sourceText);
        return texts.value(id, id);
    }

    bool isEmpty() const override { return false; }
};

void setCoordinate(pb::shared::Coordinate &coordinate, int x, int y, int z)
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
    pb::map::Area &harbour = *map.add_areas();
    harbour.set_area_type(pb::map::AREA_TYPE_AREA);
    harbour.set_area_id(1);
    harbour.set_name("Harbour");
    const struct {
        std::uint32_t id;
        const char *name;
        int x, width;
    } subAreas[] = { { 12, "Docks", 32000, 40 }, { 13, "Market", 32100, 10 } };
    for (const auto &subArea : subAreas) {
        harbour.add_subarea_ids(subArea.id);
        pb::map::Area &area = *map.add_areas();
        area.set_area_type(pb::map::AREA_TYPE_SUBAREA);
        area.set_area_id(subArea.id);
        area.set_name(subArea.name);
        pb::map::MapFile &mask = *map.add_resource_files();
        mask.set_file_type(pb::map::MAP_FILE_TYPE_SUBAREA);
        mask.set_file_name(std::string("mask-") + subArea.name + ".png");
        setCoordinate(*mask.mutable_top_left_coordinate(), subArea.x, 32100, 7);
        mask.set_fields_width(static_cast<std::uint32_t>(subArea.width));
        mask.set_fields_height(subArea.id == 12 ? 30 : 10);
        mask.set_area_id(subArea.id);
    }
    const std::string bytes = map.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

class MapTabTest : public testing::Test {
protected:
    MapTabTest()
    {
        QCoreApplication::installTranslator(&m_translator);
        TStaticContentInformation information;
        TStaticHouse &mill = information.m_Houses.emplace_back();
        mill.m_HouseID = 7;
        mill.m_Name = QStringLiteral("Mill");
        installStaticDataTables(std::move(information));
        pStaticMapData->loadStaticMapData(harbourMap());
        tab.setStaticMapData(pStaticMapData);
        // A field is two pixels wide; the docks begin at the top-left corner.
        map.setSize(QSizeF(800, 400));
        camera().setScaleFactor(1.0F / 16);
        camera().setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, 7));
        camera().updateTransformation();
        tab.setMinimapRendererQuickItem(&map);
    }

    ~MapTabTest() override { QCoreApplication::removeTranslator(&m_translator); }

    dravo::renderer::TWorldMapCamera &camera() { return *map.worldMapCamera(); }
    const std::set<std::uint16_t> &highlighted() { return map.renderInfoStorage()->getHighlightedSubAreas(); }

    // The map actions the handler sends: sub-area, area and amount.
    std::vector<std::string> sentActions()
    {
        std::vector<std::string> sent;
        for (const auto &message : m_sent)
            sent.push_back(std::to_string(message.value_1()) + " " + std::to_string(message.value_2()) + " " +
                std::to_string(message.value_3()));
        return sent;
    }

    void enterASession()
    {
        using testing::Return;
        ON_CALL(*pSession, getCyclopediaProtocolMessageHandler()).WillByDefault(Return(pHandler));
        ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(pPlayerData));
        ON_CALL(*pSession, getCyclopediaMapStorage()).WillByDefault(Return(pMapStorage));
        QObject::connect(pHandler.get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
            pHandler.get(), [this](const auto &message) { m_sent.push_back(message); });
        pPlayerData->setBankGoldBalance(1000);
        pPlayerData->setInventoryGoldBalance(500);
        tab.connectToGameSession(pSession);
    }

    TMapTestTranslator m_translator;
    std::shared_ptr<TCyclopediaProtocolMessageHandler> pHandler =
        std::make_shared<TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr);
    std::shared_ptr<dravo::game::TPlayerData> pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<TCyclopediaMapStorage> pMapStorage = std::make_shared<TCyclopediaMapStorage>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    std::vector<dravo::protobuf::protocol::GameclientMessageCyclopediaMapAction> m_sent;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticMapData =
        std::make_shared<TCyclopediaMapStaticDataStorage>();
    dravo::qmlcomponents::TMinimapRendererQuickItem map;
    TCyclopediaMapDialogController tab { nullptr, nullptr };
};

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
    EXPECT_EQ(mapTooltipOf(passage, nullptr), QStringLiteral("way to "));
}

TEST_F(MapTabTest, TheSubAreaUnderThePointerLightsUpUntilThePointerLeaves)
{
    QSignalSpy tooltips(&tab, &TCyclopediaMapDialogController::currentTooltipChanged);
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
    EXPECT_EQ(captured.centre, TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, 7));
    EXPECT_EQ(captured.scaleFactor, 1.0F / 16);

    QSignalSpy scales(&tab, &TCyclopediaMapDialogController::requestSetScaleFactor);
    TMapInfoCyclopediaContext back;
    back.centre = TWorldMapSubfieldCoordinate(32100 * 32, 32150 * 32, 6);
    back.scaleFactor = 0.5F;
    tab.restoreContext(back);
    ASSERT_EQ(scales.count(), 1);
    EXPECT_EQ(scales.at(0).at(0).toFloat(), 0.5F);
    EXPECT_EQ(camera().scaleFactor(), 0.5F);
    // The camera moves once the view has its size, on the next turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(camera().topLeftSubfieldCoordinate(), back.centre);

    EXPECT_THROW(tab.restoreContext(THousesInfoCyclopediaContext {}), std::invalid_argument);
}

TEST_F(MapTabTest, AnOpenActionForTheMapCentresOnItsFieldAndOthersAreIgnored)
{
    QSignalSpy scales(&tab, &TCyclopediaMapDialogController::requestSetScaleFactor);
    dravo::input::TCyclopediaPage houses;
    houses.page = 5;
    houses.coordinate = TWorldMapCoordinate(32150, 32150, 7);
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
    dravo::protobuf::protocol::GameserverMessageCyclopediaMapData message;
    message.mutable_player_area()->set_area_id(1);
    pMapStorage->applyMapData(message);
    pPlayerData->setBankGoldBalance(2000);
    EXPECT_EQ(area.count(), 1);
    EXPECT_EQ(tab.currentPlayerArea(), 1);
    EXPECT_EQ(tab.currentPlayerAreaName(), QStringLiteral("Harbour"));
    EXPECT_TRUE(gold.count() > 0 || gold.wait(1000)) << "the player data tells its changes on a timer";
    EXPECT_EQ(tab.totalGoldBalance(), 2500);

    tab.connectToGameSession(nullptr);
    pPlayerData->setBankGoldBalance(3000);
    EXPECT_EQ(tab.currentPlayerArea(), 0);
    EXPECT_EQ(tab.totalGoldBalance(), 0);
}

TEST_F(MapTabTest, ADonationOfMoneyThePlayerHasIsConfirmedBeforeItIsSent)
{
    enterASession();
    for (const qint64 refused : { qint64(0), qint64(-5), qint64(1501), std::numeric_limits<qint64>::max() }) {
        tab.donateMoneyForArea(1, refused);
        EXPECT_TRUE(tab.confirmationDialog().message().isEmpty()) << refused;
    }
    tab.donateMoneyForArea(1, 1500);
    EXPECT_EQ(tab.confirmationDialog().message(), QStringLiteral("give 1,500 to Harbour"));
    EXPECT_TRUE(sentActions().empty()) << "nothing leaves before the player agrees";
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(sentActions(), std::vector<std::string> { "0 1 1500" });
}

TEST_F(MapTabTest, ExploringASubAreaIsConfirmedAndSendsTheSubArea)
{
    enterASession();
    tab.startExploring(12);
    EXPECT_EQ(tab.confirmationDialog().message(), QStringLiteral("explore Docks"));
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(sentActions(), std::vector<std::string> { "12 0 0" });
}

} // namespace
