/*
 * Plain record of one survey invitation; a default-made one has zeros and empty texts.
 */
#pragma once

#include <QString>

#include <cstdint>

namespace dravo::authentication {

struct TSurveyInvitationData {
    std::uint32_t surveyId = 0;
    QString invitationText;
    QString invitationToken;
    std::uint32_t endTime = 0;
};

} // namespace dravo::authentication
