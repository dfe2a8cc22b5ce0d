/*
 * Prepares a mocked session whose getters return real storages, a real message handler, player
 * data and a clock, so views run against working objects. It also turns recorded signals back into
 * game actions for the tests to inspect.
 */
#pragma once

#include "PreyFixture.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <vector>

// A session of the two prey storages, their handler and the player's data,
// as the prey views take them, without QML: dialogs keep what they would show.
class PreyViewFixture : public PreyFixture {
protected:
    PreyViewFixture()
    {
        // Return keeps its own copy of the pointer. Assigning a new object to the fixture's member
        // later does not change what the session returns; that takes another ON_CALL.
        ON_CALL(*m_pSession, getPreyStorage()).WillByDefault(testing::Return(m_pPreyStorage));
        ON_CALL(*m_pSession, getPreyHuntingTaskStorage())
            .WillByDefault(testing::Return(m_pHuntingTaskStorage));
        ON_CALL(*m_pSession, getPreyProtocolMessageHandler()).WillByDefault(testing::Return(m_pHandler));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(m_pPlayerData));
        ON_CALL(*m_pSession, getClockService()).WillByDefault(testing::Return(m_pClock));
    }

    // The types of the published actions, in order.
    static dravo::input::TGameActionTypes actionTypes(const QSignalSpy &published)
    {
        dravo::input::TGameActionTypes types {};
        // Expects signals whose first argument is a non-null shared pointer to an action.
        for (const QList<QVariant> &arguments : published)
            types.push_back(
                arguments[0].value<std::shared_ptr<dravo::input::IGameAction>>()->getActionType());
        return types;
    }

    template<typename TAction>
    static std::shared_ptr<TAction> action(const QSignalSpy &published, int index)
    {
        // Gives null if the action is of another type. The index is not checked, so make sure of
        // the count first.
        return std::dynamic_pointer_cast<TAction>(
            published[index][0].value<std::shared_ptr<dravo::input::IGameAction>>());
    }

    // Built from the storages of the base class, which exist before this class's members.
    std::shared_ptr<dravo::prey::TPreyProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::prey::TPreyProtocolMessageHandler>(
            m_pPreyStorage, m_pHuntingTaskStorage, nullptr);
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
};
