#pragma once

#include "config/hotkeys/THotkeyBindingTable.h"

#include <QJsonObject>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>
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

// Reads one set from where it is kept, as it is first used.
using THotkeySetReader = std::function<THotkeySet()>;

// What completing a set adds: the global shortcuts whose actions and keys it
// does not use, the keys that rotate with these modifiers counting as used.
struct THotkeySetCompletion {
    bool withCtrl = false;
    bool withShift = false;
    bool withAlt = false;
};

// Binds the key in the table: a binding of an equal key goes, the new one is
// appended in table order.
void bindHotkey(
    THotkeyBindingTable &table, const QKeySequence &keySequence, const THotkeyActionSetting &setting);

// The named hotkey sets (presets) with their bindings per chat mode and their
// action-bar mappings, and which set is current. A set may be left unread
// until it is first used: most of a player's sets are not needed before the
// game, and some never in a run. Reading it is then no part of what the
// options are; a copy copies it unread.
class THotkeyOptions {
public:
    const QString &getCurrentHotkeySetName() const { return m_currentHotkeySetName; }
    bool isAutoSwitchHotkeyPreset() const { return m_autoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool enabled) { m_autoSwitchHotkeyPreset = enabled; }
    bool isShowStaticHotkeysFirst() const { return m_showStaticHotkeysFirst; }
    void setShowStaticHotkeysFirst(bool enabled) { m_showStaticHotkeysFirst = enabled; }

    // Every set, each read first if it is not yet.
    const THotkeySets &getHotkeySets() const;
    THotkeySets &getHotkeySets();
    // The set of that name, read first if it is not yet; null when there is none.
    const THotkeySet *findHotkeySet(const QString &setName) const;
    const THotkeySet *currentHotkeySet() const { return findHotkeySet(m_currentHotkeySetName); }
    bool hasHotkeySet(const QString &setName) const;
    // The names of all sets in ascending order, read or not.
    QStringList hotkeySetNames() const;
    // A set that the reader reads as it is first used, with the form the
    // file holds it in; it replaces any set of that name.
    void addUnreadHotkeySet(const QString &setName, THotkeySetReader reader, QJsonObject storedForm);
    // The form the file holds a set in while it is not read; null once it is read.
    const QJsonObject *storedFormOfUnreadSet(const QString &setName) const;
    // Completes every set: those read now, the others as they are read.
    void completeHotkeySets(const THotkeySetCompletion &completion);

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
    struct TUnreadHotkeySet {
        THotkeySetReader reader;
        QJsonObject storedForm;
        std::vector<THotkeySetCompletion> completions;
    };

    // The set of that name as it is read, or the end when there is none.
    THotkeySets::iterator readHotkeySet(const QString &setName) const;
    // The set of that name, read first, or made with no tables at all.
    THotkeySet &hotkeySet(const QString &setName);

    QString m_currentHotkeySetName;
    bool m_autoSwitchHotkeyPreset = true;
    bool m_showStaticHotkeysFirst = true;
    mutable THotkeySets m_hotkeySets;
    mutable std::map<QString, TUnreadHotkeySet> m_unreadHotkeySets;
};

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
