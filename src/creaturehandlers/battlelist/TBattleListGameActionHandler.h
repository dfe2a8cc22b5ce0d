#pragma once

#include "creatures/battlelist/TBattleListDrawCommand.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TutorialGameActions.h"

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::config {
class TSidebarOptions;
struct TBattleListWidgetOptions;
} // namespace dravo::config

namespace dravo::creatures {
class TBattleListRenderProvider;
class TCreatureStorage;
} // namespace dravo::creatures

namespace dravo::gamewindow {

// Moves the attack target through the creatures in the order the primary
// battle list shows them, and keeps the tutorial markers on battle-list rows.
// It attacks by publishing the attack action; the creatures' handler sends it.
class TBattleListGameActionHandler : public QObject {
    Q_OBJECT

public:
    TBattleListGameActionHandler(std::shared_ptr<config::TSidebarOptions> pSidebarOptions,
        std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<creatures::TBattleListRenderProvider> pBattleListRenderProvider);
    ~TBattleListGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Without a primary battle list nothing is attacked.
    void attackNextOrPreviousTarget(bool Previous);
    void handleAddGUITutorialMarkerAction(
        std::shared_ptr<dravo::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();

public:
    // The rows the list's filters leave, in their order; rows of creatures the
    // storage no longer knows go as well.
    static void filterDrawCommands(std::vector<dravo::creatures::TBattleListDrawCommand> &DrawCommands,
        const dravo::config::TBattleListWidgetOptions &BattleListWidgetOptions,
        const dravo::creatures::TCreatureStorage &CreatureStorage);
    static void sortDrawCommands(std::vector<dravo::creatures::TBattleListDrawCommand> &DrawCommands,
        const dravo::config::TBattleListWidgetOptions &BattleListWidgetOptions);

private:
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
};

} // namespace dravo::gamewindow
