/*
 * Splits the named sets over two maps, one of sets already read and one of readers still waiting,
 * and keeps each name in at most one of them. Whatever needs a set's contents goes through
 * readHotkeySet, which runs the waiting reader, replays the completions queued for it and moves
 * the result to the first map. Names, existence and the choice of the current set are settled from
 * the map keys alone, so they read nothing. The free functions at the end derive from the walking
 * keys which modified keys are taken by rotation.
 */
#include "config/hotkeys/THotkeyOptions.h"

#include "config/hotkeys/DefaultHotkeySets.h"
#include "config/hotkeys/TKeySequenceTextReader.h"

#include <utility>

namespace dravo::config {

namespace {

// Adds to the set the global shortcuts whose actions and keys it does not use.
void completeHotkeySet(const QString &setName, THotkeySet &set, const THotkeySetCompletion &completion,
    TKeySequenceTextReader &keys)
{
    // Nothing of the global shortcuts would be added to a built-in set.
    if (isBuiltInHotkeySet(setName, set.bindingTables))
        return;
    const THotkeySet &globalShortcuts = defaultHotkeySet(QStringLiteral("GlobalShortcuts"));
    for (const TChatMode chatMode : { ChatModeOff, ChatModeOn }) {
        THotkeyBindingTable &table = set.bindingTables[chatMode];
        std::set<QKeySequence> usedKeys;
        std::set<QString> usedActions;
        std::vector<QKeySequence> walkKeys;
        for (const THotkeyBinding &binding : table.get<TByTableOrder>()) {
            usedKeys.insert(binding.keySequence);
            usedActions.insert(binding.setting.action);
            if (isStraightWalkAction(binding.setting.action))
                walkKeys.push_back(binding.keySequence);
        }
        // With GoNorth on W and withCtrl set, Ctrl+W, Ctrl+Left, Ctrl+Right, Ctrl+Up and Ctrl+Down
        // join the used keys, so no global shortcut lands on a key that turns the character.
        usedKeys.merge(rotationKeySequences(
            walkKeys, completion.withCtrl, completion.withShift, completion.withAlt, keys));

        const auto defaults = globalShortcuts.bindingTables.find(chatMode);
        if (defaults == globalShortcuts.bindingTables.end())
            continue;
        // The used actions were gathered before this loop and do not grow in it, so a global
        // action bound to two free keys brings both.
        for (const THotkeyBinding &binding : defaults->second.get<TByTableOrder>()) {
            // Settings without an action, such as plain chat texts, are not carried over. As keys
            // in use are ruled out, bindHotkey replaces none of the set's own bindings here.
            if (!binding.setting.action.isEmpty() && usedActions.count(binding.setting.action) == 0 &&
                usedKeys.count(binding.keySequence) == 0)
                bindHotkey(table, binding.keySequence, binding.setting);
        }
    }
}

} // namespace

void bindHotkey(
    THotkeyBindingTable &table, const QKeySequence &keySequence, const THotkeyActionSetting &setting)
{
    // The unique key index would refuse the push_back while an equal key is present, so the erase
    // has to come first. Rebinding A in a table of A, B, C therefore leaves B, C, A.
    table.get<TByKeySequence>().erase(keySequence);
    table.get<TByTableOrder>().push_back(THotkeyBinding { keySequence, setting });
}

const THotkeySets &THotkeyOptions::getHotkeySets() const
{
    // Each call takes its entry out of the map, so begin() is another set every time and the loop
    // ends. A range loop would be left standing on an erased entry.
    while (!m_unreadHotkeySets.empty())
        readHotkeySet(m_unreadHotkeySets.begin()->first);
    return m_hotkeySets;
}

THotkeySets &THotkeyOptions::getHotkeySets()
{
    // The const overload does the reading; without as_const this call would pick itself and never
    // end.
    std::as_const(*this).getHotkeySets();
    return m_hotkeySets;
}

const THotkeySet *THotkeyOptions::findHotkeySet(const QString &setName) const
{
    const auto set = readHotkeySet(setName);
    return set != m_hotkeySets.end() ? &set->second : nullptr;
}

bool THotkeyOptions::hasHotkeySet(const QString &setName) const
{
    return m_hotkeySets.count(setName) != 0 || m_unreadHotkeySets.count(setName) != 0;
}

QStringList THotkeyOptions::hotkeySetNames() const
{
    // One sorted set makes a name's position independent of whether its set has been read, which
    // the index functions rely on.
    std::set<QString> names;
    for (const auto &set : m_hotkeySets)
        names.insert(set.first);
    for (const auto &set : m_unreadHotkeySets)
        names.insert(set.first);
    return QStringList(names.begin(), names.end());
}

void THotkeyOptions::addUnreadHotkeySet(
    const QString &setName, THotkeySetReader reader, QJsonObject storedForm)
{
    m_hotkeySets.erase(setName);
    // Assigning a whole new entry also drops the completions queued for an earlier unread set of
    // that name.
    m_unreadHotkeySets[setName] = TUnreadHotkeySet { std::move(reader), std::move(storedForm), {} };
}

// The pointer ends with the first call that reads the set, and completions still queued are not
// part of the form.
const QJsonObject *THotkeyOptions::storedFormOfUnreadSet(const QString &setName) const
{
    const auto unread = m_unreadHotkeySets.find(setName);
    return unread != m_unreadHotkeySets.end() ? &unread->second.storedForm : nullptr;
}

void THotkeyOptions::completeHotkeySets(const THotkeySetCompletion &completion)
{
    TKeySequenceTextReader keys;
    for (auto &set : m_hotkeySets)
        completeHotkeySet(set.first, set.second, completion, keys);
    // Queued in call order, because what one completion adds counts as used for the next.
    for (auto &set : m_unreadHotkeySets)
        set.second.completions.push_back(completion);
}

THotkeySets::iterator THotkeyOptions::readHotkeySet(const QString &setName) const
{
    const auto unread = m_unreadHotkeySets.find(setName);
    if (unread == m_unreadHotkeySets.end())
        return m_hotkeySets.find(setName);
    // Taken out first, name and all (the name may be the entry's own key):
    // whatever reading it does, it is read once.
    const QString name = unread->first;
    const TUnreadHotkeySet taken = std::move(unread->second);
    m_unreadHotkeySets.erase(unread);
    THotkeySet set = taken.reader();
    TKeySequenceTextReader keys;
    for (const THotkeySetCompletion &completion : taken.completions)
        completeHotkeySet(name, set, completion, keys);
    return m_hotkeySets.insert_or_assign(name, std::move(set)).first;
}

THotkeySet &THotkeyOptions::hotkeySet(const QString &setName)
{
    const auto set = readHotkeySet(setName);
    // A set made here has no tables, while setCurrentHotkeySet makes one with two empty tables;
    // the two do not compare equal.
    return set != m_hotkeySets.end() ? set->second : m_hotkeySets[setName];
}

void THotkeyOptions::setHotkey(const QString &setName, TChatMode chatMode, const QKeySequence &keySequence,
    const THotkeyActionSetting &setting)
{
    bindHotkey(hotkeySet(setName).bindingTables[chatMode], keySequence, setting);
}

void THotkeyOptions::removeHotkey(const QString &setName, TChatMode chatMode, const QKeySequence &keySequence)
{
    // Removing makes nothing: an unknown set or chat mode stays absent, since an added empty table
    // would make the options compare as changed.
    const auto set = readHotkeySet(setName);
    if (set == m_hotkeySets.end())
        return;
    const auto table = set->second.bindingTables.find(chatMode);
    if (table != set->second.bindingTables.end())
        table->second.get<TByKeySequence>().erase(keySequence);
}

THotkeyBindingTables &THotkeyOptions::getHotkeySet(const QString &setName)
{
    return hotkeySet(setName).bindingTables;
}

void THotkeyOptions::setHotkeySetBindings(const QString &setName, const THotkeyBindingTables &bindingTables)
{
    // Only the bindings are replaced; the set's action-bar mappings stay.
    THotkeyBindingTables &own = hotkeySet(setName).bindingTables;
    if (&own != &bindingTables)
        own = bindingTables;
}

void THotkeyOptions::setCurrentHotkeySet(const QString &setName)
{
    m_currentHotkeySetName = setName;
    if (!hasHotkeySet(setName)) {
        THotkeySet &set = m_hotkeySets[setName];
        set.bindingTables[ChatModeOff];
        set.bindingTables[ChatModeOn];
    }
}

// An index outside the list changes nothing, which covers the -1 that getHotkeySetIndex gives for
// an unknown name.
void THotkeyOptions::setCurrentHotkeySetByIndex(int index)
{
    const QStringList names = hotkeySetNames();
    if (index >= 0 && index < names.size())
        setCurrentHotkeySet(names.at(index));
}

std::set<QKeySequence> THotkeyOptions::getUsedKeySequences(
    const QString &setName, TChatMode chatMode, bool withCtrl, bool withShift, bool withAlt) const
{
    std::set<QKeySequence> used;
    std::vector<QKeySequence> walkKeys;
    if (const THotkeySet *pSet = findHotkeySet(setName)) {
        const auto table = pSet->bindingTables.find(chatMode);
        if (table != pSet->bindingTables.end()) {
            for (const THotkeyBinding &binding : table->second.get<TByTableOrder>()) {
                if (!binding.keySequence.isEmpty())
                    used.insert(binding.keySequence);
                if (isStraightWalkAction(binding.setting.action))
                    walkKeys.push_back(binding.keySequence);
            }
        }
    }
    // Runs even when no set was found: with withCtrl alone, the result is then the four arrows
    // with Ctrl.
    used.merge(rotationKeySequences(walkKeys, withCtrl, withShift, withAlt));
    return used;
}

std::vector<QKeySequence> THotkeyOptions::getKeySequencesForAction(
    TChatMode chatMode, const THotkeyActionSetting &setting) const
{
    std::vector<QKeySequence> keys;
    const THotkeySet *pSet = currentHotkeySet();
    if (pSet == nullptr)
        return keys;
    const auto table = pSet->bindingTables.find(chatMode);
    if (table == pSet->bindingTables.end())
        return keys;
    for (const THotkeyBinding &binding : table->second.get<TByTableOrder>()) {
        if (binding.setting == setting)
            keys.push_back(binding.keySequence);
    }
    return keys;
}

// When the cheaper members and the names agree, getHotkeySets reads every waiting set on both
// sides; afterwards storedFormOfUnreadSet gives null for all of them.
bool THotkeyOptions::operator==(const THotkeyOptions &other) const
{
    // Sets of other names need no reading to tell the options apart.
    return m_currentHotkeySetName == other.m_currentHotkeySetName &&
        m_autoSwitchHotkeyPreset == other.m_autoSwitchHotkeyPreset &&
        m_showStaticHotkeysFirst == other.m_showStaticHotkeysFirst &&
        hotkeySetNames() == other.hotkeySetNames() && getHotkeySets() == other.getHotkeySets();
}

int getHotkeySetIndex(const THotkeyOptions &options, const QString &setName)
{
    return options.hotkeySetNames().indexOf(setName);
}

QString normalizeBacktabKeyName(const QString &keySequenceText)
{
    // Qt has a key of its own, Backtab, for Tab with Shift, so "Shift+Backtab" becomes
    // "Shift+Tab". The copy is needed because replace changes the string in place.
    QString text = keySequenceText;
    return text.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"), Qt::CaseSensitive);
}

bool isStraightWalkAction(const QString &action)
{
    return action == QLatin1String("GoNorth") || action == QLatin1String("GoWest") ||
        action == QLatin1String("GoSouth") || action == QLatin1String("GoEast");
}

bool isMovementHotkeyAction(const THotkeyActionSetting &setting)
{
    const QString &action = setting.action;
    return isStraightWalkAction(action) || action == QLatin1String("GoNorthWest") ||
        action == QLatin1String("GoSouthWest") || action == QLatin1String("GoNorthEast") ||
        action == QLatin1String("GoSouthEast") || action == QLatin1String("StopPlayer");
}

std::set<QKeySequence> rotationKeySequences(
    const std::vector<QKeySequence> &walkKeys, bool withCtrl, bool withShift, bool withAlt)
{
    TKeySequenceTextReader keys;
    return rotationKeySequences(walkKeys, withCtrl, withShift, withAlt, keys);
}

std::set<QKeySequence> rotationKeySequences(const std::vector<QKeySequence> &walkKeys, bool withCtrl,
    bool withShift, bool withAlt, TKeySequenceTextReader &keys)
{
    // Modifiers are applied one at a time: with Ctrl and Shift enabled, W gives Ctrl+W and Shift+W
    // but not Ctrl+Shift+W. With none enabled the result is empty.
    std::vector<QString> prefixes;
    if (withCtrl)
        prefixes.push_back(QStringLiteral("Ctrl+"));
    if (withShift)
        prefixes.push_back(QStringLiteral("Shift+"));
    if (withAlt)
        prefixes.push_back(QStringLiteral("Alt+"));

    std::vector<QString> keyTexts;
    for (const QKeySequence &key : walkKeys)
        keyTexts.push_back(key.toString(QKeySequence::PortableText));
    for (const char *arrow : { "Left", "Right", "Up", "Down" })
        keyTexts.push_back(QString::fromLatin1(arrow));

    // Walk keys W and Up make six texts with the four arrows, but five sequences per modifier, as
    // the set holds the repeated Up once.
    std::set<QKeySequence> sequences;
    for (const QString &key : keyTexts) {
        for (const QString &prefix : prefixes)
            sequences.insert(keys.read(prefix + key));
    }
    return sequences;
}

} // namespace dravo::config
