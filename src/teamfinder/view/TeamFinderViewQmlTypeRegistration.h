#pragma once

namespace dravo::teamfinder {

// The QML files and types of the team-finder pages; the client adds it as a
// registrar of the QML module before the module is registered.
void registerTeamFinderViewQmlTypes();

} // namespace dravo::teamfinder
