#pragma once

#include <QString>

namespace dravo::shared {

// The web service's markup as a text view may show it: read into tags and
// texts and written back with the elements and attributes a news text uses,
// without a picture from elsewhere than the program's resources, a
// background picture, an imported style sheet or a style that names any
// resource, so that showing it never reaches the network.
QString richTextWithoutRemoteResources(const QString &html);

} // namespace dravo::shared
