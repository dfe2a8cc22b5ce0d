#pragma once

namespace dravo::client {

// Qt keeps the QML it compiles in a cache on disk, each entry written through
// QSaveFile, whose commit puts the new file in place even when the last write
// into it failed: a full disk leaves an entry cut short. Qt checks only the
// entry's header before it maps the rest and crashes on the part that is
// missing, in the start that wrote the entry and in every start after it.
// Removes the cut entries, and keeps Qt from writing the cache in this run
// where there is no room for it. Call before the QML engine exists and
// before another thread runs: it may set a variable of the environment.
void prepareQmlDiskCache();

} // namespace dravo::client
