// The rule-violation and bug reports: the reason table, the messages the
// dialogs send by kind, the time a report holds the next back, and the
// permission the server gives for bug reports.
#include "../network/ManualClock.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/ReportGameActions.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ChatMessages.pb.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "reporting/handlers/RuleViolationReasons.h"
#include "reporting/handlers/TBugReportProtocolMessageHandler.h"
#include "reporting/handlers/TRuleViolationProtocolMessageHandler.h"
#include "reporting/storage/TReportingStorage.h"
#include "reporting/view/TBugReportDialogController.h"
#include "reporting/view/TReportViolationController.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo::reporting;
using dravo::protobuf::protocol::GameclientMessageBugReport;
using dravo::protobuf::protocol::GameclientMessageRuleViolationReport;
using testing::Return;

TEST(RuleViolationReasonsTest, EachKindListsItsReasonsWithItsExampleTexts)
{
    const auto text = getRuleViolationReasons(ERuleViolationReportKind::TEXT);
    ASSERT_EQ(text.size(), 22u);
    EXPECT_EQ(text[0].name, "insulting_reason_caption");
    EXPECT_EQ(text[0].description, "insulting_statement_example");
    EXPECT_EQ(text[1].name, "racist_reason_caption");
    // The list for texts is shorter than the one for statements, 22 reasons against 27, and leaves
    // the off-topic reason out.
    for (const TRuleViolationReason &reason : text)
        EXPECT_NE(reason.name, "off_topic_reason_caption");
    EXPECT_EQ(getRuleViolationReasons(ERuleViolationReportKind::STATEMENT).size(), 27u);
    EXPECT_EQ(getRuleViolationReasons(ERuleViolationReportKind::NAME).size(), 11u);
    EXPECT_EQ(getRuleViolationReasons(ERuleViolationReportKind::HIRELING).size(), 11u);
    const auto bot = getRuleViolationReasons(ERuleViolationReportKind::BOT);
    ASSERT_EQ(bot.size(), 1u);
    EXPECT_EQ(bot[0].description, "using_unofficial_software_to_play_bot_example");
    // The code belongs to the reason and is not its place in the list: this one stands at index 0
    // and has code 13, which a bot report then carries in value_2.
    EXPECT_EQ(bot[0].code, 13);
    // An unknown kind gives an empty list here, while asking for its dialog type throws.
    EXPECT_TRUE(getRuleViolationReasons(ERuleViolationReportKind(5)).empty());
    EXPECT_THROW(getRuleViolationDialogType(ERuleViolationReportKind(5)), dravo::shared::TUnhandledEnumValue);

    TRuleViolationProtocolMessageHandler handler(
        std::make_shared<dravo::protocol::TGameActionContextHelper>());
    // The kind is checked when a report is emitted as well, so 7 throws although the other
    // arguments are plain zeros and empty texts.
    EXPECT_THROW(emitRuleViolationReport(handler, ERuleViolationReportKind(7), 0, {}, {}, {}, 0, 0, 0),
        dravo::shared::TUnhandledEnumValue);
    // With a valid kind the next argument has a range of its own: 21 is refused at the upper end
    // and -1 below zero.
    EXPECT_THROW(emitRuleViolationReport(handler, ERuleViolationReportKind::NAME, 21, {}, {}, {}, 0, 0, 0),
        dravo::shared::TUnhandledEnumValue);
    EXPECT_THROW(emitRuleViolationReport(handler, ERuleViolationReportKind::NAME, -1, {}, {}, {}, 0, 0, 0),
        dravo::shared::TUnhandledEnumValue);
}

// A session whose report handlers are real.
class ReportDialogsTest : public testing::Test {
protected:
    ReportDialogsTest()
    {
        // The mock's getters are given their answers before the controllers receive the session.
        // Without them gmock would return null pointers, and whatever a controller asks of its
        // session would be missing.
        ON_CALL(*m_pSession, getRuleViolationProtocolMessageHandler())
            .WillByDefault(Return(m_pRuleViolation));
        ON_CALL(*m_pSession, getBugReportProtocolMessageHandler()).WillByDefault(Return(m_pBugReport));
        ON_CALL(*m_pSession, getReportingStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getCreatureStorage()).WillByDefault(Return(m_pCreatures));
        m_Violation.setGameSession(m_pSession);
        m_Bug.setGameSession(m_pSession);
        // The handlers only emit their finished messages as signals, so collecting them here shows
        // what would go to the server.
        QObject::connect(m_pRuleViolation.get(),
            &TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
            [this](const GameclientMessageRuleViolationReport &message) { m_Reports.push_back(message); });
        QObject::connect(m_pBugReport.get(), &TBugReportProtocolMessageHandler::sendBugReport,
            [this](const GameclientMessageBugReport &message) { m_BugReports.push_back(message); });
    }

    // Opens a report by its action, picks the first reason and sends it.
    GameclientMessageRuleViolationReport report(const std::shared_ptr<dravo::input::IGameAction> &pAction)
    {
        // The count before the action is kept because a test may send several reports; exactly one
        // more has to arrive. This fails while an earlier report still holds the next one back, so
        // callers first advance the clock or let the server confirm.
        const std::size_t before = m_Reports.size();
        m_Violation.handleGameAction(pAction);
        // Index 0 is the first reason in the list of the opened kind, so the code that is sent
        // differs from kind to kind.
        m_Violation.selectReportReason(0);
        m_Violation.submitReport(QStringLiteral("comment"), QStringLiteral("translation"));
        EXPECT_EQ(m_Reports.size(), before + 1);
        // If nothing was sent, an empty message is returned, so that the caller's checks fail
        // instead of back() reading an empty vector.
        return m_Reports.size() > before ? m_Reports.back() : GameclientMessageRuleViolationReport();
    }

    // Sends through the dialog's controller without opening a dialog first, so the result depends
    // on what the last action or an earlier send left in m_Bug.
    GameclientMessageBugReport bugReport(int classification)
    {
        const std::size_t before = m_BugReports.size();
        m_Bug.requestSendBugReport(classification, QStringLiteral("it is broken"));
        EXPECT_EQ(m_BugReports.size(), before + 1);
        return m_BugReports.size() > before ? m_BugReports.back() : GameclientMessageBugReport();
    }

    // Shared with m_Violation below, so a test lets time pass by adding milliseconds to now.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TRuleViolationProtocolMessageHandler> m_pRuleViolation =
        std::make_shared<TRuleViolationProtocolMessageHandler>(
            std::make_shared<dravo::protocol::TGameActionContextHelper>());
    std::shared_ptr<TReportingStorage> m_pStorage = std::make_shared<TReportingStorage>();
    // Handler and session share one storage: the permission that the handler writes from a server
    // message is the one m_Bug finds through its session.
    std::shared_ptr<TBugReportProtocolMessageHandler> m_pBugReport =
        std::make_shared<TBugReportProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    TReportViolationController m_Violation { m_pClock, nullptr, nullptr };
    TBugReportDialogController m_Bug { nullptr, nullptr };
    std::vector<GameclientMessageRuleViolationReport> m_Reports;
    // Records what the controller itself publishes, such as the refusal texts. It has to follow
    // m_Violation, to which it connects on construction.
    QSignalSpy m_Published { &m_Violation, &TReportViolationController::publishGameAction };
    std::vector<GameclientMessageBugReport> m_BugReports;
};

TEST_F(ReportDialogsTest, EachKindSendsItsOwnIdAndABotReportNoTranslation)
{
    const auto statement = report(std::make_shared<dravo::input::TGameActionReportStatement>(
        QStringLiteral("Mira"), 41, QStringLiteral("buy gold")));
    EXPECT_EQ(statement.kind(), 1);
    // This is the code of the first statement reason, as selectReportReason(0) chose it.
    EXPECT_EQ(statement.value_2(), 5u);
    EXPECT_EQ(statement.text_3(), "Mira");
    EXPECT_EQ(statement.text_4(), "comment");
    EXPECT_EQ(statement.text_5(), "translation");
    // The three values are ids, and a report fills at most the one that fits its kind: a
    // statement's goes to value_6, a hireling's to value_7 and an object text's to value_8. The
    // others stay 0.
    EXPECT_EQ(std::make_tuple(statement.value_6(), statement.value_7(), statement.value_8()),
        std::make_tuple(41u, 0u, 0u));

    // Mode 38 is the server's confirmation. It ends the wait after the statement report, so the
    // hireling report can follow although the clock has not moved.
    m_pRuleViolation->handleMessageMessage([] {
        dravo::protobuf::protocol::GameserverMessageMessage message;
        message.set_mode(38);
        return message;
    }());
    const auto hireling =
        report(std::make_shared<dravo::input::TGameActionReportHireling>(QStringLiteral("Hilda"), 9));
    EXPECT_EQ(hireling.kind(), 3);
    EXPECT_EQ(std::make_tuple(hireling.value_6(), hireling.value_7(), hireling.value_8()),
        std::make_tuple(0u, 9u, 0u));

    // No confirmation came for the hireling report, so the full ten minutes, 600 * 1000 ms, have
    // to pass.
    m_pClock->now += 600 * 1000;
    const auto bot = report(std::make_shared<dravo::input::TGameActionReportCharacter>(
        dravo::input::EGameActionType::ReportBot, QStringLiteral("Bot")));
    EXPECT_EQ(bot.kind(), 2);
    EXPECT_EQ(bot.value_2(), 13u);
    // The helper did pass a translation, but a bot report drops it; the field is still set, with
    // an empty text.
    EXPECT_EQ(bot.text_5(), "");
    EXPECT_TRUE(bot.has_text_5());

    // The server's text of an object opens a text report that carries its id.
    m_pClock->now += 600 * 1000;
    dravo::protobuf::protocol::GameserverMessageTextForReport text;
    text.set_value_1(7);
    text.set_text_2("a sign");
    text.set_text_3("Author");
    // The handler has a publishGameAction signal of its own, apart from the controller's that
    // m_Published watches.
    QSignalSpy textActions(m_pRuleViolation.get(), &TRuleViolationProtocolMessageHandler::publishGameAction);
    m_pRuleViolation->handleTextForReportMessage(text);
    ASSERT_EQ(textActions.count(), 1);
    const auto pTextAction = textActions.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    // The action made from the server's answer is handed on by the test, as nothing connects the
    // handler's signal to the controller here.
    m_Violation.handleGameAction(pTextAction);
    EXPECT_EQ(m_Violation.reportedStatement(), "a sign");
    EXPECT_EQ(m_Violation.dialogType(), "text");
    // Cancelling starts no wait: the same action opens and sends a report right afterwards, at the
    // same clock time.
    m_Violation.cancelReport();
    const auto textReport = report(pTextAction);
    EXPECT_EQ(textReport.text_3(), "Author");
    // The 7 from the server's value_1 comes back in value_8, and its text_3, "Author", is sent as
    // the reported name.
    EXPECT_EQ(std::make_tuple(textReport.value_6(), textReport.value_7(), textReport.value_8()),
        std::make_tuple(0u, 0u, 7u));
}

TEST_F(ReportDialogsTest, AskingForAnObjectsTextNamesWhereItLiesAndWhatItIsOnlyWithASession)
{
    std::vector<dravo::protobuf::protocol::GameclientMessageGetTextForReport> requests;
    QObject::connect(m_pRuleViolation.get(), &TRuleViolationProtocolMessageHandler::sendGetTextForReport,
        [&](const dravo::protobuf::protocol::GameclientMessageGetTextForReport &message) {
            requests.push_back(message);
        });
    const auto pAction = std::make_shared<dravo::input::TGameActionGetTextForReport>(
        std::make_shared<dravo::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            dravo::worldmap::TWorldMapCoordinate { 31, 27, 7 }, 2),
        std::make_shared<dravo::input::TObjectApperanceTypeGameActionContext>(3505));

    m_Violation.handleGameAction(pAction);
    ASSERT_EQ(requests.size(), 1u);
    // Reading an unset protobuf submessage gives zeros, so these non-zero values also prove that
    // position and object were filled in.
    const auto &field = requests.front().position().worldmap();
    EXPECT_EQ(std::make_tuple(field.coordinate().x(), field.coordinate().y(), field.coordinate().z(),
                  field.stack_position()),
        std::make_tuple(31u, 27u, 7u, 2u));
    EXPECT_EQ(requests.front().object().type_id(), 3505u);
    // Asking opens nothing: the report follows the server's answer.
    EXPECT_EQ(m_Published.count(), 0);

    // Without a session the same action asks for nothing, and the count stays at 1.
    m_Violation.setGameSession(nullptr);
    m_Violation.handleGameAction(pAction);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(ReportDialogsTest, AReportHoldsTheNextBackForTenMinutesOrUntilTheServerConfirms)
{
    const auto pName = std::make_shared<dravo::input::TGameActionReportCharacter>(
        dravo::input::EGameActionType::ReportName, QStringLiteral("Mira"));
    const auto name = report(pName);
    // A name report has no id to carry, so all three values are 0.
    EXPECT_EQ(std::make_tuple(name.value_6(), name.value_7(), name.value_8()), std::make_tuple(0u, 0u, 0u));

    // One second short of ten minutes, the action is refused. The refusal is published twice, once
    // as a system chat message and once as a message beneath the middle of the world map.
    m_pClock->now += 599 * 1000;
    m_Violation.handleGameAction(pName);
    ASSERT_EQ(m_Published.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto pText = std::dynamic_pointer_cast<dravo::input::TGameActionAddTextMessage>(
            m_Published.at(i).at(0).value<std::shared_ptr<dravo::input::IGameAction>>());
        ASSERT_TRUE(pText);
        EXPECT_EQ(pText->getActionType(),
            i == 0 ? dravo::input::EGameActionType::AddSystemChatMessage
                   : dravo::input::EGameActionType::AddBeneathMiddleWorldmapMessage);
        EXPECT_EQ(pText->getText(), "new_report_too_soon_error");
    }
    // Other modes confirm nothing.
    for (const int mode : { 37, 39 }) {
        dravo::protobuf::protocol::GameserverMessageMessage message;
        message.set_mode(mode);
        m_pRuleViolation->handleMessageMessage(message);
    }
    // Refused again after modes 37 and 39, the neighbours of 38, which adds two more texts and
    // makes four.
    m_Violation.handleGameAction(pName);
    EXPECT_EQ(m_Published.count(), 4);

    // Now exactly 600 seconds have passed since the first report. The limit itself is enough, and
    // the refused tries in between did not restart the wait.
    m_pClock->now += 1000;
    report(pName);
    EXPECT_EQ(m_Published.count(), 4);

    // Without a chosen rule nothing goes out and nothing is held back.
    m_pClock->now += 600 * 1000;
    m_Violation.handleGameAction(pName);
    // The reason picked for the previous report does not carry over, so this one has none and is
    // not sent.
    m_Violation.submitReport(QStringLiteral("x"), QString());
    EXPECT_EQ(m_Reports.size(), 2u);
    // Had the unsent report started a wait, this action would have raised the count to 6.
    m_Violation.handleGameAction(pName);
    EXPECT_EQ(m_Published.count(), 4);
}

TEST_F(ReportDialogsTest, ABugReportCarriesWhatItsClassificationNeeds)
{
    // Until the server has spoken, the storage holds "not yet set", which already counts as not
    // allowed.
    EXPECT_EQ(m_Bug.notAllowedReason(), "bugreport_not_allowed_reason_not_yet_set");
    dravo::protobuf::protocol::GameserverMessageBugReportsAllowed allowed;
    allowed.set_bug_report_state(1);
    m_pBugReport->handleBugReportsAllowedMessage(allowed);
    EXPECT_EQ(m_Bug.notAllowedReason(), "bugreport_not_allowed_reason_blacklisted");
    allowed.set_bug_report_state(4);
    // An unknown state throws before anything is stored, so the earlier BLACKLISTED remains.
    EXPECT_THROW(m_pBugReport->handleBugReportsAllowedMessage(allowed), std::runtime_error);
    EXPECT_EQ(m_pStorage->getBugReportPermission(), EBugReportPermission::BLACKLISTED);
    allowed.set_bug_report_state(0);
    m_pBugReport->handleBugReportsAllowedMessage(allowed);
    EXPECT_EQ(m_Bug.notAllowedReason(), "");

    m_Bug.handleGameAction(std::make_shared<dravo::input::TGameActionReportMapBug>(
        dravo::worldmap::TWorldMapCoordinate(100, 200, 7)));
    EXPECT_EQ(m_Bug.preselectedClassificationIndex(), 0);
    // The coordinate comes from the map bug action that opened the dialog, not from the player.
    const auto map = bugReport(0);
    EXPECT_EQ(map.category(), 0);
    EXPECT_EQ(map.text_2(), "it is broken");
    EXPECT_EQ(std::make_tuple(map.coordinate().x(), map.coordinate().y(), map.coordinate().z()),
        std::make_tuple(100u, 200u, 7u));
    EXPECT_EQ(m_Bug.preselectedClassificationIndex(), 3) << "closing forgets the category";

    // A map bug chosen in a plain dialog is where the player stands; without
    // a player (0, 0, 0).
    m_Bug.showReportOtherDialog();
    // The 100, 200, 7 of the earlier map bug must not turn up again here.
    const auto nowhere = bugReport(0);
    EXPECT_TRUE(nowhere.has_coordinate());
    EXPECT_EQ(nowhere.coordinate().x(), 0u);
    m_pCreatures->createCreature(5)->setPosition(dravo::worldmap::TWorldMapCoordinate(31, 32, 6));
    m_pCreatures->setPlayerCreatureID(5);
    // The creature was placed after the dialog had been opened, so the player's position is looked
    // up when the report is sent.
    const auto here = bugReport(0);
    EXPECT_EQ(std::make_tuple(here.coordinate().x(), here.coordinate().y(), here.coordinate().z()),
        std::make_tuple(31u, 32u, 6u));

    // No typo action came before, yet the typo part is present, with an empty name.
    const auto typo = bugReport(1);
    EXPECT_TRUE(typo.has_typo());
    EXPECT_EQ(typo.typo().text_1(), "");
    m_Bug.handleGameAction(
        std::make_shared<dravo::input::TGameActionReportTypo>(QStringLiteral("Helo"), QStringLiteral("Npc")));
    const auto namedTypo = bugReport(1);
    // The order turns round: the action takes the text first and the speaker second, while the
    // message has the speaker in text_1 and the text in text_2.
    EXPECT_EQ(namedTypo.typo().text_1(), "Npc");
    EXPECT_EQ(namedTypo.typo().text_2(), "Helo");
    // The typo just reported does not stay behind: this classification carries neither a typo nor
    // a coordinate.
    const auto technical = bugReport(2);
    EXPECT_FALSE(technical.has_coordinate());
    EXPECT_FALSE(technical.has_typo());

    // 4 lies past the last classification and sends nothing, even with a session. The next call
    // uses a valid one, 3, so there it is the missing session that stops it.
    m_Bug.requestSendBugReport(4, QStringLiteral("x"));
    m_Bug.setGameSession(nullptr);
    m_Bug.requestSendBugReport(3, QStringLiteral("x"));
    // Six is the number of bugReport calls above; neither direct request added one.
    EXPECT_EQ(m_BugReports.size(), 6u);
    // The storage still says allowed, but without a session the dialog falls back to "not yet
    // set".
    EXPECT_EQ(m_Bug.notAllowedReason(), "bugreport_not_allowed_reason_not_yet_set");
}

} // namespace
