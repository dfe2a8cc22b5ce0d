#pragma once

#include "config/hotkeys/THotkeyOptions.h"

#include <QJsonObject>
#include <QStringList>

namespace dravo::config {

// The "hotkeyOptions" form of the options file and of the built-in default sets.

// How a set whose bindings are written exactly as the built-in set of its name
// writes them is read: as that set, which is what reading them one by one
// gives, or anew (the built-in sets themselves are read so).
enum class EBuiltInSets { Recognised, ReadAnew };

// Reads a complete hotkey configuration. A binding or action-bar mapping whose
// setting cannot be read is dropped alone; its message, prefixed with where it
// stood, is appended to the problems.
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject &hotkeyOptions, QStringList &problems,
    EBuiltInSets builtInSets = EBuiltInSets::Recognised);
// How a set not read yet is written: read first, as every save writes it, or
// in the form the file holds it, which is what the options have of it until
// it is read.
enum class EUnreadSets { Read, AsStored };
QJsonObject hotkeyOptionsToJson(
    const THotkeyOptions &hotkeyOptions, EUnreadSets unreadSets = EUnreadSets::Read);

// "chatOff" and "chatOn" of one set; bindings with an empty setting are left out.
QJsonObject hotkeySetToJson(const THotkeyBindingTables &bindingTables);

// Throws std::runtime_error("Hotkey chat text is too long.") for a chat text of
// 256 or more UTF-16 code units.
THotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject &actionSetting);
QJsonObject hotkeyActionSettingToJson(const THotkeyActionSetting &setting);

} // namespace dravo::config
