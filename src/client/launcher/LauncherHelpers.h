#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

namespace dravo::client {

// The launcher program, looked for in the given directory and each directory
// above it; a directory of that name does not count.
std::optional<QString> findLauncher(const QDir &startDirectory);

// Starts the launcher found from the executable's directory upwards, detached,
// in its own directory, with that directory as its library path. The working
// directory is never searched: whoever starts the client chooses it, not us.
bool startLauncher(const QStringList &arguments);

// Leaves the empty file "FORCE_PATCH" in the base directory, so that the next
// start hands over to the launcher. Failures are ignored.
void createForcePatchMarker();
bool forcePatchMarkerExists();

// The graphics-library subdirectory "angle_v1" (or "angle_current") of the
// executable's directory; the executable's directory when it is missing.
QDir openGraphicsLibraryDirectory(bool useVersionOne);

void prependToPath(const QString &directoryPath);

} // namespace dravo::client
