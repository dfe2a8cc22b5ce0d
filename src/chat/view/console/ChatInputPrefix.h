#pragma once

#include <QChar>
#include <QString>

namespace dravo::chat {

// What the start of a typed line asks for: "#y", "#w", "#s" set the volume,
// "#b" broadcasts, "#c" highlights in a channel, "#i" and "#x" invite to and
// exclude from the own channel, "*Name*" and "@Name@" talk in private.
enum class EChatInputMode {
    PLAIN,
    BROADCAST,
    CHANNEL_HIGHLIGHTED,
    INVITE,
    SAY,
    WHISPER,
    EXCLUDE,
    YELL,
    PRIVATE,
    PRIVATE_FLAGGED,
    // A private-message prefix without a name: nothing is sent.
    NONE,
};

struct TChatInput {
    EChatInputMode mode = EChatInputMode::PLAIN;
    // The text to send, without its prefix.
    QString text;
    // The recipient of a private message.
    QString name;
};

// Reads the prefix of a trimmed line.
TChatInput parseChatInputPrefix(const QString &trimmedText);

// The prefix the input line keeps after a private message, so that the next
// line goes to the same player: "*Name* " or "@Name@ ".
QString privateMessagePrefix(const QString &name, QChar marker);

} // namespace dravo::chat
