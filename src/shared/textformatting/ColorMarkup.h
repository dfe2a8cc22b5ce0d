#pragma once

#include <QString>

namespace dravo::shared {

// Rich text of a text with the chat's colour groups {#rrggbb|text}: each group
// becomes text of that colour, and everything else is escaped, so that no
// other markup of the text takes effect.
QString replaceColorMarkup(const QString &text);

} // namespace dravo::shared
