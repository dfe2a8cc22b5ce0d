#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace dravo::chat {

// The id of an entry within its channel. Ids run on without gaps and are
// never reused: a view follows a channel's id range and fetches by id.
using TChatEntryID = std::uint32_t;

enum class EChatEntryKind : std::int32_t {
    // Text only: system messages, channel texts, lines the client writes.
    PLAIN = 0,
    // A speaker without a level: non-player characters, whose words may carry
    // {keyword} links, and statements of level 0.
    NAMED = 1,
    // A player's statement, with level, statement id and traded flag.
    NAMED_WITH_LEVEL = 2,
    // A loot text, which may carry {#rrggbb|name} colour markup.
    LOOT = 3,
};

// One line of a chat channel, copied in and out of the channel.
struct TChatEntry {
    EChatEntryKind kind = EChatEntryKind::PLAIN;
    QDateTime time;
    QString text;
    // The server's number of the statement, for reporting it; 0 for none.
    std::uint32_t statementId = 0;
    QString speakerName;
    std::uint16_t speakerLevel = 0;
    // The speaker's character was traded recently.
    bool traded = false;
    QColor color;
};

// The tutorial marker on a keyword of one entry of a channel.
struct TKeywordGuiTutorialMarkerInfo {
    std::int32_t markerId = 0;
    QString keyword;
    TChatEntryID entryId = 0;
};

} // namespace dravo::chat
