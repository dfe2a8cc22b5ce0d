/*
 * Drives a prey dialog against a mocked session and checks which game actions, texts and row
 * changes come out of it. The fixture fills the player data and the prey storage, connects the
 * dialog and records its published actions in one spy. Tests open a page through a game action,
 * change the storage or call the page's request methods, and accept a confirmation by emitting its
 * signal. The spy also holds what opening published, so tests that check only later actions clear
 * it first.
 */
#include "PreyViewFixture.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "prey/view/TPreyDialogController.h"
#include "prey/view/TPreyHuntingTasksPageController.h"
#include "prey/view/TPreyPreyPageController.h"
#include "prey/view/TPreyRenderInfo.h"

#include <QPointer>

namespace {

using dravo::input::TGameActionOpenPreyDialog;
using dravo::prey::EPreyAutomaticExtendType;
using dravo::prey::EPreyBonusType;
using dravo::prey::TPreyDialogController;
using dravo::prey::TPreyPreyPageController;
using Confirmation = TPreyPreyPageController::EConfirmation;

class PreyDialogTest : public PreyViewFixture {
protected:
    PreyDialogTest()
    {
        m_pPlayerData->setRewardWallAndPreyAccessible(true);
        m_pPlayerData->setBankGoldBalance(1000);
        // The gold of 1000 stays below this price of 2000, so a list reroll that has to be paid
        // for needs more gold than the fixture gives.
        m_pPreyStorage->setListRerollPrice(2000);
        m_pPreyStorage->setBonusRerollPrice(5);
        m_pPreyStorage->setChoosePreyPrice(6);
        for (std::uint8_t slot = 0; slot < 3; ++slot)
            m_pPreyStorage->setActive(
                slot, EPreyBonusType::DamageBoost, 10, 2, { QStringLiteral("Rat"), nullptr });
        // Comes after the storage and player data are filled, so the dialog meets three described
        // slots from the start.
        m_Dialog.connectToGameSession(m_pSession);
    }

    void open(int page) { m_Dialog.handleGameAction(std::make_shared<TGameActionOpenPreyDialog>(page)); }

    TPreyPreyPageController &page() { return m_Dialog.preyPage(); }
    const dravo::gamewindow::TMessageDialogController &confirmation(Confirmation which)
    {
        return page().confirmation(which);
    }
    // Emits the signal directly, so it acts whether or not the confirmation is open or offers an
    // accept button.
    void accept(Confirmation which) { emit page().confirmation(which).acceptClicked(false); }

    // Has to stay above the spy: members are built in declaration order, and the spy attaches to
    // this dialog.
    TPreyDialogController m_Dialog { nullptr, nullptr, nullptr };
    QSignalSpy m_Published { &m_Dialog, &TPreyDialogController::publishGameAction };
};

TEST_F(PreyDialogTest, OpeningAsksForTheBalancesItShows)
{
    QSignalSpy tab(&m_Dialog, &TPreyDialogController::activeTabChanged);
    open(1);
    EXPECT_EQ(m_Dialog.activeTab(), TPreyDialogController::HuntingTasks);
    // The spy has listened since before the dialog was connected, so these four requests also show
    // that connecting alone publishes nothing.
    EXPECT_EQ(actionTypes(m_Published),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::RequestResourceBalance,
            dravo::input::EGameActionType::RequestResourceBalance,
            dravo::input::EGameActionType::RequestResourceBalance,
            dravo::input::EGameActionType::RequestResourceBalance }));
    std::vector<int> balances;
    for (int index = 0; index < m_Published.count(); ++index)
        balances.push_back(
            action<dravo::input::TGameActionRequestResourceBalance>(m_Published, index)->getValue());
    EXPECT_EQ(balances, (std::vector<int> { 0, 1, 10, 50 }));

    // Counted after opening, so however often opening reports a tab, only the repeated request
    // below can change the number.
    const int tabChanges = tab.count();
    m_Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    EXPECT_EQ(tab.count(), tabChanges) << "the shown tab is no switch";
    open(2);
    EXPECT_EQ(m_Dialog.activeTab(), TPreyDialogController::HuntingTasks) << "page 2 is no page";
}

TEST_F(PreyDialogTest, TheDialogWaitsForTheMainWorldAndForEverySlot)
{
    // Overrides the fixture's value after the dialog was connected, so the dialog has to look at
    // the flag when it is opened. The notice then replaces everything else, down to the balance
    // requests.
    m_pPlayerData->setRewardWallAndPreyAccessible(false);
    open(0);
    EXPECT_EQ(m_Dialog.mainWorldNotice().caption(), QStringLiteral("prey_need_to_reach_main_caption"));
    EXPECT_EQ(m_Published.count(), 0);

    m_pPlayerData->setRewardWallAndPreyAccessible(true);
    TPreyDialogController fresh(nullptr, nullptr, nullptr);
    const auto pUndescribed = std::make_shared<dravo::prey::TPreyStorage>(m_pClock);
    // The newer ON_CALL wins over the fixture's. It is set before the fresh dialog connects, so
    // that dialog gets the storage without any described slots whenever it asks for it.
    ON_CALL(*m_pSession, getPreyStorage()).WillByDefault(testing::Return(pUndescribed));
    fresh.connectToGameSession(m_pSession);
    QSignalSpy published(&fresh, &TPreyDialogController::publishGameAction);
    fresh.handleGameAction(std::make_shared<TGameActionOpenPreyDialog>(0));
    // Asserted rather than expected, because the action at index 0 is read next and an empty spy
    // has none.
    ASSERT_EQ(actionTypes(published),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::SetStatusLine }))
        << "only the status line, no balances";
    EXPECT_EQ(action<dravo::input::TGameActionSetStatusLine>(published, 0)->getText(),
        QStringLiteral("prey_information_not_available"));
    EXPECT_EQ(fresh.activeTab(), TPreyDialogController::NoTabInitialState);
}

// After the session ends, the dialog and both pages hold nothing of it: not
// the session, not the last character's slots, not its player data.
TEST_F(PreyDialogTest, AnEndedSessionIsLetGoWithAllItShowed)
{
    open(0);
    // Three rows beforehand make the zero rows further down a real change and not just an empty
    // model.
    ASSERT_EQ(page().preyList()->rowCount(), 3);
    ASSERT_EQ(m_Dialog.huntingTasksPage().huntingTaskSlots()->rowCount(), 3);
    // A weak pointer watches the session without keeping it alive. The dialog gives up its share
    // on connecting to null and the fixture's is reset, so a count above 0 would mean that the
    // dialog or a page still owns the session.
    const std::weak_ptr<dravo::game::IGameSession> pEnded = m_pSession;
    m_Dialog.connectToGameSession(nullptr);
    m_pSession.reset();
    EXPECT_EQ(pEnded.use_count(), 0);
    EXPECT_EQ(page().preyList()->rowCount(), 0);
    EXPECT_EQ(m_Dialog.huntingTasksPage().huntingTaskSlots()->rowCount(), 0);

    // The first opening published its requests into the same spy; without clearing, the final
    // count of 0 could not hold.
    m_Published.clear();
    open(0);
    EXPECT_EQ(m_Dialog.mainWorldNotice().caption(), QStringLiteral("prey_need_to_reach_main_caption"))
        << "no player data, so no character in the main world";
    EXPECT_EQ(m_Dialog.activeTab(), TPreyDialogController::NoTabInitialState);
    EXPECT_EQ(m_Published.count(), 0);
}

// A confirmation acts on the slot it asked about, whatever was asked later.
TEST_F(PreyDialogTest, EachConfirmationSendsForItsOwnSlot)
{
    open(0);
    m_Published.clear();
    // With 600 seconds still to wait, the reroll of slot 0 is not free. The 5000 gold covers the
    // price of 2000, which leads to the normal text.
    m_pPreyStorage->setTimeUntilFreeListReroll(0, 600);
    m_pPlayerData->setBankGoldBalance(5000);
    // Both questions are asked before either is answered. If the confirmations shared one
    // remembered slot, the later request for slot 2 would redirect the list reroll of slot 0.
    page().onRequestListReroll(0);
    page().onRequestBonusReroll(2);
    EXPECT_EQ(
        confirmation(Confirmation::ListReroll).message(), QStringLiteral("prey_confirm_list_reroll_normal"));
    accept(Confirmation::ListReroll);
    accept(Confirmation::BonusReroll);
    ASSERT_EQ(actionTypes(m_Published),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::PreyRerollCreatureList,
            dravo::input::EGameActionType::PreyRerollBonus }));
    EXPECT_EQ(action<dravo::input::TGameActionPreySystem>(m_Published, 0)->getPreySlot(), 0);
    EXPECT_EQ(action<dravo::input::TGameActionPreySystem>(m_Published, 1)->getPreySlot(), 2);
}

TEST_F(PreyDialogTest, ConfirmationsSayWhatThePlayerPays)
{
    open(0);
    // A free reroll is free whatever the gold.
    m_pPlayerData->setBankGoldBalance(0);
    // Slot 1 has no reroll time set, which counts as free, so 0 gold is enough.
    page().onRequestListReroll(1);
    EXPECT_EQ(
        confirmation(Confirmation::ListReroll).message(), QStringLiteral("prey_confirm_list_reroll_free"));
    EXPECT_EQ(confirmation(Confirmation::ListReroll).buttons().size(), 2U);
    // A waiting time of 60 seconds ends the free reroll, and 0 gold cannot pay 2000.
    m_pPreyStorage->setTimeUntilFreeListReroll(1, 60);
    page().onRequestListReroll(1);
    EXPECT_EQ(confirmation(Confirmation::ListReroll).message(),
        QStringLiteral("prey_confirm_list_reroll_not_possible"));
    EXPECT_EQ(confirmation(Confirmation::ListReroll).buttons().size(), 1U) << "only a cancel";

    // A bonus reroll costs 5 wildcards: having 5 leaves none and gives the text for the last ones,
    // having 6 leaves one and gives the plain text.
    m_pPreyStorage->setPreyWildcardAmount(5);
    page().onRequestBonusReroll(0);
    EXPECT_EQ(confirmation(Confirmation::BonusReroll).message(),
        QStringLiteral("prey_confirm_use_prey_wildcard_last"));
    m_pPreyStorage->setPreyWildcardAmount(6);
    page().onRequestBonusReroll(0);
    EXPECT_EQ(
        confirmation(Confirmation::BonusReroll).message(), QStringLiteral("prey_confirm_use_prey_wildcard"));
    // Choosing a prey costs 6, so 4 wildcards do not suffice. They are also short of the 5 for a
    // bonus reroll, which the flag below reports.
    m_pPreyStorage->setPreyWildcardAmount(4);
    page().onRequestChoosePrey(0);
    EXPECT_EQ(confirmation(Confirmation::ChoosePrey).message(),
        QStringLiteral("prey_confirm_use_prey_wildcard_not_possible"));
    EXPECT_TRUE(page().bonusRerollTooExpensive());
    EXPECT_TRUE(page().listRerollTooExpensive());
}

TEST_F(PreyDialogTest, SwitchingAnExtensionOffNeedsNoConfirmation)
{
    open(0);
    m_Published.clear();
    m_pPreyStorage->setAutomaticExtendType(1, EPreyAutomaticExtendType::BonusReroll);
    // Asking for the type the storage already holds must publish nothing.
    page().onRequestChangeAutoExtendType(1, EPreyAutomaticExtendType::BonusReroll);
    EXPECT_EQ(m_Published.count(), 0) << "the type the slot has";
    page().onRequestChangeAutoExtendType(1, EPreyAutomaticExtendType::None);
    ASSERT_EQ(actionTypes(m_Published),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::PreyChangeAutoExtendType }));
    EXPECT_EQ(action<dravo::input::TGameActionChangeAutoPreyExtendType>(m_Published, 0)->getValue(), 0);
    // Unlike None, which went out at once with the value 0, LockPrey is held back until its
    // confirmation is accepted and then goes out with the value 2.
    page().onRequestChangeAutoExtendType(1, EPreyAutomaticExtendType::LockPrey);
    EXPECT_EQ(m_Published.count(), 1) << "switching on asks first";
    accept(Confirmation::LockPrey);
    EXPECT_EQ(action<dravo::input::TGameActionChangeAutoPreyExtendType>(m_Published, 1)->getValue(), 2);
}

// The views keep their rows across showings and update only the slot that changed.
TEST_F(PreyDialogTest, ThePageKeepsItsSlotsAndAnnouncesOnlyTheRowThatChanged)
{
    open(0);
    QAbstractItemModel *pModel = page().preyList();
    ASSERT_EQ(pModel->rowCount(), 3);
    // A QPointer turns null when its object is deleted, so the comparison below also fails if the
    // row's object was replaced by one at the same address.
    const QPointer<QObject> pFirst = page().preyList()->objectAt(0);
    // Attached once the page is open, so it counts only resets caused by switching tabs.
    QSignalSpy reset(pModel, &QAbstractItemModel::modelReset);
    m_Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    m_Dialog.requestTabSwitch(TPreyDialogController::PreyCreatures);
    EXPECT_EQ(page().preyList()->objectAt(0), pFirst);
    EXPECT_EQ(reset.count(), 0);
    // The role is looked up by name, the way a QML delegate reaches it.
    EXPECT_EQ(pModel->index(0, 0).data(pModel->roleNames().key("prey")).value<QObject *>(), pFirst.data());

    QSignalSpy rows(pModel, &QAbstractItemModel::dataChanged);
    m_pPreyStorage->setInactive(2);
    // Without a recorded change the loop below would pass without checking anything.
    ASSERT_FALSE(rows.isEmpty());
    // One storage change may be announced several times; every announcement has to span row 2
    // alone, from first to last index.
    for (const QList<QVariant> &changed : rows)
        EXPECT_EQ(
            std::pair(changed[0].toModelIndex().row(), changed[1].toModelIndex().row()), std::pair(2, 2));
}

// A confirmation left open must not act on a tab no longer shown.
TEST_F(PreyDialogTest, ShowingAnotherTabClosesEveryConfirmation)
{
    open(0);
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved into
    // the vector.
    std::vector<std::unique_ptr<QSignalSpy>> closed;
    // Runs up to ConfirmationCount, so a confirmation added to the enumeration is covered as well.
    for (int which = 0; which < TPreyPreyPageController::ConfirmationCount; ++which)
        closed.push_back(std::make_unique<QSignalSpy>(&page().confirmation(static_cast<Confirmation>(which)),
            &dravo::gamewindow::TMessageDialogController::dialogClosed));
    // Only this one is opened, yet each confirmation is expected to report exactly one close on
    // the switch.
    page().onRequestChoosePrey(1);
    m_Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    for (const auto &pClosed : closed)
        EXPECT_EQ(pClosed->count(), 1);
}

TEST_F(PreyDialogTest, AServerMessageIsShownAsText)
{
    // The handler is the one the session hands out, so the message takes the path from handler to
    // dialog. The markup has to arrive unchanged and be marked as plain text, or a view could
    // render it as bold.
    emit m_pHandler->requestShowMessageDialog(QStringLiteral("<b>no</b>"));
    EXPECT_EQ(m_Dialog.serverMessageDialog().message(), QStringLiteral("<b>no</b>"));
    EXPECT_EQ(m_Dialog.serverMessageDialog().messageDialogTextFormat(),
        dravo::gamewindow::TMessageDialogController::PLAIN_TEXT);
}

} // namespace
