#include "game/premium/TPremiumTimeStorage.h"

#include "shared/clock/IClockService.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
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

void TPremiumTimeStorage::setPremiumTime(bool isPremium, std::int64_t premiumUntil)
{
    m_IsPremium = isPremium;
    m_PremiumUntil = premiumUntil;
    m_SetAt = m_pClockService->getCurrentDateTime().toSecsSinceEpoch();
    emit premiumTimeChanged();
}

void TPremiumTimeStorage::reset()
{
    m_IsPremium = false;
    m_PremiumUntil = 0;
    m_SetAt = 0;
    emit premiumTimeChanged();
}

std::uint16_t TPremiumTimeStorage::premiumDaysLeft() const
{
    if (m_PremiumUntil <= m_SetAt)
        return 0;
    // A premium end decades away would wrap a 16-bit count to a small number.
    const std::int64_t days = (m_PremiumUntil - m_SetAt) / SecondsPerDay;
    return static_cast<std::uint16_t>(
        std::min<std::int64_t>(days, std::numeric_limits<std::uint16_t>::max()));
}

TPremiumTimeStorage::EPremiumState TPremiumTimeStorage::premiumState() const
{
    if (!m_IsPremium)
        return Free;
    return m_PremiumUntil == 0 ? PremiumWithoutEndDate : Premium;
}

} // namespace dravo::game
