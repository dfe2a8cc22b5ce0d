/*
 * Keeps a table of the key sequences bound in the current hotkey set for the active chat mode and
 * turns a press of one of them into a published game action. The table is rebuilt from the client
 * options on a change of hotkey options or chat mode, and the same sequences go to the event
 * filter, which decides which presses reach handleBoundKeyPress(). In the other direction,
 * handleGameAction() takes actions that ask for another hotkey set: these edit a copy of the
 * options, store it back and then publish messages naming the new set.
 */
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"

#include "config/clientoptions/TClientOptions.h"
#include "config/hotkeys/DefaultHotkeySets.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandlerEventFilter.h"
#include "shared/clock/IClockService.h"
#include "shared/style/StyleColours.h"

#include <QColor>
#include <QDebug>

#include <set>
#include <utility>

namespace dravo::input {
namespace {

// The switch in handleGameAction() uses this as a case label, so it has to be a constant
// expression.
constexpr EGameActionType TryToSwitchHotkeySetType = TGameActionTryToSwitchHotkeySet::ActionType;

const QColor HotkeySetMessageColor(shared::style::MessageColor);

struct TRepeatInterval {
    EGameActionType actionType;
    // Counted from the last repeat that was let through, not from the first press.
    std::int64_t milliseconds;
};

// How often a held key repeats its action; types not listed act once per press.
constexpr TRepeatInterval RepeatIntervals[] = {
    { EGameActionType::Use, 100 },
    { EGameActionType::TryToEquip, 100 },
    { EGameActionType::UseWith, 500 },
    { EGameActionType::UseOnCreature, 500 },
    { EGameActionType::UseOnTarget, 500 },
    { EGameActionType::UseOnYourself, 500 },
    { EGameActionType::ActionButtonTriggered, 500 },
    { EGameActionType::SetCurrentChatChannelInputText, 1000 },
    { EGameActionType::MinimapScrollNorth, 1 },
    { EGameActionType::MinimapScrollEast, 1 },
    { EGameActionType::MinimapScrollSouth, 1 },
    { EGameActionType::MinimapScrollWest, 1 },
};

// The result points into the static table and so stays valid. Null means that the type is not
// listed, which isThrottled() takes as no repeating at all.
const TRepeatInterval *findRepeatInterval(EGameActionType actionType)
{
    for (const TRepeatInterval &interval : RepeatIntervals) {
        if (interval.actionType == actionType)
            return &interval;
    }
    return nullptr;
}

// The translated text needs a %1 mark, since arg() puts the set name there.
QString hotkeySetSwitchedText(const QString &setName)
{
    return qtTrId("hotkey_preset_switched").arg(setName);
}

} // namespace

TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<chat::TChatModeManager> pChatModeManager, std::shared_ptr<::shared::IClockService> pClock,
    TSpellIDFromText spellIDFromText)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pClock(std::move(pClock))
    , m_spellIDFromText(std::move(spellIDFromText))
    , m_pEventFilter(std::make_unique<TKeyboardShortcutHandlerEventFilter>(this))
{
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
        &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
        &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    // The signals report only later changes, so the first table is built here. The event filter
    // must exist by now, because the rebuild hands it the bound sequences.
    onHotkeyOptionsChanged();
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

// Chat mode changes land here too, since each mode has its own binding table. Without a current
// set, or without a table for the mode, the map and the filter both end up empty and no key is
// taken.
void TKeyboardShortcutHandler::onHotkeyOptionsChanged()
{
    m_bindings.clear();
    const config::THotkeySet *pSet = m_pClientOptions->getHotkeyOptions().currentHotkeySet();
    const config::TChatMode chatMode =
        m_pChatModeManager->getChatMode() != chat::CHAT_OFF ? config::ChatModeOn : config::ChatModeOff;
    std::set<QKeySequence> boundKeySequences;
    if (pSet != nullptr) {
        const auto table = pSet->bindingTables.find(chatMode);
        if (table != pSet->bindingTables.end()) {
            for (const config::THotkeyBinding &binding : table->second.get<config::TByTableOrder>()) {
                // emplace() keeps an entry that is already there, so of two rows with the same
                // sequence the one earlier in table order wins.
                m_bindings.emplace(binding.keySequence, binding.setting);
                boundKeySequences.insert(binding.keySequence);
            }
        }
    }
    // Handed over even when empty, so that sequences of the former set stop being caught. The
    // filter drops what is missing here before the handler sees it, so both collections must hold
    // the same sequences.
    m_pEventFilter->setBoundKeySequences(std::move(boundKeySequences));
}

void TKeyboardShortcutHandler::setDialogHasFocus(bool dialogHasFocus)
{
    m_dialogHasFocus = dialogHasFocus;
}

// True means that an action was published; the event filter returns this answer to Qt, which then
// stops delivering the key press.
bool TKeyboardShortcutHandler::handleBoundKeyPress(const QKeySequence &keySequence, bool autoRepeat)
{
    const auto binding = m_bindings.find(keySequence);
    if (binding == m_bindings.end())
        return false;
    std::shared_ptr<IGameAction> pAction = makeGameActionForHotkey(m_spellIDFromText, binding->second);
    if (!pAction)
        return false;
    // A fresh press skips this test, however soon it follows the last one. The order inside the
    // condition matters, because isThrottled() also records a time.
    if (autoRepeat && isThrottled(keySequence, pAction->getActionType()))
        return false;
    if (m_dialogHasFocus && !pAction->isAllowedWhileDialogHasFocus())
        return false;
    emit publishGameAction(pAction);
    return true;
}

// Not a pure query: a repeat that is let through becomes the new starting point for its key
// sequence. With Use at 100 ms and a repeat let through at 1000, one at 1060 is throttled (1100 >
// 1060) and one at 1100 passes.
bool TKeyboardShortcutHandler::isThrottled(const QKeySequence &keySequence, EGameActionType actionType)
{
    const TRepeatInterval *pInterval = findRepeatInterval(actionType);
    if (pInterval == nullptr)
        return true;
    const std::int64_t now = m_pClock->getCurrentTimeMilliseconds();
    const auto last = m_lastRepeatTimes.find(keySequence);
    if (last != m_lastRepeatTimes.end() && last->second + pInterval->milliseconds > now)
        return true;
    m_lastRepeatTimes[keySequence] = now;
    return false;
}

void TKeyboardShortcutHandler::handleGameAction(const std::shared_ptr<IGameAction> &pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case TryToSwitchHotkeySetType:
        handleTryToSwitchHotkeySetAction(pGameAction);
        break;
    case EGameActionType::NextHotkeySet:
        handleNextHotkeyPresetAction(pGameAction);
        break;
    case EGameActionType::PreviousHotkeySet:
        handlePreviousHotkeyPresetAction(pGameAction);
        break;
    default:
        break;
    }
}

void TKeyboardShortcutHandler::handleTryToSwitchHotkeySetAction(
    const std::shared_ptr<IGameAction> &pGameAction)
{
    // This method can also be called directly, so the cast checks the class again and another kind
    // of action is ignored.
    const auto pSwitch = std::dynamic_pointer_cast<TGameActionTryToSwitchHotkeySet>(pGameAction);
    if (!pSwitch)
        return;
    // A working copy: the early returns below leave the stored options untouched.
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    if (!options.isAutoSwitchHotkeyPreset())
        return;
    const QString &setName = pSwitch->getHotkeySetName();
    config::THotkeySets &sets = options.getHotkeySets();
    // An unknown set is created from the starting set, or not at all if no starting set is named.
    // A known set that is already current needs no switch and no message.
    if (sets.count(setName) == 0) {
        const QString startingSetName = pSwitch->getStartingSetName();
        if (startingSetName.isEmpty())
            return;
        // The player's own set of that name is copied as it stands: what he
        // changed in it holds for the character, too.
        const auto startingSet = sets.find(startingSetName);
        sets[setName] =
            startingSet != sets.end() ? startingSet->second : config::loadDefaultHotkeySet(startingSetName);
    } else if (options.getCurrentHotkeySetName() == setName) {
        return;
    }
    options.setCurrentHotkeySet(setName);
    m_pClientOptions->setHotkeyOptions(options);
    const QString text = hotkeySetSwitchedText(setName);
    if (pSwitch->getAnnounce())
        emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(text));
    // Sent for every completed switch, whereas the status line depends on getAnnounce().
    emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::SystemChatMessageType, text, HotkeySetMessageColor));
}

void TKeyboardShortcutHandler::handleNextHotkeyPresetAction(const std::shared_ptr<IGameAction> &pGameAction)
{
    Q_UNUSED(pGameAction)
    switchToHotkeySetByOffset(1);
}

void TKeyboardShortcutHandler::handlePreviousHotkeyPresetAction(
    const std::shared_ptr<IGameAction> &pGameAction)
{
    Q_UNUSED(pGameAction)
    switchToHotkeySetByOffset(-1);
}

// Unlike the automatic switch, this does not ask isAutoSwitchHotkeyPreset(). With a single set,
// both directions pick that set again and still announce it.
void TKeyboardShortcutHandler::switchToHotkeySetByOffset(int offset)
{
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    const QStringList names = options.hotkeySetNames();
    const int count = names.size();
    // Without any set there is nothing to cycle through.
    if (count == 0)
        return;
    const int current = names.indexOf(options.getCurrentHotkeySetName());
    // A current name missing from the list counts as standing just before the
    // first set, so next picks the first and previous the one before the last.
    int index = 0;
    // Adding count before subtracting keeps a valid position from going negative. With three sets,
    // previous from 0 gives (0 + 3 - 1) % 3 = 2, and next from 2 gives 3 % 3 = 0.
    if (offset > 0)
        index = (current + 1) % count;
    else
        index = (current + count - 1) % count;
    const QString &setName = names.at(index);
    options.setCurrentHotkeySet(setName);
    m_pClientOptions->setHotkeyOptions(options);
    const QString text = hotkeySetSwitchedText(setName);
    emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(text));
    emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::SystemChatMessageType, text, HotkeySetMessageColor));
}

} // namespace dravo::input
