#pragma once

#include "chat/channel/TChatEntry.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::chat {

// Makes the lines the client writes into channels itself, stamped with the
// session's clock at the moment they are made.
class TClientChatEntryFactory {
public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService);
    virtual ~TClientChatEntryFactory();

    // The server closed the channel.
    virtual TChatEntry createChannelClosedEntry() const;
    // The server closed a team-finder channel.
    virtual TChatEntry createTeamFinderChannelClosedEntry() const;
    // The first line of a newly opened help channel.
    virtual TChatEntry createHelpChannelIntroductionEntry() const;
    // The first line of a newly opened advertising channel.
    virtual TChatEntry createAdvertisingChannelIntroductionEntry() const;

private:
    TChatEntry plainEntry(const char *textId, const QColor &color) const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::chat
