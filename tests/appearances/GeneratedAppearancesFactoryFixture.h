/*
 * Gives each test newly generated appearances with their mapping, manager, tracker and factory,
 * since gtest constructs the fixture again for every test.
 */
#pragma once

#include "support/GeneratedAppearances.h"

#include <gtest/gtest.h>
#include <memory>

namespace dravo::test {

// A factory over the generated appearances, drawn from sprite ids 1 on.
class GeneratedAppearancesFactoryFixture : public ::testing::Test {
protected:
    // Has to stay the first member: those below are initialised from it in order of declaration,
    // and m_Factory refers to the factory that it holds.
    TGeneratedAppearances m_Generated = makeGeneratedAppearances();
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping = m_Generated.pMapping;
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pManager = m_Generated.pManager;
    std::shared_ptr<dravo::appearances::TAppearanceInstanceTracker> m_pTracker = m_Generated.pTracker;
    dravo::appearances::TAppearanceInstanceFactory &m_Factory = *m_Generated.pFactory;
};

} // namespace dravo::test
