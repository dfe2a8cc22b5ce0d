/*
 * Splits a typed line into a mode, the text to send and, for private messages, a recipient.
 * parseChatInputPrefix expects the line trimmed and falls back to plain text when it finds no
 * prefix; privateMessagePrefix builds the form that it reads back.
 */
#include "chat/view/console/ChatInputPrefix.h"

#include <QRegularExpression>

namespace dravo::chat {
namespace {

EChatInputMode modeOfHashPrefix(QChar letter)
{
    switch (letter.unicode()) {
    case 'b':
        return EChatInputMode::BROADCAST;
    case 'c':
        return EChatInputMode::CHANNEL_HIGHLIGHTED;
    case 'i':
        return EChatInputMode::INVITE;
    case 's':
        return EChatInputMode::SAY;
    case 'w':
        return EChatInputMode::WHISPER;
    case 'x':
        return EChatInputMode::EXCLUDE;
    case 'y':
        return EChatInputMode::YELL;
    default:
        return EChatInputMode::PLAIN;
    }
}

} // namespace

TChatInput parseChatInputPrefix(const QString &trimmedText)
{
    TChatInput input { EChatInputMode::PLAIN, trimmedText, QString() };
    if (trimmedText.isEmpty())
        return input;
    const QChar first = trimmedText.front();
    if (first == QLatin1Char('#')) {
        static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
        const int blank = trimmedText.indexOf(whiteSpace);
        // A hash word with nothing after it is ordinary text: "#y" alone stays plain and complete.
        if (blank < 0)
            return input;
        const QString prefix = trimmedText.left(blank).toLower();
        // The hash word is cut off even when its letter is unknown: "#z hi" becomes the plain text
        // "hi".
        input.text = trimmedText.mid(blank).trimmed();
        // Only the letter after the hash counts, so "#yell" yells as "#y" does.
        if (prefix.size() >= 2)
            input.mode = modeOfHashPrefix(prefix.at(1));
        return input;
    }
    if (first == QLatin1Char('*') || first == QLatin1Char('@')) {
        const int second = trimmedText.indexOf(first, 1);
        // No closing marker (-1), or one directly after the first (1), leaves no name.
        if (second <= 1) {
            input.mode = EChatInputMode::NONE;
            return input;
        }
        // For "*Name* hi" the second star is at 5, so the name is the 4 characters from 1 and the
        // text is "hi".
        input.name = trimmedText.mid(1, second - 1);
        input.text = trimmedText.mid(second + 1).trimmed();
        input.mode = first == QLatin1Char('*') ? EChatInputMode::PRIVATE : EChatInputMode::PRIVATE_FLAGGED;
    }
    return input;
}

QString privateMessagePrefix(const QString &name, QChar marker)
{
    return QStringLiteral("%2%1%2 ").arg(name, QString(marker));
}

} // namespace dravo::chat
