/*
 * Measures a frame of the battle list with twenty differently sorted and filtered views over one
 * shared model. A frame changes some creatures in the storage, has the render provider create its
 * draw commands from them and hands these to the model, which passes the change on to the proxies
 * attached to it. All setup, including a first frame, happens in the constructor and so outside
 * the measured loop.
 */
#include "QtBenchmarkMain.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/SidebarWidgetOptions.h"
#include "creaturehandlers/battlelist/TBattleListRenderProvider.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/view/battlelist/TBattleListDataModel.h"
#include "creatures/view/battlelist/TBattleListDataModelSortFilterProxy.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace dravo;

constexpr int BattleLists = 20;
const worldmap::TWorldMapCoordinate PlayerPosition { 1000, 1000, 7 };

// Creatures crowded around the player, most in the view and some far away;
// the twenty lists sort and filter each in their own way.
class TBattleListFrame {
public:
    explicit TBattleListFrame(int creatures)
    {
        m_pStorage->setPlayerCreatureID(1);
        m_pStorage->createCreature(1)->setPosition(PlayerPosition);
        m_pStorage->setCreatureOnMap(1);
        for (int i = 0; i < creatures; ++i) {
            // Ids start at 100 and so never meet the player's id 1.
            const auto id = static_cast<creatures::TCreatureID>(100 + i);
            const auto pCreature = m_pStorage->createCreature(id);
            // Names repeat after 37 creatures, so sorting by name has to deal with equal names.
            pCreature->setName(QStringLiteral("creature %1").arg(i % 37));
            pCreature->setType(static_cast<std::uint8_t>(i % 4));
            pCreature->setVocation(static_cast<std::uint8_t>(i % 5));
            pCreature->setPartyFlag(static_cast<std::uint8_t>(i % 12));
            // Starting tiles lie at x 991 to 1009, but y takes only the values 993, 998 and 1003,
            // because i * 5 % 15 is 0, 5 or 10. Creature 4 starts at 1000, 998. The pattern
            // repeats after 57 creatures, so larger crowds share tiles.
            pCreature->setPosition({ PlayerPosition.x - 9 + (i * 7) % 19, PlayerPosition.y - 7 + (i * 5) % 15,
                PlayerPosition.z });
            m_pStorage->setCreatureOnMap(id);
            // The player is left out of this list, so frames never change it.
            m_Creatures.push_back(pCreature);
        }
        for (int list = 0; list < BattleLists; ++list) {
            auto pProxy = std::make_unique<creatures::TBattleListDataModelSortFilterProxy>();
            config::TBattleListWidgetOptions options;
            // Twenty lists over eight orders: orders 0 to 3 are used three times, 4 to 7 twice.
            // Every third list, seven in all, also gets one filter.
            options.battleListSortOrder = { list % 8, 0 };
            if (list % 3 == 0)
                options.battleListFilters = { list % 11 };
            options.isPartyView = list == 1;
            pProxy->setOptions(options);
            pProxy->setCreatureStorage(m_pStorage);
            // The model is attached last and is still empty, so the proxies have their options and
            // storage before frame(0) brings the first rows.
            pProxy->setSourceModel(&m_Model);
            m_Proxies.push_back(std::move(pProxy));
        }
        frame(0);
    }

    // One frame: a tenth of the creatures are hurt or healed, a few step.
    void frame(std::int64_t number)
    {
        // Frame 3 touches creatures 3, 13, 23 and so on, so each creature's turn comes every tenth
        // frame.
        for (std::size_t i = static_cast<std::size_t>(number % 10); i < m_Creatures.size(); i += 10) {
            const auto &pCreature = m_Creatures[i];
            // Stays within 0 to 100. Creature 13 gets 34 in frame 3 and 3 in frame 13; ten frames
            // add 70 modulo 101, so a turn always changes the value.
            pCreature->setHealthPercent(
                static_cast<std::uint8_t>((number * 7 + static_cast<std::int64_t>(i)) % 101));
            if (i % 30 == 0) {
                worldmap::TWorldMapCoordinate position = pCreature->getPosition();
                position.x += number % 2 == 0 ? 1 : -1;
                pCreature->setPosition(position);
            }
        }
        m_Model.setItems(m_Provider.createDrawCommands());
    }

private:
    // Must stay above m_Provider, whose initializer uses it.
    std::shared_ptr<creatures::TCreatureStorage> m_pStorage = std::make_shared<creatures::TCreatureStorage>();
    creatures::TBattleListRenderProvider m_Provider { m_pStorage,
        std::make_shared<worldmap::TWorldMapViewport>(), std::make_shared<config::TClientOptions>() };
    std::vector<std::shared_ptr<creatures::TCreature>> m_Creatures;
    creatures::TBattleListDataModel m_Model;
    // Declared after m_Model so that the proxies are destroyed first; they hold a plain pointer to
    // it.
    std::vector<std::unique_ptr<creatures::TBattleListDataModelSortFilterProxy>> m_Proxies;
};

void battleListFrameWithTwentyLists(benchmark::State &state)
{
    TBattleListFrame frame(static_cast<int>(state.range(0)));
    // Frame 0 has already run in the constructor.
    std::int64_t number = 1;
    for (auto _ : state)
        frame.frame(number++);
}
BENCHMARK(battleListFrameWithTwentyLists)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
