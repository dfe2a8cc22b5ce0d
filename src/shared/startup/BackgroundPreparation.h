#pragma once

class QStringList;

namespace shared {

// Does on a pool thread what the start-up would otherwise do on the main and
// QML threads, before the login form's first frame, when it first needs it:
// reading the font configuration and filling Qt's font database from it (the
// first font looked up), and loading the plugin libraries of the QML modules
// the first screen imports (named by their directories below Qt's QML import
// path, e.g. "QtQuick/Controls.2"). Those threads then find them done, or
// wait for Qt's own locks while they finish. Call once the application object
// exists and the environment holds every variable the program sets.
void prepareStartUpInBackground(const QStringList &qmlModuleDirectories);

// The same for what the login form's first frame does not need, which would
// only compete with it: the plugin libraries of Qt's image formats (the
// first picture that is no PNG) and of its network bearers, and the TLS
// library with its default configuration (the first HTTPS request, as the
// player logs in). Call once that frame is shown; the TLS library reads
// variables of the environment as it starts.
void prepareFirstRequestsInBackground();

} // namespace shared
