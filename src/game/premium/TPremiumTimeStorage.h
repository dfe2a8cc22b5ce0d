#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::game {

// The account's premium time as the last login reported it.
class TPremiumTimeStorage : public QObject {
    Q_OBJECT

public:
    enum EPremiumState : std::int32_t {
        Free = 0,
        Premium = 1,
        PremiumWithoutEndDate = 2,
    };

    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService);

    // `premiumUntil` is Unix seconds; 0 with premium means premium without end.
    virtual void setPremiumTime(bool isPremium, std::int64_t premiumUntil);
    virtual void reset();

    bool isPremium() const { return m_IsPremium; }
    std::int64_t premiumUntil() const { return m_PremiumUntil; }
    // Whole days left at the time of the last set; a wrapped day count is never shown.
    std::uint16_t premiumDaysLeft() const;
    EPremiumState premiumState() const;

signals:
    void premiumTimeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    bool m_IsPremium = false;
    std::int64_t m_PremiumUntil = 0;
    std::int64_t m_SetAt = 0;
};

} // namespace dravo::game
