/*
 * Checks the hunting task view from the single slot up to the page that holds all three. A slot
 * controller reads its slot data and turns the player's choices into requests. The page takes
 * these up, asks for confirmation where one is needed, and the protocol handler then signals the
 * message to send. The page has to be connected to a session and its tab shown before it has any
 * slots. The tests play the player by calling the slot controllers and accepting the dialog, then
 * look at the messages collected.
 */
#include "PreyViewFixture.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "prey/view/TPreyHuntingTasksPageController.h"
#include "prey/view/TSinglePreyHuntingTaskController.h"
#include "proto/ClientFeatureMessages.pb.h"

#include <QCoreApplication>

namespace {

using dravo::prey::EPreyHuntingTaskState;
using dravo::prey::TPreyDialogController;
using dravo::prey::TPreyHuntingTaskData;
using dravo::prey::TPreyHuntingTaskRaceInfo;
using dravo::prey::TPreyHuntingTaskReward;
using dravo::prey::TPreyHuntingTasksPageController;
using dravo::prey::TPreyRenderInfo;
using dravo::prey::TSinglePreyHuntingTaskController;
namespace pp = dravo::protobuf::protocol;

// Gives the race a reward for each rating from 1 to 5, with 10 tokens per rating for the small
// amount and 30 for the big one. Rating 3 thus brings 30 or 90, so a mix-up of size or rating
// shows in the number.
TPreyHuntingTaskRaceInfo race(std::uint16_t id, const char *name, bool prey = false)
{
    TPreyHuntingTaskRaceInfo info;
    info.raceId = id;
    info.name = QString::fromLatin1(name);
    info.isPreySelected = prey;
    for (std::uint8_t rating = 1; rating <= 5; ++rating)
        info.rewards[rating] = { {}, rating, 100, std::uint16_t(10 * rating), 300,
            std::uint16_t(30 * rating) };
    return info;
}

// Adds a page to the fixture and records the actions the handler wants sent, in their order. The
// page starts without a session, so prices and balances can be set before a test connects it.
class HuntingTaskViewTest : public PreyViewFixture {
protected:
    HuntingTaskViewTest()
    {
        // Connected before any test body runs, so a message sent too early or too often is
        // recorded as well.
        QObject::connect(m_pHandler.get(),
            &dravo::prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
            [this](const pp::GameclientMessagePreyHuntingTaskAction &message) { m_Sent.push_back(message); });
    }

    // Returns the races in the order the view shows them, after sorting and filtering. The object
    // passed must be an item model, since the cast does not check it, and the role is given by
    // number, so it has to match the model's own.
    static QStringList names(const QObject *pRaces)
    {
        const auto *pModel = static_cast<const QAbstractItemModel *>(pRaces);
        QStringList shown;
        for (int row = 0; row < pModel->rowCount(); ++row)
            shown << pModel->index(row, 0).data(258).toString();
        return shown;
    }

    // Emits the dialog's signal directly, which works whether or not a question is open. The tests
    // use this to accept twice or after the tab was left.
    void accept() { emit m_Page.confirmationDialog().acceptClicked(false); }

    // The pointer can be kept while the page keeps its slots; with the session gone there are
    // none.
    TSinglePreyHuntingTaskController *slotAt(int row) { return m_Page.huntingTaskSlots()->objectAt(row); }

    std::vector<pp::GameclientMessagePreyHuntingTaskAction> m_Sent;
    TPreyHuntingTasksPageController m_Page { nullptr, nullptr };
};

TEST_F(HuntingTaskViewTest, ASlotShowsItsStateRacesAndReward)
{
    const auto pData = m_pHuntingTaskStorage->getHuntingTasks()[0];
    TSinglePreyHuntingTaskController slot(pData, m_pClock);
    // Written straight into the data, past the storage's setters. The controller already exists
    // and reads the data when asked, answering 7 with Exhausted and 5 with no unlock option.
    pData->state = static_cast<EPreyHuntingTaskState>(7);
    pData->unlockOption = static_cast<dravo::prey::EPreyUnlockOption>(5);
    EXPECT_EQ(slot.slotState(), EPreyHuntingTaskState::Exhausted);
    EXPECT_EQ(slot.unlockOption(), dravo::prey::EPreyUnlockOption::None);

    m_pHuntingTaskStorage->setSelection(0, { race(1, "Bear"), race(2, "ant"), race(3, "Wasp", true) }, true);
    // Wasp leads because it is an active prey. The others follow by name without regard to case,
    // as a plain comparison would put Bear before ant.
    EXPECT_EQ(names(slot.races()), (QStringList { "Wasp", "ant", "Bear" })) << "the active prey first";
    EXPECT_EQ(slot.rewardTokens(), 0) << "nothing is hunted yet";
    m_pHuntingTaskStorage->setSelection(
        0, { race(4, "Dragon"), race(5, "Demon"), race(6, "Dragon Lord") }, false);
    // The filter ignores case and hides Demon, while the two matches keep their order.
    slot.setRacesFilter(QStringLiteral("dra"));
    EXPECT_EQ(names(slot.races()), (QStringList { "Dragon", "Dragon Lord" }));
    // Even a new reroll time, which leaves the races alone, counts as a change of the slot and
    // drops the filter.
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(0, 30);
    EXPECT_EQ(names(slot.races()).size(), 3) << "a changed slot shows all its races";

    m_pHuntingTaskStorage->setRunning(0, race(4, "Dragon"), true, 300, 12, 3, false);
    EXPECT_EQ(slot.rewardTokens(), 90) << "the big reward of rating 3";
    EXPECT_EQ(slot.slotState(), EPreyHuntingTaskState::Running);

    std::vector<std::tuple<int, int, bool>> starts;
    QObject::connect(&slot, &TSinglePreyHuntingTaskController::requestStartHunt,
        [&starts](std::uint8_t id, std::uint16_t raceId, bool big) { starts.emplace_back(id, raceId, big); });
    // The race id is handed on with 16 bits, so 70000 arrives as 70000 - 65536 = 4464.
    slot.startPreyHuntTask(70000, true);
    EXPECT_EQ(starts, (std::vector<std::tuple<int, int, bool>> { { 0, 4464, true } }));
}

TEST_F(HuntingTaskViewTest, FreeRerollTimesAreReadOnTheSessionsClock)
{
    TSinglePreyHuntingTaskController slot(m_pHuntingTaskStorage->getHuntingTasks()[1], m_pClock);
    // No time was set, and a time of 0 means that the free reroll is there already.
    EXPECT_TRUE(slot.freeListRerollAvailable());
    EXPECT_DOUBLE_EQ(slot.timeToFreeListRerollProgress(), 0.0);
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(1, 30);
    EXPECT_FALSE(slot.freeListRerollAvailable());
    // Compares the beginning alone, so text after the key does not matter.
    EXPECT_TRUE(slot.timeToFreeListReroll().startsWith(QStringLiteral("time_less_than_one_minute")));
    // 72000 seconds are 20 hours, shown as hours and minutes. The progress is the share still to
    // wait, full at this value and 0.0 when nothing is left.
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(1, 72000);
    EXPECT_DOUBLE_EQ(slot.timeToFreeListRerollProgress(), 1.0);
    EXPECT_EQ(slot.timeToFreeListReroll(), QStringLiteral("20:00"));
}

TEST_F(HuntingTaskViewTest, ThePageKeepsItsSlotsAndAnnouncesOnlyTheRowThatChanged)
{
    EXPECT_EQ(m_Page.goldRerollPrice(), -1) << "no session, no prices";
    EXPECT_EQ(m_Page.huntingTaskSlots()->rowCount(), 0);
    QAbstractItemModel *pModel = m_Page.huntingTaskSlots();
    QSignalSpy reset(pModel, &QAbstractItemModel::modelReset);
    m_Page.connectToGameSession(m_pSession);
    m_Page.showDialogTab();
    ASSERT_EQ(pModel->rowCount(), 3);
    // Connecting and showing together may reset the model once, as views drop their selection and
    // position on a reset.
    EXPECT_EQ(reset.count(), 1);
    // The role is found by its name, as a view would do it, and must lead to the same controller
    // that the page hands out.
    const QObject *pFirst = pModel->index(0, 0).data(pModel->roleNames().key("taskSlot")).value<QObject *>();
    EXPECT_EQ(pFirst, slotAt(0));
    m_Page.showDialogTab();
    EXPECT_EQ(slotAt(0), pFirst) << "the same slots on the next showing";
    EXPECT_EQ(reset.count(), 1);

    QSignalSpy rows(pModel, &QAbstractItemModel::dataChanged);
    QSignalSpy slotChanged(slotAt(1), &TSinglePreyHuntingTaskController::slotChanged);
    // The change travels from the storage through the slot controller to the model, which must
    // name row 1 as both first and last row.
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(1, 30);
    EXPECT_EQ(slotChanged.count(), 1) << "a change is announced once";
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(rows[0][1].toModelIndex().row(), 1);

    QSignalSpy prices(&m_Page, &TPreyHuntingTasksPageController::pricesChanged);
    // The prices belong to the page and not to a slot, so three slots must not turn one change
    // into three signals.
    m_pHuntingTaskStorage->setPrices(1, 2, 3, 4);
    EXPECT_EQ(prices.count(), 1) << "once, whatever the number of slots";
    EXPECT_EQ(m_Page.raceSelectionPrice(), 2);

    m_Page.connectToGameSession(nullptr);
    EXPECT_EQ(pModel->rowCount(), 0) << "no session, no slots";
}

TEST_F(HuntingTaskViewTest, OnlyTheLastConfirmationIsSentWhenAccepted)
{
    // Enough for the cancel price of 40000, the third of the prices below, so that the cancel gets
    // as far as its question.
    m_pPlayerData->setBankGoldBalance(100000);
    m_pHuntingTaskStorage->setPrices(20000, 5, 40000, 1);
    m_Page.connectToGameSession(m_pSession);
    m_Page.showDialogTab();
    auto *pFirst = slotAt(0);
    auto *pSecond = slotAt(1);
    pFirst->cancelHuntingTask();
    EXPECT_EQ(m_Page.confirmationDialog().message(), QStringLiteral("preyhuntingtask_confirm_cancel_task"));
    // Asks a new question while the first is still open and takes its place.
    pSecond->startPreyHuntTask(1234, true);
    accept();
    // Nothing is waiting any more after the first acceptance, so this one must not send the start
    // again.
    accept();
    ASSERT_EQ(m_Sent.size(), 1U) << "the cancel was forgotten, the start sent once";
    // Slot 1, the start as action 3, the big amount and the race: the arguments of the start and
    // nothing of the cancel.
    EXPECT_EQ(std::tuple(m_Sent[0].slot(), m_Sent[0].action(), m_Sent[0].flag_3(), m_Sent[0].value_4()),
        std::tuple(1U, 3, true, 1234U));
    pFirst->claimReward();
    ASSERT_EQ(m_Sent.size(), 2U) << "a claim needs no confirmation";
    EXPECT_EQ(m_Sent[1].action(), 5);
}

TEST_F(HuntingTaskViewTest, AConfirmationLeftOpenWhenTheTabIsLeftSendsNothing)
{
    m_Page.connectToGameSession(m_pSession);
    m_Page.showDialogTab();
    slotAt(2)->startPreyHuntTask(21, false);
    // Leaving the tab drops the open question, so the late acceptance finds nothing to send.
    m_Page.hideDialogTab();
    accept();
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(HuntingTaskViewTest, AListRerollThePlayerCannotPayOnlyInforms)
{
    m_pPlayerData->setBankGoldBalance(10000);
    m_pHuntingTaskStorage->setPrices(20000, 5, 40000, 1);
    // Makes the reroll cost gold, since without a waiting time it would be free. The price is
    // 20000 and the balance 10000.
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(0, 600);
    m_Page.connectToGameSession(m_pSession);
    m_Page.showDialogTab();
    slotAt(0)->rerollRaces();
    EXPECT_EQ(m_Page.confirmationDialog().message(), QStringLiteral("prey_confirm_list_reroll_not_possible"));
    // A single button shows that the dialog informs and offers no choice. Accepting it must send
    // nothing.
    EXPECT_EQ(m_Page.confirmationDialog().buttons().size(), 1U);
    accept();
    EXPECT_TRUE(m_Sent.empty());

    // Free, it is confirmed whatever the gold.
    m_pPlayerData->setBankGoldBalance(0);
    // Slot 1 never got a waiting time, so its reroll is free and a balance of 0 does not stand in
    // the way.
    slotAt(1)->rerollRaces();
    EXPECT_EQ(m_Page.confirmationDialog().message(), QStringLiteral("prey_confirm_list_reroll_free"));
    accept();
    ASSERT_EQ(m_Sent.size(), 1U);
    EXPECT_EQ(std::tuple(m_Sent[0].slot(), m_Sent[0].action()), std::tuple(1U, 0));
}

} // namespace
