/*
 * Checks that the balance helper reads wildcards and task tokens from the session it was last
 * connected to and stops listening to the one before. A second session with storages of its own
 * replaces the first, and then both sides are changed in turn.
 */
#include "PreyViewFixture.h"
#include "store/view/TStoreAndResourceBalanceHelperController.h"

namespace {

using dravo::store::TStoreAndResourceBalanceHelperController;

using PreyBalancesTest = PreyViewFixture;

// The dialogs' balances follow the session they were last handed, and only it.
TEST_F(PreyBalancesTest, ASecondSessionLeavesTheFirstSessionsStoragesUnheard)
{
    TStoreAndResourceBalanceHelperController helper;
    m_pPreyStorage->setPreyWildcardAmount(3);
    helper.connectToGameSession(m_pSession);
    EXPECT_EQ(helper.preyWildcards(), 3);

    const auto pNextPrey = std::make_shared<dravo::prey::TPreyStorage>(m_pClock);
    const auto pNextTasks = std::make_shared<dravo::prey::TPreyHuntingTaskStorage>(m_pClock);
    // Differs from the wildcards of the new session, which stay at 0, so the pair 0 and 40 shows
    // that both balances were read anew.
    pNextTasks->setPreyHuntingTaskTokensAmount(40);
    const auto pNextSession = std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pNextSession, getPreyStorage()).WillByDefault(testing::Return(pNextPrey));
    ON_CALL(*pNextSession, getPreyHuntingTaskStorage()).WillByDefault(testing::Return(pNextTasks));
    helper.connectToGameSession(pNextSession);
    EXPECT_EQ(std::tuple(helper.preyWildcards(), helper.preyHuntingTaskTokens()), std::tuple(0, 40));

    // Created after the switch, whose own signals would otherwise be counted.
    QSignalSpy wildcards(&helper, &TStoreAndResourceBalanceHelperController::preyWildcardsChanged);
    QSignalSpy tokens(&helper, &TStoreAndResourceBalanceHelperController::preyHuntingTaskTokensChanged);
    m_pPreyStorage->setPreyWildcardAmount(9);
    m_pHuntingTaskStorage->setPreyHuntingTaskTokensAmount(9);
    // Counts cannot be negative, so a sum of 0 means that neither balance was announced.
    EXPECT_EQ(wildcards.count() + tokens.count(), 0);
    pNextPrey->setPreyWildcardAmount(5);
    EXPECT_EQ(helper.preyWildcards(), 5);
}

} // namespace
