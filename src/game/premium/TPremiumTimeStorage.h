#pragma once

#include "game/premium/IPremiumStatusProvider.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::game {

// Whether the account has premium time and until when, as the login and the
// game server last reported it. One storage serves the whole client; the
// remaining days count from the moment the data arrived.
class TPremiumTimeStorage : public QObject, public IPremiumStatusProvider {
    Q_OBJECT

public:
    enum EPremiumState : std::int32_t {
        Free = 0,
        Premium = 1,
        PremiumWithoutEndTime = 2,
    };

    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService);

    bool isPremium() const override;
    virtual bool hasPremiumWithoutEndTime() const;
    virtual bool hasPremiumOrEndTime() const;
    virtual bool isFreeAccount() const;
    // Whole days from the last update to the end; 0 without an end after it.
    virtual std::uint16_t getRemainingPremiumDays() const;
    virtual EPremiumState getPremiumState() const;
    // `premiumEnd` is Unix seconds; 0 means no end is known.
    virtual void setPremiumData(bool isPremium, std::uint32_t premiumEnd);
    virtual void resetPremiumData();

signals:
    void premiumTimeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::uint32_t m_PremiumUntil = 0;
    bool m_IsPremium = false;
    std::int64_t m_LastUpdate = 0;
};

} // namespace dravo::game
