#pragma once

#include "SelectedReading.h"

// The replies of the client's web services and the cache files kept of them,
// in the order of the selector byte that starts every input of the web-reply
// target.
enum class EWebReplyKind : std::uint8_t {
    // Judged by the common reply path alone.
    Reply,
    Login,
    AccountCreation,
    StartScreenHints,
    BoostedCreature,
    BoostedCreatureCache,
    OnlineNumbers,
    OnlineNumbersCache,
    TutorialHints,
    News,
    NewsCache,
    Events,
    EventsCache,
};
constexpr int WebReplyKindCount = static_cast<int>(EWebReplyKind::EventsCache) + 1;

// Reads the bytes after the selector byte as a reply body that arrived without
// a network error, or as the content of the cache file, the way the client
// does. Only the tutorial hints refuse a document by throwing, and only
// std::invalid_argument; anything else that is thrown escapes, a finding.
// Caches are written below a temporary directory of the process.
TSelectedReadingResult readWebReply(const QByteArray &input);
