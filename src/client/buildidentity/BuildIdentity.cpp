/*
 * Defines the version and revision strings; the short revision is the full one's first six
 * characters, so it is defined after it.
 */
#include "client/buildidentity/BuildIdentity.h"

#include "client/buildidentity/BuildRevision.h"

namespace dravo::client {

const QString kClientVersion = QStringLiteral("13.40");
const QString kBuildRevision = QStringLiteral(DRAVO_BUILD_REVISION);
const QString kBuildRevisionShort = kBuildRevision.left(6);

} // namespace dravo::client
