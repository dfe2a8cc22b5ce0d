#pragma once

#include <cstdint>

namespace dravo::config {

// The player's answer to the last survey invitation.
struct TSurveyInvitationOptions {
    std::uint32_t id = 0;
    std::int32_t status = 2;

    bool operator==(const TSurveyInvitationOptions &other) const
    {
        return id == other.id && status == other.status;
    }
    bool operator!=(const TSurveyInvitationOptions &other) const { return !(*this == other); }
};

} // namespace dravo::config
