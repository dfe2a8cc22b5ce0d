/*
 * Values of one login session, registered as a metatype so that QVariant and queued signals can
 * carry them.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace dravo::authentication {

struct TPlaySessionData {
    enum EAccountStatus : std::int32_t { Normal = 0, Frozen = 1, Suspended = 2 };

    QString sessionKey;
    bool isPremium = false;
    bool isReturner = false;
    bool showRewardNews = false;
    bool fpsTracking = false;
    bool optionTracking = false;
    std::int32_t premiumUntil = 0;
    // A plain integer, so it can also hold values outside EAccountStatus.
    std::int32_t status = Normal;
    bool recoverySetupComplete = false;
};

} // namespace dravo::authentication

Q_DECLARE_METATYPE(dravo::authentication::TPlaySessionData)
