/*
 * Measures what 10,000 animated objects cost per 16 ms frame, first for advancing the animation
 * and fetching the current sprite info, then with that info also resolved into a picture. Both
 * benchmarks build the same eight-phase type and the same instances and drive them with a made-up
 * time that starts at 1000. The second one stores a plain coloured sheet in the spritesheet
 * manager under the name the sprites refer to, so no picture file is read.
 */
#include "QtBenchmarkMain.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteresolver/TSpriteResolver.h"
#include "appearances/types/TAppearanceType.h"
#include "sprites/sprite/TSprite.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "sprites/spritesheet/TSpritesheetManager.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace dravo::appearances;

constexpr int InstanceCount = 10000;

// Eight phases of random length between 80 and 120 ms, like a burning fire.
TAppearanceType animatedType()
{
    TAppearanceType type;
    TFrameGroup &group = type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    for (std::uint32_t phase = 0; phase < 8; ++phase) {
        // One sprite and one phase are added per round, so both lists keep the same length and
        // order. The source rectangles lie side by side, from x = 0 to x = 224, inside the 384
        // pixel wide sheet stored below.
        auto sprite = std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>();
        sprite->m_SpriteID = phase + 1;
        sprite->m_SpritesheetFile = QStringLiteral("sheet.png");
        sprite->m_SourceRect = QRect(static_cast<int>(phase) * 32, 0, 32, 32);
        sprite->m_Width = 32;
        sprite->m_Height = 32;
        group.m_Sprites.push_back(sprite);
        group.m_Phases.push_back({ 80, 120 });
    }
    group.m_IsAnimated = true;
    group.m_HasFixedPhaseDurations = false;
    // The totals are written by hand and have to equal the sums over the phases, 640 and 960 ms.
    // Change them together with the phase count or the durations.
    group.m_TotalMinDuration = 8 * 80;
    group.m_TotalMaxDuration = 8 * 120;
    return type;
}

// Both callers declare the type before the instances, so it outlives them. The start values run
// from 0 to 999 and each is used by ten instances, which keeps the instances from all starting
// alike.
std::vector<std::unique_ptr<TObjectAppearanceInstance>> makeInstances(const TAppearanceType &type)
{
    std::vector<std::unique_ptr<TObjectAppearanceInstance>> instances;
    instances.reserve(InstanceCount);
    for (int i = 0; i < InstanceCount; ++i)
        instances.push_back(std::make_unique<TObjectAppearanceInstance>(type, TAnimationInfo { i % 1000 }));
    return instances;
}

// One frame every 16 ms: every instance advances and hands out its sprite.
void BM_AnimationFrameUpdate(benchmark::State &state)
{
    const TAppearanceType type = animatedType();
    auto instances = makeInstances(type);
    std::int64_t now = 1000;
    for (auto _ : state) {
        // A phase of 80 to 120 ms spans five to eight of these frames, so many updates fall within
        // a phase and not on its end.
        now += 16;
        int changed = 0;
        for (const auto &instance : instances) {
            changed += instance->updateAnimation(now) ? 1 : 0;
            benchmark::DoNotOptimize(instance->getCurrentSpriteInfo().get());
        }
        benchmark::DoNotOptimize(changed);
    }
    state.SetItemsProcessed(state.iterations() * InstanceCount);
}
BENCHMARK(BM_AnimationFrameUpdate)->Unit(benchmark::kMicrosecond);

// Every instance's current sprite resolved into a picture of its decoded sheet.
void BM_SpriteInfoResolution(benchmark::State &state)
{
    const TAppearanceType type = animatedType();
    auto instances = makeInstances(type);
    auto pManager = std::make_shared<dravo::sprites::TSpritesheetManager>(
        std::make_shared<dravo::sprites::TSpritesheetDecompressorSynchronous>(QSize(384, 384)),
        std::make_shared<dravo::sprites::TSpritesheetCache>(4));
    auto sheet = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32_Premultiplied);
    sheet->fill(Qt::darkGreen);
    // The name must match m_SpritesheetFile in animatedType(), as it is the only link between the
    // sprites and this picture.
    pManager->storeDecompressedSpritesheet(QStringLiteral("sheet.png"), sheet);
    // No minimap tiles are resolved here, so there is no tile manager.
    dravo::sprites::TSpriteResolver resolver(pManager, nullptr);
    std::int64_t now = 1000;
    for (auto _ : state) {
        now += 16;
        for (const auto &instance : instances) {
            // The animation step is timed here too. Compare with BM_AnimationFrameUpdate, which
            // does it without the resolving, to judge the resolver's share.
            instance->updateAnimation(now);
            // The sprite info is dereferenced unchecked, so each instance must have a current
            // sprite. A temporary pointer returned here lives until resolve() is done.
            const auto sprite = resolver.resolve(*instance->getCurrentSpriteInfo());
            benchmark::DoNotOptimize(sprite.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * InstanceCount);
}
BENCHMARK(BM_SpriteInfoResolution)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
