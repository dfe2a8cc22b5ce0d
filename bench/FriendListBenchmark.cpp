// The friend list as the server replaces it: a list of 500 friends arrives
// whole, the shown page copies it into its model and sorts it by name. Two
// lists of the same accounts in different orders and groups take turns, as
// after a friend changed group, so that every replacement reorders the rows.
// Each run is repeated; the median and the 99th percentile of single events
// show what one replacement costs a frame.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsInviteStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "friends/view/TFriendsFriendListPageController.h"
#include "support/TMockGameSession.h"

#include <QAbstractItemModel>
#include <QGuiApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace dravo::friends;
using ::testing::NiceMock;
using ::testing::Return;

constexpr int FriendCount = 500;

// Names of mixed case that share their first letters, as real ones do.
TFriendEntries friendList(unsigned seed)
{
    static const char *const Stems[] = { "al", "Bo", "car", "Da", "el", "Fi", "gu", "Ha" };
    TFriendEntries friends(FriendCount);
    for (int i = 0; i < FriendCount; ++i) {
        TFriendList::TFriendEntry &entry = friends[static_cast<std::size_t>(i)];
        entry.accountId = static_cast<std::uint32_t>(1000 + i);
        entry.name = QStringLiteral("%1ric %2").arg(QLatin1String(Stems[i % 8])).arg(i);
        entry.title = QStringLiteral("Adventurer");
        entry.world = QStringLiteral("Dravonia");
        entry.vocation = QStringLiteral("Knight");
        entry.level = static_cast<std::uint16_t>(8 + i);
        entry.friendGroup = static_cast<EFriendGroup>(1 + (i + static_cast<int>(seed)) % 3);
    }
    std::shuffle(friends.begin(), friends.end(), std::mt19937(seed));
    return friends;
}

void replacingAndSortingA500FriendList(benchmark::State &state)
{
    auto pFriends = std::make_shared<TFriendsFriendListStorage>();
    auto pStorage = std::make_shared<TFriendsStorage>(pFriends,
        std::make_shared<TFriendsAccountSearchStorage>(), std::make_shared<TFriendsInviteStorage>());
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getFriendsStorage()).WillByDefault(Return(pStorage));
    ON_CALL(*pSession, getFriendsProtocolMessageHandler())
        .WillByDefault(Return(std::make_shared<TFriendsProtocolMessageHandler>(pStorage)));
    TFriendsFriendListPageController page(nullptr, nullptr);
    page.connectToGameSession(pSession);
    page.showDialogTab();
    const TFriendEntries lists[] = { friendList(1), friendList(2) };
    const auto *pRows = qobject_cast<const QAbstractItemModel *>(page.friendList());
    int turn = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        pFriends->replaceFriendList(lists[turn]);
        turn = 1 - turn;
        benchmark::DoNotOptimize(pRows->index(0, 0).data(Qt::UserRole + 2));
    }
}
BENCHMARK(replacingAndSortingA500FriendList)
    ->Unit(benchmark::kMillisecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
