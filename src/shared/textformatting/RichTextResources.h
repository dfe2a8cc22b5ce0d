#pragma once

#include <QString>

namespace dravo::shared {

// Rich text from a server or a web service, with every picture or background
// it would fetch from elsewhere than the program's resources taken out, so
// that showing a text never reaches the network. Its other markup stays.
QString richTextWithoutRemoteResources(const QString &html);

} // namespace dravo::shared
