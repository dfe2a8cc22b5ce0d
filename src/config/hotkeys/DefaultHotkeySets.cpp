/*
 * Parses the embedded JSON of default hotkey sets once, adds the global shortcuts to the four
 * vocation sets and serves the result by name. The parsed sets sit in a function-local static that
 * the lookups share, so the first lookup pays for the parse. From it come references, copies, a
 * comparison with a player's tables, and the JSON form that the options writer reuses for
 * unchanged sets.
 */
#include "config/hotkeys/DefaultHotkeySets.h"

#include "config/ConfigResources.h"
#include "config/hotkeys/HotkeyOptionsJson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <map>
#include <stdexcept>

namespace dravo::config {
namespace {

const QString GlobalShortcuts = QStringLiteral("GlobalShortcuts");

THotkeySets parseDefaultSets()
{
    initializeConfigResources();
    QFile file(QStringLiteral(":/config/defaulthotkeysets.json"));
    QJsonParseError parseError {};
    // A resource that cannot be opened yields empty bytes, which do not parse, so it ends in the
    // same exception as malformed JSON.
    const QJsonDocument document =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error("Json parse error for global shortcuts");

    QStringList problems;
    // ReadAnew is essential here: recognising built-in sets would call defaultHotkeySet and so
    // re-enter the static in defaultSets while it is still being initialised.
    THotkeySets sets =
        hotkeyOptionsFromJson(document.object(), problems, EBuiltInSets::ReadAnew).getHotkeySets();
    const THotkeyBindingTables global = sets[GlobalShortcuts].bindingTables;
    for (const char *vocation : { "Knight", "Paladin", "Sorcerer", "Druid" }) {
        THotkeySet &set = sets[QString::fromLatin1(vocation)];
        set.bindingTables = mergeHotkeyBindings(set.bindingTables, global);
    }
    return sets;
}

const THotkeySets &defaultSets()
{
    static const THotkeySets sets = parseDefaultSets();
    return sets;
}

} // namespace

const THotkeySet &defaultHotkeySet(const QString &setName)
{
    const THotkeySets &sets = defaultSets();
    const auto found = sets.find(setName);
    if (found != sets.end())
        return found->second;
    static const THotkeySet empty = [] {
        THotkeySet set;
        set.bindingTables[ChatModeOff];
        set.bindingTables[ChatModeOn];
        return set;
    }();
    return empty;
}

bool isBuiltInHotkeySet(const QString &setName, const THotkeyBindingTables &bindingTables)
{
    const THotkeySets &sets = defaultSets();
    const auto found = sets.find(setName);
    // A built-in set with edited bindings gives false and is then written binding by binding.
    return found != sets.end() && found->second.bindingTables == bindingTables;
}

const QJsonObject &defaultHotkeySetJson(const QString &setName)
{
    static const std::map<QString, QJsonObject> written = [] {
        std::map<QString, QJsonObject> built;
        for (const auto &set : defaultSets())
            built.emplace(set.first, hotkeySetToJson(set.second.bindingTables));
        return built;
    }();
    const auto found = written.find(setName);
    if (found != written.end())
        return found->second;
    static const QJsonObject empty = hotkeySetToJson(defaultHotkeySet(QString()).bindingTables);
    return empty;
}

THotkeySet loadDefaultHotkeySet(const QString &setName)
{
    return defaultHotkeySet(setName);
}

THotkeyBindingTables getDefaultHotkeyMappings(const QString &setName)
{
    return defaultHotkeySet(setName).bindingTables;
}

THotkeyBindingTables mergeHotkeyBindings(const THotkeyBindingTables &base, const THotkeyBindingTables &added)
{
    // Works on a copy, so the base stays as it is; a chat mode found in the added tables alone
    // gets a new table.
    THotkeyBindingTables merged = base;
    for (const auto &table : added) {
        THotkeyBindingTable &target = merged[table.first];
        for (const THotkeyBinding &binding : table.second.get<TByTableOrder>())
            bindHotkey(target, binding.keySequence, binding.setting);
    }
    return merged;
}

} // namespace dravo::config
