/*
 * Measures what one update of the render provider costs when the whole render volume is filled,
 * and sets it against a baseline of unavoidable work done in the same iterations. TFullWorld
 * builds the scene once and keeps its fields, which the baseline walks. The benchmark first runs a
 * few frames, takes the number of draw commands from them and prepares that many random sort keys.
 * Each iteration then times one update and one baseline pass, one after the other, so that their
 * ratio depends less on the speed of the machine than the plain times do.
 */
#include "AllocationCounter.h"
#include "QtBenchmarkMain.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "renderer/TRenderProviderWorld.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

using namespace dravo;
using appearances::TAppearanceType;
using worldmap::TWorldMapCoordinate;
using Clock = std::chrono::steady_clock;

constexpr int EffectCount = 800;
// A ceiling, not a promise: each thing above the ground becomes a light with a chance of 1 in 300
// until 50 exist, which takes about 15,000 things on average.
constexpr int LightCount = 50;

// A full map around the player: every field of all eight floors of the
// viewport's volume holds ten things, 800 effects play and 50 things give
// light.
class TFullWorld : public dravo::testsupport::TRenderProviderWorld {
public:
    TFullWorld()
    {
        // Set before the volume is updated and read, because the loops below fill exactly the
        // volume that is returned here.
        m_pVolume->setLimitToVisibleFloors(false);
        m_pVolume->updateRenderVolume();
        const worldmap::TWorldMapCuboid volume = m_pVolume->renderVolume();
        // These references are used until the end of the constructor, so type() must leave earlier
        // types in place when it makes further ones.
        const TAppearanceType &groundType = type([](TAppearanceType &t) { t.m_BankWaypoints = 150; });
        const TAppearanceType &bottomType = type([](TAppearanceType &t) { t.m_IsBottom = true; });
        const TAppearanceType &commonType = type();
        const TAppearanceType &topType = type([](TAppearanceType &t) { t.m_IsTop = true; });
        const TAppearanceType &lightType = type([](TAppearanceType &t) {
            t.m_LightBrightness = 5;
            t.m_LightColor = Qt::yellow;
        });
        const TAppearanceType &effectType =
            type([](TAppearanceType &t) { t.m_Category = appearances::APPEARANCE_CATEGORY_EFFECT; });
        // The common type stands here twice, so about half of the things that give no light are
        // common, a quarter bottom and a quarter top.
        const TAppearanceType *kinds[] = { &bottomType, &commonType, &commonType, &topType };

        // The fixed seed gives every run the same world, so that figures of different runs can be
        // compared.
        std::mt19937 random(7);
        int lights = 0;
        const TWorldMapCoordinate &v = volume.origin();
        for (int z = v.z; z < volume.end().z; ++z) {
            // Each floor is shifted by one field in x and y against the next: with an origin of
            // (100, 100, 0), floor 7 starts at (93, 93).
            const int left = v.x + v.z - z;
            const int top = v.y + v.z - z;
            for (int y = top; y < top + volume.extent().height(); ++y) {
                for (int x = left; x < left + volume.extent().width(); ++x) {
                    const TWorldMapCoordinate field(x, y, z);
                    auto pField = m_pStorage->fieldOrCreate(field);
                    m_Fields.push_back(pField);
                    std::vector<std::shared_ptr<appearances::TWorldMapAppearanceInstance>> entries;
                    entries.push_back(std::make_shared<dravo::testsupport::TSolidColorObject>(
                        groundType, QColor(x % 256, y % 256, z), QSize(32, 32)));
                    for (int i = 1; i < 10; ++i) {
                        // Once the ceiling is reached the left side fails and no number is drawn,
                        // so changing LightCount also changes the things placed afterwards.
                        const bool light = lights < LightCount && random() % 300 == 0;
                        lights += light ? 1 : 0;
                        const TAppearanceType &thing = light ? lightType : *kinds[random() % 4];
                        entries.push_back(std::make_shared<dravo::testsupport::TSolidColorObject>(
                            thing, QColor(i * 20, x % 256, y % 256), QSize(32, 32)));
                    }
                    pField->setAppearanceInstances(entries);
                }
            }
        }
        for (int i = 0; i < EffectCount; ++i) {
            // Offsets of -7 to 7 and -5 to 5 cover 15 x 11 = 165 fields around the player, so 800
            // effects make nearly five per field.
            const TWorldMapCoordinate field(Player.x - 7 + static_cast<int>(random() % 15),
                Player.y - 5 + static_cast<int>(random() % 11), 7);
            m_pEffects->addGraphicalEffect(std::make_shared<appearances::TFieldEffectInstance>(
                effectType, field, 0, appearances::TAnimationInfo {}));
        }
    }

    // Held so that the baseline reaches every field directly, without looking it up in the
    // storage.
    std::vector<std::shared_ptr<worldmap::TWorldMapField>> m_Fields;
};

// What any frame must at least do: sort one (key, index) pair per sprite and
// look at every field once.
std::size_t baselineFrame(const std::vector<std::pair<std::uint64_t, std::uint32_t>> &unsorted,
    std::vector<std::pair<std::uint64_t, std::uint32_t>> &scratch,
    const std::vector<std::shared_ptr<worldmap::TWorldMapField>> &fields)
{
    // Copied anew each time, since sorting the keys in place would hand every later iteration
    // sorted input. The capacity reserved by the caller keeps this free of allocations.
    scratch.assign(unsorted.begin(), unsorted.end());
    std::sort(scratch.begin(), scratch.end());
    std::size_t entries = 0;
    for (const auto &pField : fields)
        entries += pField->appearanceInstancesInDrawOrder().size();
    // Uses both the sum and the sorted keys, so that neither part can be optimised away. There
    // must be at least one key, as front() of an empty vector is undefined.
    return entries + scratch.front().second;
}

void BM_RenderProviderUpdateAtFullVolume(benchmark::State &state)
{
    TFullWorld world;
    world.m_pOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, state.range(0) != 0);
    // Lets buffers grow before anything is counted, and fills the draw commands whose number is
    // read next.
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        world.frame();
    const std::size_t elements = world.m_pRenderProvider->drawCommandInfos()->size();

    std::mt19937_64 random(11);
    std::vector<std::pair<std::uint64_t, std::uint32_t>> unsorted(elements);
    // The shift leaves keys of 50 bits; should two be equal, the index decides their order.
    for (std::size_t i = 0; i < elements; ++i)
        unsorted[i] = { random() >> 14, static_cast<std::uint32_t>(i) };
    std::vector<std::pair<std::uint64_t, std::uint32_t>> scratch;
    scratch.reserve(elements);

    Clock::duration updating {};
    Clock::duration baseline {};
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The counter is read outside the two clock readings around the update, and again before
        // the baseline runs, so the allocations are those of the update alone.
        const std::uint64_t allocationsBefore = bench::allocationCount();
        const auto start = Clock::now();
        world.m_pRenderProvider->update(world.m_FrameTime);
        const auto updated = Clock::now();
        allocations += bench::allocationCount() - allocationsBefore;
        benchmark::DoNotOptimize(baselineFrame(unsorted, scratch, world.m_Fields));
        updating += updated - start;
        baseline += Clock::now() - updated;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["update_us"] = std::chrono::duration<double, std::micro>(updating).count() / frames;
    state.counters["baseline_us"] = std::chrono::duration<double, std::micro>(baseline).count() / frames;
    // A ratio of the summed times, not a mean of ratios: 30 ms of updates over 10 ms of baseline
    // gives 3. The lower bound avoids a division by zero.
    state.counters["ratio"] = std::chrono::duration<double>(updating).count() /
        std::max(1e-12, std::chrono::duration<double>(baseline).count());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
// With and without the light map, which is built anew every frame.
BENCHMARK(BM_RenderProviderUpdateAtFullVolume)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
