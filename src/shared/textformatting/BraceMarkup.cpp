#include "shared/textformatting/BraceMarkup.h"

namespace dravo::shared {

// Named, so that the files of a unity build keep their helpers apart.
namespace bracemarkup {
namespace {

bool isAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

bool isHexDigit(QChar character)
{
    const char16_t code = character.unicode();
    return isAsciiDigit(character) || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
}

// The length of the head starting at `at`, its "|" included; -1 where none starts there.
int headLength(QStringView text, int at, EBraceGroupHead head)
{
    const int size = static_cast<int>(text.size());
    switch (head) {
    case EBraceGroupHead::None:
        return 0;
    case EBraceGroupHead::Colour: {
        constexpr int HexDigits = 6;
        if (size - at < HexDigits + 2 || text[at] != QLatin1Char('#'))
            return -1;
        for (int digit = 1; digit <= HexDigits; ++digit) {
            if (!isHexDigit(text[at + digit]))
                return -1;
        }
        return text[at + HexDigits + 1] == QLatin1Char('|') ? HexDigits + 2 : -1;
    }
    case EBraceGroupHead::Number: {
        int end = at;
        while (end < size && isAsciiDigit(text[end]))
            ++end;
        return end > at && end < size && text[end] == QLatin1Char('|') ? end - at + 1 : -1;
    }
    }
    return -1;
}

} // namespace
} // namespace bracemarkup

QString replaceBraceGroups(const QString &text, EBraceGroupHead head,
    const std::function<QString(const TBraceGroup &)> &replace,
    const std::function<QString(QStringView)> &plain)
{
    using bracemarkup::headLength;
    const QStringView view(text);
    QString result;
    result.reserve(text.size());
    const auto appendPlain = [&](int from, int to) {
        if (plain)
            result += plain(view.mid(from, to - from));
        else
            result += view.mid(from, to - from);
    };
    int plainStart = 0;
    int searchFrom = 0;
    // The first "}" at or after the body of the latest group looked at. Bodies
    // start further on each time, so the text is searched for it only once.
    int close = -1;
    for (;;) {
        const int open = text.indexOf(QLatin1Char('{'), searchFrom);
        if (open < 0)
            break;
        const int length = headLength(view, open + 1, head);
        if (length < 0) {
            searchFrom = open + 1;
            continue;
        }
        const int bodyStart = open + 1 + length;
        if (close < bodyStart)
            close = text.indexOf(QLatin1Char('}'), bodyStart);
        // Without a "}" behind this group's head no later group closes either.
        if (close < 0)
            break;
        appendPlain(plainStart, open);
        result += replace(
            { view.mid(open + 1, length > 0 ? length - 1 : 0), view.mid(bodyStart, close - bodyStart) });
        plainStart = searchFrom = close + 1;
    }
    appendPlain(plainStart, static_cast<int>(text.size()));
    return result;
}

} // namespace dravo::shared
