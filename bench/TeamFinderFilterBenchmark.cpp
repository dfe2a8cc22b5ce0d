// The team finder as the player types into its search fields: one keystroke
// over a list of 500 listed teams, and one over the assemble page's 3,000
// activities (bosses of the static data), each filtering and sorting the
// page's list again. Each run is repeated; the median and the 99th percentile
// of single events show what one keystroke costs a frame.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "support/TMockGameSession.h"
#include "teamfinder/storage/TTeamFinderStorage.h"
#include "teamfinder/view/assemble/AssembleTeamModels.h"
#include "teamfinder/view/assemble/TTeamAssemblePageController.h"
#include "teamfinder/view/join/TTeamJoinPageController.h"
#include "teamfinder/view/join/TeamsListModels.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace dravo::teamfinder;
using ::testing::NiceMock;
using ::testing::Return;

// Race ids run from 1 to this count, so it must fit 16 bits and stay at or above 2500, the highest
// boss id the fixture's teams refer to.
constexpr int Bosses = 3000;

// Bosses with names that share their first letters, as real ones do.
void installBosses()
{
    dravo::cyclopedia::TStaticContentInformation staticData;
    for (int boss = 0; boss < Bosses; ++boss) {
        dravo::cyclopedia::TStaticBoss race;
        race.m_RaceID = static_cast<std::uint16_t>(1 + boss);
        // Every third name starts with "great", the others with "grim": boss 0 becomes "great 0 of
        // the deep", boss 1 "grim 1 of the deep".
        race.m_Name = QStringLiteral("%1 %2 of the deep").arg(boss % 3 ? "grim" : "great").arg(boss);
        staticData.m_Bosses.push_back(race);
    }
    dravo::cyclopedia::installStaticDataTables(std::move(staticData));
    // Events the installation may have posted are delivered here, outside the timed steps.
    QCoreApplication::processEvents();
}

struct TTeamFinderFixture {
    TTeamFinderFixture()
    {
        // The member initialisers have already built both pages, but neither is connected or shown
        // until the bosses, the mock's storage and the teams are in place.
        installBosses();
        ON_CALL(*pSession, getTeamFinderStorage()).WillByDefault(Return(pStorage));
        std::vector<TTeamData> teams;
        for (std::uint32_t id = 1; id <= 500; ++id) {
            TTeamData team;
            team.teamId = id;
            team.leaderName = QStringLiteral("leader %1").arg(id);
            // The ids are 5, 10 and so on up to 2500, so each team names a different installed
            // boss.
            team.parameters.activity = { TTeamActivity::TBoss { static_cast<std::uint16_t>(id * 5) } };
            team.parameters.minLevel = static_cast<std::uint16_t>(id % 200);
            // Every fourth team gets a start time of its own, 60 more per id (team 4 has
            // 1781000240); the other 375 share StartImmediately, so a sort by this value meets
            // many ties.
            team.parameters.startTime = id % 4 ? StartImmediately : 1781000000 + id * 60;
            team.parameters.freeSlots = id % 5;
            team.status = static_cast<std::int32_t>(id % 5);
            teams.push_back(team);
        }
        pStorage->setTeams(std::move(teams));
        // Both pages are set up in each case, although a case types into just one of them. The
        // session is connected before the page is shown.
        for (TTeamFinderPageBase *pPage : std::array<TTeamFinderPageBase *, 2> { &join, &assemble }) {
            pPage->setStaticMapData(pMapData);
            pPage->connectToGameSession(pSession);
            pPage->showDialogTab();
        }
    }
    // The tables are shared by the whole process, so they are emptied for the next fixture to fill
    // again. The members are destroyed after this body, so both pages still exist while the tables
    // change.
    ~TTeamFinderFixture() { dravo::cyclopedia::installStaticDataTables({}); }

    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<TTeamFinderStorage> pStorage = std::make_shared<TTeamFinderStorage>();
    std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStaticDataStorage> pMapData =
        std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>();
    // Declared after the session, storage and map data, so that the pages are destroyed before the
    // fixture lets go of those.
    TTeamJoinPageController join;
    TTeamAssemblePageController assemble { nullptr, nullptr };
};

// One keystroke more each iteration; after the whole text the field is emptied.
template<typename TSetFilter>
void typeKeystrokes(benchmark::State &state, const QString &typed, TSetFilter setFilter)
{
    int letters = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        // Counts 1 to the text's length and starts over; the text must not be empty, or the
        // remainder would divide by zero. With the 14 characters of "grim 12 leader", step 1 sets
        // "g", step 13 "grim 12 leade", step 14 the empty text and step 15 "g" again.
        letters = letters % typed.size() + 1;
        benchmark::DoNotOptimize(setFilter(typed.left(letters == typed.size() ? 0 : letters)));
    }
}

void typingOverA500TeamList(benchmark::State &state)
{
    TTeamFinderFixture fixture;
    TTeamsListSortProxyModel &teams = fixture.join.teamsListModel();
    typeKeystrokes(state, QStringLiteral("grim 12 leader"), [&teams](const QString &text) {
        teams.setNameFilter(text);
        // Asking for the rows inside the timed step also times any filtering that a model puts off
        // until it is read.
        return teams.rowCount();
    });
}
BENCHMARK(typingOverA500TeamList)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

void typingOverThe3000Activities(benchmark::State &state)
{
    TTeamFinderFixture fixture;
    TActivitiesSortProxyModel &activities = fixture.assemble.activities();
    // Checked before any filter is set, since a short list would give flattering times.
    // SkipWithError marks the run as failed but does not leave the function.
    if (activities.activities().rowCount() < Bosses)
        state.SkipWithError("the activities list misses bosses");
    typeKeystrokes(state, QStringLiteral("great 15 deep"), [&activities](const QString &text) {
        activities.setNameFilter(text);
        return activities.rowCount();
    });
}
BENCHMARK(typingOverThe3000Activities)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
