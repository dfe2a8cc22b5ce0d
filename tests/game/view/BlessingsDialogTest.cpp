/*
 * Drives the blessings dialog through the signals and storage it is connected to, with a mocked
 * session handing out a real protocol message handler. Blessing data enter by the handler's
 * signal, premium changes by the premium time storage, and store openings leave as published game
 * actions that the fixture collects. The tests follow which offer is opened, when the dialog
 * closes, and how long a data object lives.
 */
#include "game/blessings/TBlessingsProtocolMessageHandler.h"
#include "game/blessings/TQmlBlessingDialogData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/view/blessings/TBlessingsDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "network/ManualClock.h"
#include "support/TMockGameSession.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::TBlessingsDialogController;

class BlessingsDialogTest : public ::testing::Test {
protected:
    BlessingsDialogTest()
    {
        // Has to stand before connectToGameSession, since the dialog can reach the handler only
        // through the session.
        ON_CALL(*m_pSession, getBlessingsProtocolMessageHandler())
            .WillByDefault(::testing::Return(m_pHandler));
        m_dialog.connectToGameSession(m_pSession);
        m_dialog.setPremiumTimeStorage(m_pPremium);
        // Actions of another type fail the cast and are dropped. The connection has no receiver
        // object, so the lambda runs directly and the vector is filled before the request returns.
        QObject::connect(&m_dialog, &TBlessingsDialogController::publishGameAction, [this](auto pAction) {
            if (auto pStore = std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(pAction))
                m_storeOpenings.push_back(pStore->getValue());
        });
    }

    void showBlessings(std::vector<dravo::game::TBlessingCount> blessings)
    {
        dravo::game::TBlessingDialogData data;
        data.blessings = std::move(blessings);
        emit m_pHandler->requestBlessingsDialog(data);
    }

    // Gives null while the dialog is closed, so check it before use.
    dravo::game::TQmlBlessingDialogData *shown() const
    {
        return qobject_cast<dravo::game::TQmlBlessingDialogData *>(m_dialog.blessingsData());
    }

    std::shared_ptr<dravo::game::TBlessingsProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::game::TBlessingsProtocolMessageHandler>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<TManualClock>());
    TBlessingsDialogController m_dialog { nullptr, nullptr };
    std::vector<dravo::store::TStoreOpenParameters> m_storeOpenings;
};

TEST_F(BlessingsDialogTest, EachBlessingsStoreButtonOpensItsOfferAndClosesTheDialog)
{
    // Pairs of blessing id and expected offer type. The offers do not simply follow the ids: 2
    // leads to 12, while 4 to 256 lead to 4 to 10.
    const std::vector<std::pair<int, int>> serviceTypes { { 2, 12 }, { 4, 4 }, { 8, 5 }, { 16, 6 }, { 32, 7 },
        { 64, 8 }, { 128, 9 }, { 256, 10 } };
    for (const auto &[blessing, serviceType] : serviceTypes) {
        showBlessings({ { blessing, 0, 0 } });
        QPointer<QObject> pData = m_dialog.blessingsData();
        m_dialog.requestOpenStoreWithBlessingOffer(blessing);
        // Ends the test here if nothing was published, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(m_storeOpenings.empty());
        EXPECT_EQ(m_storeOpenings.back().openAction, 3);
        EXPECT_EQ(m_storeOpenings.back().categoryType, -1);
        EXPECT_EQ(m_storeOpenings.back().offerType, serviceType) << blessing;
        EXPECT_EQ(m_dialog.blessingsData(), nullptr) << "closed";
    }
    // Neither 1 nor 3 has an offer, so the count stays at 8 and the dialog is not closed.
    showBlessings({ { 1, 0, 0 } });
    m_dialog.requestOpenStoreWithBlessingOffer(1);
    m_dialog.requestOpenStoreWithBlessingOffer(3);
    EXPECT_EQ(m_storeOpenings.size(), serviceTypes.size()) << "no offer for these";
    EXPECT_NE(m_dialog.blessingsData(), nullptr) << "and the dialog stays";

    // Opens by category instead of by offer: the category is 0 and the offer type is the -1 that
    // means none here.
    m_dialog.requestOpenStoreWithPremiumCategory();
    ASSERT_EQ(m_storeOpenings.size(), serviceTypes.size() + 1);
    EXPECT_EQ(m_storeOpenings.back().openAction, 1);
    EXPECT_EQ(m_storeOpenings.back().categoryType, 0);
    EXPECT_EQ(m_storeOpenings.back().offerType, -1);
}

TEST_F(BlessingsDialogTest, TheAdventurersBlessingHasNoTileAndPremiumChangesReachTheOpenDialogOnly)
{
    m_pPremium->setPremiumData(false, 0);
    showBlessings({ { 1, 1, 0 }, { 4, 0, 0 } });
    ASSERT_NE(shown(), nullptr);
    // Blessing 1 is named in the death penalty text instead, and 4 gets its tile even with both of
    // its numbers at 0.
    const QList<QObject *> tiles = shown()->getBlessingsWithCharges();
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_EQ(tiles[0]->property("blessingId").toInt(), 4);
    EXPECT_TRUE(shown()->getDeathPenaltyText().contains("blessings_dialog_adventurers_blessing"));
    EXPECT_FALSE(shown()->isPremium());

    // Watches the object now on show: a premium change must update it in place, not replace it.
    QSignalSpy premiumChanged(shown(), &dravo::game::TQmlBlessingDialogData::premiumStatusChanged);
    m_pPremium->setPremiumData(true, 0);
    EXPECT_EQ(premiumChanged.count(), 1);
    EXPECT_TRUE(shown()->isPremium());

    // A new data set replaces the shown one, and closing lets it go later.
    QPointer<QObject> pFirst = m_dialog.blessingsData();
    showBlessings({ { 2, 3, 1 } });
    EXPECT_NE(m_dialog.blessingsData(), pFirst.data());
    // The new data object has to start from the current premium status, as no further change will
    // announce it.
    EXPECT_TRUE(shown()->isPremium());
    m_dialog.requestClose();
    EXPECT_EQ(m_dialog.blessingsData(), nullptr);
    m_pPremium->setPremiumData(false, 0);
    // Deferred deletion waits for an event loop, which this test does not run, so the pending
    // deletions are delivered by hand. The QPointer turns null once the first data object is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull());
}

} // namespace
