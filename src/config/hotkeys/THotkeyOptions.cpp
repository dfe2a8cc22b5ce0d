#include "config/hotkeys/THotkeyOptions.h"

#include "config/hotkeys/TKeySequenceTextReader.h"

#include <algorithm>

namespace dravo::config {

void THotkeyOptions::setHotkey(const QString &setName, TChatMode chatMode, const QKeySequence &keySequence,
    const THotkeyActionSetting &setting)
{
    THotkeyBindingTable &table = m_hotkeySets[setName].bindingTables[chatMode];
    table.get<TByKeySequence>().erase(keySequence);
    table.get<TByTableOrder>().push_back(THotkeyBinding { keySequence, setting });
}

void THotkeyOptions::removeHotkey(const QString &setName, TChatMode chatMode, const QKeySequence &keySequence)
{
    const auto set = m_hotkeySets.find(setName);
    if (set == m_hotkeySets.end())
        return;
    const auto table = set->second.bindingTables.find(chatMode);
    if (table != set->second.bindingTables.end())
        table->second.get<TByKeySequence>().erase(keySequence);
}

THotkeyBindingTables &THotkeyOptions::getHotkeySet(const QString &setName)
{
    return m_hotkeySets[setName].bindingTables;
}

void THotkeyOptions::setHotkeySetBindings(const QString &setName, const THotkeyBindingTables &bindingTables)
{
    THotkeyBindingTables &own = m_hotkeySets[setName].bindingTables;
    if (&own != &bindingTables)
        own = bindingTables;
}

void THotkeyOptions::setCurrentHotkeySet(const QString &setName)
{
    m_currentHotkeySetName = setName;
    if (m_hotkeySets.count(setName) == 0) {
        THotkeySet &set = m_hotkeySets[setName];
        set.bindingTables[ChatModeOff];
        set.bindingTables[ChatModeOn];
    }
}

void THotkeyOptions::setCurrentHotkeySetByIndex(int index)
{
    const QStringList names = getSortedHotkeySetNames(*this);
    if (index >= 0 && index < names.size())
        setCurrentHotkeySet(names.at(index));
}

std::set<QKeySequence> THotkeyOptions::getUsedKeySequences(
    const QString &setName, TChatMode chatMode, bool withCtrl, bool withShift, bool withAlt) const
{
    std::set<QKeySequence> used;
    std::vector<QKeySequence> walkKeys;
    const auto set = m_hotkeySets.find(setName);
    if (set != m_hotkeySets.end()) {
        const auto table = set->second.bindingTables.find(chatMode);
        if (table != set->second.bindingTables.end()) {
            for (const THotkeyBinding &binding : table->second.get<TByTableOrder>()) {
                if (!binding.keySequence.isEmpty())
                    used.insert(binding.keySequence);
                if (isStraightWalkAction(binding.setting.action))
                    walkKeys.push_back(binding.keySequence);
            }
        }
    }
    used.merge(rotationKeySequences(walkKeys, withCtrl, withShift, withAlt));
    return used;
}

std::vector<QKeySequence> THotkeyOptions::getKeySequencesForAction(
    TChatMode chatMode, const THotkeyActionSetting &setting) const
{
    std::vector<QKeySequence> keys;
    const auto set = m_hotkeySets.find(m_currentHotkeySetName);
    if (set == m_hotkeySets.end())
        return keys;
    const auto table = set->second.bindingTables.find(chatMode);
    if (table == set->second.bindingTables.end())
        return keys;
    for (const THotkeyBinding &binding : table->second.get<TByTableOrder>()) {
        if (binding.setting == setting)
            keys.push_back(binding.keySequence);
    }
    return keys;
}

bool THotkeyOptions::operator==(const THotkeyOptions &other) const
{
    return m_currentHotkeySetName == other.m_currentHotkeySetName &&
        m_autoSwitchHotkeyPreset == other.m_autoSwitchHotkeyPreset &&
        m_showStaticHotkeysFirst == other.m_showStaticHotkeysFirst && m_hotkeySets == other.m_hotkeySets;
}

QStringList getSortedHotkeySetNames(const THotkeyOptions &options)
{
    QStringList names;
    for (const auto &set : options.getHotkeySets())
        names.append(set.first);
    std::sort(names.begin(), names.end());
    return names;
}

int getHotkeySetIndex(const THotkeyOptions &options, const QString &setName)
{
    return getSortedHotkeySetNames(options).indexOf(setName);
}

QString normalizeBacktabKeyName(const QString &keySequenceText)
{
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

    std::set<QKeySequence> sequences;
    for (const QString &key : keyTexts) {
        for (const QString &prefix : prefixes)
            sequences.insert(keys.read(prefix + key));
    }
    return sequences;
}

} // namespace dravo::config
