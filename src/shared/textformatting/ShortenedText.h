#pragma once

#include <QString>

namespace dravo::shared {

// A server's text may be as long as the protocol's 16-bit length allows, and
// laying out a long run without blanks costs time that grows with the square
// of its length. Views show at most this many characters of a server text.
constexpr int MaximumShownTextLength = 1000;
// A dialog shows more of a message than a line takes.
constexpr int MaximumShownMessageLength = 4000;

// The ellipsis that ends a shortened text.
constexpr QChar ShortenedTextEllipsis = QChar(0x2026);

// Where a text longer than the maximum is cut: at the maximum, or one before
// it where the cut would split a surrogate pair. The whole length otherwise.
int shortenedLength(const QString &text, int maximumLength = MaximumShownTextLength);

// The text cut where shortenedLength says, with the ellipsis; a text within
// the maximum comes back as it is.
QString shortenedText(const QString &text, int maximumLength = MaximumShownTextLength);

// Whether the text holds a run of more than `maximumLength` characters
// without white space. Wrapping at word boundaries, where it can, lays such a
// run out in time that grows with the square of its length; a view that must
// show the whole text wraps it anywhere instead.
bool hasRunWithoutSpaceLongerThan(const QString &text, int maximumLength);

} // namespace dravo::shared
