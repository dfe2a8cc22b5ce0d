/*
 * Reacts to switch actions by exchanging the whole set of client options and adjusting the control
 * buttons in the current character's sidebar options. The way into the tutorial records the
 * sidebar state that the way back uses, so the two switches belong together as a pair. The sidebar
 * part depends on connectToGameSession having supplied a session; without one the options are
 * still switched and the sidebar options are left alone.
 */
#include "game/modeswitcher/TClientOptionsModeSwitcher.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "input/gameactions/TGameActionSwitchClientOptions.h"

#include <QDebug>

#include <exception>

namespace dravo::config {
namespace {

constexpr int PlayerOptionsMode = 0;
constexpr int TutorialOptionsMode = 1;

} // namespace

TClientOptionsModeSwitcher::TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    // Checked once here, since the methods below use the pointer without testing it.
    if (!m_pClientOptions)
        throw std::logic_error("TClientOptionsModeSwitcher needs the client options");
}

TClientOptionsModeSwitcher::~TClientOptionsModeSwitcher() = default;

// The session is kept alive until another one, or null, replaces it. The sidebar options are
// looked up anew at each switch, so a new session takes effect from the next switch.
void TClientOptionsModeSwitcher::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TClientOptionsModeSwitcher::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type test is what makes the static_cast below valid; null and other kinds of action are
    // ignored.
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionSwitchClientOptions::ActionType)
        return;
    const auto &switchAction = static_cast<const input::TGameActionSwitchClientOptions &>(*pGameAction);
    const int wantedMode = switchAction.getClientOptionsMode();
    const int currentMode = m_pClientOptions->getClientOptionsMode();
    // Reached from the game-action router: nothing may unwind into the event loop.
    try {
        // Only a real change of mode acts. A repeated tutorial action, 1 to 1, would otherwise
        // record the already hidden buttons as the player's own choice.
        if (currentMode == PlayerOptionsMode && wantedMode == TutorialOptionsMode)
            switchToTutorialOptions();
        else if (currentMode == TutorialOptionsMode && wantedMode == PlayerOptionsMode)
            switchToPlayerOptions();
    } catch (const std::exception &error) {
        qCritical().nospace() << "Failed to switch the client options to mode " << wantedMode << ": "
                              << error.what();
    }
}

// If saving throws, nothing after it runs: the tutorial options are not loaded and the mode is not
// changed, so a later action can try again.
void TClientOptionsModeSwitcher::switchToTutorialOptions()
{
    // The player's options go to disk before the tutorial's replace them.
    m_pClientOptions->saveToJsonFile();
    m_pClientOptions->loadTutorialOptions();
    m_pClientOptions->resetControlScheme();
    // Must come after the save above, because the store refuses to save in tutorial mode.
    m_pClientOptions->setClientOptionsMode(TutorialOptionsMode);
    m_pClientOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 362);
    m_pClientOptions->setIntOption(EClientOption::gameWindowLowerPaneHeight, 216);
    m_pClientOptions->setIntOption(EClientOption::gameWindowResizingMode, 0);
    // Announced after the last change, so that listeners reading the options find the finished
    // set.
    m_pClientOptions->emitOptionChangedForAllOptions();

    const auto pSidebarOptions = currentSidebarOptions();
    // The old visibility has to be taken before the buttons are hidden below. The weak pointer
    // remembers which options object it came from without keeping that object alive, and the reset
    // drops a value left from an earlier tutorial in case there are no sidebar options now.
    m_pSidebarOptionsBeforeTutorial = pSidebarOptions;
    m_controlButtonsVisibleBeforeTutorial.reset();
    if (pSidebarOptions)
        m_controlButtonsVisibleBeforeTutorial = pSidebarOptions->sidebarPanelsOptions().controlButtonsVisible;
    setControlButtonsVisible(pSidebarOptions, false);
    emit configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::switchToPlayerOptions()
{
    // The player's file comes back as it was, control scheme included: resetting
    // the scheme here would overwrite the player's choice at the next save.
    m_pClientOptions->loadFromFile();
    m_pClientOptions->setClientOptionsMode(PlayerOptionsMode);
    m_pClientOptions->emitOptionChangedForAllOptions();

    // The player gets back their own choice, as long as these are still the
    // sidebar options the tutorial changed; other ones show the buttons.
    const auto pSidebarOptions = currentSidebarOptions();
    // The first test keeps two null pointers, no current options and an expired weak pointer, from
    // counting as a match. If the buttons were hidden before the tutorial, the same object gets
    // false back, while another character's options get true.
    const bool sameSidebarOptions =
        pSidebarOptions && pSidebarOptions == m_pSidebarOptionsBeforeTutorial.lock();
    setControlButtonsVisible(
        pSidebarOptions, sameSidebarOptions ? m_controlButtonsVisibleBeforeTutorial.value_or(true) : true);
    // Forgotten once used, so that the next tutorial starts with no recorded choice.
    m_pSidebarOptionsBeforeTutorial.reset();
    m_controlButtonsVisibleBeforeTutorial.reset();
    emit configureSidebarFromClientOptions();
}

// Gives null when the session or its configuration manager is missing; both callers accept that.
std::shared_ptr<TSidebarOptions> TClientOptionsModeSwitcher::currentSidebarOptions() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getSidebarOptions() : nullptr;
}

void TClientOptionsModeSwitcher::setControlButtonsVisible(
    const std::shared_ptr<TSidebarOptions> &pSidebarOptions, bool visible)
{
    if (!pSidebarOptions)
        return;
    // Changes one field in a copy and stores the whole struct again, which leaves the other panel
    // settings as they were.
    TSidebarPanelsOptions panelsOptions = pSidebarOptions->sidebarPanelsOptions();
    panelsOptions.controlButtonsVisible = visible;
    pSidebarOptions->setSidebarPanelsOptions(panelsOptions);
}

} // namespace dravo::config
