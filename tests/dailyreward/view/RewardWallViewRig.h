/*
 * Builds a working reward wall controller for a test and gives the test direct hold of what feeds
 * it. Values go in through the storages, the session mock hands those same storages to the wall,
 * and hover texts and published actions come out. The translator swaps real wording for patterns,
 * so an expected string shows which text was chosen and which arguments it received. gtest makes a
 * new fixture for each test, so no stored value carries over.
 */
#pragma once

#include "ManualClock.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "dailyreward/view/DailyRewardViewQmlTypeRegistration.h"
#include "dailyreward/view/TRewardWallDialogController.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>

#include <gtest/gtest.h>

// The texts with arguments show their arguments after their id; every other
// id stands for itself.
class TRewardWallTestTranslator : public QTranslator {
public:
    // Qt passes the id as the source text; context, disambiguation and count are ignored, so
    // singular and plural differ here only where the caller picks another id.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Static, so the table is built once and shared by all lookups.
        static const QHash<QString, QString> patterns {
            { "time_minutes_short", "%1m" },
            { "time_hours_and_minutes_short", "%1h %2m" },
            { "rewardwall_reward_streak", "streak %1 %2 %3" },
            { "rewardwall_daily_reward_details", "<%1>%3</%1><%2>%4</%2>" },
            { "rewardwall_daily_pick_item", "pick %1" },
            { "rewardwall_daily_pick_items", "pick %1 of %2" },
            { "rewardwall_daily_reward_is_unlocking", "unlocking %1" },
            { "rewardwall_reward_streak_running_hover_text", "running %1" },
            { "rewardwall_reward_streak_uses_jokers", "uses %1 %2" },
            { "rewardwall_reward_streak_expired_hover_text", "expired %1 %2" },
            { "rewardwall_resting_area_bonus_locked", " locked(%1)" },
            { "rewardwall_resting_area_locked_by_premium_count", "premium(%1) length(%2) %3" },
            { "rewardwall_resting_area_locked_by_count", "length(%1) %2" },
            { "rewardwall_confirm_instant_reward_access_plural", "use one of %1" },
        };
        const QString id = QString::fromLatin1(sourceText);
        // The second argument is the fallback: an id without a pattern comes back unchanged.
        return patterns.value(id, id);
    }
    // A QTranslator without a loaded file calls itself empty, and installTranslator reports
    // failure for an empty one. The texts here live in code, so it must answer false.
    bool isEmpty() const override { return false; }
};

// A session with a real daily reward storage, object names and player data,
// a premium state the test switches and a clock the test moves; the actions
// the wall publishes are kept.
class TRewardWallViewRig : public testing::Test {
protected:
    // In seconds, the unit of the storage's end and unlock times; tests write their times as an
    // offset from it.
    static constexpr std::uint32_t Now = 1700000000;

    TRewardWallViewRig()
    {
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        QCoreApplication::installTranslator(&m_Translator);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::dailyreward::registerDailyRewardViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        // The clock counts milliseconds. The cast comes before the multiplication because
        // 1700000000 * 1000 does not fit into 32 bits.
        m_pClock->now = ::shared::TMilliseconds(Now) * 1000;
        m_Parent.setSize(QSizeF(1024, 768));
        using testing::Return;
        // Default answers of the mock, which demand no call. They are set before
        // connectToGameSession below, so the wall already finds the storages while it connects.
        ON_CALL(*m_pSession, getDailyRewardStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getObjectAppearanceInstanceInfoStorage()).WillByDefault(Return(m_pInfos));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayerData));
        // Connected ahead of the session, so an action published during the connecting is kept as
        // well.
        QObject::connect(&m_Wall, &dravo::dailyreward::TRewardWallDialogController::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
        m_Wall.connectToGameSession(m_pSession);
        m_Wall.setPremiumTimeStorage(m_pPremium);
    }
    // The translator is a member, so it leaves the application here while it still exists, and the
    // next test installs its own.
    ~TRewardWallViewRig() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Only the type is set; the rest of the key keeps its defaults.
    static dravo::appearances::TObjectAppearanceInstanceTypeID object(std::uint16_t typeID)
    {
        dravo::appearances::TObjectAppearanceInstanceTypeID key;
        key.m_TypeID = typeID;
        return key;
    }
    // The name and weight are filed under the type with a second key part of 0. Without a weight
    // argument the object weighs 0.
    void name(std::uint16_t typeID, const QString &text, std::int32_t weight = 0)
    {
        m_pInfos->setObjectName({ typeID, 0 }, text);
        m_pInfos->setObjectWeight({ typeID, 0 }, weight);
    }
    // The end given for premium lies 300000000 seconds after Now, so it does not run out unless a
    // test moves the clock that far. Without premium the end is 0.
    void setPremium(bool premium) { m_pPremium->setPremiumData(premium, premium ? 2000000000U : 0U); }
    // Types in the order of publishing, repeats included.
    dravo::input::TGameActionTypes actionTypes() const
    {
        dravo::input::TGameActionTypes types {};
        for (const auto &pAction : m_Actions)
            types.push_back(pAction->getActionType());
        return types;
    }

    TRewardWallTestTranslator m_Translator;
    // Declared ahead of the premium storage and the wall, since both are constructed with this
    // clock and members are initialised in declaration order.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::dailyreward::TDailyRewardStorage> m_pStorage =
        std::make_shared<dravo::dailyreward::TDailyRewardStorage>();
    std::shared_ptr<dravo::container::TObjectAppearanceInstanceInfoStorage> m_pInfos =
        std::make_shared<dravo::container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<dravo::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    // Takes the addresses of the engine and the parent item, so it stands after them: it is built
    // later and destroyed earlier than both.
    dravo::dailyreward::TRewardWallDialogController m_Wall { m_pClock, &m_Engine, &m_Parent };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};
