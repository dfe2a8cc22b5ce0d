/*
 * Feeds a sidebar panel with hit points and mana and decides whether it is shown. Values flow one
 * way: player data signals a change, onPlayerDataChanged() reads the four numbers from the current
 * session and storeAndAnnounce() emits a signal for those that differ. Visibility follows the
 * client option on a separate path through applyVisibilityOption(). The context menu writes
 * options back, and the panel reacts through the option's change signal rather than being hidden
 * directly.
 */
#include "game/view/playerpanels/THitpointManabarController.h"

#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"

#include <utility>

namespace dravo::game {
namespace {

using config::EClientOption;

// The value is stored before the signal goes out, so a slot that calls the getter reads the new
// number. With 150 stored, another 150 emits nothing, while 149 is stored and announced.
template<typename Signal>
void storeAndAnnounce(
    THitpointManabarController *pController, std::int32_t &member, std::int32_t value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit(pController->*signal)();
}

} // namespace

THitpointManabarController::THitpointManabarController(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::statusPanelEnabledChanged, this,
            &THitpointManabarController::applyVisibilityOption);
    }
    // The signal reports later changes, so the starting state has to be read once by hand.
    applyVisibilityOption();
}

THitpointManabarController::~THitpointManabarController()
{
    m_SessionConnections.disconnectAll();
}

// The old connections go first, so a previous character's data can no longer call in once the
// session is exchanged. onPlayerDataChanged() is then called directly, because playerDataChanged
// says nothing about values that were already there.
void THitpointManabarController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (std::shared_ptr<game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData()) {
            m_SessionConnections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                &THitpointManabarController::onPlayerDataChanged));
        }
        onPlayerDataChanged();
    }
    applyVisibilityOption();
}

void THitpointManabarController::onPlayerDataChanged()
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<game::TPlayerData> pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
        return;
    using C = THitpointManabarController;
    // The four values are announced one after another. Going from 150/150 to 155/155,
    // currentHitpointsChanged arrives while maxHitpoints() still returns 150.
    storeAndAnnounce(
        this, m_CurrentHitpoints, pPlayerData->getCurrentHitpoints(), &C::currentHitpointsChanged);
    storeAndAnnounce(this, m_MaxHitpoints, pPlayerData->getMaxHitpoints(), &C::maxHitpointsChanged);
    storeAndAnnounce(this, m_CurrentMana, pPlayerData->getCurrentMana(), &C::currentManaChanged);
    storeAndAnnounce(this, m_MaxMana, pPlayerData->getMaxMana(), &C::maxManaChanged);
}

void THitpointManabarController::applyVisibilityOption()
{
    // Without client options the panel counts as visible. The signal is sent even when the state
    // stays the same.
    m_Visible = !m_pClientOptions || m_pClientOptions->getBoolOption(EClientOption::statusPanelEnabled);
    emit visibilityChanged();
}

// Needs m_pClientOptions; requestContextMenu(), which adds the entries that lead here, returns
// early without it.
void THitpointManabarController::toggleOption(int option)
{
    const auto clientOption = static_cast<EClientOption>(option);
    m_pClientOptions->setBoolOption(clientOption, !m_pClientOptions->getBoolOption(clientOption));
}

void THitpointManabarController::requestContextMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!pMenu || !m_pGameSession || !m_pClientOptions)
        return;
    pMenu->clearEntries();
    const std::pair<const char *, EClientOption> entries[] = {
        { "optionsmenu_statusbar_enabled", EClientOption::statusBarEnabled },
        { "optionsmenu_statuspanel_enabled", EClientOption::statusPanelEnabled },
    };
    for (const auto &[textId, option] : entries) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId));
        pEntry->setCheckable(true);
        pEntry->setChecked(m_pClientOptions->getBoolOption(option));
        // The init-capture keeps a copy of the option as int, since the loop's binding no longer
        // exists when the entry is triggered.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this,
            [this, option = static_cast<int>(option)] { toggleOption(option); });
    }
    pMenu->requestShow();
}

} // namespace dravo::game
