/*
 * Holds the latest unjustified-points values and tells listeners when they have been set. Its one
 * signal carries no data, so a listener reads the getters again, and both setters raise it. Until
 * the first values arrive, the getters give 0.
 */
#include "creatures/unjustifiedpoints/TUnjustifiedPointsStorage.h"

namespace dravo::creatures {

TUnjustifiedPointsStorage::TUnjustifiedPointsStorage() = default;

TUnjustifiedPointsStorage::~TUnjustifiedPointsStorage() = default;

std::uint8_t TUnjustifiedPointsStorage::getProgressDay() const
{
    return m_ProgressDay;
}

std::uint8_t TUnjustifiedPointsStorage::getKillsToNextSkullDay() const
{
    return m_KillsToNextSkullDay;
}

std::uint8_t TUnjustifiedPointsStorage::getProgressWeek() const
{
    return m_ProgressWeek;
}

std::uint8_t TUnjustifiedPointsStorage::getKillsToNextSkullWeek() const
{
    return m_KillsToNextSkullWeek;
}

std::uint8_t TUnjustifiedPointsStorage::getProgressMonth() const
{
    return m_ProgressMonth;
}

std::uint8_t TUnjustifiedPointsStorage::getKillsToNextSkullMonth() const
{
    return m_KillsToNextSkullMonth;
}

std::uint8_t TUnjustifiedPointsStorage::getSkullDuration() const
{
    return m_SkullDuration;
}

std::uint8_t TUnjustifiedPointsStorage::getOpenPvpSituationCount() const
{
    return m_OpenPvpSituationCount;
}

void TUnjustifiedPointsStorage::setUnjustifiedPoints(std::uint8_t progressDay, std::uint8_t killsDay,
    std::uint8_t progressWeek, std::uint8_t killsWeek, std::uint8_t progressMonth, std::uint8_t killsMonth,
    std::uint8_t skullDuration)
{
    // All seven values are stored before the single signal, so that a directly connected slot
    // reads one consistent set. The open-situation count is not part of it.
    m_ProgressDay = progressDay;
    m_KillsToNextSkullDay = killsDay;
    m_ProgressWeek = progressWeek;
    m_KillsToNextSkullWeek = killsWeek;
    m_ProgressMonth = progressMonth;
    m_KillsToNextSkullMonth = killsMonth;
    m_SkullDuration = skullDuration;
    emit unjustifiedPointsDataChanged();
}

void TUnjustifiedPointsStorage::setOpenPvpSituationCount(std::uint8_t count)
{
    // Set separately from the points but announced by the same signal, so listeners cannot tell
    // from it which of the two was set.
    m_OpenPvpSituationCount = count;
    emit unjustifiedPointsDataChanged();
}

} // namespace dravo::creatures
