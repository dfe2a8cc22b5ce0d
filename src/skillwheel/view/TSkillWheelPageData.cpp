/*
 * Answers the wheel page's questions about session, wheel and points by asking the storage anew
 * each time. The storage is looked up once, when a session is set, so a session must be set before
 * any answer is more than neutral: no wheel, NothingChangeable, zero points. The total adds
 * regular, special and mod points, and the available points are that total less those spent.
 */
#include "skillwheel/view/TSkillWheelPageData.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"
#include "skillwheel/storage/TSkillWheelStorage.h"

#include <algorithm>
#include <numeric>

namespace skillwheel {

namespace {

// Mods whose grade is the highest give a wheel point each.
constexpr int HighestModGrade = 3;

} // namespace

std::int32_t spentSkillPoints(const TSkillWheelData &wheel)
{
    return std::accumulate(wheel.slotPoints.begin(), wheel.slotPoints.end(), std::int32_t { 0 });
}

void TSkillWheelPageData::setGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession)
{
    // The old storage goes first: a null session, or one without a configuration manager, must not
    // leave the former session's storage in use.
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pStorage = pManager->getPart<TSkillWheelStorage>();
    }
}

std::optional<TSkillWheelData> TSkillWheelPageData::currentWheel() const
{
    return m_pStorage ? m_pStorage->getCurrentSkillWheel() : std::nullopt;
}

std::int32_t TSkillWheelPageData::accessMode() const
{
    return m_pStorage ? m_pStorage->getChangeMode() : NothingChangeable;
}

bool TSkillWheelPageData::isLocalPlayer() const
{
    return m_pStorage && m_pStorage->isLocalPlayer();
}

int TSkillWheelPageData::regularSkillPoints() const
{
    return m_pStorage ? m_pStorage->getRegularSkillPoints() : 0;
}

int TSkillWheelPageData::specialSkillPoints() const
{
    return m_pStorage ? m_pStorage->getSpecialSkillPoints() : 0;
}

int TSkillWheelPageData::modGradesSkillPoints() const
{
    if (!m_pStorage)
        return 0;
    const TModGrades &grades = m_pStorage->getModGrades();
    int count = 0;
    // Basic and supreme mods count alike: basic grades 3 and 2 with a supreme grade 3 give 2
    // points.
    for (const auto *pGrades : { &grades.basicModGrades, &grades.supremeModGrades }) {
        count += static_cast<int>(std::count_if(pGrades->begin(), pGrades->end(),
            [](const auto &entry) { return entry.second == HighestModGrade; }));
    }
    return count;
}

int TSkillWheelPageData::totalSkillPoints() const
{
    return regularSkillPoints() + specialSkillPoints() + modGradesSkillPoints();
}

int TSkillWheelPageData::spentSkillPoints() const
{
    const auto wheel = currentWheel();
    return wheel ? skillwheel::spentSkillPoints(*wheel) : 0;
}

int TSkillWheelPageData::availableSkillPoints() const
{
    // A wheel may hold more points than the total covers: 120 spent of 100 gives 0 here, not -20.
    return std::max(0, totalSkillPoints() - spentSkillPoints());
}

} // namespace skillwheel
