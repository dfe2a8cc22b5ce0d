#pragma once

#include <QString>

namespace dravo::client {

// The protocol version this client speaks; the login exchange sends it.
extern const QString kClientVersion;
// The source revision the program was built from, 40 lower-case hex digits.
extern const QString kBuildRevision;
// The first six digits of the revision, for the about dialog.
extern const QString kBuildRevisionShort;

} // namespace dravo::client
