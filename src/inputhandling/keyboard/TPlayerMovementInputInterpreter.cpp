/*
 * Translates the held keys of the status storage into walk and turn answers for each direction.
 * onHotkeyOptionsChanged() builds one key list per direction plus a joint list and tells the
 * storage which keys to track; the queries then only compare the last held movement key with these
 * lists and look at the modifiers. The key lists are the only state kept here, so they must be
 * rebuilt before a changed option or chat mode shows in the answers.
 */
#include "inputhandling/keyboard/TPlayerMovementInputInterpreter.h"

#include "config/clientoptions/TClientOptions.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"

#include <QKeySequence>

#include <algorithm>
#include <array>

namespace dravo::input {

namespace {

const std::vector<TKeyIdentifier> ModifierKeyIdentifiers { { Qt::Key_Shift, false },
    { Qt::Key_Control, false }, { Qt::Key_Alt, false }, { Qt::Key_Meta, false }, { Qt::Key_AltGr, false } };

// A recorded binding keeps the keypad bit in its key; key events carry it
// apart, and arrow keys arrive without it.
TKeyIdentifier keyOfBinding(int combined)
{
    // The mask strips all modifier bits, and the keypad bit survives only as the flag. Keypad 8,
    // 0x20000038, becomes key 0x38 with the flag set.
    const int key = combined & ~static_cast<int>(Qt::KeyboardModifierMask);
    return { key, (combined & Qt::KeypadModifier) != 0 && !isArrowKey(key) };
}

} // namespace

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(
    std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<chat::TChatModeManager> pChatModeManager)
    : m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
{
    // Uses the storage and the options at once, so neither may be null. Without this call no key
    // would be tracked until the first change of options.
    onHotkeyOptionsChanged();
}

TPlayerMovementInputInterpreter::~TPlayerMovementInputInterpreter() = default;

bool TPlayerMovementInputInterpreter::isMovementKeyHeld() const
{
    return m_pKeyboardStatusStorage->findLastPressedKey(m_AllMovementKeys).has_value() && !isModifierHeld();
}

bool TPlayerMovementInputInterpreter::isGoNorthHeld() const
{
    return isWalkHeld(m_GoNorthKeys);
}

bool TPlayerMovementInputInterpreter::isGoEastHeld() const
{
    return isWalkHeld(m_GoEastKeys);
}

bool TPlayerMovementInputInterpreter::isGoSouthHeld() const
{
    return isWalkHeld(m_GoSouthKeys);
}

bool TPlayerMovementInputInterpreter::isGoWestHeld() const
{
    return isWalkHeld(m_GoWestKeys);
}

bool TPlayerMovementInputInterpreter::isGoNorthEastHeld() const
{
    return isWalkHeld(m_GoNorthEastKeys);
}

bool TPlayerMovementInputInterpreter::isGoSouthEastHeld() const
{
    return isWalkHeld(m_GoSouthEastKeys);
}

bool TPlayerMovementInputInterpreter::isGoSouthWestHeld() const
{
    return isWalkHeld(m_GoSouthWestKeys);
}

bool TPlayerMovementInputInterpreter::isGoNorthWestHeld() const
{
    return isWalkHeld(m_GoNorthWestKeys);
}

// Turning shares the key lists of walking; only the modifier test differs. Diagonal directions
// have no turn.
bool TPlayerMovementInputInterpreter::isRotateNorthHeld() const
{
    return isTurnHeld(m_GoNorthKeys);
}

bool TPlayerMovementInputInterpreter::isRotateEastHeld() const
{
    return isTurnHeld(m_GoEastKeys);
}

bool TPlayerMovementInputInterpreter::isRotateSouthHeld() const
{
    return isTurnHeld(m_GoSouthKeys);
}

bool TPlayerMovementInputInterpreter::isRotateWestHeld() const
{
    return isTurnHeld(m_GoWestKeys);
}

// With only rotateWithCtrl on, Ctrl alone turns, but Ctrl+Shift does not, because Shift is then a
// disallowed modifier. If no modifier is held, the answer is false.
bool TPlayerMovementInputInterpreter::isRotationModifierActive() const
{
    using config::EClientOption;
    const bool withCtrl = m_pClientOptions->getBoolOption(EClientOption::rotateWithCtrl);
    const bool withShift = m_pClientOptions->getBoolOption(EClientOption::rotateWithShift);
    const bool withAlt = m_pClientOptions->getBoolOption(EClientOption::rotateWithAlt);
    const bool ctrlHeld = m_pKeyboardStatusStorage->isKeyPressed({ Qt::Key_Control, false });
    const bool shiftHeld = m_pKeyboardStatusStorage->isKeyPressed({ Qt::Key_Shift, false });
    const bool altHeld = m_pKeyboardStatusStorage->isKeyPressed({ Qt::Key_Alt, false });
    if ((!withCtrl && ctrlHeld) || (!withShift && shiftHeld) || (!withAlt && altHeld))
        return false;
    return ctrlHeld || shiftHeld || altHeld;
}

void TPlayerMovementInputInterpreter::onHotkeyOptionsChanged()
{
    // Plain assignment discards the bindings of the former set, so repeated calls do not pile up
    // keys. The fixed keys stay in force next to any hotkey bound below.
    m_GoWestKeys = { { Qt::Key_Left, false }, { Qt::Key_Left, true } };
    m_GoEastKeys = { { Qt::Key_Right, false }, { Qt::Key_Right, true } };
    m_GoNorthKeys = { { Qt::Key_Up, false }, { Qt::Key_Up, true } };
    m_GoSouthKeys = { { Qt::Key_Down, false }, { Qt::Key_Down, true } };
    m_GoNorthWestKeys = { { Qt::Key_Home, true } };
    m_GoNorthEastKeys = { { Qt::Key_PageUp, true } };
    m_GoSouthWestKeys = { { Qt::Key_End, true } };
    m_GoSouthEastKeys = { { Qt::Key_PageDown, true } };

    // Pairs each action name found in a hotkey setting with the list that its key joins. The
    // pointers refer to members, so the lists can be extended in place.
    const std::array<std::pair<const char *, std::vector<TKeyIdentifier> *>, 8> movementActions { {
        { "GoNorth", &m_GoNorthKeys },
        { "GoWest", &m_GoWestKeys },
        { "GoSouth", &m_GoSouthKeys },
        { "GoEast", &m_GoEastKeys },
        { "GoNorthWest", &m_GoNorthWestKeys },
        { "GoNorthEast", &m_GoNorthEastKeys },
        { "GoSouthWest", &m_GoSouthWestKeys },
        { "GoSouthEast", &m_GoSouthEastKeys },
    } };
    // The chat mode manager may be null, which counts as chat mode off.
    const config::TChatMode chatMode =
        m_pChatModeManager && m_pChatModeManager->isChatModeOn() ? config::ChatModeOn : config::ChatModeOff;
    if (const config::THotkeySet *pSet = m_pClientOptions->getHotkeyOptions().currentHotkeySet()) {
        const auto table = pSet->bindingTables.find(chatMode);
        if (table != pSet->bindingTables.end()) {
            for (const config::THotkeyBinding &binding : table->second) {
                // Walking follows one held key, so a sequence of several key strokes cannot serve
                // as a direction key.
                if (binding.keySequence.count() != 1 || binding.setting.action.isEmpty())
                    continue;
                for (const auto &[name, pKeys] : movementActions) {
                    // Every match is appended, so a direction may have any number of keys. A key
                    // bound to two directions lands in both lists and makes both queries answer
                    // true.
                    if (binding.setting.action == QLatin1String(name))
                        pKeys->push_back(keyOfBinding(binding.keySequence[0]));
                }
            }
        }
    }

    // Must follow the loop above, since it copies the finished lists. isLastMovementKeyIn()
    // searches this list first, so a key missing from it would never count as held.
    m_AllMovementKeys.clear();
    for (const std::vector<TKeyIdentifier> *pKeys : { &m_GoWestKeys, &m_GoEastKeys, &m_GoNorthKeys,
             &m_GoSouthKeys, &m_GoNorthWestKeys, &m_GoNorthEastKeys, &m_GoSouthWestKeys, &m_GoSouthEastKeys })
        m_AllMovementKeys.insert(m_AllMovementKeys.end(), pKeys->begin(), pKeys->end());

    std::vector<TKeyIdentifier> tracked = m_AllMovementKeys;
    using config::EClientOption;
    // Tracking a rotation modifier makes its own press and release change the state. One that is
    // not allowed to turn is noticed only through the flags of another tracked key's press.
    if (m_pClientOptions->getBoolOption(EClientOption::rotateWithCtrl))
        tracked.push_back({ Qt::Key_Control, false });
    if (m_pClientOptions->getBoolOption(EClientOption::rotateWithShift))
        tracked.push_back({ Qt::Key_Shift, false });
    if (m_pClientOptions->getBoolOption(EClientOption::rotateWithAlt))
        tracked.push_back({ Qt::Key_Alt, false });
    // If the list differs from the former one, the storage forgets the held keys; an unchanged
    // list leaves a walk in progress alone.
    m_pKeyboardStatusStorage->setTrackedKeys(tracked);
}

// Any modifier blocks walking, also one that is not allowed to turn. The same key therefore never
// reads as walking and turning at once.
bool TPlayerMovementInputInterpreter::isWalkHeld(const std::vector<TKeyIdentifier> &keys) const
{
    return isLastMovementKeyIn(keys) && !isModifierHeld();
}

bool TPlayerMovementInputInterpreter::isTurnHeld(const std::vector<TKeyIdentifier> &keys) const
{
    return isLastMovementKeyIn(keys) && isRotationModifierActive();
}

bool TPlayerMovementInputInterpreter::isLastMovementKeyIn(const std::vector<TKeyIdentifier> &keys) const
{
    // Looks for the last held key among all directions, not just the given ones, so that a key of
    // another direction held later takes precedence.
    const std::optional<TKeyIdentifier> last =
        m_pKeyboardStatusStorage->findLastPressedKey(m_AllMovementKeys);
    return last && std::find(keys.begin(), keys.end(), *last) != keys.end();
}

// Covers Meta and AltGr as well, which isRotationModifierActive() does not look at.
bool TPlayerMovementInputInterpreter::isModifierHeld() const
{
    return m_pKeyboardStatusStorage->findLastPressedKey(ModifierKeyIdentifiers).has_value();
}

} // namespace dravo::input
