/*
 * Runs the world map's protocol handler against real storages and checks what server messages do
 * to fields, creatures, light, effects and the minimap. Tests mostly write messages as bytes, have
 * them translated and dispatch the results; where a message must be malformed, sparse or empty
 * they build it by hand and call the handler directly. Results are read back from the storages or
 * from signals spied on. The map position is state carried from message to message: a scroll or
 * floor change is relative to the one before, so a full map comes first.
 */
#include "TMapMessageWriter.h"
#include "TStandInCreatureProtocolMessageHandler.h"
#include "WorldMapMessageApplication.h"
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "mapcoordinates/StreamedMapVolume.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/tiles/TWaypointCostMap.h"
#include "network/ManualClock.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/MapMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "worldmap/handler/TWorldmapProtocolMessageHandler.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

namespace mg = dravo::mapmessagegenerator;
namespace pp = dravo::protobuf::protocol;
namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapField;

constexpr std::uint16_t Ground = ids::Ground;
constexpr std::uint32_t Knight = 0x10000001;

// Warnings written while it lives.
class TWarningLog {
public:
    // The lines are cleared before the handler is installed, so the count starts at zero for each
    // log. Qt has a single message handler for the whole process; the old one is kept and put back
    // by the destructor.
    TWarningLog()
    {
        s_Lines.clear();
        m_Previous = qInstallMessageHandler(&TWarningLog::capture);
    }
    ~TWarningLog() { qInstallMessageHandler(m_Previous); }
    const QStringList &lines() const { return s_Lines; }

private:
    // Messages of other types are swallowed while the log lives, neither stored nor passed to the
    // previous handler.
    static void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            s_Lines.append(message);
    }
    // Static because Qt takes a plain function pointer, which has no object to write to. Two logs
    // alive at once would therefore share these lines.
    static inline QStringList s_Lines;
    QtMessageHandler m_Previous;
};

// Gives the same answer for every position, so each field of a described area starts with exactly
// one thing. Later checks on the number of things count from that one.
std::vector<mg::TThing> groundEverywhere(const mg::TPosition &)
{
    return { mg::TObject { Ground } };
}

class WorldMapHandlerTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    // The base class has to set up first, since the map is given its factory.
    void SetUp() override
    {
        GeneratedAppearancesFactoryFixture::SetUp();
        makeMap();
    }

    // Replaces the whole map with an empty one. Tests call it again to start over for each row or
    // to put another clock to use, as a map keeps the clock it was made with.
    void makeMap()
    {
        // The factory belongs to the fixture, so the shared pointer gets a deleter that does
        // nothing; a normal one would delete a member. The fixture's base outlives the map, which
        // keeps the pointer valid.
        m_pMap = std::make_unique<TWorldMapMessageApplication>(m_pClock,
            std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory>(
                &m_Factory, [](dravo::appearances::TAppearanceInstanceFactory *) {}));
    }

    // Translates the bytes and hands every message to the handler.
    void apply(const mg::TMapMessageWriter &writer)
    {
        // Each call translates on its own, with no memory of earlier calls. A failed assertion
        // here leaves only this helper, and the test itself goes on.
        for (const auto &pMessage : TWorldMapMessageApplication::translate(writer.bytes()))
            ASSERT_TRUE(m_pMap->dispatch(*pMessage));
    }

    dravo::worldmap::TWorldmapProtocolMessageHandler &handler() { return *m_pMap->pHandler; }
    dravo::worldmap::TWorldMapStorage &storage() { return *m_pMap->pWorldMapStorage; }
    std::shared_ptr<TWorldMapField> field(const TWorldMapCoordinate &c) { return storage().field(c); }

    // Declared before the map so that it exists when SetUp() makes the map and is destroyed after
    // it.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::unique_ptr<TWorldMapMessageApplication> m_pMap;
};

// Sets the position only. Without fields added the description covers nothing, and the handler
// throws for it if the position lies in the world.
pp::GameserverMessageFullMap fullMapMessage(const TWorldMapCoordinate &position)
{
    pp::GameserverMessageFullMap message;
    message.mutable_position()->set_x(static_cast<std::uint32_t>(position.x));
    message.mutable_position()->set_y(static_cast<std::uint32_t>(position.y));
    message.mutable_position()->set_z(static_cast<std::uint32_t>(position.z));
    return message;
}

// Appends one described field followed by a number of fields passed over, so it accounts for skip
// + 1 places of the area. A type id of 0 adds the field without things, which empties its place.
pp::MapField *addField(
    pp::GameserverMessageFullMap &message, std::uint32_t skip, std::uint32_t typeId = Ground)
{
    pp::MapField *pField = message.mutable_area()->mutable_field_data()->mutable_fields()->add_fields();
    if (typeId != 0)
        pField->add_things()->set_type_id(typeId);
    pField->set_skip_count(skip);
    return pField;
}

TEST_F(WorldMapHandlerTest, AFullMapCentresTheViewAndAScrollFillsTheNewEdge)
{
    QSignalSpy viewportChanged(
        m_pMap->pViewport.get(), &dravo::worldmap::TWorldMapViewport::worldMapVolumeChanged);
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundEverywhere));
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(m_pMap->pViewport->centerField(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(viewportChanged.count(), 1);
    // The streamed area at floor 7 is 18 by 14 fields on each of the floors 7 to 0: 18 * 14 * 8 =
    // 2016.
    EXPECT_EQ(storage().fieldsInVolume(storage().storedVolume()).size(), 2016u);
    // The first corner is 8 west and 6 north of the position. Each floor up is shifted by one to
    // the south-east, so the last corner on floor 0 is (109 + 7, 107 + 7).
    EXPECT_TRUE(storage().hasGroundAt({ 92, 94, 7 }));
    EXPECT_TRUE(storage().hasGroundAt({ 116, 114, 0 }));

    apply(mg::TMapMessageWriter().leftColumn({ 100, 100, 7 }, groundEverywhere));
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(99, 100, 7));
    const dravo::worldmap::TWorldMapCuboid streamed =
        dravo::worldmap::streamedMapVolumeAround({ 99, 100, 7 });
    EXPECT_EQ(storage().storedVolume().origin(), streamed.origin());
    EXPECT_EQ(storage().storedVolume().end(), streamed.end());
    // The new western column is x = 91 on floor 7, and with the shift of seven it is x = 98 on
    // floor 0. Both ends of the line of sight are checked.
    EXPECT_TRUE(storage().hasGroundAt({ 91, 94, 7 }));
    EXPECT_TRUE(storage().hasGroundAt({ 98, 101, 0 }));
    // The eastern column of before is forgotten; the viewport waits for the player.
    EXPECT_FALSE(storage().hasField({ 109, 94, 7 }));
    EXPECT_EQ(storage().fieldsInVolume(storage().storedVolume()).size(), 2016u);
    EXPECT_EQ(viewportChanged.count(), 1);

    // Each step starts where the one before ended: east from (99,100), north from (100,100), south
    // from (100,99). The writer is given the position before the step, the expectation names the
    // one after it, so the order of the rows matters.
    for (const auto &[position, write] :
        std::vector<std::pair<TWorldMapCoordinate, std::function<void(mg::TMapMessageWriter &)>>> {
            { { 100, 100, 7 },
                [](auto &w) {
                    w.rightColumn({ 99, 100, 7 }, groundEverywhere);
                } },
            { { 100, 99, 7 },
                [](auto &w) {
                    w.topRow({ 100, 100, 7 }, groundEverywhere);
                } },
            { { 100, 100, 7 },
                [](auto &w) {
                    w.bottomRow({ 100, 99, 7 }, groundEverywhere);
                } },
        }) {
        mg::TMapMessageWriter writer;
        write(writer);
        apply(writer);
        EXPECT_EQ(handler().mapPosition(), position);
        // A scroll drops as many fields as it brings, so the total stays the same.
        EXPECT_EQ(storage().fieldsInVolume(storage().storedVolume()).size(), 2016u);
    }
}

TEST_F(WorldMapHandlerTest, FloorChangesStayOnTheLineOfSight)
{
    // One translation for the whole walk: the translator counts the fields of
    // a floor change from the floor it followed before.
    const auto messages =
        TWorldMapMessageApplication::translate(mg::TMapMessageWriter()
                                                   .fullMap({ 100, 100, 8 }, groundEverywhere)
                                                   .topFloor({ 100, 100, 8 }, groundEverywhere)
                                                   .bottomFloor({ 101, 101, 7 }, groundEverywhere)
                                                   .bytes());
    ASSERT_EQ(messages.size(), 3u);
    m_pMap->dispatch(*messages[0]);
    // Spied on only after the full map has been applied, so that its own announcements are not
    // counted.
    QSignalSpy information(m_pMap->pWorldMapStorage.get(),
        &dravo::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    // Collects the floors on which a field was announced and still stands. Announcements for
    // fields that were dropped are passed over by the hasField() check.
    const auto floorsRead = [&] {
        std::set<int> floors;
        for (const QList<QVariant> &arguments : information) {
            const auto coordinate = arguments.at(0).value<TWorldMapCoordinate>();
            if (storage().hasField(coordinate))
                floors.insert(coordinate.z);
        }
        return floors;
    };

    m_pMap->dispatch(*messages[1]);
    // Going up shifts the position by one to the south-east, which keeps the fields on the line of
    // sight in place.
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(101, 101, 7));
    // At floor 8 the map holds floors 6 to 10, at floor 7 it holds 0 to 7. Floors 6 and 7 are
    // already there, so only 0 to 5 are read.
    EXPECT_EQ(floorsRead(), (std::set<int> { 0, 1, 2, 3, 4, 5 }));

    information.clear();
    m_pMap->dispatch(*messages[2]);
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(100, 100, 8));
    // Back down, floors 6 and 7 are kept from the map above, and 8 to 10 have to be read.
    EXPECT_EQ(floorsRead(), (std::set<int> { 8, 9, 10 }));

    // From floor 13 to 14 nothing new comes into view.
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 13 }, groundEverywhere));
    // At floor 13 the map reaches from 11 to 15, at 14 from 12 to 15, since 15 is the lowest
    // floor. The message has no fields to bring, yet the position still moves.
    pp::GameserverMessageBottomFloor empty;
    handler().handleBottomFloorMessage(empty);
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(99, 99, 14));
}

TEST_F(WorldMapHandlerTest, FloorChangesOutOfTheWorldAreRefused)
{
    TWarningLog log;
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 0 }, groundEverywhere));
    // Floor 0 is the highest and 15 the lowest, so this step and the one down from 15 lead
    // nowhere. Each must leave the position alone and write one warning.
    handler().handleTopFloorMessage(pp::GameserverMessageTopFloor());
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(100, 100, 0));

    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 15 }, groundEverywhere));
    handler().handleBottomFloorMessage(pp::GameserverMessageBottomFloor());
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(100, 100, 15));
    // Exactly two also means that the two full maps, on the outermost floors, were accepted
    // without a warning.
    EXPECT_EQ(log.lines().size(), 2);

    // A full map outside the world is refused as well.
    handler().handleFullMapMessage(fullMapMessage({ 100, 100, 16 }));
    EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(100, 100, 15));
    EXPECT_EQ(log.lines().size(), 3);
}

TEST_F(WorldMapHandlerTest, DescriptionsSkipFieldsAndMustCoverTheirArea)
{
    // One field and a skip over all others.
    auto message = fullMapMessage({ 100, 100, 7 });
    // The described field and the 2015 skipped after it make up the 2016 of the area.
    addField(message, 2015);
    handler().handleFullMapMessage(message);
    EXPECT_EQ(storage().fieldsInVolume(storage().storedVolume()).size(), 1u);
    EXPECT_TRUE(storage().hasGroundAt({ 92, 94, 7 }));

    // Underground the first field lies two floors up.
    message = fullMapMessage({ 100, 100, 10 });
    // At floor 10 the area spans floors 8 to 12, so 18 * 14 * 5 = 1260 places, one described and
    // 1259 skipped. Floor 8 is read first, and its corner (92,94) is shifted by two to (94,96).
    addField(message, 1259);
    handler().handleFullMapMessage(message);
    EXPECT_TRUE(storage().hasGroundAt({ 94, 96, 8 }));

    // A field without things empties its place; a skipped field keeps what it held.
    message = fullMapMessage({ 100, 100, 7 });
    // Fills every place first, so that the next message can show the difference between an emptied
    // and a skipped field.
    for (int i = 0; i < 2016; ++i)
        addField(message, 0);
    EXPECT_NO_THROW(handler().handleFullMapMessage(message));
    message = fullMapMessage({ 100, 100, 7 });
    // Places are counted down a column first: index 0 is (92,94), index 1 is (92,95). The skip of
    // 2014 then starts at (92,96), which must keep its ground. 1 + 1 + 2014 = 2016.
    addField(message, 0, 0);
    addField(message, 2014, 0);
    handler().handleFullMapMessage(message);
    EXPECT_FALSE(storage().hasField({ 92, 94, 7 }));
    EXPECT_FALSE(storage().hasField({ 92, 95, 7 }));
    EXPECT_TRUE(storage().hasGroundAt({ 92, 96, 7 }));
}

// Skips of every length, within a column, to its end, across columns and floors:
// each described field lands on the cell its index names in the server's order.
TEST_F(WorldMapHandlerTest, EachDescribedFieldLandsOnTheCellItsIndexNames)
{
    // One round of these covers 291 places, more than the 252 of a floor, so the pattern meets
    // each floor at another offset.
    const std::uint32_t skips[] = { 0, 1, 2, 0, 5, 13, 0, 14, 3, 30, 0, 0, 200, 7, 1 };
    for (const TWorldMapCoordinate &position :
        { TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(300, 200, 10) }) {
        SCOPED_TRACE(position.z);
        // The two positions lie far apart, so no field of the first round is left in the stored
        // area of the second. Skipped fields keep what they hold, and leftovers would spoil the
        // comparison.
        const dravo::worldmap::TWorldMapCuboid volume = dravo::worldmap::streamedMapVolumeAround(position);
        const bool underground = dravo::worldmap::isUnderground(position);
        const std::int64_t count = dravo::worldmap::fieldCountOf(volume);
        auto message = fullMapMessage(position);
        std::set<TWorldMapCoordinate> described;
        std::int64_t index = 0;
        for (std::size_t i = 0; index < count; ++i) {
            // Cuts the last skip so that the description ends exactly with the area. On floor 7,
            // index 1826 is due a skip of 200 but gets 2016 - 1826 - 1 = 189; without the cut the
            // handler would throw.
            const std::uint32_t skip = static_cast<std::uint32_t>(
                std::min<std::int64_t>(skips[i % std::size(skips)], count - index - 1));
            addField(message, skip);
            described.insert(dravo::worldmap::fieldCoordinateInProtocolOrder(volume, index, underground));
            // The next described field comes after this one and the fields it skips.
            index += skip + 1;
        }
        handler().handleFullMapMessage(message);
        std::set<TWorldMapCoordinate> stored;
        for (const auto &[coordinate, pField] : storage().fieldsInVolume(storage().storedVolume()))
            stored.insert(coordinate);
        // Comparing whole sets catches a field on a wrong cell as well as one missing or one too
        // many.
        EXPECT_EQ(stored, described);
    }
}

TEST_F(WorldMapHandlerTest, ADescriptionThatDoesNotFitThrowsAndKeepsWhatItApplied)
{
    struct Row {
        const char *label;
        int fields;
        // Goes to the last field only; those before it skip nothing, so the places accounted for
        // are fields + lastSkip.
        std::uint32_t lastSkip;
        const char *error;
    };
    const Row rows[] = {
        { "one field short", 2015, 0,
            "Number of processed fields (2015) doesn't fit the number of fields in the area to read (2016)" },
        { "one field too many", 2017, 0,
            "Number of processed fields (2017) doesn't fit the number of fields in the area to read (2016)" },
        { "skip past the end", 2000, 100,
            "Number of processed fields (2100) doesn't fit the number of fields in the area to read (2016)" },
    };
    for (const Row &row : rows) {
        // Away and back, so that nothing is left of the last row.
        EXPECT_THROW(handler().handleFullMapMessage(fullMapMessage({ 200, 200, 7 })), std::runtime_error);
        auto message = fullMapMessage({ 100, 100, 7 });
        for (int i = 0; i < row.fields; ++i)
            addField(message, i + 1 == row.fields ? row.lastSkip : 0);
        try {
            handler().handleFullMapMessage(message);
            ADD_FAILURE() << row.label;
        } catch (const std::runtime_error &error) {
            // The count in the text includes skipped places: 2000 fields and a skip of 100 are
            // reported as 2100.
            EXPECT_STREQ(error.what(), row.error) << row.label;
        }
        // Fields are stored as they are read, and the error comes at the end without undoing them.
        // With 2017 fields the last has no place and is not stored, hence the cap at 2016.
        EXPECT_EQ(storage().fieldsInVolume(storage().storedVolume()).size(),
            static_cast<std::size_t>(std::min(row.fields, 2016)))
            << row.label;
        EXPECT_EQ(handler().mapPosition(), TWorldMapCoordinate(100, 100, 7)) << row.label;
    }

    // Bytes instead of a field list read as no fields.
    auto message = fullMapMessage({ 100, 100, 7 });
    message.mutable_area()->mutable_field_data()->set_raw_fields("abc");
    try {
        handler().handleFullMapMessage(message);
        ADD_FAILURE();
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(),
            "Number of processed fields (0) doesn't fit the number of fields in the area to read (2016)");
    }
    // A floor change that uncovers nothing expects nothing.
    EXPECT_NO_THROW(handler().handleTopFloorMessage(pp::GameserverMessageTopFloor()));
}

TEST_F(WorldMapHandlerTest, FieldsOutsideTheStoredMapAreLeftAlone)
{
    TWarningLog log;
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundEverywhere));
    QSignalSpy information(m_pMap->pWorldMapStorage.get(),
        &dravo::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    // Position (10,10) lies far outside the area around (100,100), so none of the five messages
    // may store or announce anything.
    apply(mg::TMapMessageWriter()
              .fieldData({ 10, 10, 7 }, { mg::TObject { Ground } })
              .createOnMap({ 10, 10, 7 }, 255, mg::TObject { ids::Bag })
              .changeOnMap({ 10, 10, 7 }, 0, mg::TObject { ids::Bag })
              .deleteOnMap({ 10, 10, 7 }, 0)
              .fieldData({ 11, 10, 7 }, {}));
    EXPECT_EQ(information.count(), 0);
    EXPECT_FALSE(storage().hasField({ 10, 10, 7 }));
    // Five messages, but only three warnings: not every kind of message complains about a place
    // outside the map.
    EXPECT_EQ(log.lines().size(), 3);
}

TEST_F(WorldMapHandlerTest, SingleThingsAreAddedInsertedReplacedAndRemoved)
{
    // The field checked here starts with its ground alone at position 0.
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundEverywhere));
    const TWorldMapCoordinate here(101, 100, 7);
    // In these tests 255 leaves the place to the stacking rules, while a small number such as 0
    // names the position itself.
    apply(mg::TMapMessageWriter().createOnMap({ 101, 100, 7 }, 255, mg::TObject { ids::Bag }));
    apply(mg::TMapMessageWriter().createOnMap({ 101, 100, 7 }, 255, mg::TObject { ids::Sword }));
    // By the stacking rules the newest object lies lowest.
    EXPECT_EQ(field(here)->appearanceInstanceAt(1)->getAppearanceType().m_ID, ids::Sword);
    // At a given position regardless of the rules.
    apply(mg::TMapMessageWriter().createOnMap({ 101, 100, 7 }, 0, mg::TObject { ids::Rope }));
    EXPECT_EQ(field(here)->appearanceInstanceAt(0)->getAppearanceType().m_ID, ids::Rope);
    // From bottom to top the field now holds rope, ground, sword and bag.
    EXPECT_EQ(field(here)->appearanceInstances().size(), 4u);

    // A change replaces the thing at its position, so the rope goes and the count stays at four.
    apply(mg::TMapMessageWriter().changeOnMap({ 101, 100, 7 }, 0, mg::TObject { Ground }));
    EXPECT_EQ(field(here)->appearanceInstanceAt(0)->getAppearanceType().m_ID, Ground);
    EXPECT_EQ(field(here)->appearanceInstances().size(), 4u);

    // Position 3 is the top, where the bag lies. Removing it leaves the sword last.
    apply(mg::TMapMessageWriter().deleteOnMap({ 101, 100, 7 }, 3));
    EXPECT_EQ(field(here)->appearanceInstances().size(), 3u);
    EXPECT_EQ(field(here)->appearanceInstances().back()->getAppearanceType().m_ID, ids::Sword);
}

TEST_F(WorldMapHandlerTest, CreaturesMoveWithTheirEntriesAndStandOnOneField)
{
    const mg::TPosition start { 100, 100, 7 };
    // The callback is asked for each field of the area; only the one at the start gets a creature
    // on top of its ground.
    apply(mg::TMapMessageWriter().fullMap(start, [](const mg::TPosition &f) {
        std::vector<mg::TThing> things { mg::TObject { Ground } };
        if (f.x == 100 && f.y == 100 && f.z == 7)
            things.push_back(mg::TNewCreature { Knight, QStringLiteral("Ann"), 0, 2, true });
        return things;
    }));
    const auto pKnight = m_pMap->pCreatureStorage->getCreature(Knight);
    ASSERT_NE(pKnight, nullptr);
    // Kept to compare by identity: the creature has one placeholder, which moves between fields
    // rather than being made anew.
    const auto placeholder = pKnight->getPlaceholderAppearanceInstance();
    EXPECT_EQ(field({ 100, 100, 7 })->topCreaturePlaceholder(), placeholder);
    EXPECT_EQ(pKnight->getPosition(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_TRUE(pKnight->isOnMap());

    // Described again elsewhere: the same placeholder moves there.
    apply(mg::TMapMessageWriter().fieldData(
        { 103, 101, 7 }, { mg::TObject { Ground }, mg::TKnownCreature { Knight } }));
    EXPECT_EQ(pKnight->getPosition(), TWorldMapCoordinate(103, 101, 7));
    EXPECT_EQ(field({ 103, 101, 7 })->topCreaturePlaceholder(), placeholder);
    // The old field must let go of the placeholder, or the creature would stand in two places.
    EXPECT_EQ(field({ 100, 100, 7 })->topCreaturePlaceholder(), nullptr);
    EXPECT_TRUE(pKnight->isOnMap());

    // Deleting by id only clears the mark; the field keeps the placeholder.
    QSignalSpy information(m_pMap->pWorldMapStorage.get(),
        &dravo::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    apply(mg::TMapMessageWriter().deleteCreatureOnMap(Knight));
    EXPECT_FALSE(pKnight->isOnMap());
    EXPECT_EQ(field({ 103, 101, 7 })->topCreaturePlaceholder(), placeholder);
    EXPECT_EQ(information.count(), 0);

    // A full map first forgets every mark; the creatures it describes are marked again.
    apply(mg::TMapMessageWriter().createOnMap({ 103, 101, 7 }, 255, mg::TKnownCreature { Knight }));
    EXPECT_TRUE(pKnight->isOnMap());
    // The field still held the placeholder after the deletion by id, so adding the creature again
    // must not enter it a second time.
    EXPECT_EQ(field({ 103, 101, 7 })->creatures().size(), 1u);
    apply(mg::TMapMessageWriter().fullMap(start, groundEverywhere));
    EXPECT_FALSE(pKnight->isOnMap());

    // Entries naming creatures that are not there are dropped.
    TWarningLog log;
    apply(mg::TMapMessageWriter().createOnMap({ 101, 100, 7 }, 255, mg::TKnownCreature { 77 }));
    // Only the ground is there: the unknown creature 77 left no entry. This and the deletion of 78
    // each account for one of the two warnings.
    EXPECT_EQ(field({ 101, 100, 7 })->appearanceInstances().size(), 1u);
    apply(mg::TMapMessageWriter().deleteCreatureOnMap(78));
    EXPECT_EQ(log.lines().size(), 2);
}

TEST_F(WorldMapHandlerTest, AChangeWithoutCoordinateOnlyUpdatesTheCreature)
{
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, [](const mg::TPosition &f) {
        std::vector<mg::TThing> things { mg::TObject { Ground } };
        if (f.x == 100 && f.y == 100 && f.z == 7)
            things.push_back(mg::TNewCreature { Knight, QStringLiteral("Ann"), 1, 2, false });
        return things;
    }));
    const auto pKnight = m_pMap->pCreatureStorage->getCreature(Knight);
    // No coordinate is set, so the stack position alone cannot name a field and only the creature
    // data counts.
    pp::GameserverMessageChangeOnMap message;
    message.set_stack_position(1);
    // Creature data travels as an extension of the thing, not as one of its ordinary fields.
    pp::CreatureData *pData = message.mutable_thing()->MutableExtension(pp::creature_data);
    pData->set_creature_id(Knight);
    pData->set_known_creature_id(Knight);
    pData->set_unpassable(true);
    QSignalSpy information(m_pMap->pWorldMapStorage.get(),
        &dravo::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    handler().handleChangeOnMapMessage(message);
    EXPECT_TRUE(pKnight->isUnpassable());
    EXPECT_EQ(information.count(), 0);
    // The field was not announced as changed, yet it must report the creature's new state when
    // asked.
    EXPECT_EQ(storage().walkabilityAt({ 100, 100, 7 }), TWorldMapField::Blocked);
}

TEST_F(WorldMapHandlerTest, LightAndTimeOfDay)
{
    struct Row {
        std::uint32_t level;
        std::uint32_t color;
        int intensity;
        QColor expected;
    };
    // Colours up to 215 are read as base 6 digits for red, green and blue, in steps of 51: 43 = 1
    // * 36 + 1 * 6 + 1 gives 51 for each, 215 = 5 * 36 + 5 * 6 + 5 gives 255. From 216 on the
    // result is black. Only the low byte of either value counts: 0x1D7 becomes 0xD7 = 215 and
    // 0x1F0 becomes 0xF0.
    const Row rows[] = {
        { 200, 215, 200, QColor(255, 255, 255) },
        { 200, 216, 200, QColor(0, 0, 0) },
        { 200, 0, 200, QColor(0, 0, 0) },
        { 0x1F0, 0x1D7, 0xF0, QColor(255, 255, 255) },
        { 5, 43, 5, QColor(51, 51, 51) },
    };
    // The house preview's period of 0 takes every light at once.
    auto pLight = std::make_shared<dravo::worldmap::TAmbientLightStorage>(0);
    // A second handler, sharing everything with the fixture's own except the light storage, so
    // that the test can choose the period of the light.
    dravo::worldmap::TWorldmapProtocolMessageHandler lightHandler(m_pMap->pWorldMapStorage, pLight,
        m_pMap->pCreatureStorage, m_pMap->pEffectStorage, m_pMap->pFactory, m_pClock, m_pMap->pViewport,
        m_pMap->pCreatureHandler);
    for (const Row &row : rows) {
        pp::GameserverMessageAmbientLight message;
        message.set_light_intensity(row.level);
        message.set_light_color(row.color);
        lightHandler.handleAmbientLightMessage(message);
        EXPECT_EQ(pLight->currentLight().intensity, row.intensity) << row.color;
        EXPECT_EQ(pLight->currentLight().color, row.expected) << row.color;
    }

    struct Time {
        std::uint32_t hour;
        std::uint32_t minute;
        float fraction;
    };
    // The fraction is minutes of the day over 1440: 12:00 is 720 / 1440 = 0.5 and 23:59 is 1439 /
    // 1440, just below 1, before midnight starts again at 0.
    for (const Time &time : { Time { 12, 0, 0.5f }, Time { 23, 59, 0.9993055f }, Time { 0, 0, 0.0f } }) {
        // A new spy for each time, so one announcement is expected per message and not a running
        // total.
        QSignalSpy changed(
            pLight.get(), &dravo::worldmap::TAmbientLightStorage::normalizedDravoTimeOfDayWasChanged);
        pp::GameserverMessageDravoTime message;
        message.set_hour(time.hour);
        message.set_minute(time.minute);
        lightHandler.handleDravoTimeMessage(message);
        EXPECT_NEAR(pLight->normalizedTimeOfDay(), time.fraction, 1e-6);
        EXPECT_EQ(changed.count(), 1);
    }
}

// A clock whose milliseconds, the time the map reads, move on by one at every
// reading.
class TTickingClock : public TManualClock {
public:
    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now++; }
};

TEST_F(WorldMapHandlerTest, TheThingsOfOneMessageStartTheirAnimationsTogether)
{
    // The map made in SetUp() still uses the old clock, so a new one is made after the exchange.
    m_pClock = std::make_shared<TTickingClock>();
    makeMap();
    // The set keeps each start time once, so its size tells how many different moments the stored
    // things started at.
    const auto starts = [this] {
        std::set<::shared::TMilliseconds> found;
        for (const auto &[coordinate, pField] : storage().fieldsInVolume(storage().storedVolume())) {
            for (const auto &pInstance : pField->appearanceInstances())
                found.insert(pInstance->getAnimationInfo().m_StartTime);
        }
        return found;
    };
    // Ten things on each field give 20160 in a full map. Were the clock read for each thing or
    // field, the set would hold many times instead of one.
    const auto tenFountains = [](const mg::TPosition &) {
        return std::vector<mg::TThing>(10, mg::TObject { ids::Fountain });
    };
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, tenFountains));
    const std::set<::shared::TMilliseconds> mapStarts = starts();
    ASSERT_EQ(mapStarts.size(), 1u);

    // The new column's things start together, after those of the map.
    apply(mg::TMapMessageWriter().rightColumn({ 100, 100, 7 }, tenFountains));
    const std::set<::shared::TMilliseconds> scrolledStarts = starts();
    ASSERT_EQ(scrolledStarts.size(), 2u);
    // The fields that stay in view must keep their first start time; a scroll may not restart
    // their animations.
    EXPECT_EQ(*scrolledStarts.begin(), *mapStarts.begin());

    // A thing changed on its own starts when it comes.
    apply(mg::TMapMessageWriter().changeOnMap({ 101, 100, 7 }, 0, mg::TObject { ids::Fountain }));
    // The largest time in the set is that of the new column, so the changed thing must be later
    // than everything before it.
    EXPECT_GT(field({ 101, 100, 7 })->appearanceInstanceAt(0)->getAnimationInfo().m_StartTime,
        *scrolledStarts.rbegin());
}

// A field described again with the plain objects it holds, in their order,
// keeps them: their ids and animations go on, and nobody hears the field
// change. Any other description gives the field new things.
TEST_F(WorldMapHandlerTest, AFieldDescribedAsItStandsKeepsItsThings)
{
    struct Row {
        const char *label;
        std::vector<mg::TThing> described;
        // True if the things must be the very same instances afterwards; it also decides whether
        // the field may announce a change.
        bool kept;
    };
    const std::vector<mg::TThing> standing { mg::TObject { Ground }, mg::TObject { ids::Wall },
        mg::TObject { ids::Bag } };
    // Only the first row matches in type, order and number. The others differ in one respect each,
    // and in all of them even the things that do match are replaced.
    const Row rows[] = {
        { "the same things", standing, true },
        { "another type on top",
            { mg::TObject { Ground }, mg::TObject { ids::Wall }, mg::TObject { ids::Rope } }, false },
        { "another order", { mg::TObject { Ground }, mg::TObject { ids::Bag }, mg::TObject { ids::Wall } },
            false },
        { "a thing less", { mg::TObject { Ground }, mg::TObject { ids::Wall } }, false },
        { "a thing more",
            { mg::TObject { Ground }, mg::TObject { ids::Wall }, mg::TObject { ids::Bag },
                mg::TObject { ids::Bag } },
            false },
        { "a creature beside them",
            { mg::TObject { Ground }, mg::TObject { ids::Wall }, mg::TObject { ids::Bag },
                mg::TNewCreature { Knight, "Knight" } },
            false },
    };
    const TWorldMapCoordinate c(101, 100, 7);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        makeMap();
        apply(mg::TMapMessageWriter()
                  .fullMap({ 100, 100, 7 }, groundEverywhere)
                  .fieldData({ c.x, c.y, c.z }, standing));
        const std::shared_ptr<TWorldMapField> pField = field(c);
        ASSERT_NE(pField, nullptr);
        // A copy of the list, which holds the old instances for the comparison after the field has
        // changed.
        const auto before = pField->appearanceInstances();
        QSignalSpy changed(pField.get(), &TWorldMapField::appearanceInstancesChanged);
        apply(mg::TMapMessageWriter().fieldData({ c.x, c.y, c.z }, row.described));
        // The field object itself stays in either case; otherwise the spy would be listening to
        // the wrong one.
        ASSERT_EQ(field(c), pField);
        const auto &after = pField->appearanceInstances();
        ASSERT_EQ(after.size(), row.described.size());
        // Compares instances, not types, over the places both lists have. With a thing less that
        // is two places, with a thing more three.
        for (std::size_t place = 0; place < std::min(before.size(), after.size()); ++place)
            EXPECT_EQ(after[place] == before[place], row.kept) << "thing " << place;
        EXPECT_EQ(changed.isEmpty(), row.kept);
    }
}

// A field described without things is removed wherever it stood, the minimap
// hears of it, and whoever hears the storage sees what making and removing
// the field shows: where none stood, a field that appears and goes again.
TEST_F(WorldMapHandlerTest, AFieldDescribedEmptyIsRemovedAndAnnouncedAsBefore)
{
    using dravo::minimap::TWaypointCostMap;
    struct Row {
        const char *label;
        bool fieldBefore;
        bool heard;
        // One entry per announcement of the field, telling whether it was stored at that moment.
        std::vector<bool> fieldSeenInAnnouncements;
    };
    // Without a listener there is nothing to observe, so those rows expect no entries; the end
    // state must be the same in all four.
    const Row rows[] = {
        { "a field, heard", true, true, { false } },
        { "no field, heard", false, true, { true, false } },
        { "a field, unheard", true, false, {} },
        { "no field, unheard", false, false, {} },
    };
    const TWorldMapCoordinate c(102, 100, 7);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        // A storage once heard stays heard: a new map for each row.
        makeMap();
        auto pMinimap = std::make_shared<dravo::minimap::TMinimapTileStorage>();
        pMinimap->setWorldMapStorage(m_pMap->pWorldMapStorage);
        handler().setMinimapTileStorage(pMinimap);
        apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundEverywhere));
        // Gone behind the minimap's back, which still knows the ground.
        if (!row.fieldBefore)
            storage().setField(c, nullptr);
        // Checks the starting point: in every row the minimap still has the cost of plain ground,
        // even where the field is already gone. Otherwise the blocked cost at the end would prove
        // nothing.
        ASSERT_EQ(pMinimap->getWaypointCostMirror().cost(c), 150);
        std::vector<bool> seen;
        if (row.heard) {
            // Connected only after the map is filled and the field perhaps removed, so that just
            // the empty description is recorded. The storage is asked during the announcement, as
            // a listener would do it.
            QObject::connect(&storage(),
                &dravo::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged,
                [&](const TWorldMapCoordinate &coordinate) {
                    if (coordinate == c)
                        seen.push_back(storage().hasField(c));
                });
        }
        apply(mg::TMapMessageWriter().fieldData({ c.x, c.y, c.z }, {}));
        EXPECT_FALSE(storage().hasField(c));
        EXPECT_EQ(seen, row.fieldSeenInAnnouncements);
        EXPECT_EQ(pMinimap->getWaypointCostMirror().cost(c), TWaypointCostMap::BlockedCost);
    }
}

TEST_F(WorldMapHandlerTest, MovesDropEffectsOutsideAndRecordThePosition)
{
    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundEverywhere));
    auto pInside = m_Factory.createFieldEffectInstance(ids::Sparkle, { 100, 100, 7 }, 0, {});
    // Stands on x = 92, the western edge of the area around x = 100. One step east moves the edge
    // to 93 and leaves this effect outside.
    auto pWest = m_Factory.createFieldEffectInstance(ids::Sparkle, { 92, 100, 7 }, 0, {});
    m_pMap->pEffectStorage->addGraphicalEffect(pInside);
    m_pMap->pEffectStorage->addGraphicalEffect(pWest);

    // Reads the text the handler leaves with the process-wide crash handler, so that it can be
    // checked after each kind of move.
    const auto position = [] {
        return ::shared::TCrashHandler::instance().annotations().at(QStringLiteral("Position"));
    };
    apply(mg::TMapMessageWriter().rightColumn({ 100, 100, 7 }, groundEverywhere));
    const auto effects = m_pMap->pEffectStorage->graphicalEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.front(), pInside);
    EXPECT_EQ(position(), QStringLiteral("[101,100,7]"));

    apply(mg::TMapMessageWriter().fullMap({ 32000, 31000, 7 }, groundEverywhere));
    EXPECT_EQ(position(), QStringLiteral("[32000,31000,7]"));
    // Each translation starts anew: it is told where the map stands first.
    apply(mg::TMapMessageWriter()
              .fullMap({ 32000, 31000, 7 }, groundEverywhere)
              .bottomFloor({ 32000, 31000, 7 }, groundEverywhere));
    // Going down shifts the position by one to the north-west: (32000,31000,7) becomes
    // (31999,30999,8).
    EXPECT_EQ(position(), QStringLiteral("[31999,30999,8]"));
    apply(mg::TMapMessageWriter()
              .fullMap({ 31999, 30999, 8 }, groundEverywhere)
              .topRow({ 31999, 30999, 8 }, groundEverywhere));
    EXPECT_EQ(position(), QStringLiteral("[31999,30998,8]"));
}

TEST_F(WorldMapHandlerTest, TheMinimapFollowsTheFieldsOfThePlayersFloor)
{
    using dravo::minimap::TWaypointCostMap;
    auto pMinimap = std::make_shared<dravo::minimap::TMinimapTileStorage>();
    pMinimap->setWorldMapStorage(m_pMap->pWorldMapStorage);
    handler().setMinimapTileStorage(pMinimap);
    // Reads the minimap's mirror of the costs afresh at each call, so it can be used before and
    // after a message.
    const auto cost = [&](const TWorldMapCoordinate &c) { return pMinimap->getWaypointCostMirror().cost(c); };

    apply(mg::TMapMessageWriter().fullMap({ 100, 100, 7 }, groundEverywhere));
    EXPECT_EQ(pMinimap->getCurrentFloor(), 7);
    // 150 is the cost that plain ground has in these tests.
    EXPECT_EQ(cost({ 100, 100, 7 }), 150);
    // Only the floor it follows.
    EXPECT_EQ(cost({ 108, 108, 6 }), TWaypointCostMap::UnknownCost);

    apply(mg::TMapMessageWriter().createOnMap({ 101, 100, 7 }, 255, mg::TObject { ids::Wall }));
    EXPECT_EQ(cost({ 101, 100, 7 }), TWaypointCostMap::BlockedCost);
    // The wall lies at position 1, above the ground. Once it is gone, the cost has to be worked
    // out again from what is left.
    apply(mg::TMapMessageWriter().deleteOnMap({ 101, 100, 7 }, 1));
    EXPECT_EQ(cost({ 101, 100, 7 }), 150);

    // A field that arrives empty is gone from the map, and not walkable.
    apply(mg::TMapMessageWriter().fieldData({ 102, 100, 7 }, {}));
    EXPECT_EQ(cost({ 102, 100, 7 }), TWaypointCostMap::BlockedCost);

    // Without a minimap storage nothing reaches it.
    handler().setMinimapTileStorage(nullptr);
    apply(mg::TMapMessageWriter().createOnMap({ 103, 100, 7 }, 255, mg::TObject { ids::Wall }));
    // The minimap still has the world map storage set, so the unchanged cost shows that updates
    // reach it through the handler and not by the storage alone.
    EXPECT_EQ(cost({ 103, 100, 7 }), 150);
}

} // namespace
