#pragma once

#include "SelectedReading.h"

// The files the client keeps of its player, and the outfit data pasted from
// the clipboard, in the order of the selector byte that starts every input of
// the player-file target.
enum class EPlayerFileKind : std::uint8_t {
    ClientOptions,
    ConfigIni,
    // The second byte chooses the part.
    CharacterPart,
    MinimapTile,
    MinimapMarkers,
    CrashAnnotations,
    SettingsBackup,
    PastedOutfit,
};
constexpr int PlayerFileKindCount = static_cast<int>(EPlayerFileKind::PastedOutfit) + 1;

// Writes the bytes after the selector where the client keeps that file, below
// a temporary directory of the process, and reads it as the client does. A
// refusal is what each reader documents; anything else thrown escapes, a finding.
TSelectedReadingResult readPlayerFile(const QByteArray &input);

// The parts of a character's configuration in the order of their selector:
// each one's name and its file as a fresh part saves it.
int characterPartCount();
QString characterPartName(int index);
QByteArray characterPartFreshFile(int index);
