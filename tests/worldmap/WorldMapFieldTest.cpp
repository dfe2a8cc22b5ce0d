/*
 * Checks the rules by which a map field keeps its stack of things: where a thing is put, the limit
 * of ten, the drawing order, elevations and marks, the queries that pick a topmost thing, and the
 * marking of creatures. The fixture's m_Field has a signal spy connected from the start, so it
 * counts as heard; tests about fields that nobody hears make their own. Adding or inserting hands
 * back what did not fit. Describing a whole field announces once for each thing and once more at
 * the end, and the expected counts build on that.
 */
#include "TestAppearances.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "worldmap/storage/TWorldMapField.h"

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

namespace {

using dravo::appearances::TAppearanceType;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapField;
using TEntry = TWorldMapField::TEntry;

// Copies the range, so the result keeps the things and their order even after the field changes.
std::vector<TEntry> listOf(const dravo::worldmap::TWorldMapFieldEntries &entries)
{
    return { entries.begin(), entries.end() };
}

// An outfit that stands for no creature.
struct TBareOutfit : dravo::appearances::TObjectAppearanceInstance {
    using TObjectAppearanceInstance::TObjectAppearanceInstance;
    // This makes the field see an outfit, while the object is no creature's placeholder, which the
    // field would accept.
    bool isOutfit() const override { return true; }
};

class WorldMapFieldTest : public testing::Test {
protected:
    TEntry object(const TTestAppearances::TFlags &flags = {}) { return m_Appearances.object(flags); }

    // A creature of the storage; its placeholder is what stands on fields.
    std::shared_ptr<dravo::creatures::TCreature> creature(
        std::uint32_t id, bool unpassable = false, std::uint8_t type = 1)
    {
        // The storage keeps the creature as well, so it lives on when a test drops the returned
        // pointer, until removeCreature is called.
        auto pCreature = m_Creatures.createCreature(id);
        pCreature->setUnpassable(unpassable ? 1 : 0);
        // In the tests below, type 0 is a player and type 1 a monster.
        pCreature->setType(type);
        pCreature->setPosition(m_Field.coordinate());
        return pCreature;
    }

    std::vector<TEntry> stack() const { return listOf(m_Field.appearanceInstances()); }
    std::vector<TEntry> drawOrder() const { return listOf(m_Field.appearanceInstancesInDrawOrder()); }

    TTestAppearances m_Appearances;
    dravo::creatures::TCreatureStorage m_Creatures;
    TWorldMapField m_Field { TWorldMapCoordinate(100, 100, 7) };
    // Declared after m_Field because it connects to it: it is built after the field and destroyed
    // before it.
    QSignalSpy m_Changed { &m_Field, &TWorldMapField::appearanceInstancesChanged };
};

TEST_F(WorldMapFieldTest, StackingRulesAndDrawOrder)
{
    const TEntry ground = object(flags::ground);
    const TEntry a = object();
    const auto pCreature = creature(1);
    const TEntry placeholder = pCreature->getPlaceholderAppearanceInstance();
    const TEntry b = object();
    const TEntry top = object(flags::top);
    for (const TEntry &entry : { ground, a, placeholder, b, top })
        EXPECT_EQ(m_Field.addAppearanceInstance(entry), nullptr);

    // The top stands right after the ground, then come creatures, then common things with the
    // newest first: b was added after a and stands before it.
    EXPECT_EQ(stack(), (std::vector<TEntry> { ground, top, placeholder, b, a }));
    // After the ground, the rest is drawn from the end of the stack back: the oldest common thing
    // first, the top last.
    EXPECT_EQ(drawOrder(), (std::vector<TEntry> { ground, a, b, placeholder, top }));
    // One signal for each thing added.
    EXPECT_EQ(m_Changed.count(), 5);
    ASSERT_FALSE(m_Changed.isEmpty());
    EXPECT_EQ(m_Changed.last().at(0).value<const TWorldMapField *>(), &m_Field);

    // A second ground lies on the first, below any border.
    const TEntry border = object(flags::clip);
    m_Field.addAppearanceInstance(border);
    const TEntry secondGround = object(flags::ground);
    m_Field.addAppearanceInstance(secondGround);
    EXPECT_EQ(stack()[0], ground);
    EXPECT_EQ(stack()[1], secondGround);
    EXPECT_EQ(stack()[2], border);

    // Bottoms above clips, creatures in arrival order.
    const TEntry wall = object(flags::bottom);
    m_Field.addAppearanceInstance(wall);
    EXPECT_EQ(stack()[3], wall);
    const auto pSecond = creature(2);
    m_Field.addAppearanceInstance(pSecond->getPlaceholderAppearanceInstance());
    // Two grounds, the border, the wall and the top fill positions 0 to 4.
    EXPECT_EQ(m_Field.stackPositionOf(placeholder), 5);
    EXPECT_EQ(m_Field.stackPositionOf(pSecond->getPlaceholderAppearanceInstance()), 6);
    // Drawn last of the creatures: the one lowest in the stack.
    EXPECT_EQ(m_Field.topCreaturePlaceholder(), placeholder);
    // A thing that the field does not hold has no position.
    EXPECT_EQ(m_Field.stackPositionOf(object()), TWorldMapField::NoStackPosition);
}

TEST_F(WorldMapFieldTest, TheEleventhEntryFallsOff)
{
    m_Field.addAppearanceInstance(object(flags::ground));
    // With the ground, nine tops fill the ten places.
    for (int i = 0; i < 9; ++i)
        m_Field.addAppearanceInstance(object(flags::top));
    ASSERT_EQ(stack().size(), 10u);
    const int announced = m_Changed.count();

    // Another top would stand above the ten: it is handed back and nothing changes.
    const TEntry top = object(flags::top);
    EXPECT_EQ(m_Field.addAppearanceInstance(top), top);
    EXPECT_EQ(m_Field.stackPositionOf(top), TWorldMapField::NoStackPosition);
    EXPECT_EQ(m_Changed.count(), announced);

    // A border goes below the tops and pushes the topmost off.
    const TEntry topmost = stack().back();
    const TEntry border = object(flags::clip);
    EXPECT_EQ(m_Field.addAppearanceInstance(border), topmost);
    EXPECT_EQ(stack().size(), 10u);
    EXPECT_EQ(stack()[1], border);
    EXPECT_EQ(m_Field.stackPositionOf(topmost), TWorldMapField::NoStackPosition);
    EXPECT_EQ(m_Changed.count(), announced + 1);

    // Inserting past the top of a full stack pushes off what was inserted.
    const TEntry late = object();
    // A position beyond the stack counts as its end. In a full stack that is an eleventh place, so
    // the new thing itself is handed back.
    EXPECT_EQ(m_Field.insertAppearanceInstance(late, 200), late);
    EXPECT_EQ(stack().size(), 10u);
}

TEST_F(WorldMapFieldTest, SettingTwelveEntriesKeepsTenWithASignalEach)
{
    std::vector<TEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back(object());
    m_Field.setAppearanceInstances(entries);
    // Things described together keep the order given, unlike common things added one by one, where
    // the newest would come first. The last two do not fit.
    EXPECT_EQ(stack(), std::vector<TEntry>(entries.begin(), entries.begin() + 10));
    // One for each of the 12 things, also for the two that were not kept, and the closing one.
    EXPECT_EQ(m_Changed.count(), 13);

    m_Field.setAppearanceInstances({});
    EXPECT_TRUE(m_Field.isEmpty());
    EXPECT_TRUE(drawOrder().empty());
    // An empty description still gives its closing signal: 13 + 1.
    EXPECT_EQ(m_Changed.count(), 14);
}

// A description handed over, whose fresh things nothing else holds, lands as
// the same description shared with its caller does: the same things in both
// orders, a signal for every thing taken, and the creature marked alike.
TEST_F(WorldMapFieldTest, AHandedOverDescriptionLandsAsASharedOne)
{
    const auto pCreature = creature(3);
    const TEntry placeholder = pCreature->getPlaceholderAppearanceInstance();
    // Takes the description by value and gives back a longer one, so calls can be nested.
    const auto things = [this](std::vector<TEntry> description, int count,
                            const TTestAppearances::TFlags &flags) {
        for (int i = 0; i < count; ++i)
            description.push_back(object(flags));
        return description;
    };
    struct TCase {
        const char *name;
        // A function, because each case is run twice and needs fresh things each time: a list
        // handed over must be the one holder of the things made for it.
        std::function<std::vector<TEntry>()> describe;
    };
    // Each case goes past the limit or brings something the field treats specially: more than ten
    // things, a creature within or beyond the first ten, an outfit that is refused, the same thing
    // at two places.
    const TCase cases[] = {
        { "twelve things", [&] { return things({}, 12, {}); } },
        { "a creature among twelve",
            [&] {
                return things({ object(flags::ground), placeholder }, 10, {});
            } },
        { "a creature pushed off",
            [&] {
                std::vector<TEntry> description = things({}, 10, {});
                description.push_back(placeholder);
                return description;
            } },
        { "a bare outfit among things",
            [&] {
                std::vector<TEntry> description = things({ object(flags::ground) }, 2, {});
                description.push_back(std::make_shared<TBareOutfit>(
                    m_Appearances.type({}), dravo::appearances::TAnimationInfo {}));
                return things(description, 2, {});
            } },
        { "a thing named twice",
            [&] {
                std::vector<TEntry> description = things({ object(flags::ground) }, 3, {});
                description.push_back(description[1]);
                return things(description, 1, flags::top);
            } },
        { "tops, then a border below them",
            [&] { return things(things({}, 9, flags::top), 2, flags::clip); } },
    };
    using TIdentities = std::vector<const dravo::appearances::TWorldMapAppearanceInstance *>;
    // Plain pointers, as a copy of the shared ones would be a second holder of things that the
    // handed-over list should hold alone. They are compared and not followed.
    const auto identities = [](const auto &entries) {
        TIdentities result;
        for (const TEntry &entry : entries)
            result.push_back(entry.get());
        return result;
    };
    // The places in the description of the things of one of the field's lists.
    const auto landed = [&identities](const TIdentities &description, const auto &list) {
        // A place is an index in the description, so two runs with different things can be
        // compared: a field that keeps the first three in order gives 0, 1, 2. A thing named twice
        // counts by its first place.
        std::vector<std::ptrdiff_t> places;
        for (const auto *pInstance : identities(list))
            places.push_back(
                std::find(description.begin(), description.end(), pInstance) - description.begin());
        return places;
    };
    struct TLanding {
        std::vector<std::ptrdiff_t> stack;
        std::vector<std::ptrdiff_t> drawOrder;
        int announcements = 0;
        bool creatureOnMap = false;
    };
    const auto describe = [&](const TCase &c, bool handedOver) {
        // A field of its own for each run. Its end also takes the mark off the creature, so the
        // next run starts with the creature off the map.
        TWorldMapField field(m_Field.coordinate());
        QSignalSpy changes(&field, &TWorldMapField::appearanceInstancesChanged);
        std::vector<TEntry> description = c.describe();
        // Taken before the list is handed over, since it can no longer be relied on to name its
        // things afterwards.
        const TIdentities described = identities(description);
        if (handedOver)
            field.setAppearanceInstances(std::move(description));
        else
            field.setAppearanceInstances(description);
        // The creature's mark is read here, while the field still stands.
        return TLanding { landed(described, field.appearanceInstances()),
            landed(described, field.appearanceInstancesInDrawOrder()), changes.count(),
            pCreature->isOnMap() };
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TLanding shared = describe(c, false);
        const TLanding handedOver = describe(c, true);
        EXPECT_LE(shared.stack.size(), 10u);
        EXPECT_EQ(handedOver.stack, shared.stack);
        EXPECT_EQ(handedOver.drawOrder, shared.drawOrder);
        EXPECT_EQ(handedOver.announcements, shared.announcements);
        EXPECT_EQ(handedOver.creatureOnMap, shared.creatureOnMap);
    }
}

// A field that nobody connected to sends no signal; one connected to later,
// by a functor or by name, announces every change from then on.
TEST_F(WorldMapFieldTest, AFieldConnectedToLaterAnnouncesEachChangeFromThen)
{
    // No spy is connected to this field at first, unlike m_Field.
    TWorldMapField field(TWorldMapCoordinate(100, 100, 7));
    field.setAppearanceInstances({ object(flags::ground), object() });
    int heard = 0;
    // A signal naming another field would add 100, so the 5 below also says that each signal named
    // this one.
    QObject::connect(&field, &TWorldMapField::appearanceInstancesChanged,
        [&heard, &field](const TWorldMapField *pField) { heard += pField == &field ? 1 : 100; });
    QSignalSpy byName(&field, SIGNAL(appearanceInstancesChanged(const dravo::worldmap::TWorldMapField *)));
    // If the text does not match the signal's signature, the spy is invalid and its count would
    // stay at 0.
    ASSERT_TRUE(byName.isValid());

    // Three things and the closing signal make 4; the thing added next makes 5.
    field.setAppearanceInstances({ object(flags::ground), object(), object() });
    field.addAppearanceInstance(object());
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(byName.count(), 5);
}

// A field described whole ends as the same things placed one by one would
// leave it: drawing order, elevations and marks, also over an earlier stack.
TEST_F(WorldMapFieldTest, AFieldDescribedWholeEndsAsItsThingsPlacedOneByOne)
{
    const auto high = [](TAppearanceType &t) {
        t.m_Elevation = 8;
        t.m_IsBlockingSight = true;
    };
    m_Field.setAppearanceInstances({ object(flags::ground), object(flags::top) });
    const std::vector<TTestAppearances::TFlags> kinds { flags::ground, flags::clip, flags::bottom, high,
        flags::top, high, {} };
    std::vector<TEntry> entries;
    for (const auto &kind : kinds)
        entries.push_back(object(kind));
    m_Field.setAppearanceInstances(entries);

    // The second field gets things of its own, since an elevation is kept in the thing itself and
    // one shared by both fields would be overwritten.
    TWorldMapField placed(m_Field.coordinate());
    for (const auto &kind : kinds)
        placed.insertAppearanceInstance(object(kind), TWorldMapField::NoStackPosition);
    std::vector<std::uint8_t> placedElevations;
    for (const TEntry &entry : placed.appearanceInstances())
        placedElevations.push_back(entry->getElevation());

    std::vector<std::uint8_t> describedElevations;
    for (const TEntry &entry : m_Field.appearanceInstances())
        describedElevations.push_back(entry->getElevation());
    EXPECT_EQ(describedElevations, placedElevations);
    EXPECT_EQ(m_Field.elevation(), placed.elevation());
    // Two things of elevation 8 each; the others add nothing.
    EXPECT_EQ(m_Field.elevation(), 16);
    EXPECT_EQ(m_Field.isRoof(), placed.isRoof());
    EXPECT_EQ(m_Field.blocksView(), placed.blocksView());
    // This comes from the sight flag of the two high things, though neither of them is a bottom.
    EXPECT_TRUE(m_Field.blocksView());
    std::vector<std::size_t> describedOrder;
    for (const TEntry &entry : drawOrder())
        describedOrder.push_back(m_Field.stackPositionOf(entry));
    std::vector<std::size_t> placedOrder;
    for (const TEntry &entry : placed.appearanceInstancesInDrawOrder())
        placedOrder.push_back(placed.stackPositionOf(entry));
    EXPECT_EQ(describedOrder, placedOrder);
    // These are positions in the stack: the ground, the border and the bottom are drawn upwards,
    // the other four from position 6 back to 3.
    EXPECT_EQ(describedOrder, (std::vector<std::size_t> { 0, 1, 2, 6, 5, 4, 3 }));
}

// Whoever hears a field described whole, entry by entry, finds the marks of
// the earlier stack and no drawing order until the closing announcement
// brings the new ones; also when nobody asked for the earlier ones while they
// stood.
TEST_F(WorldMapFieldTest, AFieldDescribedWholeKeepsItsEarlierMarksUntilItsLastAnnouncement)
{
    struct TSeen {
        bool roof = false;
        bool blocksView = false;
        std::uint8_t elevation = 0;
        // The size of the drawing order, which is 0 while the field is being described.
        std::size_t drawn = 0;
        bool operator==(const TSeen &other) const
        {
            return roof == other.roof && blocksView == other.blocksView && elevation == other.elevation &&
                drawn == other.drawn;
        }
    };
    // Gives the earlier stack all of the marks compared here: a roof, a blocked view and elevation
    // 8.
    const auto wall = [](TAppearanceType &t) {
        t.m_IsBottom = true;
        t.m_IsBlockingSight = true;
        t.m_Elevation = 8;
    };
    // A translucent thing on the ground keeps the ground from being a roof, so the new marks
    // differ from the earlier ones in each value.
    const auto glass = [](TAppearanceType &t) { t.m_IsTranslucent = true; };
    m_Field.setAppearanceInstances({ object(flags::ground), object(wall) });
    std::vector<TSeen> heard;
    // Connected after the first description, so just the announcements of the second one are
    // heard.
    QObject::connect(&m_Field, &TWorldMapField::appearanceInstancesChanged, [this, &heard] {
        heard.push_back({ m_Field.isRoof(), m_Field.blocksView(), m_Field.elevation(), drawOrder().size() });
    });

    m_Field.setAppearanceInstances({ object(flags::ground), object(glass) });
    const TSeen earlier { true, true, 8, 0 };
    // Two things and the closing announcement. A listener that reads the marks at one of the first
    // two still works with those of the old stack.
    EXPECT_EQ(heard, (std::vector<TSeen> { earlier, earlier, TSeen { false, false, 0, 2 } }));
}

TEST_F(WorldMapFieldTest, ElevationIsSummedUpToTwentyFour)
{
    // Three of these add up to 30, more than the field's limit of 24.
    const auto high = [](TAppearanceType &t) { t.m_Elevation = 10; };
    const TEntry first = object(high);
    const TEntry second = object(high);
    const TEntry third = object(high);
    const TEntry floating = object(flags::top);
    // Set on the thing itself; the last check expects the field to leave it alone.
    floating->setElevation(7);
    m_Field.setAppearanceInstances({ first, second, third, floating });
    EXPECT_EQ(m_Field.elevation(), 24);
    // Common objects are drawn newest first: the last of the list lies lowest.
    EXPECT_EQ(third->getElevation(), 0);
    EXPECT_EQ(second->getElevation(), 10);
    EXPECT_EQ(first->getElevation(), 20);
    // Tops keep their own offset.
    EXPECT_EQ(floating->getElevation(), 7);
}

TEST_F(WorldMapFieldTest, RoofAndViewMarks)
{
    // A ground makes a roof unless a translucent thing lies on it, and a bottom that blocks sight
    // makes one even without a ground. A bottom without the sight flag blocks the view when it is
    // both unmovable and unpassable; unmovable alone is not enough.
    struct Row {
        const char *label;
        std::vector<TTestAppearances::TFlags> entries;
        bool roof;
        bool blocksView;
    };
    const Row rows[] = {
        { "ground", { flags::ground }, true, false },
        { "ground and translucent", { flags::ground, [](TAppearanceType &t) { t.m_IsTranslucent = true; } },
            false, false },
        { "sight-blocking bottom", { [](TAppearanceType &t) {
             t.m_IsBottom = true;
             t.m_IsBlockingSight = true;
         } },
            true, true },
        { "solid wall", { [](TAppearanceType &t) {
             t.m_IsBottom = true;
             t.m_IsUnmovable = true;
             t.m_IsUnpassable = true;
         } },
            false, true },
        { "unmovable bottom that can be passed", { [](TAppearanceType &t) {
             t.m_IsBottom = true;
             t.m_IsUnmovable = true;
         } },
            false, false },
        { "nothing", {}, false, false },
    };
    // The rows share m_Field, so a mark left over from one row fails the next: the ground of the
    // first row is a roof, the second row is none.
    for (const Row &row : rows) {
        std::vector<TEntry> entries;
        for (const auto &entryFlags : row.entries)
            entries.push_back(object(entryFlags));
        m_Field.setAppearanceInstances(entries);
        EXPECT_EQ(m_Field.isRoof(), row.roof) << row.label;
        EXPECT_EQ(m_Field.blocksView(), row.blocksView) << row.label;
    }
}

TEST_F(WorldMapFieldTest, WalkabilityStopsAtTheFirstCreature)
{
    const auto noAnimation = [](TAppearanceType &t) { t.m_HasNoMovementAnimation = true; };
    struct Row {
        const char *label;
        // A function, so that the creatures of a row are made when the row is run.
        std::function<std::vector<TEntry>()> entries;
        std::uint8_t walkability;
    };
    // Blocked and NotWalkable are kept apart: an obstacle or an unpassable monster blocks, while a
    // missing ground, a thing without movement animation or an unpassable player makes the field
    // not walkable. In the row with the passable creature an obstacle comes after it in the stack
    // and no longer counts.
    const Row rows[] = {
        { "empty", [] { return std::vector<TEntry> {}; }, TWorldMapField::NotWalkable },
        { "ground", [&] { return std::vector<TEntry> { object(flags::ground) }; }, TWorldMapField::Walkable },
        { "no ground", [&] { return std::vector<TEntry> { object() }; }, TWorldMapField::NotWalkable },
        { "ground and obstacle",
            [&] {
                return std::vector<TEntry> { object(flags::ground), object(flags::unpassable) };
            },
            TWorldMapField::Blocked },
        { "ground and no movement animation",
            [&] {
                return std::vector<TEntry> { object(flags::ground), object(noAnimation) };
            },
            TWorldMapField::NotWalkable },
        { "passable creature",
            [&] {
                return std::vector<TEntry> { object(flags::ground),
                    creature(1, false)->getPlaceholderAppearanceInstance(), object(flags::unpassable) };
            },
            TWorldMapField::Walkable },
        { "unpassable monster",
            [&] {
                return std::vector<TEntry> { object(flags::ground),
                    creature(2, true, 1)->getPlaceholderAppearanceInstance() };
            },
            TWorldMapField::Blocked },
        { "unpassable player",
            [&] {
                return std::vector<TEntry> { object(flags::ground),
                    creature(3, true, 0)->getPlaceholderAppearanceInstance() };
            },
            TWorldMapField::NotWalkable },
    };
    for (const Row &row : rows) {
        m_Field.setAppearanceInstances(row.entries());
        EXPECT_EQ(m_Field.walkability(), row.walkability) << row.label;
    }

    // A creature that is gone counts as no creature: the ground decides.
    const TEntry orphan = creature(4, true)->getPlaceholderAppearanceInstance();
    // The test kept the placeholder but not the creature, so removing it from the storage leaves
    // the placeholder without one.
    m_Creatures.removeCreature(4);
    // The creature was unpassable and an obstacle follows it, yet the field is walkable: the
    // search ends at the placeholder even when its creature is gone.
    m_Field.setAppearanceInstances({ object(flags::ground), orphan, object(flags::unpassable) });
    EXPECT_EQ(m_Field.walkability(), TWorldMapField::Walkable);
    // The placeholder still gives one entry, a null one, so callers have to check each creature
    // they get.
    EXPECT_EQ(m_Field.creatures(), (std::vector<std::shared_ptr<dravo::creatures::TCreature>> { nullptr }));
    m_Field.setAppearanceInstances({ object(flags::ground), orphan });
    EXPECT_FALSE(m_Field.isPathBlocked());
}

TEST_F(WorldMapFieldTest, PathsAreBlockedByObstaclesAndOtherCreatures)
{
    // Makes creature 1 the player's own. It does not block the path, although it is unpassable.
    m_Creatures.setPlayerCreatureID(1);
    const auto pPlayer = creature(1, true);
    const auto pMonster = creature(2, true);
    m_Field.setAppearanceInstances({ object(flags::ground), pPlayer->getPlaceholderAppearanceInstance() });
    EXPECT_FALSE(m_Field.isPathBlocked());
    // An unpassable creature is not an unpassable object; hasAvoidOrCreature is the query that
    // reports it.
    EXPECT_FALSE(m_Field.hasUnpassableObject());
    EXPECT_TRUE(m_Field.hasAvoidOrCreature());

    m_Field.setAppearanceInstances({ object(flags::ground), pMonster->getPlaceholderAppearanceInstance() });
    // The same stack with a creature other than the player's own is blocked.
    EXPECT_TRUE(m_Field.isPathBlocked());
    EXPECT_FALSE(m_Field.hasUnpassableObject());

    m_Field.setAppearanceInstances({ object(flags::ground), object(flags::unpassable) });
    EXPECT_TRUE(m_Field.isPathBlocked());
    EXPECT_TRUE(m_Field.hasUnpassableObject());
    EXPECT_FALSE(m_Field.hasAvoidOrCreature());

    // The flag on an object is enough for the query, without a creature and even without a ground.
    m_Field.setAppearanceInstances({ object([](TAppearanceType &t) { t.m_IsAvoid = true; }) });
    EXPECT_TRUE(m_Field.hasAvoidOrCreature());
}

TEST_F(WorldMapFieldTest, WaypointsAndAutomapColourComeFromTheirOwnEntries)
{
    // The answer of a field without any ground is 255, and without any colour an invalid one.
    EXPECT_EQ(m_Field.groundWaypoints(), 255);
    EXPECT_FALSE(m_Field.automapColor().isValid());
    m_Field.setAppearanceInstances({
        object([](TAppearanceType &t) {
            t.m_BankWaypoints = 90;
            t.m_AutomapColor = Qt::green;
        }),
        object([](TAppearanceType &t) { t.m_BankWaypoints = 200; }),
        object([](TAppearanceType &t) { t.m_AutomapColor = Qt::red; }),
        object(),
    });
    // The first entry with waypoints decides, so 90 and not 200.
    EXPECT_EQ(m_Field.groundWaypoints(), 90);
    // The last entry that has a colour decides. The object after it has none and is passed over.
    EXPECT_EQ(m_Field.automapColor(), QColor(Qt::red));
}

TEST_F(WorldMapFieldTest, TopEntriesForLookUseAndMove)
{
    const auto ignoreLook = [](TAppearanceType &t) {
        t.m_BankWaypoints = 100;
        t.m_IsIgnoreLook = true;
    };
    const auto liquid = [](TAppearanceType &t) { t.m_IsLiquidPool = true; };
    const auto unmovable = [](TAppearanceType &t) { t.m_IsUnmovable = true; };
    const auto forceUse = [](TAppearanceType &t) { t.m_IsForceUse = true; };
    const auto corpse = [](TAppearanceType &t) {
        t.m_IsCorpse = true;
        t.m_IsContainer = true;
    };

    // Nothing on an empty field, without throwing: the picker asks while hovering.
    for (const auto &query : { &TWorldMapField::topMovableEntry, &TWorldMapField::topUseEntry,
             &TWorldMapField::topCorpseContainerEntry, &TWorldMapField::topLookEntry,
             &TWorldMapField::topUseTargetEntry }) {
        const TWorldMapField::TStackEntry result = (m_Field.*query)();
        EXPECT_EQ(result.entry, nullptr);
        // Position 0 is also where a ground lies, so it is the entry and not the position that
        // tells whether something was found.
        EXPECT_EQ(result.position, 0);
    }

    const TEntry unlookable = object(ignoreLook);
    m_Field.setAppearanceInstances({ unlookable });
    // With nothing else on the field, even a thing marked to be ignored when looking is found.
    EXPECT_EQ(m_Field.topLookEntry().entry, unlookable);
    EXPECT_EQ(m_Field.topUseEntry().entry, unlookable);

    const TEntry ground = object(flags::ground);
    const TEntry pool = object(liquid);
    m_Field.setAppearanceInstances({ ground, pool });
    // Both kinds of use pass over the liquid pool and find the ground below it, while looking
    // finds the pool.
    EXPECT_EQ(m_Field.topUseTargetEntry().entry, ground);
    EXPECT_EQ(m_Field.topUseTargetEntry().position, 0);
    EXPECT_EQ(m_Field.topUseEntry().entry, ground);
    EXPECT_EQ(m_Field.topLookEntry().entry, pool);

    // Stack: ground, top, creature, newer object, older object.
    const TEntry top = object(flags::top);
    const auto pCreature = creature(5);
    const TEntry placeholder = pCreature->getPlaceholderAppearanceInstance();
    const TEntry newer = object();
    const TEntry older = object(unmovable);
    m_Field.setAppearanceInstances({ ground, top, placeholder, newer, older });
    // The newer object comes first among the common things, so it lies on top of the older one and
    // can be moved although the older one cannot.
    EXPECT_EQ(m_Field.topMovableEntry().entry, newer);
    EXPECT_EQ(m_Field.topMovableEntry().position, 3);
    // Looking and using something with a target find the creature; plain use passes over it and
    // takes the common thing.
    EXPECT_EQ(m_Field.topLookEntry().entry, placeholder);
    EXPECT_EQ(m_Field.topUseEntry().entry, newer);
    EXPECT_EQ(m_Field.topUseTargetEntry().entry, placeholder);

    // An unmovable object on top leaves nothing to move but the creature below it.
    m_Field.setAppearanceInstances({ ground, placeholder, older });
    EXPECT_EQ(m_Field.topMovableEntry().entry, placeholder);
    m_Field.setAppearanceInstances({ ground, older, newer });
    // Here the unmovable object lies on top of the newer one. The query does not reach below it
    // for something to move.
    EXPECT_EQ(m_Field.topMovableEntry().entry, nullptr);

    const TEntry lever = object(forceUse);
    m_Field.setAppearanceInstances({ ground, lever, newer });
    EXPECT_EQ(m_Field.topUseEntry().entry, lever);
    EXPECT_EQ(m_Field.topUseTargetEntry().entry, lever);

    const TEntry body = object(corpse);
    m_Field.setAppearanceInstances({ ground, body, newer });
    EXPECT_EQ(m_Field.topCorpseContainerEntry().entry, body);
    EXPECT_EQ(m_Field.topCorpseContainerEntry().position, 1);
}

// The queries that search the drawing order hand out the thing itself: it
// stays whole after the field has let go of it.
TEST_F(WorldMapFieldTest, AThingATopQueryFoundOutlivesTheField)
{
    const auto corpse = [](TAppearanceType &t) {
        t.m_IsCorpse = true;
        t.m_IsContainer = true;
    };
    const auto pCreature = creature(3);
    using TQuery = std::function<TEntry(const TWorldMapField &)>;
    // Each function gives back a shared pointer of its own, so the result does not depend on the
    // field's lists.
    const std::pair<const char *, TQuery> queries[] = {
        { "movable", [](const TWorldMapField &field) { return field.topMovableEntry().entry; } },
        { "corpse", [](const TWorldMapField &field) { return field.topCorpseContainerEntry().entry; } },
        { "creature", [](const TWorldMapField &field) { return field.topCreaturePlaceholder(); } },
    };
    for (const auto &[name, query] : queries) {
        SCOPED_TRACE(name);
        // Declared outside the field's block, so it is still there when the field has ended.
        TEntry found;
        {
            TWorldMapField field(TWorldMapCoordinate(100, 100, 7));
            field.setAppearanceInstances({ object(flags::ground),
                pCreature->getPlaceholderAppearanceInstance(), object(corpse), object(flags::top) });
            found = query(field);
            ASSERT_NE(found, nullptr);
            // The thing found is the very one in the stack, at the position that the field gives
            // for it.
            EXPECT_EQ(found, field.appearanceInstanceAt(field.stackPositionOf(found)));
        }
        EXPECT_GE(found.use_count(), 1);
    }
}

TEST_F(WorldMapFieldTest, CreaturesAreMarkedWhileTheyStandOnTheField)
{
    const auto pCreature = creature(7);
    const auto placeholder = pCreature->getPlaceholderAppearanceInstance();
    m_Field.addAppearanceInstance(object(flags::ground));
    m_Field.addAppearanceInstance(placeholder);
    EXPECT_TRUE(pCreature->isOnMap());
    EXPECT_EQ(m_Field.creatures(), (std::vector<std::shared_ptr<dravo::creatures::TCreature>> { pCreature }));

    // Position 0 holds the ground, which is no creature, so nothing is taken.
    EXPECT_EQ(m_Field.takeCreaturePlaceholderAt(0), nullptr);
    EXPECT_EQ(m_Field.takeCreaturePlaceholderAt(1), placeholder);
    EXPECT_FALSE(pCreature->isOnMap());

    // Pushed off a full field, or not taken by it: not on the map.
    std::vector<TEntry> full { object(flags::ground) };
    for (int i = 0; i < 9; ++i)
        full.push_back(object());
    m_Field.setAppearanceInstances(full);
    // The stack is full with ten things, and position 10 is one past its end.
    EXPECT_EQ(m_Field.insertAppearanceInstance(placeholder, 10), placeholder);
    EXPECT_FALSE(pCreature->isOnMap());
    std::vector<TEntry> tops(10);
    for (TEntry &entry : tops)
        entry = object(flags::top);
    m_Field.setAppearanceInstances(tops);
    // Creatures stand after tops, so ten tops leave no place for one.
    EXPECT_EQ(m_Field.addAppearanceInstance(placeholder), placeholder);
    EXPECT_FALSE(pCreature->isOnMap());

    // Replacing it, and the field's end, clear the mark.
    m_Field.setAppearanceInstances({ object(flags::ground), placeholder });
    EXPECT_TRUE(pCreature->isOnMap());
    // Replacing hands back the thing that stood there before.
    EXPECT_EQ(m_Field.replaceAppearanceInstance(1, object()), placeholder);
    EXPECT_FALSE(pCreature->isOnMap());
    {
        // When this field ends, it takes the mark off the creature without being asked to.
        TWorldMapField field(TWorldMapCoordinate(100, 100, 7));
        field.addAppearanceInstance(placeholder);
        EXPECT_TRUE(pCreature->isOnMap());
    }
    EXPECT_FALSE(pCreature->isOnMap());
}

// A creature pushed off or taken away leaves the other one marked, and the
// field's next description or its end still clears that one.
TEST_F(WorldMapFieldTest, TheCreatureLeftOnTheFieldStaysMarkedUntilItIsDescribedAgainOrEnds)
{
    const auto pStaying = creature(7);
    const auto pLeaving = creature(8);
    const TEntry staying = pStaying->getPlaceholderAppearanceInstance();
    const TEntry leaving = pLeaving->getPlaceholderAppearanceInstance();
    // Full, the leaving creature on top.
    std::vector<TEntry> crowded { object(flags::ground) };
    // With the ground and the two creatures that makes ten, and the leaving creature stands last,
    // at position 9.
    for (int i = 0; i < 7; ++i)
        crowded.push_back(object(flags::top));
    crowded.push_back(staying);
    crowded.push_back(leaving);
    // Two ways off the field: a border goes in below the tops and pushes the last thing out, or
    // the creature is taken by its position. Both hand back its placeholder.
    const std::function<TEntry(TWorldMapField &)> waysOff[] = {
        [this](TWorldMapField &field) { return field.addAppearanceInstance(object(flags::clip)); },
        [&leaving](TWorldMapField &field) {
            return field.takeCreaturePlaceholderAt(field.stackPositionOf(leaving));
        },
    };
    for (const auto &takeOff : waysOff) {
        for (const bool describedAgain : { true, false }) {
            SCOPED_TRACE(describedAgain ? "described again" : "ended");
            {
                TWorldMapField field(TWorldMapCoordinate(100, 100, 7));
                // The list is copied and not moved, as the other runs need it whole.
                field.setAppearanceInstances(crowded);
                EXPECT_EQ(takeOff(field), leaving);
                EXPECT_FALSE(pLeaving->isOnMap());
                // An ASSERT, since the check after the block would say nothing about a creature
                // that had lost its mark already.
                ASSERT_TRUE(pStaying->isOnMap());
                if (describedAgain)
                    field.setAppearanceInstances({ object(flags::ground) });
            }
            EXPECT_FALSE(pStaying->isOnMap());
        }
    }
}

// The field keeps its things in both of its lists; a thing that leaves the
// stack in any way is held by neither, and the things that stay keep their
// order in both.
TEST_F(WorldMapFieldTest, AThingOffTheStackIsHeldByNeitherList)
{
    // Each way has to take the given thing off the stack; the pushing one relies on that thing
    // standing last.
    struct Row {
        const char *way;
        std::function<void(TWorldMapField &, const TEntry &)> takeOff;
    };
    const Row rows[] = {
        { "removed",
            [](TWorldMapField &field, const TEntry &entry) {
                field.removeAppearanceInstance(field.stackPositionOf(entry));
            } },
        { "replaced",
            [this](TWorldMapField &field, const TEntry &entry) {
                field.replaceAppearanceInstance(field.stackPositionOf(entry), object());
            } },
        { "pushed off",
            [this](TWorldMapField &field, const TEntry &) {
                // Four things and seven borders are eleven, one more than fits. The borders go in
                // below the common things, so the last of those falls off.
                for (int i = 0; i < 7; ++i)
                    field.addAppearanceInstance(object(flags::clip));
            } },
        { "described again",
            [this](TWorldMapField &field, const TEntry &) {
                field.setAppearanceInstances({ object(flags::ground), object() });
            } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.way);
        TWorldMapField field(TWorldMapCoordinate(100, 100, 7));
        // Watches the thing without holding it.
        std::weak_ptr<dravo::appearances::TWorldMapAppearanceInstance> leaving;
        {
            // The test's own reference ends with this block. If the thing lives on after it, one
            // of the field's lists still holds it.
            const TEntry common = object();
            leaving = common;
            field.setAppearanceInstances({ object(flags::ground), object(flags::bottom), object(), common });
            row.takeOff(field, common);
            EXPECT_EQ(field.stackPositionOf(common), TWorldMapField::NoStackPosition);
        }
        EXPECT_TRUE(leaving.expired());
        const std::vector<TEntry> stack = listOf(field.appearanceInstances());
        const std::vector<TEntry> drawOrder = listOf(field.appearanceInstancesInDrawOrder());
        // The two orders differ, so the lists are compared as sets. The equal sizes then rule out
        // a thing that stands twice in just one of them.
        EXPECT_EQ(std::set<TEntry>(stack.begin(), stack.end()),
            std::set<TEntry>(drawOrder.begin(), drawOrder.end()));
        EXPECT_EQ(stack.size(), drawOrder.size());
    }
}

TEST_F(WorldMapFieldTest, AFieldHoldsEachEntryOnceAndNoOtherOutfits)
{
    const TEntry entry = object();
    m_Field.addAppearanceInstance(entry);
    const int announced = m_Changed.count();
    // Refused because the field already holds it. Null also comes back for a thing that was taken
    // in without pushing anything off, so the result does not tell the two apart.
    EXPECT_EQ(m_Field.insertAppearanceInstance(entry, 0), nullptr);
    EXPECT_EQ(stack().size(), 1u);
    // Described whole from a list that alone holds the entry, it is kept once too.
    TWorldMapField::TEntries twice { object(), nullptr };
    // Filled in a second step, so that no variable beside the list holds the thing.
    twice[1] = twice[0];
    TWorldMapField described(TWorldMapCoordinate(100, 100, 7));
    described.setAppearanceInstances(std::move(twice));
    ASSERT_EQ(listOf(described.appearanceInstances()).size(), 1u);

    // Creatures stand on fields as their placeholders, never as bare outfits.
    const TEntry outfit =
        std::make_shared<TBareOutfit>(m_Appearances.type({}), dravo::appearances::TAnimationInfo {});
    // Handed back like a thing that does not fit, and without an announcement, as the count at the
    // end shows.
    EXPECT_EQ(m_Field.addAppearanceInstance(outfit), outfit);
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_EQ(m_Changed.count(), announced);
}

TEST_F(WorldMapFieldTest, HangingObjectsTakeTheHookOfTheWallBeneath)
{
    const auto southWall = [](TAppearanceType &t) {
        t.m_IsBottom = true;
        t.m_HookDirection = 1;
    };
    const auto picture = m_Appearances.hangable();
    // Without a wall beneath it the picture has no hook direction, which is 0.
    m_Field.setAppearanceInstances({ object(flags::ground), picture });
    EXPECT_EQ(picture->getHookDirection(), 0);
    // The same picture, described again above a wall, takes over the wall's direction.
    m_Field.setAppearanceInstances({ object(flags::ground), object(southWall), picture });
    EXPECT_EQ(picture->getHookDirection(), 1);
}

// A field that nobody hears sums its elevations when they are first asked
// for. Whatever hands them out after a change finds what a field that is
// heard shows at once: the same elevations and hooks of the things, also of
// a thing that leaves the stack, and of the placeholder a creature reads
// without asking the field.
TEST_F(WorldMapFieldTest, AFieldNobodyHearsHandsOutTheElevationsOfOneThatIsHeard)
{
    const auto hookedWall = [](TAppearanceType &t) {
        t.m_IsBottom = true;
        t.m_Elevation = 8;
        t.m_HookDirection = 1;
    };
    const auto step = [](TAppearanceType &t) {
        t.m_IsBottom = true;
        t.m_Elevation = 4;
    };
    const auto crate = [](TAppearanceType &t) { t.m_Elevation = 4; };
    // The elevation and hook of each thing found, -1 for no thing or no hook.
    using TFound = std::vector<int>;
    // Gives numbers instead of things, since the two runs compared below are made with different
    // things.
    const auto ofEntry = [](const TEntry &entry) {
        if (!entry)
            return TFound { -1 };
        const auto *pHangable =
            dynamic_cast<const dravo::appearances::THangableObjectAppearanceInstance *>(entry.get());
        return TFound { entry->getElevation(), pHangable ? pHangable->getHookDirection() : -1 };
    };
    const auto ofList = [&ofEntry](const dravo::worldmap::TWorldMapFieldEntries &entries) {
        TFound found;
        for (const TEntry &entry : entries) {
            const TFound one = ofEntry(entry);
            found.insert(found.end(), one.begin(), one.end());
        }
        return found;
    };
    using TRead = std::function<TFound(TWorldMapField &, const TEntry &placeholder)>;
    struct TCase {
        const char *reader;
        bool withCreature;
        TRead read;
    };
    // Each reader is the first to ask after the change, so a way of reading that does not bring
    // the elevations up to date gives old numbers and fails.
    const TCase cases[] = {
        { "its elevation", false,
            [](TWorldMapField &f, const TEntry &) { return TFound { f.elevation() }; } },
        { "its stack", false,
            [&](TWorldMapField &f, const TEntry &) { return ofList(f.appearanceInstances()); } },
        { "its drawing order", false,
            [&](TWorldMapField &f, const TEntry &) { return ofList(f.appearanceInstancesInDrawOrder()); } },
        { "a thing by position", false,
            [&](TWorldMapField &f, const TEntry &) { return ofEntry(f.appearanceInstanceAt(4)); } },
        { "the thing to look at", false,
            [&](TWorldMapField &f, const TEntry &) { return ofEntry(f.topLookEntry().entry); } },
        { "the thing to use", false,
            [&](TWorldMapField &f, const TEntry &) { return ofEntry(f.topUseEntry().entry); } },
        { "the thing to use with", false,
            [&](TWorldMapField &f, const TEntry &) { return ofEntry(f.topUseTargetEntry().entry); } },
        { "the thing to move", false,
            [&](TWorldMapField &f, const TEntry &) { return ofEntry(f.topMovableEntry().entry); } },
        { "the thing removed", false,
            [&](TWorldMapField &f, const TEntry &) { return ofEntry(f.removeAppearanceInstance(5)); } },
        { "the thing a full stack pushes off", false,
            [&](TWorldMapField &f, const TEntry &) {
                // The field holds ten things by now, so one more at position 1 pushes off the last
                // one.
                return ofEntry(f.insertAppearanceInstance(object(flags::clip), 1));
            } },
        { "the placeholder of a creature", true,
            [&](TWorldMapField &, const TEntry &placeholder) { return ofEntry(placeholder); } },
    };
    // Raised before each use, so each run with a creature gets a new one.
    std::uint32_t creatureId = 10;
    // Described whole, then a step put in below: every thing above it rises.
    const auto changeAndRead = [&](const TCase &c, bool heard) {
        TWorldMapField field(m_Field.coordinate());
        // Stays empty for the field that nobody hears. Declared after the field, so that it is
        // destroyed first.
        std::optional<QSignalSpy> changes;
        if (heard)
            changes.emplace(&field, &TWorldMapField::appearanceInstancesChanged);
        // Nine things, so the step makes ten and pushes none off. Without the step the elevations
        // add up to 8 + 4 + 4 = 16, with it to 20, which is still below the limit of 24.
        std::vector<TEntry> things { object(flags::ground), object(hookedWall), m_Appearances.hangable(),
            object(crate), object(), object(flags::top), object(), object(crate), object() };
        TEntry placeholder;
        if (c.withCreature) {
            placeholder = creature(++creatureId)->getPlaceholderAppearanceInstance();
            // Takes the place of the last thing, so there are still nine.
            things.back() = placeholder;
        }
        field.setAppearanceInstances(std::move(things));
        // The step goes in right above the ground and moves the rest up by one position. The crate
        // now at position 4 then stands on the step, the wall and the crate at position 8: 4 + 8 +
        // 4 = 16.
        field.insertAppearanceInstance(object(step), 1);
        return c.read(field, placeholder);
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.reader);
        const TFound heard = changeAndRead(c, true);
        EXPECT_EQ(changeAndRead(c, false), heard);
        // Two runs that both gave a single 0 would agree without showing that any elevation was
        // summed.
        EXPECT_NE(heard, (TFound { 0 }));
    }
}

// Whoever hears a field, by listening or by a connection, may read the
// elevation of a thing it holds straight from the thing: when it is told of
// the change, the thing already stands where the change put it. While the
// field is described whole it still finds the elevation of the stack before,
// also when that stack stood while nobody heard the field.
TEST_F(WorldMapFieldTest, WhoeverHearsAChangeFindsTheThingsRisenAlready)
{
    struct THeldThing final : dravo::worldmap::IWorldMapFieldListener {
        void onFieldAppearanceInstancesChanged(const TWorldMapField *pField) override
        {
            // The thing first: asking the field could bring it up to date.
            thingElevation = thing->getElevation();
            fieldElevations.push_back(pField->elevation());
        }
        TEntry thing;
        // One value for each announcement, in order.
        std::vector<int> fieldElevations;
        // The value read last; -1 until the first announcement.
        int thingElevation = -1;
    };
    const auto wall = [](TAppearanceType &t) {
        t.m_IsBottom = true;
        t.m_Elevation = 8;
    };
    using THear = std::function<void(TWorldMapField &, THeldThing &)>;
    const std::pair<const char *, THear> hearers[] = {
        { "listener", [](TWorldMapField &field, THeldThing &held) { field.setListener(&held); } },
        { "connection",
            [](TWorldMapField &field, THeldThing &held) {
                QObject::connect(&field, &TWorldMapField::appearanceInstancesChanged,
                    [&held](
                        const TWorldMapField *pField) { held.onFieldAppearanceInstancesChanged(pField); });
            } },
    };
    for (const auto &[name, hear] : hearers) {
        SCOPED_TRACE(name);
        // Declared before the field, so the listener is still there while the field ends.
        THeldThing held;
        held.thing = object();
        TWorldMapField field(m_Field.coordinate());
        // Described before anybody hears the field, and its elevation of 8 + 8 = 16 is not asked
        // for here. The first announcement of the next description must report it all the same.
        field.setAppearanceInstances({ object(flags::ground), object(wall), object(wall) });
        hear(field, held);
        field.setAppearanceInstances({ object(flags::ground), object(wall), held.thing });
        // The three things are announced while the old stack's 16 still holds, and the closing
        // announcement brings the new 8.
        EXPECT_EQ(held.fieldElevations, (std::vector<int> { 16, 16, 16, 8 }));
        EXPECT_EQ(held.thingElevation, 8);
        // A single insertion has no closing announcement. The one it makes comes with the new
        // numbers already: two walls of 8 below the thing give 16.
        field.insertAppearanceInstance(object(wall), 1);
        EXPECT_EQ(held.fieldElevations.back(), 16);
        EXPECT_EQ(held.thingElevation, 16);
    }
}

TEST_F(WorldMapFieldTest, RemovingOutOfRangeChangesNothingButStillAnnounces)
{
    m_Field.addAppearanceInstance(object());
    const int announced = m_Changed.count();
    EXPECT_EQ(m_Field.removeAppearanceInstance(5), nullptr);
    EXPECT_EQ(m_Field.appearanceInstanceAt(5), nullptr);
    EXPECT_EQ(stack().size(), 1u);
    // One more than before: the removal that found nothing was announced, while asking for
    // position 5 was not.
    EXPECT_EQ(m_Changed.count(), announced + 1);
}

} // namespace
