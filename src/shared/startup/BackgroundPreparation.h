#pragma once

class QStringList;

namespace shared {

// Does on a pool thread what the start-up would otherwise do on the main and
// QML threads, before the first frame, when it first needs it: reading the
// font configuration (the first font looked up), loading the plugin
// libraries of the QML modules the first screen imports (named by their
// directories below Qt's QML import path, e.g. "QtQuick/Controls.2"), of
// Qt's image-format plugins (the first picture shown) and of its network
// bearer plugins (the first network access manager), and the TLS library
// with its default configuration (the first HTTPS request). Those threads then find them
// done, or wait for Qt's own locks while they finish. Call once the
// application object exists and the environment holds every variable the
// program sets: the TLS library reads variables as it starts.
void prepareStartUpInBackground(const QStringList &qmlModuleDirectories);

} // namespace shared
