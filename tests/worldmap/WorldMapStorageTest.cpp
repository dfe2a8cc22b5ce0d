/*
 * Exercises the world map storage through gtest and QSignalSpy: which coordinates it keeps fields
 * for, what it announces when they change or are forgotten, and how creatures are placed and moved
 * on them. A fixture builds one storage over a small volume, and most tests first put ground on
 * fields, then creatures, and only then act and compare. The recurring rule is the projection: a
 * floor n levels below the top floor of a volume covers the same rectangle shifted n fields west
 * and north. Many tests also count signals, so the order in which fields are made, spies attached
 * and spies cleared is part of what they check. The last tests compare the storage with cell lists
 * computed independently from that rule.
 */
#include "TestAppearances.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "minimap/tiles/TMinimapDataOfOneField.h"
#include "minimap/tiles/TWaypointCostMap.h"
#include "network/ManualClock.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QSignalSpy>

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapExtent;
using dravo::worldmap::TWorldMapField;
using dravo::worldmap::TWorldMapStorage;

// Shared setup for the tests below. gtest builds a new fixture for each test, so nothing stored in
// one test reaches the next, while the rows of a table inside one test do share the storage and
// have to clean up or reset it themselves.
class WorldMapStorageTest : public testing::Test {
protected:
    // The volume has to be set before a test makes fields, because the storage makes them only
    // inside it. With this origin and extent, floor 0 covers x 99 to 116 and y 101 to 114, and
    // floor 7 covers x 92 to 109 and y 94 to 107.
    WorldMapStorageTest()
    {
        // The 450 ms step time expected in MovedCreaturesTurnAndStep rests on this formula
        // together with the beat of 50 ms.
        m_pSpeed->setSpeedFormula(100, 10, -300);
        m_pSpeed->setBeatDuration(50);
        // The volume streamed around (100, 100, 7).
        m_pStorage->setStoredVolume(TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8)));
    }

    // Adds one ground object to the field, making the field first if needed. The coordinate must
    // lie in the stored volume, since fieldOrCreate returns null elsewhere and the result is used
    // unchecked. A second call for the same coordinate stacks another object rather than replacing
    // the first. When the field is new, the call causes two announcements: one for making it and
    // one for the added object.
    std::shared_ptr<TWorldMapField> groundAt(const TWorldMapCoordinate &coordinate, int waypoints = 150)
    {
        auto pField = m_pStorage->fieldOrCreate(coordinate);
        pField->addAppearanceInstance(
            m_Appearances.object([waypoints](dravo::appearances::TAppearanceType &t) {
                t.m_BankWaypoints = static_cast<std::uint16_t>(waypoints);
            }));
        return pField;
    }

    // Creates a creature with the given id and places its placeholder on the field. The field must
    // exist already, normally through groundAt, or placeCreature throws. On a field holding just
    // one ground object the creature lands at stack position 1, which several tests rely on.
    std::shared_ptr<dravo::creatures::TCreature> creatureAt(
        const TWorldMapCoordinate &coordinate, std::uint32_t id)
    {
        auto pCreature = m_Creatures.createCreature(id);
        pCreature->setSpeed(220);
        m_pStorage->placeCreature(pCreature->getPlaceholderAppearanceInstance(), coordinate);
        return pCreature;
    }

    // Reduces the recorded signals to their distinct coordinates, losing order and repeats. Two
    // signals for one coordinate yield a single entry, so a test that cares about repeats must
    // check the spy's count as well.
    std::set<TWorldMapCoordinate> coordinatesOf(QSignalSpy &spy)
    {
        std::set<TWorldMapCoordinate> result;
        for (const QList<QVariant> &arguments : spy)
            result.insert(arguments.at(0).value<TWorldMapCoordinate>());
        return result;
    }

    TTestAppearances m_Appearances;
    dravo::creatures::TCreatureStorage m_Creatures;
    // The storage and the tests share this clock, so the start time of a movement can be compared
    // exactly with its current value.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<dravo::creatures::TCreatureMovementSpeedCalculator>();
    // Declared after the speed calculator and the clock because its initializer reads both, and
    // members are initialized in declaration order. Moving it above them would hand null pointers
    // to the storage.
    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(m_pSpeed, m_pClock);
};

// A coordinate (x, y, z) is inside when (x + z, y + z) falls in the rectangle of floor 0 and z is
// one of the volume's floors.
TEST_F(WorldMapStorageTest, MembershipIsJudgedOnTheTopFloorsProjection)
{
    TWorldMapStorage storage(m_pSpeed, m_pClock);
    // Covers x 92 to 109 and y 94 to 107 on floor 0; the end is exclusive, so x 110 is already
    // outside.
    storage.setStoredVolume(TWorldMapCuboid({ 92, 94, 0 }, TWorldMapExtent(18, 14, 8)));
    struct Row {
        TWorldMapCoordinate coordinate;
        bool inside;
    };
    // The rows pair the last coordinate inside with the first outside. For example, (84, 87, 7)
    // projects to (91, 94), one column west of the origin, while (85, 87, 7) projects exactly onto
    // it.
    const Row rows[] = {
        { { 100, 100, 7 }, true }, // projects to (107, 107)
        { { 100, 100, 8 }, false }, // below the last floor
        { { 92, 94, 0 }, true },
        { { 91, 94, 0 }, false },
        { { 109, 107, 0 }, true },
        { { 110, 107, 0 }, false },
        { { 85, 87, 7 }, true }, // (92, 94) seen from floor 7
        { { 84, 87, 7 }, false },
    };
    for (const Row &row : rows)
        EXPECT_EQ(storage.isInStoredVolume(row.coordinate), row.inside)
            << row.coordinate.x << "," << row.coordinate.y << "," << row.coordinate.z;
}

TEST_F(WorldMapStorageTest, StoredVolumeGrowsByTheMarginsAndForgetsFieldsOutside)
{
    QSignalSpy volumeChanged(m_pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged);
    QSignalSpy information(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);

    // Fields of the westmost projected column on floors 7 and 0, and one beside it.
    const TWorldMapCoordinate west7(92, 100, 7);
    // Projects to the same column as west7: 92 + 7 and 99 + 0 are both 99. The inner field
    // projects to column 100 and so survives a step of one column east.
    const TWorldMapCoordinate west0(99, 107, 0);
    const TWorldMapCoordinate inner(93, 100, 7);
    for (const auto &coordinate : { west7, west0, inner })
        groundAt(coordinate);
    // Making and filling the three fields was announced too; clearing the spy leaves only what the
    // volume changes cause.
    information.clear();

    // The same volume again: nothing announced, nothing forgotten.
    m_pStorage->setStoredVolume(TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8)));
    EXPECT_EQ(volumeChanged.count(), 0);
    EXPECT_EQ(information.count(), 0);

    // One column east.
    m_pStorage->setStoredVolume(TWorldMapCuboid({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8)));
    ASSERT_EQ(volumeChanged.count(), 1);
    EXPECT_EQ(volumeChanged.at(0).at(0).value<TWorldMapCuboid>().origin(), TWorldMapCoordinate(100, 101, 0));
    EXPECT_EQ(coordinatesOf(information), (std::set<TWorldMapCoordinate> { west7, west0 }));
    // The set above hides repeats, so the count shows that each of the two forgotten fields was
    // announced once.
    EXPECT_EQ(information.count(), 2);
    EXPECT_FALSE(m_pStorage->hasField(west7));
    EXPECT_TRUE(m_pStorage->hasField(inner));

    // Margins take effect with the next volume.
    m_pStorage->setHorizontalMargins(1, 2);
    m_pStorage->setVerticalMargins(3, 4);
    // Changing the margins alone leaves the current volume as it was.
    EXPECT_EQ(m_pStorage->storedVolume().extent().x, 18);
    // The arguments equal the volume already stored, but the margins now enlarge it, so it counts
    // as a change.
    m_pStorage->setStoredVolume(TWorldMapCuboid({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8)));
    const TWorldMapCuboid grown = m_pStorage->storedVolume();
    // The horizontal margins are west then east, the vertical ones north then south. The origin
    // moves from (100, 101) to (100 - 1, 101 - 3) = (99, 98), and the end from (118, 115) to (118
    // + 2, 115 + 4) = (120, 119).
    EXPECT_EQ(grown.origin(), TWorldMapCoordinate(99, 98, 0));
    EXPECT_EQ(grown.end(), TWorldMapCoordinate(120, 119, 8));
    EXPECT_EQ(volumeChanged.count(), 2);
}

TEST_F(WorldMapStorageTest, FieldsAreMadeAndSetOnlyInsideTheVolume)
{
    QSignalSpy information(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    // Outside the volume, asking for a field yields null and storing one is ignored, both without
    // an exception or an announcement.
    EXPECT_EQ(m_pStorage->fieldOrCreate({ 50, 50, 7 }), nullptr);
    m_pStorage->setField({ 50, 50, 7 }, std::make_shared<TWorldMapField>(TWorldMapCoordinate(50, 50, 7)));
    EXPECT_EQ(information.count(), 0);
    EXPECT_FALSE(m_pStorage->hasField({ 50, 50, 7 }));

    const auto pField = m_pStorage->fieldOrCreate({ 100, 100, 7 });
    ASSERT_NE(pField, nullptr);
    // Asking again returns the same field and announces nothing, which is why the count below is
    // still 1.
    EXPECT_EQ(m_pStorage->fieldOrCreate({ 100, 100, 7 }), pField);
    EXPECT_EQ(information.count(), 1);

    // Every change of a stored field is announced with its coordinate.
    pField->addAppearanceInstance(m_Appearances.object());
    EXPECT_EQ(information.count(), 2);

    // Removing a field that is not there is still announced.
    m_pStorage->setField({ 101, 100, 7 }, nullptr);
    EXPECT_EQ(information.count(), 3);
    // Storing null removes the field, with a single announcement. The local pointer keeps the
    // field object alive, so the last step can change it after its removal.
    m_pStorage->setField({ 100, 100, 7 }, nullptr);
    EXPECT_EQ(information.count(), 4);
    EXPECT_FALSE(m_pStorage->hasField({ 100, 100, 7 }));
    // A field no longer stored is no longer heard.
    pField->addAppearanceInstance(m_Appearances.object());
    EXPECT_EQ(information.count(), 4);
}

// Storing a field makes the storage listen to it. Storing it again, at the same coordinate or at
// another one, must not add a second listener, and the announcement carries the field's own
// coordinate rather than the slot it was stored in last.
TEST_F(WorldMapStorageTest, AFieldStoredAgainIsHeardOncePerChange)
{
    const TWorldMapCoordinate here(100, 100, 7);
    const auto pField = std::make_shared<TWorldMapField>(here);
    m_pStorage->setField(here, pField);
    m_pStorage->setField(here, pField);
    m_pStorage->setField({ 101, 100, 7 }, pField);
    // Attached after the three calls to setField, so only the change below is counted.
    QSignalSpy information(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    pField->addAppearanceInstance(m_Appearances.object());
    ASSERT_EQ(information.count(), 1);
    EXPECT_EQ(information.at(0).at(0).value<TWorldMapCoordinate>(), here);
}

TEST_F(WorldMapStorageTest, AFieldKeptBeyondItsStorageStillChanges)
{
    // Declared outside the inner block so that the field outlives the storage that made it.
    std::shared_ptr<TWorldMapField> pKept;
    {
        TWorldMapStorage storage(m_pSpeed, m_pClock);
        storage.setStoredVolume(m_pStorage->storedVolume());
        pKept = storage.fieldOrCreate({ 100, 100, 7 });
        ASSERT_NE(pKept, nullptr);
    }
    QSignalSpy changed(pKept.get(), &TWorldMapField::appearanceInstancesChanged);
    pKept->addAppearanceInstance(m_Appearances.object());
    EXPECT_EQ(changed.count(), 1);
    // The storage has to detach itself from its fields when it is destroyed. A listener left
    // behind would point to a destroyed object at the next change of the kept field.
    EXPECT_EQ(pKept->listener(), nullptr);
}

// The storage may make a forgotten field again for a new coordinate: only when
// nothing else holds or hears it, and then as a new field, after the
// forgotten one's things and creature were let go when it was forgotten.
TEST_F(WorldMapStorageTest, AForgottenFieldComesBackOnlyAsANewFieldAndOnlyWhenNoOneKnowsIt)
{
    // The ways in which something outside may still know the field: by a shared pointer, by a
    // connection to its change signal, or by a connection to its destroyed signal. The two
    // connections do not keep the field alive, but each forbids handing the same object out again
    // under another coordinate.
    enum class EKnown { Not, Held, Heard, HeardOfItsEnd };
    const struct Row {
        const char *name;
        EKnown known;
    } rows[] = {
        { "known by no one", EKnown::Not },
        { "held", EKnown::Held },
        { "heard", EKnown::Heard },
        { "heard of its end", EKnown::HeardOfItsEnd },
    };
    const TWorldMapCuboid volume = m_pStorage->storedVolume();
    const TWorldMapCuboid east({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8));
    // The westmost field of floor 7, which a step east forgets, and the
    // eastmost one the step brings.
    const TWorldMapCoordinate west(92, 100, 7);
    // Projects to column 117, the last one of the eastern volume and one beyond the first volume.
    const TWorldMapCoordinate arriving(110, 100, 7);
    std::uint32_t creatureId = 1;
    // Each row returns to the first volume, which forgets the arriving field of the row before and
    // makes the west column available again.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_pStorage->setStoredVolume(volume);
        std::shared_ptr<TWorldMapField> pForgotten = groundAt(west);
        // A roof that blocks the view and lifts what lies on it.
        auto pThing = m_Appearances.object([](dravo::appearances::TAppearanceType &t) {
            t.m_BankWaypoints = 100;
            t.m_IsBlockingSight = true;
            t.m_Elevation = 8;
        });
        // A weak pointer shows whether the thing was released without keeping it alive. The local
        // shared pointer is reset after the thing is added for the same reason.
        const std::weak_ptr<dravo::appearances::TObjectAppearanceInstance> thing = pThing;
        pForgotten->addAppearanceInstance(pThing);
        pThing.reset();
        const auto pCreature = creatureAt(west, creatureId++);
        // Confirms that the field carries state that could leak into a new one: it now holds the
        // ground, the roof and the creature, the three instances counted at the end.
        ASSERT_TRUE(pForgotten->isRoof() && pForgotten->blocksView() && pForgotten->elevation() != 0);
        ASSERT_TRUE(pCreature->isOnMap());
        // Optional because merely constructing a spy connects to the field, which would turn the
        // other rows into the heard case.
        std::optional<QSignalSpy> heard;
        bool ended = false;
        if (row.known == EKnown::Heard)
            heard.emplace(pForgotten.get(), &TWorldMapField::appearanceInstancesChanged);
        if (row.known == EKnown::HeardOfItsEnd)
            QObject::connect(pForgotten.get(), &QObject::destroyed, [&ended] { ended = true; });
        // Outside the held row, the storage must be the field's only owner when the volume moves.
        if (row.known != EKnown::Held)
            pForgotten.reset();

        m_pStorage->setStoredVolume(east);

        // Only a field somebody still holds keeps its contents. There the creature stays on the
        // map and the thing stays alive; in the other rows both are let go while the volume is
        // being set, before a new field is requested.
        EXPECT_EQ(pCreature->isOnMap(), row.known == EKnown::Held);
        EXPECT_EQ(thing.expired(), row.known != EKnown::Held);
        EXPECT_EQ(ended, row.known == EKnown::HeardOfItsEnd);
        const std::shared_ptr<TWorldMapField> pNew = m_pStorage->fieldOrCreate(arriving);
        ASSERT_NE(pNew, nullptr);
        EXPECT_NE(pNew, pForgotten);
        EXPECT_EQ(pNew->coordinate(), arriving);
        EXPECT_TRUE(pNew->isEmpty());
        EXPECT_TRUE(pNew->appearanceInstancesInDrawOrder().empty());
        EXPECT_FALSE(pNew->isRoof());
        EXPECT_FALSE(pNew->blocksView());
        EXPECT_EQ(pNew->elevation(), 0);
        EXPECT_TRUE(pNew->creatures().empty());
        QSignalSpy information(
            m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
        // The change must be reported under the arriving coordinate; a reused object still tied to
        // its old place would report the western one.
        pNew->addAppearanceInstance(m_Appearances.object());
        EXPECT_EQ(coordinatesOf(information), (std::set<TWorldMapCoordinate> { arriving }));
        // Neither forgetting the old field nor changing the new one may reach a listener of the
        // old one.
        if (heard) {
            EXPECT_EQ(heard->count(), 0);
        }
        // Runs only in the held row: the forgotten field keeps its coordinate and its three
        // instances for whoever holds it.
        if (pForgotten) {
            EXPECT_EQ(pForgotten->coordinate(), west);
            EXPECT_EQ(pForgotten->appearanceInstances().size(), 3);
        }
    }
}

// A coordinate inside the volume but without a field is treated as closed: it blocks walking and
// counts as unpassable although no object is there. The two cost defaults differ, with 255 for the
// ground waypoints and 254 for the minimap.
TEST_F(WorldMapStorageTest, DefaultsWhereThereIsNoField)
{
    const TWorldMapCoordinate nowhere(100, 100, 7);
    EXPECT_EQ(m_pStorage->elevationAt(nowhere), 0);
    EXPECT_EQ(m_pStorage->groundWaypointsAt(nowhere), 255);
    EXPECT_EQ(m_pStorage->walkabilityAt(nowhere), TWorldMapField::Blocked);
    EXPECT_TRUE(m_pStorage->hasUnpassableObjectAt(nowhere));
    EXPECT_FALSE(m_pStorage->hasGroundAt(nowhere));
    EXPECT_FALSE(m_pStorage->hasTranslucentAt(nowhere));
    EXPECT_EQ(m_pStorage->instanceAt({ nowhere, 0 }), nullptr);

    const auto pData = m_pStorage->minimapDataAt(nowhere);
    EXPECT_FALSE(pData->color.isValid());
    EXPECT_EQ(pData->waypointCost, 254);
    EXPECT_TRUE(pData->pathFlag);
    EXPECT_TRUE(pData->blocksPath);
}

// The minimap cost is capped at 250 for a field that exists: ground of 300 waypoints reports 250,
// while 90 passes unchanged. A field without ground also reports 250 and sets pathFlag, yet does
// not block the path, which sets it apart from the wall and from a coordinate without a field.
TEST_F(WorldMapStorageTest, MinimapDataDescribesTheField)
{
    auto pField = groundAt({ 100, 100, 7 }, 300);
    pField->addAppearanceInstance(
        m_Appearances.object([](dravo::appearances::TAppearanceType &t) { t.m_AutomapColor = Qt::blue; }));
    groundAt({ 101, 100, 7 }, 90)->addAppearanceInstance(m_Appearances.object(flags::unpassable));
    m_pStorage->fieldOrCreate({ 102, 100, 7 })->addAppearanceInstance(m_Appearances.object());

    const auto open = m_pStorage->minimapDataAt({ 100, 100, 7 });
    EXPECT_EQ(open->color, QColor(Qt::blue));
    EXPECT_EQ(open->waypointCost, 250);
    EXPECT_FALSE(open->pathFlag);
    EXPECT_FALSE(open->blocksPath);

    // The result is keyed by coordinate and holds one entry for each field of the floor; a floor
    // without fields gives an empty map.
    const auto floor = m_pStorage->minimapDataOfFloor(7);
    ASSERT_EQ(floor.size(), 3u);
    const auto &wall = floor.at({ 101, 100, 7 });
    EXPECT_EQ(wall.waypointCost, 90);
    EXPECT_TRUE(wall.pathFlag);
    EXPECT_TRUE(wall.blocksPath);
    const auto &noGround = floor.at({ 102, 100, 7 });
    EXPECT_EQ(noGround.waypointCost, 250);
    EXPECT_TRUE(noGround.pathFlag);
    EXPECT_FALSE(noGround.blocksPath);
    EXPECT_TRUE(m_pStorage->minimapDataOfFloor(6).empty());
}

TEST_F(WorldMapStorageTest, CreaturePlaceholderAtNamesWhatItFound)
{
    const TWorldMapCoordinate coordinate(100, 100, 7);
    groundAt(coordinate);
    // Returns the text of the exception, or an empty string if the lookup succeeds, so an
    // unexpected success fails the comparisons below.
    const auto message = [this](const dravo::worldmap::TWorldMapCoordinateWithStackPosition &position) {
        try {
            m_pStorage->creaturePlaceholderAt(position);
        } catch (const std::runtime_error &error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message({ coordinate, 3 }),
        "No creature found at coordinate(100,100,7)/position(3). Found appearance was null");
    // A coordinate outside the volume produces the same wording as a stack position beyond the
    // end.
    EXPECT_EQ(message({ { 1, 1, 7 }, 0 }),
        "No creature found at coordinate(1,1,7)/position(0). Found appearance was null");
    // Position 0 holds the ground, which exists but is no creature, so the message describes it.
    // Searching backwards from index 0 matches only at the start of the string, which leaves the
    // type id after the prefix unchecked.
    const std::string found = message({ coordinate, 0 });
    EXPECT_EQ(found.rfind("No creature found at coordinate(100,100,7)/position(0). Found appearance was "
                          "FoundAppearanceInstance::AppearanceType( 1000 ), FoundAppearanceInstanceTypeId( ",
                  0),
        0u)
        << found;
    EXPECT_NE(found.find("TWorldMapAppearanceInstance"), std::string::npos) << found;

    const auto pCreature = creatureAt(coordinate, 5);
    EXPECT_EQ(
        m_pStorage->creaturePlaceholderAt({ coordinate, 1 }), pCreature->getPlaceholderAppearanceInstance());
}

// Both failures are told apart by their message. In each try block ADD_FAILURE reports the case
// where nothing was thrown.
TEST_F(WorldMapStorageTest, PlacingNeedsAFieldAndALivingCreature)
{
    const auto pCreature = m_Creatures.createCreature(5);
    try {
        m_pStorage->placeCreature(pCreature->getPlaceholderAppearanceInstance(), { 100, 100, 7 });
        ADD_FAILURE();
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "target field not existing");
    }
    groundAt({ 100, 100, 7 });
    // Only the placeholder is kept here. Once the creature is removed from the creature storage,
    // the placeholder no longer leads to a creature, which is the second failure.
    const auto pOrphan = m_Creatures.createCreature(6)->getPlaceholderAppearanceInstance();
    m_Creatures.removeCreature(6);
    try {
        m_pStorage->placeCreature(pOrphan, { 100, 100, 7 });
        ADD_FAILURE();
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(),
            "pCreatureInstance is not linked to a creature which should be placed at [100,100,7]");
    }
    // The creature rejected earlier for lack of a field can be placed now, so the failed attempt
    // did not spoil it.
    m_pStorage->placeCreature(pCreature->getPlaceholderAppearanceInstance(), { 100, 100, 7 });
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_TRUE(pCreature->isOnMap());
}

// The look directions are 0 north, 1 east, 2 south and 3 west. On a diagonal the horizontal part
// decides, so north-east looks east. Only a move to a neighbouring field is animated as a step; a
// move of five fields is a jump that turns the creature without a tween, and a move to its own
// field leaves the direction alone.
TEST_F(WorldMapStorageTest, MovedCreaturesTurnAndStep)
{
    struct Row {
        const char *label;
        TWorldMapCoordinate target;
        std::uint8_t look;
        bool steps;
    };
    const Row rows[] = {
        { "north-east", { 101, 99, 7 }, 1, true },
        { "west", { 99, 100, 7 }, 3, true },
        { "jump south", { 100, 105, 7 }, 2, false },
        { "jump north", { 100, 95, 7 }, 0, false },
        { "same field", { 100, 100, 7 }, 2, false },
    };
    std::uint32_t id = 10;
    for (const Row &row : rows) {
        WorldMapStorageTest::SetUp();
        const TWorldMapCoordinate start(100, 100, 7);
        groundAt(start);
        // In the same-field row the ground is already there; a second one would shift the creature
        // away from stack position 1, which the move below names.
        if (!m_pStorage->hasField(row.target))
            groundAt(row.target, 100);
        const auto pCreature = creatureAt(start, ++id);
        // Facing south beforehand makes a turn visible in the rows that expect another direction.
        pCreature->setLookDirection(2);

        m_pStorage->moveCreature({ start, 1 }, row.target);
        EXPECT_EQ(pCreature->getPosition(), row.target) << row.label;
        EXPECT_EQ(pCreature->getLookDirection(), row.look) << row.label;
        EXPECT_EQ(pCreature->isMoving(), row.steps) << row.label;
        EXPECT_EQ(m_pStorage->field(row.target)->topCreaturePlaceholder(),
            pCreature->getPlaceholderAppearanceInstance())
            << row.label;
        // The target has ground of 100 waypoints and the start 150, so the expected duration also
        // shows that the target's ground decides it. The diagonal row expects the same 450 ms as
        // the straight one.
        if (row.steps) {
            // The ground of 100 waypoints at speed 220 takes 450 ms: 9 beats of 50.
            EXPECT_EQ(pCreature->getMovementTween()->getStartTime(), m_pClock->now) << row.label;
            EXPECT_EQ(pCreature->getMovementTween()->getEndTime(), m_pClock->now + 450) << row.label;
        }
        // When the target is the start itself, the creature is still standing there.
        if (row.target != start) {
            EXPECT_EQ(m_pStorage->field(start)->creatures().size(), 0u) << row.label;
        }
        // The rows share one storage, so both fields are removed; otherwise the next row would
        // stack a second ground on the start. In the same-field row the second call removes
        // nothing, which is allowed.
        m_pStorage->setField(row.target, nullptr);
        m_pStorage->setField(start, nullptr);
    }
}

// A move must not take the creature off its field unless it can be completed. Here the target has
// no field, so afterwards the stack position, the creature's position and its on-map state are all
// unchanged.
TEST_F(WorldMapStorageTest, AMoveThatFailsLeavesTheCreatureWhereItWas)
{
    const TWorldMapCoordinate start(100, 100, 7);
    groundAt(start);
    const auto pCreature = creatureAt(start, 5);
    EXPECT_THROW(m_pStorage->moveCreature({ start, 1 }, { 101, 100, 7 }), std::runtime_error);
    EXPECT_EQ(m_pStorage->field(start)->stackPositionOf(pCreature->getPlaceholderAppearanceInstance()), 1);
    EXPECT_EQ(pCreature->getPosition(), start);
    EXPECT_TRUE(pCreature->isOnMap());

    // Stack position 0 is the ground, not a creature. The attempt must leave both the ground and
    // the creature on the field.
    EXPECT_THROW(m_pStorage->moveCreature({ start, 0 }, { 101, 100, 7 }), std::runtime_error);
    EXPECT_EQ(m_pStorage->field(start)->appearanceInstances().size(), 2u);
}

// The context stores a coordinate and a stack position that may no longer match the map. A
// position past the end of the stack and a coordinate without a field both give null instead of an
// exception.
TEST_F(WorldMapStorageTest, InstanceAtCheckedGivesNothingForWhatIsGone)
{
    const TWorldMapCoordinate coordinate(100, 100, 7);
    const auto pField = groundAt(coordinate);
    using TContext = dravo::input::TLocationWorldMapCoordinateWithStackPositionContext;
    EXPECT_EQ(m_pStorage->instanceAtChecked(TContext(coordinate, 0)), pField->appearanceInstances()[0].get());
    EXPECT_EQ(m_pStorage->instanceAtChecked(TContext(coordinate, 1)), nullptr);
    EXPECT_EQ(m_pStorage->instanceAtChecked(TContext({ 101, 100, 7 }, 0)), nullptr);
}

// Two different questions about what lies above: the visible floors follow the diagonal line of
// projection, while open sky looks straight up at the same x and y.
TEST_F(WorldMapStorageTest, OpenSkyAndFirstVisibleFloor)
{
    const TWorldMapCoordinate player(100, 100, 7);
    groundAt(player);
    EXPECT_TRUE(m_pStorage->isUnderOpenSky(player));
    // With nothing above, the view reaches the top floor, 0.
    EXPECT_EQ(dravo::worldmap::firstVisibleFloor(*m_pStorage, player), 0);
    EXPECT_TRUE(dravo::worldmap::hasNoGroundAbove(*m_pStorage, player, 0));

    // A roof diagonally above, on the player's line of sight.
    groundAt({ 101, 101, 6 });
    // (101, 101, 6) and the player at (100, 100, 7) both project to (107, 107), so the roof cuts
    // the view down to the player's own floor.
    EXPECT_EQ(dravo::worldmap::firstVisibleFloor(*m_pStorage, player), 7);
    EXPECT_FALSE(dravo::worldmap::hasNoGroundAbove(*m_pStorage, player, 0));
    EXPECT_TRUE(dravo::worldmap::hasNoGroundAbove(*m_pStorage, player, 7));

    // The sky is judged over the same x and y on the floors above.
    EXPECT_TRUE(m_pStorage->isUnderOpenSky(player));
    groundAt({ 100, 100, 5 });
    EXPECT_FALSE(m_pStorage->isUnderOpenSky(player));
    // Seen from floor 4, the ground on floor 5 lies below and covers nothing.
    EXPECT_TRUE(m_pStorage->isUnderOpenSky({ 100, 100, 4 }));

    // Below floor 7 there is no open sky, even with no field on the floors asked about.
    for (const int floor : { 8, 11, 15 })
        EXPECT_FALSE(m_pStorage->isUnderOpenSky({ 100, 100, floor }));
    EXPECT_GE(dravo::worldmap::firstVisibleFloor(*m_pStorage, { 100, 100, 12 }), 10);
}

// Walkable fields of the start's floor carry their ground waypoints as the cost, and 254 stands
// for what cannot be used: an unpassable object, ground of 0 waypoints, an object marked as avoid,
// or a coordinate on another floor.
TEST_F(WorldMapStorageTest, WaypointCostsOfTheStartsFloor)
{
    const TWorldMapCoordinate start(100, 100, 7);
    const TWorldMapCoordinate target(103, 100, 7);
    groundAt(start);
    groundAt(target, 80);
    groundAt({ 101, 100, 7 }, 120);
    groundAt({ 102, 100, 7 })->addAppearanceInstance(m_Appearances.object(flags::unpassable));
    groundAt({ 101, 101, 7 }, 0);
    groundAt({ 101, 99, 7 })
        ->addAppearanceInstance(
            m_Appearances.object([](dravo::appearances::TAppearanceType &t) { t.m_IsAvoid = true; }));
    groundAt({ 101, 100, 6 });
    // Creatures stand on both ends to show that they do not turn the start or the target into
    // blocked cells.
    creatureAt(start, 5);
    creatureAt(target, 6);

    const auto pCosts = m_pStorage->waypointCostMap(start, target);
    EXPECT_EQ(pCosts->cost(start), 150);
    EXPECT_EQ(pCosts->cost(target), 80);
    EXPECT_EQ(pCosts->cost({ 101, 100, 7 }), 120);
    EXPECT_EQ(pCosts->cost({ 102, 100, 7 }), 254);
    EXPECT_EQ(pCosts->cost({ 101, 101, 7 }), 254);
    EXPECT_EQ(pCosts->cost({ 101, 99, 7 }), 254);
    EXPECT_EQ(pCosts->cost({ 101, 100, 6 }), 254);
}

// Every cell of the stored volume holds a field; each new volume must forget
// exactly the fields it no longer covers, announced in the order of the
// fields, whether it moved by a column, a row, a floor, far away or changed
// its size.
TEST_F(WorldMapStorageTest, ANewVolumeForgetsExactlyTheFieldsItNoLongerCoversInFieldOrder)
{
    // Lists the cells of a volume independently of the storage. The shift counts from the volume's
    // own first floor, not from floor 0: a volume with origin (100, 102, 1) starts at x 100 on
    // floor 1 and at x 99 on floor 2.
    const auto fieldsOf = [](const TWorldMapCuboid &volume) {
        std::set<TWorldMapCoordinate> cells;
        const TWorldMapCoordinate &origin = volume.origin();
        for (int floor = 0; floor < volume.extent().z; ++floor) {
            for (int y = origin.y - floor; y < volume.end().y - floor; ++y) {
                for (int x = origin.x - floor; x < volume.end().x - floor; ++x)
                    cells.insert(TWorldMapCoordinate(x, y, origin.z + floor));
            }
        }
        return cells;
    };
    struct Row {
        const char *move;
        TWorldMapCuboid volume;
    };
    // The rows build on each other, each starting from the volume the previous one left. A step of
    // one column east drops 14 rows on 8 floors, 112 fields; the larger volume contains the
    // smaller one before it, so that row expects no announcement.
    const Row rows[] = {
        { "one column east", TWorldMapCuboid({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "one column west", TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "one row south", TWorldMapCuboid({ 99, 102, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "one row north", TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "one floor down", TWorldMapCuboid({ 100, 102, 1 }, TWorldMapExtent(18, 14, 8)) },
        { "smaller", TWorldMapCuboid({ 103, 104, 2 }, TWorldMapExtent(9, 7, 3)) },
        { "larger", TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8)) },
        { "far away", TWorldMapCuboid({ 2000, 2000, 0 }, TWorldMapExtent(18, 14, 8)) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.move);
        const std::set<TWorldMapCoordinate> before = fieldsOf(m_pStorage->storedVolume());
        // Fills the current volume completely, so that a field wrongly kept or wrongly dropped
        // cannot go unnoticed.
        for (const TWorldMapCoordinate &coordinate : before)
            ASSERT_NE(m_pStorage->fieldOrCreate(coordinate), nullptr);
        QSignalSpy information(
            m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);

        m_pStorage->setStoredVolume(row.volume);

        const std::set<TWorldMapCoordinate> after = fieldsOf(row.volume);
        std::vector<TWorldMapCoordinate> forgotten;
        // The set iterates in coordinate order, so the expected list comes out in the order the
        // announcements must follow.
        for (const TWorldMapCoordinate &coordinate : before) {
            if (after.count(coordinate) == 0)
                forgotten.push_back(coordinate);
            EXPECT_EQ(m_pStorage->hasField(coordinate), after.count(coordinate) != 0);
        }
        std::vector<TWorldMapCoordinate> announced;
        for (const QList<QVariant> &arguments : information)
            announced.push_back(arguments.at(0).value<TWorldMapCoordinate>());
        // Comparing vectors checks order and repeats along with the coordinates.
        EXPECT_EQ(announced, forgotten);
    }
}

// A storage that nobody connected to sends no signal; one connected to later
// announces each change of a field from then on: made, changed, removed and
// forgotten.
TEST_F(WorldMapStorageTest, AStorageConnectedToLaterAnnouncesEachChangeFromThen)
{
    const TWorldMapCoordinate kept(100, 105, 7);
    const TWorldMapCoordinate west(92, 105, 7);
    // Both fields are made before anyone is connected, so neither appears in the announced list
    // for that.
    m_pStorage->fieldOrCreate(west);
    groundAt(kept);
    std::vector<TWorldMapCoordinate> announced;
    QObject::connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged,
        [&announced](const TWorldMapCoordinate &coordinate) { announced.push_back(coordinate); });

    const TWorldMapCoordinate made(101, 105, 7);
    groundAt(made);
    m_pStorage->field(kept)->removeAppearanceInstance(0);
    m_pStorage->setField(kept, nullptr);
    m_pStorage->setStoredVolume(TWorldMapCuboid({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8)));

    // Two entries for the made field are its creation and its ground; two for the kept one are the
    // removed ground and the removed field. The last is the western field, which the step east
    // forgets.
    EXPECT_EQ(announced, (std::vector<TWorldMapCoordinate> { made, made, kept, kept, west }));
}

// A slot that sets another volume while the storage forgets the fields of
// the last one, near by or far away: the storage ends with the fields both
// volumes keep, and each field it forgets is announced once. Every fifth
// field is stored, few enough that a volume far away walks the fields.
TEST_F(WorldMapStorageTest, AVolumeSetWhileTheLastOneIsForgottenLeavesWhatBothKeep)
{
    const TWorldMapCuboid first = m_pStorage->storedVolume();
    const TWorldMapCuboid east({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8));
    std::vector<TWorldMapCoordinate> cells;
    for (int floor = 0; floor < first.extent().z; ++floor) {
        for (int y = first.origin().y - floor; y < first.end().y - floor; ++y) {
            for (int x = first.origin().x - floor; x < first.end().x - floor; ++x) {
                if ((x + y) % 5 == 0)
                    cells.emplace_back(x, y, first.origin().z + floor);
            }
        }
    }
    // The near volume still overlaps the eastern one, so some fields survive; the far one shares
    // no cell with it, so none should.
    const TWorldMapCuboid nestedVolumes[] = {
        TWorldMapCuboid({ 100, 103, 0 }, TWorldMapExtent(18, 14, 8)),
        TWorldMapCuboid({ 2000, 2000, 0 }, TWorldMapExtent(18, 14, 8)),
    };
    for (const TWorldMapCuboid &nested : nestedVolumes) {
        SCOPED_TRACE(nested.origin().x);
        m_pStorage->setStoredVolume(first);
        for (const TWorldMapCoordinate &coordinate : cells)
            ASSERT_NE(m_pStorage->fieldOrCreate(coordinate), nullptr);
        bool moved = false;
        std::vector<TWorldMapCoordinate> announced;
        const QMetaObject::Connection connection =
            QObject::connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged,
                [&](const TWorldMapCoordinate &coordinate) {
                    announced.push_back(coordinate);
                    // The first announcement sets the nested volume from inside the outer call.
                    // The flag is raised before that call because the nested change announces
                    // fields through this same slot, which would otherwise set the volume again
                    // each time.
                    if (!std::exchange(moved, true))
                        m_pStorage->setStoredVolume(nested);
                });

        m_pStorage->setStoredVolume(east);
        // The slot captures locals of this loop round by reference, so it must be disconnected
        // before they go out of scope and the next round sets a volume again.
        QObject::disconnect(connection);

        ASSERT_TRUE(moved);
        std::size_t forgotten = 0;
        for (const TWorldMapCoordinate &coordinate : cells) {
            // A field must lie in both volumes to survive, because the outer call has to finish
            // forgetting for the eastern volume although the nested one is set in the middle of
            // it.
            const bool kept = dravo::worldmap::isInProjectedVolume(east, coordinate) &&
                dravo::worldmap::isInProjectedVolume(nested, coordinate);
            EXPECT_EQ(m_pStorage->hasField(coordinate), kept);
            if (!kept) {
                ++forgotten;
                EXPECT_EQ(std::count(announced.begin(), announced.end(), coordinate), 1);
            }
        }
        // Each forgotten field was counted once above; the equal total rules out announcements for
        // coordinates where no field was stored.
        EXPECT_EQ(announced.size(), forgotten);
    }
}

// The visitor sees what fieldsInVolume lists, in its order, also for volumes
// of fewer floors and for fields on floors outside the volume.
TEST_F(WorldMapStorageTest, VisitingAVolumeMeetsTheFieldsItLists)
{
    // The loops deliberately reach past the stored volume, where no field is made. The step of 3
    // in x leaves gaps, so the visitor has to cope with empty cells.
    for (int z = 0; z < 8; ++z) {
        for (int y = 90; y < 125; ++y) {
            for (int x = 85; x < 125; x += 3)
                m_pStorage->fieldOrCreate(TWorldMapCoordinate(x, y, z));
        }
    }
    // Besides the whole volume these are its lower three floors' depth, a single floor, a volume
    // that overlaps the stored one only at a corner of each floor, and one entirely outside it.
    const TWorldMapCuboid volumes[] = {
        m_pStorage->storedVolume(),
        TWorldMapCuboid({ 99, 101, 5 }, TWorldMapExtent(18, 14, 3)),
        TWorldMapCuboid({ 104, 103, 7 }, TWorldMapExtent(6, 5, 1)),
        TWorldMapCuboid({ 92, 94, 0 }, TWorldMapExtent(10, 10, 2)),
        TWorldMapCuboid({ 300, 300, 0 }, TWorldMapExtent(10, 10, 8)),
    };
    for (const TWorldMapCuboid &volume : volumes) {
        SCOPED_TRACE(testing::Message() << volume.origin().x << "," << volume.origin().y << ","
                                        << volume.origin().z << " depth " << volume.extent().z);
        // Field addresses are recorded with the coordinates, so both ways of walking must deliver
        // the same objects and not merely the same places.
        std::vector<std::pair<TWorldMapCoordinate, const TWorldMapField *>> listed;
        for (const auto &[coordinate, pField] : m_pStorage->fieldsInVolume(volume)) {
            EXPECT_TRUE(dravo::worldmap::isInProjectedVolume(volume, coordinate));
            listed.emplace_back(coordinate, pField.get());
        }
        std::vector<std::pair<TWorldMapCoordinate, const TWorldMapField *>> visited;
        m_pStorage->forEachFieldInVolume(
            volume, [&visited](const TWorldMapCoordinate &coordinate, const TWorldMapField &field) {
                visited.emplace_back(coordinate, &field);
            });
        EXPECT_EQ(visited, listed);
        // Counts the filled grid directly by the projection rule, so a field left out by both the
        // list and the visitor would still be noticed.
        std::size_t inside = 0;
        for (int z = 0; z < 8; ++z) {
            for (int y = 90; y < 125; ++y) {
                for (int x = 85; x < 125; x += 3)
                    inside += dravo::worldmap::isInProjectedVolume(volume, TWorldMapCoordinate(x, y, z)) &&
                        m_pStorage->isInStoredVolume(TWorldMapCoordinate(x, y, z));
            }
        }
        EXPECT_EQ(listed.size(), inside);
    }
}

// The walk in no order also meets the fields that wait beside the ring, which
// a volume larger than a ring makes share slots: x and x + 512 do here. Each
// volume forgets the fields of the one before.
TEST_F(WorldMapStorageTest, VisitingEveryFieldMeetsWhatTheStoredVolumeLists)
{
    struct TCase {
        const char *name;
        TWorldMapCuboid volume;
        std::vector<TWorldMapCoordinate> fields;
    };
    // In the second case 2515 is 2003 + 512 and 2517 is 2005 + 512, so the first four fields
    // compete for one slot. The fifth, (2999, 2999, 7), is the last cell of the volume.
    const TCase cases[] = {
        { "the streamed volume", TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8)),
            { { 100, 102, 0 }, { 116, 114, 0 }, { 99, 101, 7 }, { 92, 94, 7 }, { 105, 107, 3 } } },
        { "a volume larger than a ring", TWorldMapCuboid({ 2000, 2000, 7 }, TWorldMapExtent(1000, 1000, 1)),
            { { 2003, 2005, 7 }, { 2515, 2005, 7 }, { 2003, 2517, 7 }, { 2515, 2517, 7 },
                { 2999, 2999, 7 } } },
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_pStorage->setStoredVolume(c.volume);
        for (const TWorldMapCoordinate &coordinate : c.fields)
            ASSERT_TRUE(m_pStorage->fieldOrCreate(coordinate));
        std::vector<std::pair<TWorldMapCoordinate, const TWorldMapField *>> listed;
        for (const auto &[coordinate, pField] : m_pStorage->fieldsInVolume(m_pStorage->storedVolume()))
            listed.emplace_back(coordinate, pField.get());
        std::vector<std::pair<TWorldMapCoordinate, const TWorldMapField *>> visited;
        m_pStorage->forEachField(
            [&visited](const TWorldMapCoordinate &coordinate, const TWorldMapField &field) {
                visited.emplace_back(coordinate, &field);
            });
        // forEachField promises no order, whereas fieldsInVolume lists by coordinate; sorting
        // makes the two comparable.
        std::sort(visited.begin(), visited.end());
        // Ties the list to the number of fields made, so two equally incomplete walks cannot pass
        // as equal.
        EXPECT_EQ(listed.size(), c.fields.size());
        EXPECT_EQ(visited, listed);
    }
}

} // namespace
