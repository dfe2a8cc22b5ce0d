// The open-channel dialog and the white and black list dialog without their
// QML: what a choice requests and what OK and Cancel leave in the list.
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/view/dialogs/TOpenChatChannelDialogController.h"
#include "chat/view/dialogs/TWhiteBlacklistDialogController.h"
#include "chat/view/dialogs/TWhiteBlacklistQmlEntry.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::chat::TChannelIDChatChannelIdentifier;
using dravo::chat::TChatChannelIdentifierBase;
using dravo::chat::TOpenChatChannelDialogController;
using dravo::chat::TWhiteBlacklist;
using dravo::chat::TWhiteBlacklistDialogController;
using dravo::chat::TWhiteBlacklistEntry;

using TIdentifier = std::shared_ptr<TChatChannelIdentifierBase>;

// The dialog gets neither an engine nor a parent item, so the tests call the methods that its
// buttons and rows would call and read the answers from its signals.
class OpenChatChannelDialogTest : public ::testing::Test {
protected:
    // The ids 5, 7 and 3 are neither in order nor equal to the rows, so a row number taken for an
    // id, or a sorted list, would show up.
    OpenChatChannelDialogTest()
    {
        m_Dialog.showAvailableChannels({ std::make_shared<TChannelIDChatChannelIdentifier>("Trade", 5),
            std::make_shared<TChannelIDChatChannelIdentifier>("Help", 7),
            std::make_shared<TChannelIDChatChannelIdentifier>("Quest", 3) });
    }

    TOpenChatChannelDialogController m_Dialog { nullptr, nullptr };
    // Declared after the dialog because it connects to the dialog's signal as it is made, and
    // members are made in the order they are declared.
    QSignalSpy m_Requests { &m_Dialog, &TOpenChatChannelDialogController::requestOpenChanel };
};

// Row 1 is "Help" with the id 7. The names come back in the order they were given, which is what
// keeps a row and its channel together.
TEST_F(OpenChatChannelDialogTest, ARowRequestsExactlyItsChannel)
{
    EXPECT_EQ(m_Dialog.getChannelNames(), (QStringList { "Trade", "Help", "Quest" }));
    m_Dialog.onOpenChannelFromList(1);
    ASSERT_EQ(m_Requests.count(), 1);
    const auto pChannel = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(
        m_Requests.at(0).at(0).value<TIdentifier>());
    ASSERT_TRUE(pChannel);
    EXPECT_EQ(pChannel->getChannelId(), 7);
}

TEST_F(OpenChatChannelDialogTest, ARowOutsideTheListRequestsNothing)
{
    // The three channels fill rows 0 to 2, so 3 is the first row past the end.
    m_Dialog.onOpenChannelFromList(3);
    m_Dialog.onOpenChannelFromList(-1);
    EXPECT_EQ(m_Requests.count(), 0);
}

TEST_F(OpenChatChannelDialogTest, ATypedNameOpensAConversationAndCancelAborts)
{
    m_Dialog.onOpenPrivateChannelTo(QStringLiteral("Tomas"));
    ASSERT_EQ(m_Requests.count(), 1);
    const auto pIdentifier = m_Requests.at(0).at(0).value<TIdentifier>();
    // The kind tells a conversation from a server channel that happens to bear the same name,
    // which the display text alone could not.
    EXPECT_EQ(pIdentifier->getKind(), static_cast<int>(dravo::chat::EChatChannelIdentifierKind::MESSAGE_TO));
    EXPECT_EQ(pIdentifier->getDisplayText(), QStringLiteral("Tomas"));
    QSignalSpy aborted(&m_Dialog, &TOpenChatChannelDialogController::abort);
    m_Dialog.onCancelClicked();
    EXPECT_EQ(aborted.count(), 1);
    // Cancelling aborts and adds no request of its own.
    EXPECT_EQ(m_Requests.count(), 1);
}

// Each test starts with "Zed" on the white list, "Bob" (permanent) and "eve" on the black list,
// and the dialog already shown. The dialog works on rows of its own and touches the shared list
// only on OK.
class WhiteBlacklistDialogTest : public ::testing::Test {
protected:
    WhiteBlacklistDialogTest()
    {
        // The list is filled before the dialog is shown, because showing is the moment the rows
        // are made from it.
        m_pList->setLists({ { "Zed", false } }, { { "Bob", true }, { "eve", false } });
        m_Dialog.showWhiteBlacklistDialog();
    }

    QObject *blackRow(int row) const { return m_Dialog.getBlacklistRows().at(row); }
    // Puts name and permanence into one string so a whole list can be compared at once: a
    // permanent "eve" reads "eve!".
    static QStringList names(const std::vector<TWhiteBlacklistEntry> &entries)
    {
        QStringList result;
        for (const auto &entry : entries)
            result.append(entry.name + (entry.permanent ? QStringLiteral("!") : QString()));
        return result;
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // The order of these members counts: the list needs the options and the dialog needs the list.
    std::shared_ptr<TWhiteBlacklist> m_pList = std::make_shared<TWhiteBlacklist>(m_pOptions);
    TWhiteBlacklistDialogController m_Dialog { m_pList, nullptr, nullptr };
};

// The rows are 0 "Bob", 1 "eve", 2 to 4 new. Row 2 is left untouched and row 4 loses its name, so
// both are dropped. Row 3 becomes "BOB", the same name as row 0 apart from case, and the later row
// wins along with its permanent flag, which is off. So "BOB" has no mark while "eve!" has gained
// one.
TEST_F(WhiteBlacklistDialogTest, OkTakesTheEditedRowsAndDropsUnnamedOnes)
{
    ASSERT_EQ(m_Dialog.getBlacklistRows().size(), 2);
    m_Dialog.addNewBlacklistEntry();
    m_Dialog.addNewBlacklistEntry();
    m_Dialog.addNewBlacklistEntry();
    blackRow(3)->setProperty("name", QStringLiteral("BOB"));
    blackRow(4)->setProperty("name", QString());
    blackRow(1)->setProperty("permanently", true);
    m_Dialog.setIgnoreYelling(true);
    m_Dialog.onOkClicked();
    EXPECT_EQ(names(m_pList->getBlacklist()), (QStringList { "BOB", "eve!" }))
        << "one row kept its new-entry name";
    EXPECT_TRUE(m_pList->isIgnoreYelling());
    // OK also lets go of the rows. The next showing makes them anew.
    EXPECT_TRUE(m_Dialog.getBlacklistRows().isEmpty());
}

// A removed row and a switched-off list are both still only in the dialog when Cancel comes, so
// the list itself has seen neither.
TEST_F(WhiteBlacklistDialogTest, CancelLeavesTheListAsItWas)
{
    QSignalSpy aborted(&m_Dialog, &TWhiteBlacklistDialogController::abort);
    m_Dialog.removeEntryAtIndexFromWhitelist(0);
    m_Dialog.setBlacklistActive(false);
    m_Dialog.onCancelClicked();
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(names(m_pList->getWhitelist()), (QStringList { "Zed" }));
    EXPECT_TRUE(m_pList->isBlacklistActive());
}

TEST_F(WhiteBlacklistDialogTest, ARemovedRowIsReleasedLaterAndABadIndexRemovesNothing)
{
    // Becomes null by itself when the row object is deleted, so it can tell a removed row from a
    // deleted one.
    QPointer<QObject> pRemoved = blackRow(0);
    m_Dialog.removeEntryAtIndexFromBlacklist(-1);
    // Two rows are there, so 2 is just past the end.
    m_Dialog.removeEntryAtIndexFromBlacklist(2);
    EXPECT_EQ(m_Dialog.getBlacklistRows().size(), 2);
    m_Dialog.removeEntryAtIndexFromBlacklist(0);
    EXPECT_EQ(m_Dialog.getBlacklistRows().size(), 1);
    EXPECT_FALSE(pRemoved.isNull()) << "the view may still show it on this turn";
    // No event loop runs in this test, so the pending deletion is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pRemoved.isNull());
}

TEST_F(WhiteBlacklistDialogTest, ShowingAgainRebuildsTheRowsWithoutAnnouncingTheSwitches)
{
    m_Dialog.addNewWhitelistEntry();
    m_Dialog.setAllowVips(true);
    // Made after the switch was set, so that this change does not count. Only what showing again
    // announces is caught.
    QSignalSpy changed(&m_Dialog, &TWhiteBlacklistDialogController::displayDataChanged);
    m_Dialog.showWhiteBlacklistDialog();
    // The unsaved new row is gone and only "Zed" from the list is left. The switch falls back to
    // the list's value in the same way.
    EXPECT_EQ(m_Dialog.getWhitelistRows().size(), 1);
    EXPECT_FALSE(m_Dialog.allowVips());
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
