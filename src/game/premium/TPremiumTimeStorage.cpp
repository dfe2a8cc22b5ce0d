/*
 * Stores the last reported premium flag and end time with the clock time of their arrival, derives
 * state and remaining days from these on request, and signals each report or reset.
 */
#include "game/premium/TPremiumTimeStorage.h"

#include "shared/clock/IClockService.h"

#include <QDateTime>

#include <stdexcept>
#include <utility>

namespace dravo::game {

namespace {
constexpr std::int64_t SecondsPerDay = 86400;
}

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    if (!m_pClockService)
        throw std::invalid_argument("the premium time storage needs a clock service");
}

bool TPremiumTimeStorage::isPremium() const
{
    return m_IsPremium;
}
bool TPremiumTimeStorage::hasPremiumWithoutEndTime() const
{
    return isPremium() && m_PremiumUntil == 0;
}
bool TPremiumTimeStorage::hasPremiumOrEndTime() const
{
    // Also true for an account that is not premium but has a reported end time.
    return isPremium() || m_PremiumUntil != 0;
}
bool TPremiumTimeStorage::isFreeAccount() const
{
    return getPremiumState() == Free;
}

std::uint16_t TPremiumTimeStorage::getRemainingPremiumDays() const
{
    // Partial days are cut off: 200,000 seconds left give 2 days, 80,000 give 0.
    if (m_PremiumUntil <= m_LastUpdate)
        return 0;
    // An unsigned 32-bit end lies at most 49,710 days away, which 16 bits hold.
    return static_cast<std::uint16_t>((m_PremiumUntil - m_LastUpdate) / SecondsPerDay);
}

TPremiumTimeStorage::EPremiumState TPremiumTimeStorage::getPremiumState() const
{
    // Tested first, because isPremium() is true in this case too.
    if (hasPremiumWithoutEndTime())
        return PremiumWithoutEndTime;
    return isPremium() ? Premium : Free;
}

void TPremiumTimeStorage::setPremiumData(bool isPremium, std::uint32_t premiumEnd)
{
    m_IsPremium = isPremium;
    m_PremiumUntil = premiumEnd;
    m_LastUpdate = m_pClockService->getCurrentDateTime().toSecsSinceEpoch();
    // Emitted after all three fields are set, so directly connected slots read a consistent state.
    emit premiumTimeChanged();
}

void TPremiumTimeStorage::resetPremiumData()
{
    m_IsPremium = false;
    m_PremiumUntil = 0;
    m_LastUpdate = 0;
    emit premiumTimeChanged();
}

} // namespace dravo::game
