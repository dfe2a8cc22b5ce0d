/*
 * Drives the modal dialog controller from both ends: the tests emit the handler's openModalDialog
 * as if the server had asked, then click by index as the view would. The fixture joins the two
 * through a mocked session and records what the handler sends back as rows of dialog, button and
 * choice id. Signals run straight through here, so answers can be compared right after a click. A
 * dialog opened while no session is connected would not arrive, which is why the last test
 * connects again first.
 */
#include "game/modaldialog/TServerModalDialogProtocolMessageHandler.h"
#include "game/view/modaldialog/TServerModalDialogController.h"
#include "proto/ClientChatMessages.pb.h"
#include "support/TMockGameSession.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using dravo::game::TServerModalDialogController;
using dravo::game::TServerModalDialogData;
using dravo::game::TServerModalDialogProtocolMessageHandler;
using dravo::protobuf::protocol::GameclientMessageAnswerModalDialog;
using ::testing::NiceMock;
using ::testing::Return;

// The ids differ from the list positions on purpose, so an answer carrying an index instead of an
// id fails the comparison: button 0 has id 7, choice 1 has id 21.
TServerModalDialogData makeDialog(std::uint32_t id, bool withChoices, bool keepOpen = false)
{
    TServerModalDialogData data;
    data.dialogId = id;
    data.title = QStringLiteral("Ferry");
    data.buttons = { { 7, QStringLiteral("Yes") }, { 9, QStringLiteral("No") } };
    if (withChoices)
        data.choices = { { 20, QStringLiteral("North") }, { 21, QStringLiteral("South") } };
    data.defaultEnterButtonIndex = 0;
    // An index of -1 stands for no button, so escape here leads to an answer without a button id.
    data.defaultEscapeButtonIndex = -1;
    data.keepOpenWhenSessionEnds = keepOpen;
    return data;
}

class ServerModalDialogTest : public ::testing::Test {
protected:
    ServerModalDialogTest()
    {
        // The mock must return the handler before connectToGameSession runs in the next step, as
        // the controller gets it from the session.
        ON_CALL(*m_pSession, getServerModalDialogProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        m_dialog.connectToGameSession(m_pSession);
        QObject::connect(m_pHandler.get(), &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
            [this](const GameclientMessageAnswerModalDialog &answer) {
                // Row order is dialog, button, choice; the expected values in the tests rely on
                // it.
                m_answers.push_back({ answer.dialog_id(), answer.button_id(), answer.choice_id() });
            });
    }
    const std::vector<std::array<std::uint32_t, 3>> &answers() const { return m_answers; }

    std::shared_ptr<TServerModalDialogProtocolMessageHandler> m_pHandler =
        std::make_shared<TServerModalDialogProtocolMessageHandler>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    TServerModalDialogController m_dialog { nullptr, nullptr };
    std::vector<std::array<std::uint32_t, 3>> m_answers;
};

TEST_F(ServerModalDialogTest, AnswersCarryTheServersIdsAnd255ForNone)
{
    emit m_pHandler->openModalDialog(makeDialog(1, true));
    EXPECT_EQ(m_dialog.selectionList(), (QStringList { "North", "South" }));
    m_dialog.answerButtonClicked(0, 1);
    emit m_pHandler->openModalDialog(makeDialog(2, false));
    // Both indexes are -1 here, and each becomes 255 in the second row expected below.
    m_dialog.answerButtonClicked(m_dialog.defaultEscapeButtonIndex(), -1);
    EXPECT_EQ(answers(), (std::vector<std::array<std::uint32_t, 3>> { { 1, 7, 21 }, { 2, 255, 255 } }));
}

TEST_F(ServerModalDialogTest, EachShownDialogIsAnsweredOnce)
{
    emit m_pHandler->openModalDialog(makeDialog(1, true));
    // A newer dialog replaces it without an answer.
    emit m_pHandler->openModalDialog(makeDialog(2, true));
    m_dialog.answerButtonClicked(1, 0);
    // The dialog was answered by the click before; were this one sent too, a row of 2, 9, 21 would
    // follow.
    m_dialog.answerButtonClicked(1, 1);
    EXPECT_EQ(answers(), (std::vector<std::array<std::uint32_t, 3>> { { 2, 9, 20 } }));
}

// Title, text and choices come from the server, as long as the protocol
// allows: the dialog shows them shortened, and answers by the server's ids.
TEST_F(ServerModalDialogTest, LongTextsFromTheServerAreShownShortened)
{
    TServerModalDialogData data = makeDialog(1, true);
    data.title = QString(60000, QLatin1Char('t'));
    data.text = QString(60000, QLatin1Char('x'));
    data.choices = { { 20, QString(60000, QLatin1Char('c')) } };
    emit m_pHandler->openModalDialog(data);

    EXPECT_EQ(m_dialog.dialogTitle().size(), 1001);
    // The 4000 leading characters checked next, and one more after them.
    EXPECT_EQ(m_dialog.dialogText().size(), 4001);
    EXPECT_TRUE(m_dialog.dialogText().startsWith(QString(4000, QLatin1Char('x'))));
    ASSERT_EQ(m_dialog.selectionList().size(), 1);
    EXPECT_EQ(m_dialog.selectionList().front().size(), 1001);
    m_dialog.answerButtonClicked(0, 0);
    EXPECT_EQ(answers(), (std::vector<std::array<std::uint32_t, 3>> { { 1, 7, 20 } }));
}

TEST_F(ServerModalDialogTest, ASessionEndClosesTheDialogUnlessItIsKeptOpen)
{
    emit m_pHandler->openModalDialog(makeDialog(1, false, true));
    // A null session stands for the session's end.
    m_dialog.connectToGameSession(nullptr);
    EXPECT_EQ(m_dialog.dialogTitle(), QStringLiteral("Ferry"));
    // Between sessions nothing is sent.
    m_dialog.answerButtonClicked(0, -1);
    EXPECT_TRUE(answers().empty());

    m_dialog.connectToGameSession(m_pSession);
    emit m_pHandler->openModalDialog(makeDialog(3, false));
    m_dialog.connectToGameSession(nullptr);
    m_dialog.answerButtonClicked(0, -1);
    EXPECT_TRUE(answers().empty()) << "closed by the session's end";
}

} // namespace
