#pragma once

#include "config/hotkeys/THotkeyOptions.h"

#include <QJsonObject>
#include <QString>

namespace dravo::config {

// The built-in hotkey set of that name ("GlobalShortcuts", "Knight", "Paladin",
// "Druid", "Sorcerer"); the vocation sets carry the global shortcuts. Any other
// name gives an empty set with tables for both chat modes. The sets are read
// once and live as long as the program: readers that only look at a set take
// the reference, which spares copying a few hundred bindings.
const THotkeySet &defaultHotkeySet(const QString &setName);
// A copy of that set, for a caller that changes it.
THotkeySet loadDefaultHotkeySet(const QString &setName);
THotkeyBindingTables getDefaultHotkeyMappings(const QString &setName);
// Whether the tables are those of the built-in set of that name, each of
// which binds every key of the global shortcuts.
bool isBuiltInHotkeySet(const QString &setName, const THotkeyBindingTables &bindingTables);
// The bindings of that built-in set as hotkeySetToJson writes them, built once:
// most players keep the built-in sets, and the options file carries them
// unchanged through every save.
const QJsonObject &defaultHotkeySetJson(const QString &setName);

// The base tables with every added binding put in the way THotkeyOptions::setHotkey does.
THotkeyBindingTables mergeHotkeyBindings(const THotkeyBindingTables &base, const THotkeyBindingTables &added);

} // namespace dravo::config
