#pragma once

#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"

#include <cstdint>

namespace dravo::cyclopedia {

// The process-wide tables of the static data, read by the dialogs that show
// monsters and houses. Each store replaces what was held before and sorts the
// tables by id, so that look-ups can search them.
void storeStaticContentInformation(TStaticContentInformation information);
void storeStaticMapData(TStaticMapData mapData);

const TStaticContentInformation &getStaticContentInformation();
const TStaticMapData &getStaticMapData();
// An id the table does not hold gives an empty area with that id.
THouseMapArea findHouseMapArea(std::uint32_t houseID);

} // namespace dravo::cyclopedia
