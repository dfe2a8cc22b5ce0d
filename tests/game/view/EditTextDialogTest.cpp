/*
 * Tests the controller of the text dialogs: what it offers to the view for a given text and
 * object, and what it sends when the player answers. The controller is connected to a mock session
 * that hands out a real protocol handler, so an answer travels from the controller through the
 * handler's signals into m_sent. Each test shows a text first, reads the resulting state through
 * data(), and then submits, aborts or reports.
 */
#include "DialogTestAppearances.h"
#include "PanelTestTranslator.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "game/edittext/TEditTextProtocolMessageHandler.h"
#include "game/view/edittext/TEditTextController.h"
#include "game/view/edittext/TEditTextUIData.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ReportGameActions.h"
#include "proto/ClientChatMessages.pb.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

namespace {

using dravo::game::TEditTextController;
using dravo::game::TEditTextProtocolMessageHandler;
using ::testing::NiceMock;
using ::testing::Return;

// The fixture registers this id as the stamped letter's, so objects of type 100 in the tests count
// as ordinary ones.
constexpr std::uint16_t EditTextStampedLetter = 3505;

class EditTextDialogTest : public ::testing::Test {
protected:
    EditTextDialogTest()
    {
        // Set before connecting, so that the handler is in place whenever the controller asks the
        // session for it.
        ON_CALL(*m_pSession, getEditTextProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        m_dialog.connectToGameSession(m_pSession);
        // The three kinds of message are different types; serialised to strings they fit into one
        // list, which also keeps the order in which they were sent.
        QObject::connect(m_pHandler.get(), &TEditTextProtocolMessageHandler::sendEditText,
            [this](const auto &message) { m_sent.push_back(message.SerializeAsString()); });
        QObject::connect(m_pHandler.get(), &TEditTextProtocolMessageHandler::sendEditList,
            [this](const auto &message) { m_sent.push_back(message.SerializeAsString()); });
        QObject::connect(m_pHandler.get(), &TEditTextProtocolMessageHandler::sendEditGuildMessage,
            [this](const auto &message) { m_sent.push_back(message.SerializeAsString()); });
        // This changes a shared static record, not a member of the fixture, so the value remains
        // set after the test.
        dravo::appearances::TSpecialMeaningAppearanceIds::current().m_StampedLetterID = EditTextStampedLetter;
    }

    const dravo::game::TEditTextUIData &data() const { return m_dialog.data(); }

    // An object of a type with the given text flags.
    std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> textObject(
        std::uint16_t id, bool writable, bool writableOnce, bool reportable)
    {
        // Capturing the flags by reference is enough because object() runs the lambda before it
        // returns and does not keep it.
        return m_appearances.object(id, [&](dravo::appearances::TAppearanceType &type) {
            type.m_IsWritable = writable;
            type.m_IsWritableOnce = writableOnce;
            type.m_IsReportable = reportable;
        });
    }

    // Declared before the dialog and so destroyed after it: an object the dialog still holds at
    // the end of a test refers to a type stored here.
    TDialogTestAppearances m_appearances;

    // Appends placeholders to each text id, so the expected strings show which arguments were
    // filled in: "edit_text_name_only|Anna|%2|%3" got one argument, the author.
    TPanelTestTranslator m_translator;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pHandler =
        std::make_shared<TEditTextProtocolMessageHandler>(nullptr, nullptr);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    TEditTextController m_dialog { nullptr, nullptr };
    std::vector<std::string> m_sent;
};

TEST_F(EditTextDialogTest, TheObjectsFlagsTheTextAndItsAuthorDecideWhatMayBeChanged)
{
    // The inputs come first, then what the dialog must make of them. A writable type stays
    // editable, a write-once type is editable only while its text is empty, and a type with
    // neither flag is only shown.
    struct TCase {
        const char *name;
        bool writable, writableOnce, reportable;
        QString text, author, date;
        bool editable;
        QString caption, description;
        bool report;
    };
    // The report button needs a reportable type, a text and an author together; each of the rows
    // without it lacks at least one. A date without an author is dropped. For the author "%2 Bob"
    // both arguments must be filled in one pass: one after the other, the date would replace the
    // author's "%2" too and give "today Bob|today|%3".
    const std::vector<TCase> cases {
        { "empty, writable", true, false, false, "", "", "", true, "edit_text_caption|%1|%2|%3",
            "edit_text_writable|%1|%2|%3\nedit_text_enter_new_text|%1|%2|%3", false },
        { "empty, write-once", false, true, false, "", "", "", true, "edit_text_caption|%1|%2|%3",
            "edit_text_writable|%1|%2|%3\nedit_text_enter_new_text|%1|%2|%3", false },
        { "empty, neither", false, false, true, "", "Anna", "", false, "edit_text_show_text|%1|%2|%3",
            "edit_text_unwritable|%1|%2|%3", false },
        { "written, write-once", false, true, true, "Hello", "Anna", "", false,
            "edit_text_show_text|%1|%2|%3", "edit_text_name_only|Anna|%2|%3", true },
        { "written, writable, dated", true, false, true, "Hello", "Anna", "1.2.", true,
            "edit_text_caption|%1|%2|%3",
            "edit_text_name_plus_date|Anna|1.2.|%3\nedit_text_enter_new_text|%1|%2|%3", true },
        { "no author", true, false, true, "Hello", "", "1.2.", true, "edit_text_caption|%1|%2|%3",
            "edit_text_no_author|%1|%2|%3\nedit_text_enter_new_text|%1|%2|%3", false },
        // The author's own "%2" is no placeholder for the date.
        { "author with placeholder", false, false, false, "Hi", "%2 Bob", "today", false,
            "edit_text_show_text|%1|%2|%3", "edit_text_name_plus_date|%2 Bob|today|%3", false },
    };
    for (const TCase &c : cases) {
        // One dialog serves all cases, so each call also has to replace everything the case before
        // left behind.
        m_dialog.showEditTextDialog(4, c.text, 200, textObject(100, c.writable, c.writableOnce, c.reportable),
            c.author, false, c.date);
        EXPECT_EQ(data().textIsEditable(), c.editable) << c.name;
        EXPECT_EQ(data().dialogCaption(), c.caption) << c.name;
        EXPECT_EQ(data().editDescription(), c.description) << c.name;
        EXPECT_EQ(data().showReportButton(), c.report) << c.name;
        EXPECT_FALSE(data().showPhishingWarning()) << c.name;
        EXPECT_EQ(data().objectID(), 100u) << c.name;
    }
}

// A text the player edits and sends back stays whole however long the
// server made it; a run without blanks longer than any word wraps anywhere,
// which lays it out in no time, and the server's author line is shortened.
TEST_F(EditTextDialogTest, ALongTextStaysWholeAndARunWithoutBlanksWrapsAnywhere)
{
    struct TCase {
        const char *name;
        QString text;
        bool wrapsAnywhere;
    };
    // The hundred letters must not wrap anywhere and the run of 200 must, so the limit lies
    // between the two. The last case shows that the longest run counts, not the start of the text.
    const TCase cases[] = {
        { "a letter", QStringLiteral("Dear Bera, meet me at the well at noon."), false },
        { "a word of a hundred letters", QString(100, QLatin1Char('w')), false },
        { "a run of 60,000 letters", QString(60000, QLatin1Char('w')), true },
        { "the run after a sentence", QStringLiteral("Dear Bera, ") + QString(200, QLatin1Char('w')), true },
    };
    for (const TCase &c : cases) {
        // The permitted length of 65535 is above the longest text here, so a shortened text could
        // not be blamed on that limit.
        m_dialog.showEditTextDialog(4, c.text, 65535, textObject(100, true, false, false),
            QString(60000, QLatin1Char('a')), false, QString());
        EXPECT_EQ(data().editText(), c.text) << c.name;
        EXPECT_EQ(data().textWrapsAnywhere(), c.wrapsAnywhere) << c.name;
        // The bound holds for the whole description, including the line that invites the player to
        // enter new text, and not just for the author's 60,000 letters.
        EXPECT_LE(data().editDescription().size(), 4001) << c.name;
    }
}

TEST_F(EditTextDialogTest, AStampedLetterWithASenderWarnsOfPhishingAndTheTradeFlagPassesThrough)
{
    // The phishing warning takes both the stamped letter's type and a sender. The second call
    // keeps the type and drops the sender, which must be enough to take the warning away.
    m_dialog.showEditTextDialog(4, "Claim your prize", 200,
        textObject(EditTextStampedLetter, false, false, false), "Gm Bob", true, "");
    EXPECT_TRUE(data().showPhishingWarning());
    EXPECT_TRUE(data().showRecentlyTradedWarning());
    m_dialog.showEditTextDialog(
        4, "Claim your prize", 200, textObject(EditTextStampedLetter, true, false, false), "", false, "");
    EXPECT_FALSE(data().showPhishingWarning()) << "no sender";
    EXPECT_FALSE(data().showRecentlyTradedWarning());
}

TEST_F(EditTextDialogTest, EachKindOfTextIsAnsweredWithItsOwnMessage)
{
    // The first number identifies the text to the server and must come back in the answer: 11 for
    // the text, 12 for the list. The guild message has no such number.
    m_dialog.showEditTextDialog(11, "", 200, textObject(100, true, false, false), "", false, "");
    m_dialog.submitNewText("Dear Bera");
    m_dialog.showEditListDialog(12, "Anna\nBob", dravo::game::EditListType2);
    EXPECT_EQ(data().maximumEditTextLength(), 1999);
    m_dialog.submitNewText("Anna");
    m_dialog.showEditGuildMessageDialog("Old news");
    EXPECT_EQ(data().maximumEditTextLength(), 255);
    EXPECT_TRUE(data().textIsEditable());
    // The blanks around the text must reach the server, so the controller may not trim it.
    m_dialog.submitNewText("  News  ");

    dravo::protobuf::protocol::GameclientMessageEditText text;
    text.set_value_1(11);
    text.set_text("Dear Bera");
    dravo::protobuf::protocol::GameclientMessageEditList list;
    // The list's kind and its number go into separate fields; swapping them would send 12 as the
    // kind.
    list.set_list_kind(2);
    list.set_value_2(12);
    list.set_text("Anna");
    dravo::protobuf::protocol::GameclientMessageEditGuildMessage guild;
    guild.set_text("  News  ");
    // Comparing the whole list checks the contents, the order of the three answers and that
    // nothing else was sent.
    EXPECT_EQ(m_sent,
        (std::vector<std::string> {
            text.SerializeAsString(), list.SerializeAsString(), guild.SerializeAsString() }));
}

TEST_F(EditTextDialogTest, ReadOnlyTextsAbortsAndAnswersWithoutSessionSendNothing)
{
    m_dialog.showReadOnlyText("Licences", "GPL");
    EXPECT_EQ(data().dialogCaption(), "Licences");
    EXPECT_FALSE(data().textIsEditable());
    // A read-only text has its own length as its maximum, three characters for "GPL".
    EXPECT_EQ(data().maximumEditTextLength(), 3);
    m_dialog.abortEditing();

    auto pSign = textObject(100, true, false, false);
    // The weak pointer watches the object without keeping it alive. The test moves its own pointer
    // into the dialog, so expiry proves that the dialog let go of the last reference.
    std::weak_ptr<dravo::appearances::TObjectAppearanceInstance> pSignWatched = pSign;
    m_dialog.showEditTextDialog(10, "", 200, std::move(pSign), "", false, "");
    // Created after the dialog was shown, so the one signal counted comes from the abort.
    QSignalSpy closed(&m_dialog, &TEditTextController::dialogClosed);
    m_dialog.abortEditing();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(pSignWatched.expired());

    auto pLetter = textObject(100, true, false, false);
    std::weak_ptr<dravo::appearances::TObjectAppearanceInstance> pWatched = pLetter;
    m_dialog.showEditTextDialog(11, "", 200, std::move(pLetter), "", false, "");
    // The session goes away while the dialog is open. The answer that follows has nowhere to go
    // and must be dropped without a message or a crash.
    m_dialog.connectToGameSession(nullptr);
    m_dialog.submitNewText("lost");
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(pWatched.expired()) << "the object is let go with the dialog";
}

TEST_F(EditTextDialogTest, AServersLengthBeyondTheTextAreasIsClamped)
{
    // Converted to int without a check, the largest size_t would become -1, and the text area
    // would get a negative maximum.
    m_dialog.showEditTextDialog(
        1, "", std::numeric_limits<std::size_t>::max(), textObject(100, true, false, false), "", false, "");
    EXPECT_EQ(data().maximumEditTextLength(), std::numeric_limits<int>::max());
}

TEST_F(EditTextDialogTest, AReportCarriesTheTextAsItCameAndKeepsTheDialogOpen)
{
    std::vector<std::shared_ptr<dravo::input::TGameActionReportText>> reports;
    QObject::connect(&m_dialog, &TEditTextController::publishGameAction, [&](auto pAction) {
        // An action of another kind is stored as a null pointer, which the check further down
        // catches before anything is read from it.
        reports.push_back(std::dynamic_pointer_cast<dravo::input::TGameActionReportText>(pAction));
    });
    QSignalSpy closed(&m_dialog, &TEditTextController::dialogClosed);
    m_dialog.showEditTextDialog(42, "Rude words", 200, textObject(100, true, false, true), "Anna", false, "");
    // Forgets whatever showing the dialog may have signalled, so the count below concerns the
    // report alone.
    closed.clear();
    m_dialog.reportText();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0]);
    EXPECT_EQ(reports[0]->getActionType(), dravo::input::EGameActionType::ReportText);
    EXPECT_EQ(reports[0]->getCharacterName(), "Anna");
    EXPECT_EQ(reports[0]->getTextSourceValue(), 42);
    EXPECT_EQ(reports[0]->getText(), "Rude words");
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(m_sent.empty());
}

} // namespace
