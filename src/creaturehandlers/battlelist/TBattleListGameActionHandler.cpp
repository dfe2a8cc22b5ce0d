/*
 * Picks the next or previous attack target from the primary battle list and puts tutorial markers
 * on battle-list rows. Each step through the list builds fresh rows with the render provider,
 * passes them through that list's own filters and sort order, and walks them from the creature
 * storage's current attack target. The choice leaves as a published attack action; the storage's
 * target is only read here. Marker actions go straight to the render provider, which shows them in
 * the rows it builds next.
 */
#include "creaturehandlers/battlelist/TBattleListGameActionHandler.h"

#include "config/sidebar/TSidebarOptions.h"
#include "creaturehandlers/battlelist/TBattleListRenderProvider.h"
#include "creatures/battlelist/BattleListOrdering.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactioncontexts/TLocationBattleListGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/GameActionType.h"

#include <algorithm>

namespace dravo::gamewindow {

namespace in = dravo::input;

TBattleListGameActionHandler::TBattleListGameActionHandler(
    std::shared_ptr<config::TSidebarOptions> pSidebarOptions,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<creatures::TBattleListRenderProvider> pBattleListRenderProvider)
    : m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pBattleListRenderProvider(std::move(pBattleListRenderProvider))
{
}

TBattleListGameActionHandler::~TBattleListGameActionHandler() = default;

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<in::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case in::TGameActionAttackNextTarget::ActionType:
        attackNextOrPreviousTarget(false);
        break;
    case in::TGameActionAttackPreviousTarget::ActionType:
        attackNextOrPreviousTarget(true);
        break;
    case in::TGameActionAddGUITutorialMarker::ActionType:
        // The type number only selects the case; the cast confirms the class, and an action of
        // another class under this number is dropped.
        if (auto pMarker = std::dynamic_pointer_cast<in::TGameActionAddGUITutorialMarker>(pGameAction))
            handleAddGUITutorialMarkerAction(std::move(pMarker));
        break;
    case in::TGameActionRemoveAllTutorialMarkers::ActionType:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    default:
        break;
    }
}

void TBattleListGameActionHandler::attackNextOrPreviousTarget(bool Previous)
{
    if (!m_pSidebarOptions)
        return;
    const auto &lists = m_pSidebarOptions->battleListWidgetOptions();
    // The first entry flagged as primary wins, in the container's order. Its filters and its sort
    // order are the ones used below.
    const auto primary =
        std::find_if(lists.begin(), lists.end(), [](const auto &entry) { return entry.second.isPrimary; });
    if (primary == lists.end())
        return;
    // Building the rows is not a pure read: the provider also gives newcomers their serials and
    // updates its record of the creatures in view.
    std::vector<creatures::TBattleListDrawCommand> rows = m_pBattleListRenderProvider->createDrawCommands();
    filterDrawCommands(rows, primary->second, *m_pCreatureStorage);
    sortDrawCommands(rows, primary->second);
    if (rows.empty())
        return;
    // Reversing turns "previous" into "next", so the rotation and the walk below need no second
    // direction. It must happen before the target's index is looked up, because that index refers
    // to the final order.
    if (Previous)
        std::reverse(rows.begin(), rows.end());

    // The current target, when listed, comes last, so the walk starts right
    // after it and wraps around.
    const creatures::TCreatureID target = m_pCreatureStorage->getAttackTarget();
    if (target != 0) {
        const auto found = std::find_if(rows.begin(), rows.end(),
            [target](const creatures::TBattleListDrawCommand &row) { return row.creatureID == target; });
        // With rows A B C D and target B the index is 1 and start is 2, so the walk goes C D A B.
        // Reversed, the rows are D C B A, start is 3 and the walk begins with A. The modulo brings
        // a target in the last row back to 0; a target the list does not show also gives 0, the
        // top row.
        const auto start =
            found != rows.end() ? (found - rows.begin() + 1) % static_cast<std::ptrdiff_t>(rows.size()) : 0;
        std::rotate(rows.begin(), rows.begin() + start, rows.end());
    }
    for (const creatures::TBattleListDrawCommand &row : rows) {
        const auto pCreature = m_pCreatureStorage->getCreature(row.creatureID);
        // These rows are passed over instead of ending the walk. When nothing else is listed, the
        // loop runs out and no action is published.
        if (!pCreature || pCreature->getType() == creatures::CREATURE_TYPE_NPC ||
            pCreature->getID() == target)
            continue;
        emit publishGameAction(
            std::make_shared<in::TGameActionCreature>(in::EGameActionType::Attack, pCreature->getID()));
        return;
    }
}

void TBattleListGameActionHandler::handleAddGUITutorialMarkerAction(
    std::shared_ptr<in::TGameActionAddGUITutorialMarker> pGameAction)
{
    // The location decides who handles a marker: the creatures' game action handler takes the same
    // action type when it points at the world map.
    const auto &pLocation = pGameAction->getLocation();
    if (!pLocation || pLocation->getKind() != in::TLocationBattleListGameActionContext::Kind)
        return;
    const auto pCreature =
        std::dynamic_pointer_cast<in::TObjectCreatureGameActionContext>(pGameAction->getObject());
    if (!pCreature)
        return;
    // The marker is stored by creature id, whether or not that creature has a row at the moment.
    m_pBattleListRenderProvider->setTutorialMarker(pCreature->getCreatureID(), pGameAction->getMarkerID());
}

void TBattleListGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pBattleListRenderProvider->clearTutorialMarkers();
}

void TBattleListGameActionHandler::filterDrawCommands(
    std::vector<creatures::TBattleListDrawCommand> &DrawCommands,
    const config::TBattleListWidgetOptions &BattleListWidgetOptions,
    const creatures::TCreatureStorage &CreatureStorage)
{
    creatures::filterBattleListDrawCommands(
        DrawCommands, BattleListWidgetOptions.battleListFilters, CreatureStorage);
}

void TBattleListGameActionHandler::sortDrawCommands(
    std::vector<creatures::TBattleListDrawCommand> &DrawCommands,
    const config::TBattleListWidgetOptions &BattleListWidgetOptions)
{
    creatures::sortBattleListDrawCommands(DrawCommands, BattleListWidgetOptions.battleListSortOrder);
}

} // namespace dravo::gamewindow
