// libFuzzer target: arbitrary bytes read as one of the client's asset files,
// chosen by the first byte: the content and sound catalogs, the appearances,
// the static data, the static map data, the map, the sounds and a sprite
// sheet.
#include "AssetFileReading.h"
#include "SelectedReadingFuzzer.h"

DRAVO_SELECTED_READING_FUZZER(readAssetFile)
