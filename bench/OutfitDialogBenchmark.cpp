// Opening the select-outfit dialog for a character with 500 outfits, 200
// mounts and 50 saved presets: the lists are built from the server's request
// (with the appearance lookups of each entry), sorted, and the presets judged
// for ownership. Each run is repeated; the median and the 99th percentile of
// single events show what one opening costs.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TAppearanceType.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/view/outfits/TSelectOutfitDialogController.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "support/TMockGameSession.h"

#include <QGuiApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ::testing::NiceMock;
using ::testing::Return;

constexpr int BenchOutfitCount = 500;
constexpr int BenchMountCount = 200;
constexpr int BenchPresetCount = 50;
// Outfits take the ids 1000 to 1499 and mounts 3000 to 3199. Both kinds are inserted into the same
// appearance category below, so the ranges must stay apart if the counts grow.
constexpr std::uint16_t BenchFirstOutfitId = 1000;
constexpr std::uint16_t BenchFirstMountId = 3000;

// Registers an appearance type for every outfit and mount id that benchRequest() lists, so the
// dialog's lookups meet known ids.
std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> benchOutfitAppearances()
{
    auto pManager = std::make_shared<dravo::appearances::TAppearancesManager>(
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    // Mounts go through here too and are filed under the outfit category like the outfits. Idle
    // and moving get equal copies of one frame group.
    auto insert = [&pManager](std::uint16_t id) {
        dravo::appearances::TAppearanceType type;
        type.m_ID = id;
        type.m_Category = dravo::appearances::APPEARANCE_CATEGORY_OUTFIT;
        dravo::appearances::TFrameGroup group;
        group.m_Layers = 2;
        group.m_PatternHeight = 3;
        type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_IDLE] = group;
        type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OUTFIT_MOVING] = group;
        pManager->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OUTFIT, id, type);
    };
    for (int index = 0; index < BenchOutfitCount; ++index)
        insert(static_cast<std::uint16_t>(BenchFirstOutfitId + index));
    for (int index = 0; index < BenchMountCount; ++index)
        insert(static_cast<std::uint16_t>(BenchFirstMountId + index));
    return std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(pManager, nullptr, 0);
}

// Half the outfits in gender pairs, a fifth of everything sold in the store.
std::shared_ptr<dravo::game::TSelectOutfitDialogData> benchRequest()
{
    auto pRequest = std::make_shared<dravo::game::TSelectOutfitDialogData>();
    pRequest->outfitId = BenchFirstOutfitId;
    pRequest->mountId = BenchFirstMountId;
    for (int index = 0; index < BenchOutfitCount; ++index) {
        const auto id = static_cast<std::uint16_t>(BenchFirstOutfitId + index);
        // Indices 4, 9, 14 and so on are sold in the store, which makes 100 of the 500 outfits.
        // The same rule below gives 40 of the 200 mounts.
        const std::int32_t type =
            index % 5 == 4 ? dravo::game::OutfitTypeStoreSold : dravo::game::OutfitTypeOwned;
        pRequest->outfits.push_back({ id, QStringLiteral("Outfit %1").arg(index), 0, 3, type });
        // Each odd index below 250 is paired with the one before it: index 1 gives the pair 1000
        // and 1001, index 249 the pair 1248 and 1249. That makes 125 pairs over 250 outfits, with
        // no outfit in two of them.
        if (index % 2 == 1 && index < BenchOutfitCount / 2)
            pRequest->genderPairs.push_back({ static_cast<std::uint16_t>(id - 1), id });
    }
    for (int index = 0; index < BenchMountCount; ++index) {
        const std::int32_t type =
            index % 5 == 4 ? dravo::game::OutfitTypeStoreSold : dravo::game::OutfitTypeOwned;
        pRequest->mounts.push_back({ static_cast<std::uint16_t>(BenchFirstMountId + index),
            QStringLiteral("Mount %1").arg(index), 0, type });
    }
    return pRequest;
}

std::vector<QJsonObject> benchPresets()
{
    std::vector<QJsonObject> presets;
    for (int index = 0; index < BenchPresetCount; ++index) {
        dravo::qmlcomponents::TOutfitPresetQmlType preset;
        preset.setName(QStringLiteral("Preset %1").arg(index));
        // The steps keep the presets inside the offered ranges: the last one, index 49, names
        // outfit 1343 and mount 3147. Some fall on store-sold entries, such as preset 2 with
        // outfit index 14 and preset 3 with mount index 9, so the ownership check meets both
        // kinds.
        preset.setOutfitID(BenchFirstOutfitId + index * 7);
        preset.setMountID(BenchFirstMountId + index * 3);
        presets.push_back(preset.toJsonObject());
    }
    return presets;
}

// A timed event is one onShowSelectOutfitDialog() call with a full request in the storage, plus
// reading the preset row count. Clearing the lists and building the next request happen while the
// timer is paused.
void openingTheOutfitDialog(benchmark::State &state)
{
    auto pStorage = std::make_shared<dravo::game::TOutfitDialogStorage>();
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // Set before the controller connects, so that it gets this storage whenever it asks the
    // session for one. NiceMock keeps calls without an expectation from printing warnings.
    ON_CALL(*pSession, getOutfitDialogStorage()).WillByDefault(Return(pStorage));
    dravo::game::TSelectOutfitDialogController dialog(benchOutfitAppearances(), nullptr, nullptr, nullptr);
    dialog.connectToGameSession(pSession);
    // The presets are stored once and stay for the whole run, whereas the request is replaced in
    // every round.
    pStorage->m_CustomiseCharacterPresets = benchPresets();
    pStorage->m_pSelectOutfitDialogData = benchRequest();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        dialog.onShowSelectOutfitDialog();
        benchmark::DoNotOptimize(dialog.presets().rowCount());
        // Everything up to resumeTiming() is preparation. Without the pause, the event would also
        // count a second showing of the dialog and the making of 700 entries.
        eventTimes.pauseTiming();
        // The next opening starts from empty lists, as the first one of a session does.
        pStorage->m_pSelectOutfitDialogData = std::make_shared<dravo::game::TSelectOutfitDialogData>();
        dialog.onShowSelectOutfitDialog();
        // Has to follow the showing with the empty request; set earlier, it would be shown there
        // and the lists would not be emptied.
        pStorage->m_pSelectOutfitDialogData = benchRequest();
        eventTimes.resumeTiming();
    }
}
BENCHMARK(openingTheOutfitDialog)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
