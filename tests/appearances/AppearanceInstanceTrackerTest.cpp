/*
 * Exercises the counting that ties live appearance instances to the spritesheets their types draw
 * from. The tracker gives out instances through make_shared, counts them per type, asks for a
 * type's sheets by signal when its first instance appears, and gives the sheets up when the last
 * one ends. A sheet's use count is therefore a number of live types, not of instances. Most tests
 * share a fixture with two types that overlap in one sheet, and read the emitted requests back
 * through a signal spy. Later tests leave the fixture and build instances, storages and the raw
 * counters directly, among them one on the order in which a storage, its instances and the tracker
 * must end.
 */
#include "animation/animator/TAnimator.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/TAppearanceType.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

using namespace dravo::appearances;

// Builds a type with one sprite per named sheet, all in the initial object frame group and in the
// order given. Only the sheet name of each sprite is set, which is what the mapping needs to tell
// the sheets of a type.
TAppearanceType typeDrawingFrom(std::uint16_t id, std::initializer_list<const char *> sheets)
{
    TAppearanceType type;
    type.m_ID = id;
    TFrameGroup &group = type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    for (const char *sheet : sheets) {
        auto sprite = std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>();
        sprite->m_SpritesheetFile = QString::fromLatin1(sheet);
        group.m_Sprites.push_back(sprite);
    }
    return type;
}

// Lists the first argument of every recorded emission, in the order of emission. It fits any
// signal whose first argument converts to a string, so it also reads the manager's report of
// missing sheets.
QStringList requested(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &call : spy)
        names << call.at(0).toString();
    return names;
}

// Both types draw from a.png, so its use count can be 0, 1 or 2, while b.png and c.png each belong
// to one type. The members depend on their order: m_Tracker is built from m_pMapping, and being
// declared last it ends before the types it counts.
class AppearanceInstanceTrackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A local with nothing added to it is enough, since the sheet names already stand in the
        // sprites. The tracker was built before these calls but shares the mapping, so it sees the
        // types added here.
        dravo::sprites::TSpritesheetsMetadataManager metadata;
        m_pMapping->addAppearanceType(metadata, m_Shared);
        m_pMapping->addAppearanceType(metadata, m_Other);
    }

    // The sheets are listed out of order on purpose: a request that names a.png first shows that
    // the tracker sorts them.
    TAppearanceType m_Shared = typeDrawingFrom(10, { "b.png", "a.png" });
    TAppearanceType m_Other = typeDrawingFrom(11, { "a.png", "c.png" });
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    TAppearanceInstanceTracker m_Tracker { m_pMapping };
};

TEST_F(AppearanceInstanceTrackerTest, FirstInstanceRequestsTheSheetsLastReleasesThem)
{
    QSignalSpy spy(&m_Tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID);
    {
        std::vector<std::shared_ptr<TObjectAppearanceInstance>> instances;
        for (int i = 0; i < 3; ++i)
            instances.push_back(
                m_Tracker.make_shared<TObjectAppearanceInstance>(m_Shared, TAnimationInfo {}));
        // Three instances, yet one request for each sheet: the second and third find the type
        // already alive.
        EXPECT_EQ(requested(spy), (QStringList { "a.png", "b.png" }));
        EXPECT_EQ(m_Tracker.getInstanceCount(m_Shared), 3U);
        // One type uses a.png, however many of its instances live.
        EXPECT_EQ(m_Tracker.getSpritesheetUseCount("a.png"), 1);

        // The first instance of the second type adds its own use: a.png goes from 1 to 2.
        const auto other = m_Tracker.make_shared<TObjectAppearanceInstance>(m_Other, TAnimationInfo {});
        EXPECT_EQ(m_Tracker.getSpritesheetUseCount("a.png"), 2);
    }
    // Leaving the scope ended `other` and then the three instances, so both types fell to zero and
    // each gave up its sheets.
    EXPECT_EQ(m_Tracker.getInstanceCount(m_Shared), 0U);
    EXPECT_EQ(m_Tracker.getSpritesheetUseCount("a.png"), 0);
    EXPECT_EQ(m_Tracker.getSpritesheetUseCount("c.png"), 0);

    // The spy still holds the requests made inside the scope, a.png and b.png and then a.png and
    // c.png, and would mix them into the next list.
    spy.clear();
    const auto again = m_Tracker.make_shared<TObjectAppearanceInstance>(m_Shared, TAnimationInfo {});
    EXPECT_EQ(requested(spy), (QStringList { "a.png", "b.png" }));
}

TEST_F(AppearanceInstanceTrackerTest, ReleasesOnManyThreadsWhileThisOneMakesKeepEveryCountExact)
{
    // Instances end on other threads while this one makes and drops more of
    // the same types, so that one type's count keeps reaching zero. No end may
    // be lost, and the sheets must be counted by exactly the types still alive.
    constexpr int Threads = 4;
    constexpr int InstancesPerThread = 1000;
    // Holds the count of m_Other at one or more throughout, so that only m_Shared can reach zero.
    // Each round must come back to this single instance.
    const auto pKept = m_Tracker.make_shared<TObjectAppearanceInstance>(m_Other, TAnimationInfo {});
    for (int round = 0; round < 20; ++round) {
        std::vector<std::vector<std::shared_ptr<TObjectAppearanceInstance>>> batches(Threads);
        // Each batch gets 500 instances of either type, so four batches put 2000 of each on top of
        // the kept one.
        for (auto &batch : batches) {
            for (int i = 0; i < InstancesPerThread; ++i)
                batch.push_back(m_Tracker.make_shared<TObjectAppearanceInstance>(
                    i % 2 == 0 ? m_Shared : m_Other, TAnimationInfo {}));
        }
        std::vector<std::thread> releasers;
        // A releaser empties only its own batch, so the vectors need no lock and the tracker's
        // counts are all the threads contend for. The batches must stay in place until the joins,
        // as the threads hold references to them.
        for (auto &batch : batches)
            releasers.emplace_back([&batch] { batch.clear(); });
        // The returned pointer is a temporary and dies with its statement, so every turn raises
        // and lowers the count on this thread while the releasers lower it on theirs.
        for (int i = 0; i < InstancesPerThread; ++i)
            m_Tracker.make_shared<TObjectAppearanceInstance>(m_Shared, TAnimationInfo {});
        // The joins must come before the checks: earlier the counts are still moving, and a
        // failing ASSERT would return with threads still joinable, which terminates the program.
        for (std::thread &releaser : releasers)
            releaser.join();

        // Only the kept instance of m_Other is left, so a.png and c.png have one use each and
        // b.png has none.
        ASSERT_EQ(m_Tracker.getInstanceCount(m_Shared), 0U) << "round " << round;
        ASSERT_EQ(m_Tracker.getInstanceCount(m_Other), 1U) << "round " << round;
        ASSERT_EQ(m_Tracker.getSpritesheetUseCount("a.png"), 1) << "round " << round;
        ASSERT_EQ(m_Tracker.getSpritesheetUseCount("b.png"), 0) << "round " << round;
        ASSERT_EQ(m_Tracker.getSpritesheetUseCount("c.png"), 1) << "round " << round;
    }

    // The type that kept reaching zero asks for its sheets again.
    QSignalSpy spy(&m_Tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID);
    // The kept instance still uses a.png, yet the request names it again: a type coming back to
    // life asks for all its sheets, whether or not another type already holds them.
    const auto pAgain = m_Tracker.make_shared<TObjectAppearanceInstance>(m_Shared, TAnimationInfo {});
    EXPECT_EQ(requested(spy), (QStringList { "a.png", "b.png" }));
}

// An instance that outlives its tracker would later report its end to freed
// memory; the tracker stops the program where the fault is made, in the builds
// that are shipped and tested too.
TEST_F(AppearanceInstanceTrackerTest, ATrackerEndingBeforeItsInstancesAborts)
{
    // The child process runs the test binary anew instead of continuing from a bare fork, which
    // matters in a program whose other tests start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // pLive is declared after pTracker and still holds its instance when the tracker is reset,
    // which is the order that must abort. It happens in the child process, so this one goes on.
    EXPECT_DEATH(
        {
            auto pTracker = std::make_unique<TAppearanceInstanceTracker>(m_pMapping);
            const auto pLive = pTracker->make_shared<TObjectAppearanceInstance>(m_Shared, TAnimationInfo {});
            pTracker.reset();
        },
        "Appearance instances outlive the tracker");
    // The counterpart in the permitted order: the instance ends first, its count is back at zero,
    // and the tracker goes without complaint.
    auto pTracker = std::make_unique<TAppearanceInstanceTracker>(m_pMapping);
    pTracker->make_shared<TObjectAppearanceInstance>(m_Shared, TAnimationInfo {}).reset();
    pTracker.reset();
}

// Things made on another thread are counted as they are made, ask for their
// sheets at once, and count their sheets once this thread has counted them.
TEST_F(AppearanceInstanceTrackerTest, ThingsMadeOnAnotherThreadAreCountedAndAskForTheirSheets)
{
    QSignalSpy spy(&m_Tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID);
    std::vector<std::shared_ptr<TObjectAppearanceInstance>> made;
    // Joined at once, so `made`, the spy and the counts are read only after the thread has
    // finished with them.
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            made.push_back(m_Tracker.make_shared<TObjectAppearanceInstance>(m_Shared, TAnimationInfo {}));
    }).join();
    EXPECT_EQ(m_Tracker.getInstanceCount(m_Shared), 3U);
    // Checks that the sheet was asked for, leaving open how often and in which order.
    EXPECT_TRUE(requested(spy).contains(QStringLiteral("a.png")));
    EXPECT_EQ(m_Tracker.getSpritesheetUseCount("a.png"), 1);
    // Dropped here, the type's last things release its sheets.
    made.clear();
    EXPECT_EQ(m_Tracker.getInstanceCount(m_Shared), 0U);
    EXPECT_EQ(m_Tracker.getSpritesheetUseCount("a.png"), 0);
}

// registerInstance hands out the counter that the matching unregisterInstance takes back. The
// second release finds the count at zero and must leave it there, neither going negative nor
// wrapping to a huge number.
TEST_F(AppearanceInstanceTrackerTest, UnbalancedReleaseLeavesTheCountAtZero)
{
    TAppearanceInstanceCounts::TCounter &counter = m_Tracker.registerInstance(m_Other);
    m_Tracker.unregisterInstance(m_Other, counter);
    m_Tracker.unregisterInstance(m_Other, counter);
    EXPECT_EQ(m_Tracker.getInstanceCount(m_Other), 0U);
}

// Throws after its base is fully built, so the base destructor runs during unwinding although
// make_shared never returns an instance.
class TInstanceFailingToConstruct : public TObjectAppearanceInstance {
public:
    TInstanceFailingToConstruct(const TAppearanceType &type, const TAnimationInfo &animationInfo)
        : TObjectAppearanceInstance(type, animationInfo)
    {
        throw std::runtime_error("no instance");
    }
};

// The exception must pass through make_shared unchanged and leave no trace in the counts. A
// leftover count would keep the sheets in use for good, and would make the tracker abort when the
// fixture ends.
TEST_F(AppearanceInstanceTrackerTest, AnInstanceThatFailsToConstructIsNotCounted)
{
    EXPECT_THROW(
        m_Tracker.make_shared<TInstanceFailingToConstruct>(m_Shared, TAnimationInfo {}), std::runtime_error);
    EXPECT_EQ(m_Tracker.getInstanceCount(m_Shared), 0U);
    EXPECT_EQ(m_Tracker.getSpritesheetUseCount("a.png"), 0);
}

TEST_F(AppearanceInstanceTrackerTest, RequestedSheetsAreSortedAndDistinct)
{
    QSignalSpy spy(&m_Tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID);
    // The two types name four sheets between them, a.png twice, and three requests go out.
    m_Tracker.requestSpritesheets({ &m_Shared, &m_Other });
    EXPECT_EQ(requested(spy), (QStringList { "a.png", "b.png", "c.png" }));
    // Asking for sheets ahead of time makes no instance, so the type still counts as not alive.
    EXPECT_EQ(m_Tracker.getInstanceCount(m_Shared), 0U);
}

TEST_F(AppearanceInstanceTrackerTest, EachRequestAsksForItsOwnSheetsOnly)
{
    // The tracker keeps its list between requests: a smaller request after a
    // larger one must not repeat what the larger one held.
    const struct {
        // A set of pointers is ordered by address, which can differ from run to run, so the
        // expected order can come only from sorting the names.
        std::set<const TAppearanceType *> types;
        QStringList sheets;
    } requests[] = {
        { { &m_Shared, &m_Other }, { "a.png", "b.png", "c.png" } },
        { { &m_Other }, { "a.png", "c.png" } },
        { {}, {} },
        { { &m_Shared }, { "a.png", "b.png" } },
    };
    // A new spy for each request starts empty, so it holds what that one request emitted. The
    // empty set of types must emit nothing.
    for (const auto &request : requests) {
        QSignalSpy spy(&m_Tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID);
        m_Tracker.requestSpritesheets(request.types);
        EXPECT_EQ(requested(spy), request.sheets);
    }
}

TEST_F(AppearanceInstanceTrackerTest, ARequestFromASlotOfTheSignalLeavesTheRunningOneWhole)
{
    QStringList sheets;
    bool nested = false;
    // Connected without a receiver object, the lambda runs directly inside the emission, while the
    // outer request is still going through its list.
    QObject::connect(&m_Tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID,
        [&](const dravo::sprites::TSpritesheetID &spritesheetID) {
            sheets << spritesheetID;
            // Only the first call finds the flag false and starts a nested request. Without the
            // flag, every emission would start another one and the recursion would not end.
            if (std::exchange(nested, true))
                return;
            m_Tracker.requestSpritesheets({ &m_Other });
        });
    m_Tracker.requestSpritesheets({ &m_Shared });
    // The outer request emits a.png, the slot records it and runs the nested request, giving a.png
    // and c.png, and then the outer one goes on with b.png. Had the nested request overwritten the
    // outer list, b.png would be lost or replaced.
    EXPECT_EQ(sheets, (QStringList { "a.png", "a.png", "c.png", "b.png" }));
}

TEST_F(AppearanceInstanceTrackerTest, RequestedSheetsReachTheSpritesheetManager)
{
    dravo::sprites::TSpritesheetManager manager(
        std::make_shared<dravo::sprites::TSpritesheetDecompressorSynchronous>(QSize(384, 384)),
        std::make_shared<dravo::sprites::TSpritesheetCache>(4));
    auto pSheet = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32_Premultiplied);
    // Stored beforehand, a.png is already at hand when asked for, so of the two sheets of m_Other
    // only c.png can be reported missing.
    manager.storeDecompressedSpritesheet(QStringLiteral("a.png"), pSheet);
    QSignalSpy missing(&manager, &dravo::sprites::TSpritesheetManager::spritesheetMissing);
    connectSpritesheetRequests(m_Tracker, manager);

    m_Tracker.requestSpritesheets({ &m_Other });
    EXPECT_EQ(requested(missing), (QStringList { "c.png" }));
}

// The frame group exists but holds no sprites, so every query about a sprite has to cope with an
// empty group.
TEST(AppearanceInstanceTest, IdsOffsetsAndEmptyGroups)
{
    TAppearanceType type;
    type.m_ShiftX = 8;
    type.m_ShiftY = 8;
    type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL] = TFrameGroup();
    TObjectAppearanceInstance first(type, {});
    TObjectAppearanceInstance second(type, {});
    // Ids are handed out one after the other, so two instances made in a row differ by exactly 1.
    EXPECT_EQ(second.getUniqueID() - first.getUniqueID(), 1);

    first.setElevation(16);
    const auto offset = first.getSpriteOffset();
    // The shift of the type gives x and y, the elevation of the instance gives z.
    EXPECT_EQ(std::make_tuple(offset.x, offset.y, offset.z), std::make_tuple(8, 8, 16));
    const auto movement = first.getMovementOffset();
    EXPECT_EQ(std::make_tuple(movement.x, movement.y, movement.z), std::make_tuple(0, 0, 0));

    // No sprites at all: nothing to show, nothing to animate.
    EXPECT_FALSE(first.getCurrentSpriteInfo());
    EXPECT_FALSE(first.getFirstSpriteInfo());
    EXPECT_FALSE(first.updateAnimation(1000));

    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> infos;
    first.collectSpriteDrawCommandInfos(dravo::worldmap::TWorldMapCoordinate(100, 200, 7), infos);
    // Even without a sprite the instance adds one entry. The entry points at the type itself
    // rather than at a copy, so the type must outlive it.
    ASSERT_EQ(infos.size(), 1U);
    EXPECT_EQ(infos[0].m_pAppearanceType, &type);
    EXPECT_EQ(infos[0].m_SpriteOffset.z, 16);
    EXPECT_FALSE(infos[0].m_IsOutfit);
}

} // namespace

#include "appearances/tracker/TAppearanceInstanceGenericStorage.h"
#include "appearances/tracker/TAppearanceInstanceGenericStoragesManager.h"
#include "support/GeneratedAppearances.h"

namespace {

using namespace dravo::appearances;

TEST(AppearanceInstanceGenericStoragesTest, FrameUpdateAdvancesLiveAnimatedStorages)
{
    TAppearanceType animated;
    TFrameGroup &group = animated.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    // Both entries share one sprite object. The animation needs a sprite for each of its two
    // phases, not two different pictures.
    group.m_Sprites.assign(2, std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>());
    group.m_IsAnimated = true;
    // The shortest and longest duration of a phase are equal, so no random choice can move the
    // moment of the switch, and both totals are 2 * 100 = 200.
    group.m_Phases.assign(2, { 100, 100 });
    group.m_TotalMinDuration = group.m_TotalMaxDuration = 200;

    TAppearanceInstanceGenericStoragesManager manager(nullptr);
    const auto playing = manager.createStorage();
    auto paused = manager.createStorage();
    auto gone = manager.createStorage();
    playing->m_Instances[1] = std::make_shared<TObjectAppearanceInstance>(animated, TAnimationInfo { 0 });
    paused->m_Instances[1] = std::make_shared<TObjectAppearanceInstance>(animated, TAnimationInfo { 0 });
    paused->m_IsAnimated = false;
    QSignalSpy playingSpy(playing.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);
    QSignalSpy pausedSpy(paused.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);
    // The test gives up its pointer before the first update, so the manager has to get through its
    // storages with this one already let go.
    gone.reset();

    // At 50 the first phase, which lasts 100, is still running and nothing is signalled. The next
    // call takes the animation past its end, and the playing storage signals once.
    manager.updateAnimations(50);
    EXPECT_EQ(playingSpy.count(), 0);
    manager.updateAnimations(100);
    EXPECT_EQ(playingSpy.count(), 1);
    EXPECT_EQ(pausedSpy.count(), 0);
    // The paused storage was not merely silent: its instance still stands in the first phase.
    EXPECT_EQ(paused->m_Instances[1]->getSpriteSequence()->getAnimator()->phase(), 0U);
}

// A QML item's storage may be the last owner of the factory, and so of the
// tracker its instances report their end to: the instances must end first.
// (An instance ending after the tracker writes into freed memory, which the
// address sanitizer reports.)
TEST(AppearanceInstanceGenericStoragesTest, AStorageHoldingTheLastFactoryEndsItsInstancesBeforeTheTracker)
{
    TGeneratedAppearances generated = makeGeneratedAppearances();
    // A weak pointer watches the tracker without keeping it alive, which would defeat the test.
    const std::weak_ptr<TAppearanceInstanceTracker> tracker = generated.pTracker;
    // Moving the factory out leaves the storage as its holder, and resetting the test's own
    // tracker pointer leaves the tracker to live through that factory.
    auto pStorage = std::make_shared<TAppearanceInstanceGenericStorage>(std::move(generated.pFactory));
    generated.pTracker.reset();
    // The ids 101, 102 and 103 are three different types, so each has a count of 1.
    for (std::uint32_t key : { 1U, 2U, 3U })
        pStorage->m_Instances[key] = pStorage->getAppearanceInstanceFactory()->createObjectInstance(
            static_cast<std::uint16_t>(100 + key), dravo::worldmap::TWorldMapCoordinate(100, 100, 7), {});
    ASSERT_FALSE(tracker.expired());
    ASSERT_EQ(tracker.lock()->getInstanceCount(pStorage->m_Instances[1]->getConstructedAppearanceType()), 1U);

    pStorage.reset();
    EXPECT_TRUE(tracker.expired());
}

// Works on the counters alone, without a tracker. The number of live instances of a type is
// m_Counted less m_Elsewhere, the ends that other threads have noted but that are not yet folded
// in.
TEST(AppearanceInstanceCountsTest, LiveInstancesAreSeenUntilTheLastCountReturnsToZero)
{
    TAppearanceType first;
    first.m_ID = 7;
    TAppearanceType later;
    // Far enough from 7 to land in another block of counters, so the search for live instances
    // must look beyond the first block.
    later.m_ID = 40000;
    TAppearanceInstanceCounts counts;
    EXPECT_FALSE(counts.hasLiveInstances()) << "nothing counted yet";
    counts.counter(first).m_Counted.store(1);
    counts.counter(later).m_Counted.store(1);
    EXPECT_TRUE(counts.hasLiveInstances());
    // With the count at 1 the call refuses and returns false, because the step to zero is left to
    // the caller. The next line takes that step by hand.
    ASSERT_FALSE(TAppearanceInstanceCounts::decrementUnlessLast(counts.counter(first)));
    counts.counter(first).m_Counted.store(0);
    EXPECT_TRUE(counts.hasLiveInstances()) << "a type in another block still lives";
    // Ended on another thread, not folded in yet.
    counts.counter(later).m_Elsewhere.fetch_add(1);
    // One counted less one ended elsewhere makes zero, so the type is no longer alive even before
    // the fold.
    EXPECT_FALSE(counts.hasLiveInstances());
    EXPECT_EQ(counts.count(later), 0U);
    // Folding takes the 1 in m_Elsewhere off the 1 in m_Counted: before is 1, after is 0, and the
    // result does not fall below zero.
    const TAppearanceInstanceCounts::TFold fold = TAppearanceInstanceCounts::fold(counts.counter(later));
    EXPECT_EQ(fold.before, 1U);
    EXPECT_EQ(fold.after, 0U);
    EXPECT_FALSE(fold.belowZero);
}

} // namespace
