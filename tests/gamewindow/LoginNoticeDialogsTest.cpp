/*
 * These tests drive three dialog controllers without a window, calling the slots a view would call
 * and reading the outcome from signals and from a TClientOptions object. That object is the shared
 * state: each test hands it to its controller, lets a button handler write to it and reads the
 * stored value back. The due payment list is also tested by itself, as a Qt item model read
 * through its role names.
 */
#include "authentication/view/login/TEmergencyDialogController.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/TGameActionOpenSurveyUrl.h"
#include "systemsurvey/view/TSurveyInvitationDialogController.h"
#include "trade/view/TCharacterTradeDuePaymentDialogController.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::authentication::TEmergencyDialogController;
using dravo::config::EClientOption;
using dravo::config::TClientOptions;
using dravo::trade::TCharacterTradeDuePaymentDialogController;
using systemsurvey::TSurveyInvitationDialogController;

class SurveyInvitationDialogTest : public ::testing::Test {
protected:
    // Survey 7 is stored as "ask again later" first, so that a later Answered status can only come
    // from a button handler. The invitation carries the same id 7 as the stored entry.
    SurveyInvitationDialogTest()
    {
        m_pOptions->setSurveyInvitationOptions({ 7, TSurveyInvitationDialogController::AskAgainLater });
        m_Controller.setInvitation(7, QStringLiteral("Tell us"), QStringLiteral("tok"), 1700000000);
    }

    // The options must be declared before the controller, because members are initialised in
    // declaration order and the controller's initialiser reads this pointer.
    std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>();
    TSurveyInvitationDialogController m_Controller { nullptr, nullptr, m_pOptions };
};

TEST_F(SurveyInvitationDialogTest, YesOpensTheSurveyBeforeTheAnswerIsStored)
{
    // The status starts at -1 so that a signal that never arrives cannot pass for a stored answer.
    std::int32_t statusWhenPublished = -1;
    std::shared_ptr<dravo::input::IGameAction> pAction;
    QObject::connect(
        &m_Controller, &TSurveyInvitationDialogController::publishGameAction, [&](auto pGameAction) {
            pAction = pGameAction;
            // The status is read inside the signal handler, which is the only moment that shows
            // whether the action goes out before the answer is written.
            statusWhenPublished = m_pOptions->getSurveyInvitationOptions().status;
        });

    m_Controller.onYesClicked();

    auto pOpen = std::dynamic_pointer_cast<dravo::input::TGameActionOpenSurveyUrl>(pAction);
    // The cast gives null both for no action and for an action of another class, so this stops the
    // test before the pointer is used.
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getSurveyId(), 7u);
    EXPECT_EQ(pOpen->getToken(), QStringLiteral("tok"));
    EXPECT_EQ(statusWhenPublished, TSurveyInvitationDialogController::AskAgainLater);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, TSurveyInvitationDialogController::Answered);
}

TEST_F(SurveyInvitationDialogTest, NoAndAskLaterStoreTheirAnswerOnly)
{
    QSignalSpy published(&m_Controller, &TSurveyInvitationDialogController::publishGameAction);
    m_Controller.onNoClicked();
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, TSurveyInvitationDialogController::Answered);
    // The second answer overwrites the first: the status goes from Answered back to AskAgainLater
    // while the id remains 7.
    m_Controller.onAskLaterClicked();
    EXPECT_EQ(
        m_pOptions->getSurveyInvitationOptions().status, TSurveyInvitationDialogController::AskAgainLater);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().id, 7u);
    EXPECT_EQ(published.count(), 0);
}

TEST_F(SurveyInvitationDialogTest, EndDateReadsInBritishEnglish)
{
    // The expected text is built in local time, as the test machine may be in any zone. 1700000000
    // is 14 November 2023, 22:13:20 UTC, so the day can be the 14th or 15th but the month is
    // November everywhere.
    const QString expected =
        QLocale(QLocale::English, QLocale::UnitedKingdom)
            .toString(QDateTime::fromSecsSinceEpoch(1700000000), QStringLiteral("MMMM d, yyyy"));
    EXPECT_EQ(m_Controller.dateString(), expected);
    EXPECT_TRUE(m_Controller.dateString().startsWith(QStringLiteral("November")));
}

TEST(EmergencyDialog, StoresTheSeenVersionOnlyWhenNotToBeShownAgain)
{
    for (const bool showAgain : { true, false }) {
        // Each round gets new options, so the version stored in one round cannot leak into the
        // next.
        auto pOptions = std::make_shared<TClientOptions>();
        TEmergencyDialogController controller(nullptr, nullptr, pOptions);
        controller.setDialogData(QJsonDocument(QJsonObject { { "id", 12 }, { "dateOfCurrentChanges", 5 } }));
        controller.setShowAgain(showAgain);
        QSignalSpy closed(&controller, &TEmergencyDialogController::dialogClosed);

        controller.onOKClicked();

        EXPECT_EQ(closed.count(), 1);
        // The stored version is the id, 12, and not the change date, 5. When the dialog is to be
        // shown again the option keeps its initial 0.
        EXPECT_EQ(pOptions->getIntOption(EClientOption::emergencyDialogVersion), showAgain ? 0 : 12);
    }
}

TEST(CharacterTradeDuePaymentDialog, NotRemindingAgainPutsTheReminderOffForADay)
{
    auto pOptions = std::make_shared<TClientOptions>();
    // An old reminder time is set first, so that the 0 expected after closing with false proves a
    // write and not an untouched default.
    pOptions->setIntOption(EClientOption::charTradePaymentRemindAgain, 1600000000);
    TCharacterTradeDuePaymentDialogController controller(nullptr, nullptr, pOptions);
    controller.duePaymentModel().setElements({ { QStringLiteral("Knight"), 5000, 1700000000 } });
    EXPECT_EQ(controller.duePayments()->rowCount(), 1);

    QSignalSpy closed(&controller, &TCharacterTradeDuePaymentDialogController::dialogClosed);
    controller.onClosePressed(false);
    EXPECT_EQ(pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), 0)
        << "the reminder comes with every login";
    EXPECT_EQ(closed.count(), 1);

    // The clock is read before and after the call, and the stored time must lie between both
    // readings plus the delay. An exact comparison would fail whenever a second passes in between.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    controller.onClosePressed(true);
    const auto remindAt =
        static_cast<std::uint32_t>(pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain));
    EXPECT_GE(remindAt,
        static_cast<std::uint32_t>(
            before + TCharacterTradeDuePaymentDialogController::RemindAgainDelaySeconds));
    EXPECT_LE(remindAt,
        static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch() +
            TCharacterTradeDuePaymentDialogController::RemindAgainDelaySeconds));
}

// Each row reads the character, the amount grouped the English way and the
// due time with seconds; a shorter list keeps the rows it still has.
TEST(CharacterTradeDuePaymentDialog, TheRowsReadAsThePlayerSeesThem)
{
    dravo::trade::TDuePaymentModel model;
    // The due time is built from local date and time, so the expected text holds in any time zone.
    const QDateTime due(QDate(2021, 3, 4), QTime(5, 6, 7));
    const auto dueAt = static_cast<std::uint32_t>(due.toSecsSinceEpoch());
    model.setElements({ { QStringLiteral("Aldo"), 1234567, dueAt }, { QStringLiteral("Bea"), -5, 0 } });
    const auto cell = [&model](int row, const char *role) {
        // The role number is looked up by its name, the way QML addresses it, so the test does not
        // depend on the numeric role values.
        return model.index(row, 0).data(model.roleNames().key(role)).toString();
    };
    EXPECT_EQ(cell(0, "characterName"), QStringLiteral("Aldo"));
    EXPECT_EQ(cell(0, "dueAmountString"), QStringLiteral("1,234,567"));
    EXPECT_EQ(cell(0, "dueDateString"), QStringLiteral("2021-03-04, 05:06:07 ") + due.timeZoneAbbreviation());
    EXPECT_EQ(cell(1, "dueAmountString"), QStringLiteral("0")) << "a negative amount owes nothing";
    EXPECT_EQ(model.index(0, 0).data(Qt::DisplayRole).toString(), qtTrId("dummy_unknown"));
    // The list has rows 0 and 1, so row 2 is the first one past the end and must give an invalid
    // value.
    EXPECT_FALSE(model.index(2, 0).data(model.roleNames().key("characterName")).isValid());

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Going from two rows to one must be reported as one removal and one change of the remaining
    // row, which now shows other data.
    model.setElements({ { QStringLiteral("Cid"), 1, dueAt } });
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cell(0, "characterName"), QStringLiteral("Cid"));
}

} // namespace
