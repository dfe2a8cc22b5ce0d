/*
 * Cuts long texts for display and detects long unbroken runs, counting UTF-16 units; shortenedText
 * leaves the choice of the cut to shortenedLength.
 */
#include "shared/textformatting/ShortenedText.h"

#include <algorithm>

namespace dravo::shared {

int shortenedLength(const QString &text, int maximumLength)
{
    // A negative maximum counts as zero, which keeps the index below in range.
    const int length = std::max(maximumLength, 0);
    if (text.size() <= length)
        return text.size();
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        return length - 1;
    return length;
}

QString shortenedText(const QString &text, int maximumLength)
{
    const int length = shortenedLength(text, maximumLength);
    if (length == text.size())
        return text;
    // The ellipsis comes on top of the maximum: 1000 kept units give 1001.
    return text.left(length) + ShortenedTextEllipsis;
}

bool hasRunWithoutSpaceLongerThan(const QString &text, int maximumLength)
{
    int run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        if (run > maximumLength)
            return true;
    }
    return false;
}

} // namespace dravo::shared
