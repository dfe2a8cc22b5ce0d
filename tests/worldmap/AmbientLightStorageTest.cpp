/*
 * Drives the ambient light storage with hand-picked times, so that fades can be checked to the
 * exact step. The first light is taken at once; later ones move intensity and colour towards their
 * target by one unit per 1/255 of the period, as updates report the time. The time of day runs
 * from the same updates.
 */
#include "worldmap/light/TAmbientLightStorage.h"

#include <QSignalSpy>

#include <array>
#include <gtest/gtest.h>

namespace {

using dravo::worldmap::AmbientLightInfo;
using dravo::worldmap::TAmbientLightStorage;

// Puts intensity and colour into one array, so a single comparison covers all four components.
std::array<int, 4> light(const TAmbientLightStorage &storage)
{
    const AmbientLightInfo current = storage.currentLight();
    return { current.intensity, current.color.red(), current.color.green(), current.color.blue() };
}

TEST(AmbientLightStorageTest, FirstLightShowsAtOnceAndLaterOnesFadeOverThePeriod)
{
    // 10200 / 255 gives 40 ms for one step.
    TAmbientLightStorage storage(10200);
    storage.update(1000);
    storage.setTargetLight({ 255, Qt::white });
    EXPECT_EQ(light(storage), (std::array<int, 4> { 255, 255, 255, 255 }));

    const ::shared::TMilliseconds t = 1010;
    storage.update(t);
    storage.setTargetLight({ 0, Qt::black });
    ::shared::TMilliseconds now = t;
    // Ticks of 16 ms do not divide the 40 ms step, so the remainder has to carry over between
    // updates; dropping it would make the fade too slow.
    for (; now < t + 5100; now += 16)
        storage.update(now);
    storage.update(t + 5100);
    // 5100 / 40 is 127.5 steps, so either neighbour is accepted.
    EXPECT_GE(storage.currentLight().intensity, 127);
    EXPECT_LE(storage.currentLight().intensity, 128);
    for (now = t + 5100; now <= t + 10200; now += 16)
        storage.update(now);
    storage.update(t + 10200);
    EXPECT_EQ(light(storage), (std::array<int, 4> { 0, 0, 0, 0 }));
}

TEST(AmbientLightStorageTest, ComponentsStopAtTheirTargets)
{
    TAmbientLightStorage storage(2550); // one step every 10 ms
    storage.setTargetLight({ 100, QColor(100, 100, 100) });
    storage.setTargetLight({ 110, QColor(95, 100, 200) });
    storage.update(30);
    // Three steps in 30 ms: red goes down, blue and intensity go up, and green is already at its
    // target.
    EXPECT_EQ(light(storage), (std::array<int, 4> { 103, 97, 100, 103 }));
    storage.update(80);
    // After eight steps red has stopped at 95, which it reached in five, while the others go on.
    EXPECT_EQ(light(storage), (std::array<int, 4> { 108, 95, 100, 108 }));
    storage.update(2000);
    EXPECT_EQ(light(storage), (std::array<int, 4> { 110, 95, 100, 200 }));
}

TEST(AmbientLightStorageTest, TimeRunningBackwardsOrGapsAddAtMostOnePeriod)
{
    TAmbientLightStorage storage(2550);
    storage.update(10000);
    storage.setTargetLight({ 0, Qt::black });
    storage.setTargetLight({ 255, Qt::white });
    storage.update(5000); // earlier than before: nothing
    EXPECT_EQ(storage.currentLight().intensity, 0);
    // The backward jump moved the reference time to 5000, so these 10 ms make one step.
    storage.update(5010);
    EXPECT_EQ(storage.currentLight().intensity, 1);
    storage.update(1000000); // a long gap counts as one period: the whole fade
    EXPECT_EQ(storage.currentLight().intensity, 255);

    // Hours without any light leave no time saved up for the first fade.
    TAmbientLightStorage idle(2550);
    for (::shared::TMilliseconds now = 0; now <= 3600000; now += 2000)
        idle.update(now);
    idle.setTargetLight({ 0, Qt::black });
    idle.setTargetLight({ 255, Qt::white });
    idle.update(3600000 + 20);
    // 20 ms make two steps; saved-up idle time would have finished the fade at once.
    EXPECT_EQ(idle.currentLight().intensity, 2);
}

// With no period there is no step length, so a new light shows even before the next update.
TEST(AmbientLightStorageTest, PeriodZeroTakesEveryLightAtOnce)
{
    TAmbientLightStorage storage(0);
    storage.setTargetLight({ 10, QColor(1, 2, 3) });
    storage.update(100);
    storage.setTargetLight({ 200, QColor(50, 60, 70) });
    EXPECT_EQ(light(storage), (std::array<int, 4> { 200, 50, 60, 70 }));
    storage.update(5000);
    storage.update(100000);
    EXPECT_EQ(light(storage), (std::array<int, 4> { 200, 50, 60, 70 }));
}

TEST(AmbientLightStorageTest, EffectiveColourIsDimmedByTheIntensity)
{
    TAmbientLightStorage storage(0);
    storage.setTargetLight({ 128, QColor(200, 100, 50) });
    // 200 * 128 / 255 is about 100.4 and becomes 100; alpha stays at 255.
    EXPECT_EQ(storage.effectiveColor(), QColor(100, 50, 25, 255));
    storage.setTargetLight({ 0, QColor(200, 100, 50) });
    EXPECT_EQ(storage.effectiveColor(), QColor(0, 0, 0, 255));
}

TEST(AmbientLightStorageTest, TimeOfDayRunsOneDayPerHourFromTheLastUpdate)
{
    TAmbientLightStorage storage(10200);
    QSignalSpy changed(&storage, &TAmbientLightStorage::normalizedDravoTimeOfDayWasChanged);
    storage.update(500000);
    storage.setTimeOfDay(0.5f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(storage.normalizedTimeOfDay(), 0.5f);
    storage.update(500000 + 1800000);
    // Half an hour adds 0.5. The value is not wrapped at 1.0, as the next check shows.
    EXPECT_FLOAT_EQ(storage.normalizedTimeOfDay(), 1.0f);
    storage.update(500000 + 3600000);
    EXPECT_FLOAT_EQ(storage.normalizedTimeOfDay(), 1.5f);

    storage.setTimeOfDay(-1.0f);
    // A negative time is raised to 0.
    EXPECT_FLOAT_EQ(storage.normalizedTimeOfDay(), 0.0f);
}

} // namespace
