#pragma once

#include <QString>

namespace dravo::news {

// The web service's own markup, with every picture or background it would
// fetch from elsewhere than the program's resources taken out, so that showing
// a text never reaches the network.
QString richTextWithoutRemoteResources(const QString &html);

} // namespace dravo::news
