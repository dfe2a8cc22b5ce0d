/*
 * Converts hotkey options between their JSON form and the in-memory sets, in both directions. On
 * load, each set is split into its arrays and normally registered with a closure that reads it
 * later; a set with a too long chat text is read at once, so that its problem reaches the caller's
 * list. Bindings that match the built-in set of the same name are taken from that set instead of
 * being read one by one. On save, built-in bindings reuse a prebuilt object and the others share a
 * cache. The setting reader, the setting writer and the comparison against written form have to
 * agree on members and their precedence.
 */
#include "config/hotkeys/HotkeyOptionsJson.h"

#include "config/hotkeys/DefaultHotkeySets.h"
#include "config/hotkeys/TKeySequenceTextReader.h"
#include "shared/json/JsonReaders.h"
#include "shared/json/TJsonObjectValidator.h"

#include <QJsonArray>

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dravo::config {
namespace {

// Counted in UTF-16 code units, as QString::size does: 255 passes, 256 is refused. The setting
// reader and the scan before lazy reading share this limit; if they differed, a refused text could
// be met in a lazy read, whose problems are dropped.
constexpr int MaximumChatTextLength = 255;

// Indexed by the numeric value of EHotkeyUseObjectType when writing and turned back into it when
// reading, so the order here has to follow the enum.
const std::array<QLatin1String, 5> UseTypeNames { QLatin1String("Use"), QLatin1String("UseOnYourself"),
    QLatin1String("UseOnTarget"), QLatin1String("SelectUseTarget"), QLatin1String("Equip") };

const QString KeySequenceKey = QStringLiteral("keysequence");
const QString ChatOffKey = QStringLiteral("chatOff");
const QString ChatOnKey = QStringLiteral("chatOn");
const QString ActionSettingKey = QStringLiteral("actionsetting");

// A number that is not a whole 32-bit value counts as 0.
int wholeNumber(const QJsonValue &value)
{
    return value.toInt(0);
}

QString useTypeName(EHotkeyUseObjectType useType)
{
    // The unsigned cast turns a negative value into a huge index, so one comparison covers both
    // ends. The empty name given for such a value matches none of the names on reading, which
    // leaves the default use type.
    const auto index = static_cast<std::size_t>(useType);
    return index < UseTypeNames.size() ? QString(UseTypeNames[index]) : QString();
}

void readBindings(const QJsonArray &bindings, THotkeyBindingTable &table, TKeySequenceTextReader &keys,
    QStringList &problems)
{
    for (const QJsonValue &element : bindings) {
        const QJsonObject binding = element.toObject();
        // An element without a key text or a setting object is skipped without a message; the
        // problems list is for settings that are present but refused.
        if (!element.isObject() || !::shared::isJsonString(binding, KeySequenceKey) ||
            !::shared::isJsonObject(binding, ActionSettingKey))
            continue;
        const QKeySequence keySequence = keys.read(binding.value(KeySequenceKey).toString());
        try {
            // The setting is converted before bindHotkey is entered, so a refused one leaves the
            // table untouched and the loop goes on with the next binding.
            bindHotkey(
                table, keySequence, hotkeyActionSettingFromJson(binding.value(ActionSettingKey).toObject()));
        } catch (const std::runtime_error &error) {
            problems.append(keySequence.toString(QKeySequence::PortableText) + QStringLiteral(": ") +
                QString::fromUtf8(error.what()));
        }
    }
}

TActionBarMappings readMappings(const QJsonArray &mappings, QStringList &problems)
{
    TActionBarMappings table;
    for (const QJsonValue &element : mappings) {
        const QJsonObject mapping = element.toObject();
        if (!element.isObject() || !::shared::isJsonNumber(mapping, QStringLiteral("actionBar")) ||
            !::shared::isJsonNumber(mapping, QStringLiteral("actionButton")) ||
            !::shared::isJsonObject(mapping, ActionSettingKey))
            continue;
        const auto bar = static_cast<std::uint8_t>(wholeNumber(mapping.value(QStringLiteral("actionBar"))));
        const auto button =
            static_cast<std::uint8_t>(wholeNumber(mapping.value(QStringLiteral("actionButton"))));
        try {
            // The right side is evaluated before the subscripts, so a setting that throws creates
            // no entry for its button. When two mappings name the same bar and button, the later
            // one replaces the earlier.
            table[bar][button] = hotkeyActionSettingFromJson(mapping.value(ActionSettingKey).toObject());
        } catch (const std::runtime_error &error) {
            problems.append(QStringLiteral("actionbar %1 button %2: ").arg(bar).arg(button) +
                QString::fromUtf8(error.what()));
        }
    }
    return table;
}

// Equal bindings give equal objects. The vocation sets share most of their
// bindings with the global shortcuts, so an object once built is shared by
// every set that has the binding rather than built again for each.
class TBindingJsonCache {
public:
    QJsonObject toJson(const THotkeyBinding &binding)
    {
        // One key can carry different settings in different sets, so each key has a list. If F1
        // has one setting in two sets and another in a third, its list ends up with two objects,
        // and the second set gets the first one's object back.
        auto &built = m_built[binding.keySequence];
        // A linear search, since it needs nothing but equality of settings; the list grows only by
        // settings that differ from those already in it.
        for (const auto &entry : built) {
            if (entry.first == binding.setting)
                return entry.second;
        }
        const QJsonObject object {
            { KeySequenceKey, binding.keySequence.toString(QKeySequence::PortableText) },
            { ActionSettingKey, hotkeyActionSettingToJson(binding.setting) },
        };
        built.emplace_back(binding.setting, object);
        return object;
    }

private:
    std::map<QKeySequence, std::vector<std::pair<THotkeyActionSetting, QJsonObject>>> m_built;
};

QJsonArray bindingsToJson(
    const THotkeyBindingTables &bindingTables, TChatMode chatMode, TBindingJsonCache &cache)
{
    QJsonArray array;
    const auto table = bindingTables.find(chatMode);
    // A chat mode without a table gives an empty array, so both keys are present in the written
    // set.
    if (table == bindingTables.end())
        return array;
    for (const THotkeyBinding &binding : table->second.get<TByTableOrder>()) {
        // isWrittenAs skips the same empty settings. The two have to stay alike, or a built-in set
        // would no longer be recognised in its own written form.
        if (!binding.setting.isEmpty())
            array.append(cache.toJson(binding));
    }
    return array;
}

QJsonObject hotkeySetToJson(const THotkeyBindingTables &bindingTables, TBindingJsonCache &cache)
{
    return QJsonObject {
        { ChatOffKey, bindingsToJson(bindingTables, ChatModeOff, cache) },
        { ChatOnKey, bindingsToJson(bindingTables, ChatModeOn, cache) },
    };
}

// The portable text of each key, made once: the vocation sets share most of
// their keys with the global shortcuts.
class TKeyTextCache {
public:
    const QString &text(const QKeySequence &keySequence)
    {
        auto found = m_texts.find(keySequence);
        if (found == m_texts.end())
            found = m_texts.emplace(keySequence, keySequence.toString(QKeySequence::PortableText)).first;
        // The reference stays valid while later keys are added, because std::map does not move its
        // nodes on insertion.
        return found->second;
    }

private:
    std::map<QKeySequence, QString> m_texts;
};

// Whether the object is what hotkeyActionSettingToJson writes for the setting.
bool isWrittenAs(const QJsonObject &object, const THotkeyActionSetting &setting)
{
    // Follows the branches of hotkeyActionSettingToJson and counts the members that it would
    // write. A member added there has to be added here too, or the built-in sets that use it are
    // no longer recognised.
    int members = 0;
    bool same = true;
    const auto expect = [&](const QString &key, const QJsonValue &value) {
        ++members;
        same = same && object.value(key) == value;
    };
    if (!setting.chatText.isEmpty()) {
        expect(QStringLiteral("chatText"), setting.chatText);
        expect(QStringLiteral("sendAutomatically"), setting.sendAutomatically);
    } else if (!setting.action.isEmpty()) {
        expect(QStringLiteral("action"), setting.action);
    } else if (setting.useObject != 0) {
        expect(QStringLiteral("useObject"), setting.useObject);
        expect(QStringLiteral("useType"), useTypeName(setting.useType));
        // An Equip setting with an upgrade tier expects four members: useObject, useType,
        // upgradeTier and useEquipSmartMode. Without the tier it expects three.
        if (setting.hasLiquidType)
            expect(QStringLiteral("liquidType"), setting.liquidType);
        else if (setting.hasUpgradeTier)
            expect(QStringLiteral("upgradeTier"), setting.upgradeTier);
        if (setting.useType == EHotkeyUseObjectType::Equip)
            expect(QStringLiteral("useEquipSmartMode"), setting.equipSmartMode);
    } else if (setting.passiveAbility != 0) {
        expect(QStringLiteral("passiveAbility"), setting.passiveAbility);
    }
    // The count catches members that were not expected. For a chat text two are expected, so an
    // object that also holds "action" has three and does not match, even though both expected
    // values are equal.
    return same && object.size() == members;
}

// Whether the bindings are written exactly as hotkeySetToJson writes those
// tables: read anew, they would give the same tables. They are checked member
// by member, which costs a small part of writing the tables to compare them.
bool isWrittenAs(const THotkeyBindingTables &bindingTables, const QJsonArray &chatOff,
    const QJsonArray &chatOn, TKeyTextCache &keyTexts)
{
    // Walks the table and the array in step. The array position moves on only for a binding with a
    // non-empty setting, so the order of the bindings matters as well as their content.
    const auto same = [&](TChatMode chatMode, const QJsonArray &bindings) {
        auto element = bindings.constBegin();
        const auto table = bindingTables.find(chatMode);
        if (table != bindingTables.end()) {
            for (const THotkeyBinding &binding : table->second.get<TByTableOrder>()) {
                if (binding.setting.isEmpty())
                    continue;
                if (element == bindings.constEnd() || !(*element).isObject())
                    return false;
                const QJsonObject written = (*element).toObject();
                const QJsonValue setting = written.value(ActionSettingKey);
                // Exactly the key text and the setting may be present. Any difference just gives
                // false, and readHotkeySet then reads the bindings one by one.
                if (written.size() != 2 ||
                    written.value(KeySequenceKey) != QJsonValue(keyTexts.text(binding.keySequence)) ||
                    !setting.isObject() || !isWrittenAs(setting.toObject(), binding.setting))
                    return false;
                ++element;
            }
        }
        // Elements left over after the last binding mean that the file holds more than the
        // built-in set. A chat mode without a table matches an empty array.
        return element == bindings.constEnd();
    };
    return same(ChatModeOff, chatOff) && same(ChatModeOn, chatOn);
}

// Written in bar and button order so that equal options give equal files.
QJsonArray mappingsToJson(const TActionBarMappings &mappings)
{
    // Sorted by number, not by text: bar 1 button 2 comes before bar 1 button 10, and both before
    // bar 2 button 1. The pointers refer into the mappings argument, which outlives this map.
    std::map<std::pair<std::uint8_t, std::uint32_t>, const THotkeyActionSetting *> ordered;
    for (const auto &bar : mappings) {
        for (const auto &button : bar.second) {
            if (!button.second.isEmpty())
                ordered.emplace(std::make_pair(bar.first, button.first), &button.second);
        }
    }
    QJsonArray array;
    for (const auto &entry : ordered) {
        // The cast picks one QJsonValue constructor; a 32-bit unsigned value would be ambiguous
        // among those for bool, int, qint64 and double.
        array.append(QJsonObject {
            { QStringLiteral("actionBar"), entry.first.first },
            { QStringLiteral("actionButton"), static_cast<qint64>(entry.first.second) },
            { ActionSettingKey, hotkeyActionSettingToJson(*entry.second) },
        });
    }
    return array;
}

// Whether reading the bindings or mappings would find a chat text too long
// for a setting. Only the texts are looked at, which is a small part of
// reading the elements whole.
bool elementsHoldTooLongChatText(const QJsonArray &elements)
{
    for (const QJsonValue &element : elements) {
        // Needs no checks along the way, since toObject gives an empty object for any other kind
        // of value and a missing member is not a string. An element that the readers would skip
        // can still be counted here, which merely makes the set be read at once.
        const QJsonValue chatText =
            element.toObject().value(ActionSettingKey).toObject().value(QLatin1String("chatText"));
        if (chatText.isString() && chatText.toString().size() > MaximumChatTextLength)
            return true;
    }
    return false;
}

// The parts of one set that reading needs. It is captured by value in the closure for a later
// read, which is cheap because Qt's JSON arrays share their data until one is changed.
struct TSetJson {
    QJsonArray chatOff;
    QJsonArray chatOn;
    // Absent when "actionBarOptions" is not an object.
    std::optional<QJsonArray> mappings;

    explicit TSetJson(const QJsonObject &set)
        : chatOff(::shared::getJsonArray(set, ChatOffKey))
        , chatOn(::shared::getJsonArray(set, ChatOnKey))
    {
        if (::shared::isJsonObject(set, QStringLiteral("actionBarOptions")))
            mappings = ::shared::getJsonArray(
                set.value(QStringLiteral("actionBarOptions")).toObject(), QStringLiteral("mappings"));
    }

    bool holdsTooLongChatText() const
    {
        return elementsHoldTooLongChatText(chatOff) || elementsHoldTooLongChatText(chatOn) ||
            (mappings && elementsHoldTooLongChatText(*mappings));
    }
};

THotkeySet readHotkeySet(const QString &setName, const TSetJson &set, EBuiltInSets builtInSets,
    TKeySequenceTextReader &keys, TKeyTextCache &keyTexts, QStringList &problems)
{
    THotkeySet hotkeySet;
    // The test of builtInSets has to come first: while the built-in sets themselves are being
    // parsed, defaultHotkeySet must not be called. For a name that is not built in, the comparison
    // is with two empty tables, so a set with no bindings in either mode also takes this branch,
    // with the same result as reading it.
    if (builtInSets == EBuiltInSets::Recognised &&
        isWrittenAs(defaultHotkeySet(setName).bindingTables, set.chatOff, set.chatOn, keyTexts)) {
        hotkeySet.bindingTables = defaultHotkeySet(setName).bindingTables;
    } else {
        readBindings(set.chatOff, hotkeySet.bindingTables[ChatModeOff], keys, problems);
        readBindings(set.chatOn, hotkeySet.bindingTables[ChatModeOn], keys, problems);
    }
    // The action-bar mappings take no part in the recognition and are read from the file in either
    // case.
    if (set.mappings)
        hotkeySet.actionBarMappings = readMappings(*set.mappings, problems);
    return hotkeySet;
}

} // namespace

// The first member found in the order chatText, action, useObject, passiveAbility decides the kind
// of setting, and the others are ignored. Only the chat text branch checks a length, and the
// callers that read arrays turn its exception into a problem entry.
THotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject &actionSetting)
{
    THotkeyActionSetting setting;
    if (::shared::hasJsonMember(actionSetting, QStringLiteral("chatText"))) {
        setting.chatText = ::shared::getJsonString(actionSetting, QStringLiteral("chatText"));
        setting.sendAutomatically =
            ::shared::getJsonBoolOrFalse(actionSetting, QStringLiteral("sendAutomatically"));
        if (setting.chatText.size() > MaximumChatTextLength)
            throw std::runtime_error("Hotkey chat text is too long.");
    } else if (::shared::hasJsonMember(actionSetting, QStringLiteral("action"))) {
        setting.action = ::shared::getJsonString(actionSetting, QStringLiteral("action"));
    } else if (::shared::hasJsonMember(actionSetting, QStringLiteral("useObject"))) {
        setting.useObject = static_cast<std::uint16_t>(
            ::shared::getClampedJsonInt(actionSetting, QStringLiteral("useObject"), 2147483647, 0));
        // The flags, not the numbers, record that a member was there, so a liquidType of 0 is
        // written back. With both members present, liquidType wins and upgradeTier is dropped.
        if (::shared::hasJsonMember(actionSetting, QStringLiteral("liquidType"))) {
            setting.hasLiquidType = true;
            setting.liquidType = wholeNumber(actionSetting.value(QStringLiteral("liquidType")));
        } else if (::shared::hasJsonMember(actionSetting, QStringLiteral("upgradeTier"))) {
            setting.hasUpgradeTier = true;
            setting.upgradeTier =
                static_cast<std::uint8_t>(wholeNumber(actionSetting.value(QStringLiteral("upgradeTier"))));
        }
        const QString useType = ::shared::getJsonString(actionSetting, QStringLiteral("useType"));
        // A name that matches none of the five leaves the use type that the setting was
        // constructed with.
        for (std::size_t index = 0; index < UseTypeNames.size(); ++index) {
            if (useType == UseTypeNames[index])
                setting.useType = static_cast<EHotkeyUseObjectType>(index);
        }
        if (setting.useType == EHotkeyUseObjectType::Equip &&
            ::shared::hasJsonMember(actionSetting, QStringLiteral("useEquipSmartMode")))
            setting.equipSmartMode = actionSetting.value(QStringLiteral("useEquipSmartMode")).toBool(false);
    } else if (::shared::hasJsonMember(actionSetting, QStringLiteral("passiveAbility"))) {
        setting.passiveAbility =
            static_cast<std::uint8_t>(wholeNumber(actionSetting.value(QStringLiteral("passiveAbility"))));
    }
    return setting;
}

// Uses the reader's precedence but tests for non-empty or non-zero values instead of present
// members. An empty setting gives an object without members. Changes here have to be repeated in
// isWrittenAs and in hotkeyActionSettingFromJson.
QJsonObject hotkeyActionSettingToJson(const THotkeyActionSetting &setting)
{
    QJsonObject object;
    if (!setting.chatText.isEmpty()) {
        object.insert(QStringLiteral("chatText"), setting.chatText);
        object.insert(QStringLiteral("sendAutomatically"), setting.sendAutomatically);
    } else if (!setting.action.isEmpty()) {
        object.insert(QStringLiteral("action"), setting.action);
    } else if (setting.useObject != 0) {
        object.insert(QStringLiteral("useObject"), setting.useObject);
        object.insert(QStringLiteral("useType"), useTypeName(setting.useType));
        if (setting.hasLiquidType)
            object.insert(QStringLiteral("liquidType"), setting.liquidType);
        else if (setting.hasUpgradeTier)
            object.insert(QStringLiteral("upgradeTier"), setting.upgradeTier);
        if (setting.useType == EHotkeyUseObjectType::Equip)
            object.insert(QStringLiteral("useEquipSmartMode"), setting.equipSmartMode);
    } else if (setting.passiveAbility != 0) {
        object.insert(QStringLiteral("passiveAbility"), setting.passiveAbility);
    }
    return object;
}

QJsonObject hotkeySetToJson(const THotkeyBindingTables &bindingTables)
{
    // The cache serves the two chat modes of this one set; hotkeyOptionsToJson passes its own
    // cache instead, to share objects across sets.
    TBindingJsonCache cache;
    return hotkeySetToJson(bindingTables, cache);
}

THotkeyOptions hotkeyOptionsFromJson(
    const QJsonObject &hotkeyOptions, QStringList &problems, EBuiltInSets builtInSets)
{
    THotkeyOptions options;
    options.setAutoSwitchHotkeyPreset(
        ::shared::getJsonBoolOrFalse(hotkeyOptions, QStringLiteral("autoSwitchHotkeyPreset")));
    options.setShowStaticHotkeysFirst(
        ::shared::getJsonBool(hotkeyOptions, QStringLiteral("showStaticHotkeysFirst"), true));

    const QJsonObject sets = ::shared::getJsonObject(hotkeyOptions, QStringLiteral("hotkeySets"));
    // Shared by the sets read during the load; the closures below cannot use them, as they may run
    // after this function has returned.
    TKeySequenceTextReader keys;
    TKeyTextCache keyTexts;
    for (auto member = sets.begin(); member != sets.end(); ++member) {
        const QString setName = member.key();
        const TSetJson set(::shared::getJsonObject(sets, setName));
        // A set is read as it is first used, unless reading it finds a
        // problem: the load reports those.
        if (set.holdsTooLongChatText()) {
            options.getHotkeySets()[setName] =
                readHotkeySet(setName, set, builtInSets, keys, keyTexts, problems);
            continue;
        }
        // The closure captures the name and the arrays by value, so it does not depend on the
        // document that was parsed. The stored object is passed as well, for hotkeyOptionsToJson
        // to write when asked for the stored form.
        options.addUnreadHotkeySet(
            setName,
            [setName, set, builtInSets] {
                TKeySequenceTextReader keys;
                TKeyTextCache keyTexts;
                // Problems found by a late read have nowhere to go. The scan above has already
                // ruled out a too long chat text for this set.
                QStringList none;
                return readHotkeySet(setName, set, builtInSets, keys, keyTexts, none);
            },
            member.value().toObject());
    }

    const QString currentName =
        ::shared::getJsonString(hotkeyOptions, QStringLiteral("currentHotkeySetName"));
    // Has to follow the loop, since the stored name counts only if a set of that name was added.
    // Otherwise the first listed set becomes current, and with no sets at all none is selected.
    const QStringList names = options.hotkeySetNames();
    if (!currentName.isEmpty() && names.contains(currentName))
        options.setCurrentHotkeySet(currentName);
    else if (!names.isEmpty())
        options.setCurrentHotkeySet(names.first());
    return options;
}

QJsonObject hotkeyOptionsToJson(const THotkeyOptions &hotkeyOptions, EUnreadSets unreadSets)
{
    QJsonObject sets;
    // Lives for the whole write, so that sets with equal bindings share the objects built for
    // them.
    TBindingJsonCache cache;
    for (const QString &setName : hotkeyOptions.hotkeySetNames()) {
        // A set that has been read has no stored form and is written from its tables, whatever the
        // mode.
        if (const QJsonObject *pStored = hotkeyOptions.storedFormOfUnreadSet(setName);
            pStored != nullptr && unreadSets == EUnreadSets::AsStored) {
            sets.insert(setName, *pStored);
            continue;
        }
        // Dereferenced without a check because the name comes from the options' own list of sets.
        const THotkeySet &set = *hotkeyOptions.findHotkeySet(setName);
        QJsonObject setObject = isBuiltInHotkeySet(setName, set.bindingTables)
            ? defaultHotkeySetJson(setName)
            : hotkeySetToJson(set.bindingTables, cache);
        // Inserted into a copy, so the shared object behind defaultHotkeySetJson stays without
        // action-bar options.
        setObject.insert(QStringLiteral("actionBarOptions"),
            QJsonObject { { QStringLiteral("mappings"), mappingsToJson(set.actionBarMappings) } });
        sets.insert(setName, setObject);
    }
    return QJsonObject {
        { QStringLiteral("autoSwitchHotkeyPreset"), hotkeyOptions.isAutoSwitchHotkeyPreset() },
        { QStringLiteral("showStaticHotkeysFirst"), hotkeyOptions.isShowStaticHotkeysFirst() },
        { QStringLiteral("currentHotkeySetName"), hotkeyOptions.getCurrentHotkeySetName() },
        { QStringLiteral("hotkeySets"), sets },
    };
}

} // namespace dravo::config
