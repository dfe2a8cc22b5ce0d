#pragma once

#include <QString>

// Reads a text as the client reads the markup of the game server and the web
// services: into its rich text, which is written as HTML and read again, on
// its own and in the first cell of a row of a table, as the object
// inspection joins its details. Empty unless that broke what every such text holds: a
// number beyond its limit, a picture or link of another kind than the text
// may show, markup written otherwise than the client writes it, or a text
// that reads back from what it writes as another one; the broken rule
// otherwise.
QString brokenMarkupInvariant(const QString &markup);
