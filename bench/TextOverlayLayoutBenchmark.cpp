#include "renderer/textoverlay/TextOverlayLayout.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using dravo::worldmap::TTextOverlayBox;

const QSize Overlay(480, 352);

// A crowd speaking on one field: every pair overlaps at the start, the worst
// case of the per-frame relaxation.
void crowdOnOneField(benchmark::State &state)
{
    const std::vector<TTextOverlayBox> wanted(
        static_cast<std::size_t>(state.range(0)), { 200, 150, 120, 28 });
    for (auto _ : state) {
        std::vector<TTextOverlayBox> boxes = wanted;
        dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, 160);
        benchmark::DoNotOptimize(boxes.data());
    }
}
BENCHMARK(crowdOnOneField)->Arg(2)->Arg(10)->Arg(40);

// Speakers spread over the view, a few of them close enough to overlap.
void spreadOverTheView(benchmark::State &state)
{
    std::vector<TTextOverlayBox> wanted;
    for (int i = 0; i < state.range(0); ++i)
        wanted.push_back(
            { static_cast<double>((i * 37) % 400), static_cast<double>((i * 53) % 300), 90, 28 });
    for (auto _ : state) {
        std::vector<TTextOverlayBox> boxes = wanted;
        dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, 160);
        benchmark::DoNotOptimize(boxes.data());
    }
}
BENCHMARK(spreadOverTheView)->Arg(10)->Arg(40);

} // namespace

BENCHMARK_MAIN();
