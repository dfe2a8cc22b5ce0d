#pragma once

#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"

#include <QByteArray>

namespace dravo::assets {

// Both throw std::runtime_error ("Invalid static data." and "Invalid static map
// data.") when the bytes are not a complete message: a table cut short would
// hand the dialogs a world with monsters or houses silently missing.
cyclopedia::TStaticContentInformation readStaticContentInformation(const QByteArray &bytes);
// Positions lie inside the world (x and y up to 65535, floors up to 15); an
// area's extent is capped so that it ends inside it as well.
cyclopedia::TStaticMapData readStaticMapData(const QByteArray &bytes);

} // namespace dravo::assets
