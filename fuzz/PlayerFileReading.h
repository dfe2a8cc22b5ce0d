#pragma once

#include "SelectedReading.h"

#include <vector>

// The files the client keeps of its player, and the outfit data pasted from
// the clipboard. Each reader is a fuzz target of its own, fuzz_<name>_messages,
// so that the cheap readers are not held to the pace of the options file.
struct TPlayerFileTarget {
    // The target's name, and the corpus generator's.
    const char *name;
    // Writes the input where the client keeps that file, below a temporary
    // directory of the process, and reads it as the client does. A refusal is
    // what each reader documents; anything else thrown escapes, a finding.
    TSelectedReader read;
    // The kinds the first byte of an input selects among; with one kind the
    // whole input is the file.
    int kindCount;
};

// The options: clientoptions.json, migrated from any older version.
const char PlayerOptionsTarget[] = "options";
// The shipped or edited config.ini.
const char ConfigIniTarget[] = "configini";
// A part of a character's configuration, chosen by the first byte.
const char CharacterPartTarget[] = "characterpart";
// A minimap tile (first byte even) or the markers (odd).
const char MinimapFileTarget[] = "minimap";
const char CrashAnnotationsTarget[] = "crashannotations";
const char SettingsBackupTarget[] = "settingsbackup";
const char PastedOutfitTarget[] = "pastedoutfit";

const std::vector<TPlayerFileTarget> &playerFileTargets();
// The target of that name; throws std::out_of_range for another name.
const TPlayerFileTarget &playerFileTarget(const QString &name);

// The parts of a character's configuration in the order of their selector:
// each one's name and its file as a fresh part saves it.
int characterPartCount();
QString characterPartName(int index);
QByteArray characterPartFreshFile(int index);

// The kinds of the minimap target, in the order of its selector.
enum class EMinimapFileKind : std::uint8_t { Tile, Markers };
constexpr int MinimapFileKindCount = 2;
