#pragma once

#include "config/hotkeys/THotkeyBindingTable.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace dravo::config {

class TKeySequenceTextReader;

using TActionBarButtonMappings = std::unordered_map<std::uint32_t, THotkeyActionSetting>;
using TActionBarMappings = std::unordered_map<std::uint8_t, TActionBarButtonMappings>;

struct THotkeySet {
    THotkeyBindingTables bindingTables;
    TActionBarMappings actionBarMappings;

    bool operator==(const THotkeySet &other) const
    {
        return bindingTables == other.bindingTables && actionBarMappings == other.actionBarMappings;
    }
};

using THotkeySets = std::map<QString, THotkeySet>;

// The named hotkey sets (presets) with their bindings per chat mode and their
// action-bar mappings, and which set is current.
class THotkeyOptions {
public:
    const QString &getCurrentHotkeySetName() const { return m_currentHotkeySetName; }
    bool isAutoSwitchHotkeyPreset() const { return m_autoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool enabled) { m_autoSwitchHotkeyPreset = enabled; }
    bool isShowStaticHotkeysFirst() const { return m_showStaticHotkeysFirst; }
    void setShowStaticHotkeysFirst(bool enabled) { m_showStaticHotkeysFirst = enabled; }

    const THotkeySets &getHotkeySets() const { return m_hotkeySets; }
    THotkeySets &getHotkeySets() { return m_hotkeySets; }

    void setHotkey(const QString &setName, TChatMode chatMode, const QKeySequence &keySequence,
        const THotkeyActionSetting &setting);
    void removeHotkey(const QString &setName, TChatMode chatMode, const QKeySequence &keySequence);
    THotkeyBindingTables &getHotkeySet(const QString &setName);
    void setHotkeySetBindings(const QString &setName, const THotkeyBindingTables &bindingTables);
    void setCurrentHotkeySet(const QString &setName);
    void setCurrentHotkeySetByIndex(int index);
    std::set<QKeySequence> getUsedKeySequences(
        const QString &setName, TChatMode chatMode, bool withCtrl, bool withShift, bool withAlt) const;
    std::vector<QKeySequence> getKeySequencesForAction(
        TChatMode chatMode, const THotkeyActionSetting &setting) const;

    bool operator==(const THotkeyOptions &other) const;
    bool operator!=(const THotkeyOptions &other) const { return !(*this == other); }

private:
    QString m_currentHotkeySetName;
    bool m_autoSwitchHotkeyPreset = true;
    bool m_showStaticHotkeysFirst = true;
    THotkeySets m_hotkeySets;
};

QStringList getSortedHotkeySetNames(const THotkeyOptions &options);
int getHotkeySetIndex(const THotkeyOptions &options, const QString &setName);
QString normalizeBacktabKeyName(const QString &keySequenceText);

// Whether the action walks one step in a straight direction; with a rotation
// modifier held, those keys turn the character instead.
bool isStraightWalkAction(const QString &action);
// Whether the setting walks or stops: those keys can be single keys only, as
// the modifiers held with them turn or run.
bool isMovementHotkeyAction(const THotkeyActionSetting &setting);

// The modifier combinations that rotate the character instead of walking: for
// each given key and each of the arrow keys, the key with every enabled modifier.
std::set<QKeySequence> rotationKeySequences(
    const std::vector<QKeySequence> &walkKeys, bool withCtrl, bool withShift, bool withAlt);
// The same, with the key texts read by a reader that a caller asking for many
// sets shares between them.
std::set<QKeySequence> rotationKeySequences(const std::vector<QKeySequence> &walkKeys, bool withCtrl,
    bool withShift, bool withAlt, TKeySequenceTextReader &keys);

} // namespace dravo::config
