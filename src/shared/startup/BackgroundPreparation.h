#pragma once

namespace shared {

// Does on a pool thread what the start-up would otherwise do on the main
// thread, before the first frame, when it first needs it: loading the
// libraries of Qt's image-format plugins (the first picture shown), of its
// network bearer plugins (the first network access manager) and the TLS
// library with its default configuration (the first HTTPS request). The
// main thread then finds them done, or waits for Qt's own locks while they
// finish. Call once the application object exists.
void prepareStartUpInBackground();

} // namespace shared
