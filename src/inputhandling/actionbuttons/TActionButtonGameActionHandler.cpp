/*
 * Turns a triggered action button into the game action stored for it. Incoming actions are
 * filtered by type and class, the assignment is looked up by action bar and button in the current
 * hotkey set, and makeGameActionForHotkey builds the result. That result leaves through
 * publishGameAction; nothing is carried out here.
 */
#include "inputhandling/actionbuttons/TActionButtonGameActionHandler.h"

#include "config/clientoptions/TClientOptions.h"

namespace dravo::input {
namespace {

// The assignment of a button in the current hotkey set; an empty setting
// where the set, the bar or the button has none.
config::THotkeyActionSetting assignmentOf(
    const config::THotkeyOptions &options, std::uint8_t actionBar, std::uint32_t button)
{
    const config::THotkeySet *pSet = options.currentHotkeySet();
    if (pSet == nullptr)
        return {};
    // Both levels are searched with find, so a look-up never adds a bar or a button to the
    // player's set.
    const auto bar = pSet->actionBarMappings.find(actionBar);
    if (bar == pSet->actionBarMappings.end())
        return {};
    const auto assignment = bar->second.find(button);
    return assignment == bar->second.end() ? config::THotkeyActionSetting() : assignment->second;
}

} // namespace

TActionButtonGameActionHandler::TActionButtonGameActionHandler(
    std::shared_ptr<config::TClientOptions> pClientOptions, TSpellIDFromText spellIDFromText)
    : m_pClientOptions(std::move(pClientOptions))
    , m_spellIDFromText(std::move(spellIDFromText))
{
}

TActionButtonGameActionHandler::~TActionButtonGameActionHandler() = default;

void TActionButtonGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getActionType() != TGameActionActionButtonTriggered::ActionType)
        return;
    if (auto pTrigger = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(pGameAction))
        handleActionButtonTriggeredGameAction(pTrigger);
}

void TActionButtonGameActionHandler::handleActionButtonTriggeredGameAction(
    std::shared_ptr<TGameActionActionButtonTriggered> pAction)
{
    // The assignment is read at each trigger and not cached, so a changed or switched hotkey set
    // counts from the next trigger on.
    const config::THotkeyActionSetting setting =
        assignmentOf(m_pClientOptions->getHotkeyOptions(), pAction->getActionBar(), pAction->getButton());
    // An empty setting makes the maker return null, and the trigger then ends without a signal.
    if (auto pButtonAction = makeGameActionForHotkey(m_spellIDFromText, setting))
        emit publishGameAction(pButtonAction);
}

} // namespace dravo::input
