/*
 * Holds the pressed state as a short list, the held key first and its modifiers behind it, and
 * emits changed() when that list becomes different. Each accepted press rebuilds the list from the
 * event, while a release, a new tracking list or the loss of application focus empties it.
 */
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dravo::input {

namespace {

struct TModifierKey {
    Qt::KeyboardModifier modifier;
    int key;
};

// In the order in which held modifiers follow the held key.
constexpr std::array<TModifierKey, 4> ModifierKeys { { { Qt::ControlModifier, Qt::Key_Control },
    { Qt::AltModifier, Qt::Key_Alt }, { Qt::ShiftModifier, Qt::Key_Shift },
    { Qt::MetaModifier, Qt::Key_Meta } } };

// Shift, Control, Meta and Alt have consecutive key codes in Qt; AltGr lies apart and needs its
// own test.
bool isModifierKey(int key)
{
    return (key >= Qt::Key_Shift && key <= Qt::Key_Alt) || key == Qt::Key_AltGr;
}

} // namespace

TKeyboardStatusStorage::TKeyboardStatusStorage() = default;

TKeyboardStatusStorage::~TKeyboardStatusStorage() = default;

bool TKeyboardStatusStorage::isKeyPressed(TKeyIdentifier key) const
{
    return std::find(m_PressedKeys.begin(), m_PressedKeys.end(), key) != m_PressedKeys.end();
}

void TKeyboardStatusStorage::onKeyPressed(TKeyIdentifier key, Qt::KeyboardModifiers modifiers)
{
    if (!m_IsApplicationActive || !isTracked(key))
        return;
    std::list<TKeyIdentifier> pressed;
    // A modifier's own press is not added here, since it enters through the flags below; adding it
    // twice would make equal states look different.
    if (!isModifierKey(key.key))
        pressed.push_back(key);
    for (const TModifierKey &modifier : ModifierKeys) {
        // Modifiers are taken from the event whether tracked or not, so an untracked Shift can
        // still keep a direction key from walking. Up with Ctrl and Shift gives Up, Control,
        // Shift.
        if (modifiers.testFlag(modifier.modifier))
            pressed.push_back({ modifier.key, false });
    }
    // After the swap, pressed holds the old list and the member the new one, so slots of changed()
    // read the new state. An auto-repeat builds an equal list and stays silent.
    std::swap(pressed, m_PressedKeys);
    if (pressed != m_PressedKeys)
        emit changed();
}

void TKeyboardStatusStorage::onKeyReleased(TKeyIdentifier key)
{
    if (!isTracked(key) || m_PressedKeys.empty() || !isKeyPressed(key))
        return;
    m_PressedKeys.clear();
    emit changed();
}

std::optional<TKeyIdentifier> TKeyboardStatusStorage::findLastPressedKey(
    const std::vector<TKeyIdentifier> &keys) const
{
    // Walks from the back, so among several matching keys the one placed last in the list is
    // returned.
    for (auto pressed = m_PressedKeys.rbegin(); pressed != m_PressedKeys.rend(); ++pressed) {
        if (std::find(keys.begin(), keys.end(), *pressed) != keys.end())
            return *pressed;
    }
    return std::nullopt;
}

void TKeyboardStatusStorage::clearPressedKeys(bool keypadOnly)
{
    const std::size_t before = m_PressedKeys.size();
    if (keypadOnly)
        m_PressedKeys.remove_if([](const TKeyIdentifier &key) { return key.isKeypad; });
    else
        m_PressedKeys.clear();
    if (m_PressedKeys.size() != before)
        emit changed();
}

void TKeyboardStatusStorage::setTrackedKeys(const std::vector<TKeyIdentifier> &keys)
{
    // The comparison includes the order of the keys. An equal list returns early and so keeps what
    // is held.
    if (keys == m_TrackedKeys)
        return;
    m_TrackedKeys = keys;
    clearPressedKeys(false);
}

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_IsApplicationActive = NewState == Qt::ApplicationActive;
    if (!m_IsApplicationActive)
        clearPressedKeys(false);
}

bool TKeyboardStatusStorage::isTracked(TKeyIdentifier key) const
{
    return std::find(m_TrackedKeys.begin(), m_TrackedKeys.end(), key) != m_TrackedKeys.end();
}

} // namespace dravo::input
