#pragma once

#include "config/hotkeys/THotkeyOptions.h"

#include <QString>

namespace dravo::config {

// A copy of the built-in hotkey set of that name ("GlobalShortcuts", "Knight",
// "Paladin", "Druid", "Sorcerer"); the vocation sets carry the global shortcuts.
// Any other name gives an empty set with tables for both chat modes.
THotkeySet loadDefaultHotkeySet(const QString &setName);
THotkeyBindingTables getDefaultHotkeyMappings(const QString &setName);

// The base tables with every added binding put in the way THotkeyOptions::setHotkey does.
THotkeyBindingTables mergeHotkeyBindings(const THotkeyBindingTables &base, const THotkeyBindingTables &added);

} // namespace dravo::config
