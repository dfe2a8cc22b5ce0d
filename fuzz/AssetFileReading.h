#pragma once

#include "SelectedReading.h"

// The asset files the client reads from its asset directories, in the order
// of the selector byte that starts every input of the asset-file target.
enum class EAssetFileKind : std::uint8_t {
    ContentCatalog,
    SoundCatalog,
    Appearances,
    StaticData,
    StaticMapData,
    Map,
    Sounds,
    Spritesheet,
};
constexpr int AssetFileKindCount = static_cast<int>(EAssetFileKind::Spritesheet) + 1;

// Reads the bytes after the selector byte as the file of that kind, already
// unpacked from its ".lzma" container (which the packed-stream target reads),
// by the reader the client hands it to. A refusal is any std::exception: the
// asset manager catches those around every reader and reports the file as
// damaged. Anything else escapes, a finding.
TSelectedReadingResult readAssetFile(const QByteArray &input);
