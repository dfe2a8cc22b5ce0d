// The list model of a console output against a real channel: the rows follow
// the channel's id range, the entries become escaped rich text, and the
// selection, sizes and clicks stay on rows that exist.
#include "chat/channel/TChatChannel.h"
#include "chat/view/output/TChatChannelController.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocument>

#include <cctype>
#include <gtest/gtest.h>

namespace {

using dravo::chat::EChatEntryKind;
using dravo::chat::TChatChannel;
using dravo::chat::TChatChannelController;
using dravo::chat::TChatEntry;
using Role = TChatChannelController::ERole;

// The time is fixed and in local time, so tests can spell out "09:05:07" whatever the machine's
// zone. Kind, speaker and level keep their defaults until a test sets them.
TChatEntry plainEntry(const QString &text)
{
    TChatEntry entry;
    entry.text = text;
    entry.color = QColor(0xf0, 0xf0, 0x00);
    entry.time = QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7));
    return entry;
}

// Timestamps and levels are off here, so a row's text is the bare line unless a test turns them on
// through onEntryFormatChanged.
class ChatChannelControllerTest : public ::testing::Test {
protected:
    // The model was built with m_pOptions before this body runs, so it has to be told of the two
    // changed options by hand.
    ChatChannelControllerTest()
    {
        m_pOptions->setBoolOption(dravo::config::EClientOption::consoleShowTimestamps, false);
        m_pOptions->setBoolOption(dravo::config::EClientOption::consoleShowLevels, false);
        m_Model.onChatChannelControllerOptionsChanged();
    }

    void addEntries(int count, TChatChannel &channel)
    {
        for (int i = 0; i < count; ++i)
            channel.addEntry(plainEntry(QStringLiteral("line %1").arg(m_NextLine++)));
    }
    QString text(int row, int role = Role::ChatTextRole) const
    {
        return m_Model.data(m_Model.index(row), role).toString();
    }
    // Lets QTextDocument read the row's HTML, so tags vanish and entities turn back into
    // characters: the result is what a player reads, while text() gives the raw markup.
    QString plainText(int row) const
    {
        QTextDocument document;
        document.setHtml(text(row));
        return document.toPlainText();
    }
    // The end index is exclusive, and a row without a selection gives { 0, 0 }. A row that does
    // not exist reads the same, since an invalid QVariant converts to 0.
    std::pair<int, int> selection(int row) const
    {
        return { m_Model.data(m_Model.index(row), Role::SelectionStartIndexRole).toInt(),
            m_Model.data(m_Model.index(row), Role::SelectionEndIndexRole).toInt() };
    }
    // Each call uses a new channel, so the entry is the sole row, at index 0. The model has to
    // keep that channel alive itself: the local pointer is gone on return, yet tests go on to read
    // text(0).
    QString formatted(const TChatEntry &entry)
    {
        auto pChannel =
            std::make_shared<TChatChannel>(10, std::make_shared<dravo::chat::TNpcChatChannelIdentifier>());
        pChannel->addEntry(entry);
        m_Model.setChatChannel(pChannel);
        return plainText(0);
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    TChatChannelController m_Model { m_pOptions, nullptr, false };
    // Checks the model's consistency on its signals in every test and aborts the run on a breach,
    // such as an insert announced for the wrong rows. Declared after m_Model, it is destroyed
    // before it.
    QAbstractItemModelTester m_Tester { &m_Model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    // Holds five lines at most, so the sixth pushes out the first; several tests count on this
    // number.
    std::shared_ptr<TChatChannel> m_pChannel =
        std::make_shared<TChatChannel>(5, std::make_shared<dravo::chat::TLocalChatChannelIdentifier>());
    int m_NextLine = 0;
};

TEST_F(ChatChannelControllerTest, AShownChannelFillsNewestFirstAndFollowsItsRange)
{
    addEntries(5, *m_pChannel);
    QSignalSpy scrolls(&m_Model, &TChatChannelController::scrollViewToEnd);
    m_Model.setChatChannel(m_pChannel);
    ASSERT_EQ(m_Model.rowCount(), 5);
    EXPECT_EQ(plainText(0), QStringLiteral("line 4"));
    EXPECT_EQ(plainText(4), QStringLiteral("line 0"));
    // Filling five rows asks the view to scroll once, not once per row.
    EXPECT_EQ(scrolls.count(), 1);

    // At the cap a new line drops the oldest: one row leaves at the end, one
    // comes in at row 0, and nothing else is touched.
    QSignalSpy removed(&m_Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m_Model, &QAbstractItemModel::rowsInserted);
    addEntries(1, *m_pChannel);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 4);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(plainText(0), QStringLiteral("line 5"));
    EXPECT_EQ(plainText(4), QStringLiteral("line 1"));

    m_pChannel->clearEntries();
    EXPECT_EQ(m_Model.rowCount(), 0);
    addEntries(2, *m_pChannel);
    EXPECT_EQ(m_Model.rowCount(), 2);
    EXPECT_EQ(plainText(0), QStringLiteral("line 7"));
}

TEST_F(ChatChannelControllerTest, EntriesReadAsTheirKindAndOptionsSay)
{
    TChatEntry player = plainEntry(QStringLiteral("hello"));
    player.kind = EChatEntryKind::NAMED_WITH_LEVEL;
    player.speakerName = QStringLiteral("Tomas");
    player.speakerLevel = 120;
    player.traded = true;
    // The time says in which zone it is, as the world's times elsewhere do.
    const QString zone = player.time.toLocalTime().timeZoneAbbreviation();
    // As the expected texts show, the flags stand for the time, its seconds and the level, in this
    // order. Without seconds 09:05:07 becomes 09:05; without levels "[120]" goes but "(Traded)"
    // stays.
    m_Model.onEntryFormatChanged(true, true, true);
    EXPECT_EQ(formatted(player), QStringLiteral("09:05:07 %1 Tomas (Traded) [120]: hello").arg(zone));
    m_Model.onEntryFormatChanged(true, false, false);
    EXPECT_EQ(formatted(player), QStringLiteral("09:05 %1 Tomas (Traded): hello").arg(zone));

    // The copy keeps level 120 and the traded mark. NAMED shows neither, even with levels turned
    // on, so the kind decides before the option does.
    TChatEntry npc = player;
    npc.kind = EChatEntryKind::NAMED;
    m_Model.onEntryFormatChanged(false, false, true);
    EXPECT_EQ(formatted(npc), QStringLiteral("Tomas: hello"));
}

// Server text is text: markup in a name or a message shows as characters.
TEST_F(ChatChannelControllerTest, ServerTextNeverBecomesMarkup)
{
    TChatEntry entry = plainEntry(QStringLiteral("a <b>bold</b> & \"move\"\nnext"));
    entry.kind = EChatEntryKind::NAMED_WITH_LEVEL;
    entry.speakerName = QStringLiteral("<i>Rat</i>");
    // The decoded text has to keep the tags as characters, and the line break as a break. The two
    // checks on the raw HTML below then make sure that no tag was passed through.
    EXPECT_EQ(formatted(entry), QStringLiteral("<i>Rat</i>: a <b>bold</b> & \"move\"\nnext"));
    EXPECT_FALSE(text(0).contains(QStringLiteral("<i>")));
    EXPECT_FALSE(text(0).contains(QStringLiteral("<b>")));
}

TEST_F(ChatChannelControllerTest, KeywordsOfNonPlayerCharactersBecomeLinks)
{
    TChatEntry entry = plainEntry(QStringLiteral("Ask about {fish} {bait} or {trade}."));
    entry.kind = EChatEntryKind::NAMED;
    entry.speakerName = QStringLiteral("Alma");
    // Braces never show. Two keywords with just a blank between them join into one link, "fish
    // bait", while the word "or" keeps {trade} a link of its own.
    EXPECT_EQ(formatted(entry), QStringLiteral("Alma: Ask about fish bait or trade."));
    EXPECT_TRUE(text(0).contains(QStringLiteral("<a href=\"fish bait\"")));
    EXPECT_TRUE(text(0).contains(QStringLiteral("<a href=\"trade\"")));
    EXPECT_TRUE(text(0).contains(QStringLiteral("color:#20a0ff")));
}

TEST_F(ChatChannelControllerTest, AWidthChangeResetsEverySizeOnceAndAnEqualWidthNothing)
{
    addEntries(3, *m_pChannel);
    m_Model.setChatWidth(300);
    m_Model.setChatChannel(m_pChannel);
    // Read before the spy is made, so the spy counts what the width changes alone cause.
    const QSize wide = m_Model.data(m_Model.index(0), Qt::SizeHintRole).toSize();
    EXPECT_GT(wide.height(), 0);
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    m_Model.setChatWidth(300);
    EXPECT_EQ(changed.count(), 0);
    m_Model.setChatWidth(20);
    // One signal spans rows 0 to 2 and names just the size role, so a view lays the rows out again
    // without fetching their texts.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { Qt::SizeHintRole });
    // At width 20 the line has to wrap, which makes the row taller than at 300.
    EXPECT_GT(m_Model.data(m_Model.index(0), Qt::SizeHintRole).toSize().height(), wide.height());
}

TEST_F(ChatChannelControllerTest, ASelectionAcrossRowsReadsOldestFirst)
{
    addEntries(3, *m_pChannel);
    m_Model.setChatChannel(m_pChannel);
    // From "line 0" (row 2) at 2 down to "line 2" (row 0) at 4.
    m_Model.startNewSelection(2, 2);
    m_Model.updateSelection(0, 4);
    EXPECT_EQ(selection(2), std::make_pair(2, 6));
    EXPECT_EQ(selection(1), std::make_pair(0, 6));
    EXPECT_EQ(selection(0), std::make_pair(0, 4));
    EXPECT_TRUE(m_Model.hasSelection());
    EXPECT_EQ(m_Model.selectedText(), QStringLiteral("ne 0\nline 1\nline"));

    // Back up into the anchor row: the other rows let go.
    m_Model.updateSelection(2, 5);
    EXPECT_EQ(selection(0), std::make_pair(0, 0));
    EXPECT_EQ(selection(1), std::make_pair(0, 0));
    EXPECT_EQ(m_Model.selectedText(), QStringLiteral("ne 0").left(3));

    m_Model.selectAll();
    EXPECT_EQ(m_Model.selectedText(), QStringLiteral("line 0\nline 1\nline 2"));
}

TEST_F(ChatChannelControllerTest, SelectAllOfAnEmptyChannelChangesNothing)
{
    m_Model.setChatChannel(m_pChannel);
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    // With no rows there is no valid index to report, so a dataChanged here could only name a row
    // that does not exist.
    m_Model.selectAll();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(m_Model.hasSelection());
    EXPECT_EQ(m_Model.selectedText(), QString());
}

// New lines arrive at row 0 and old ones leave at the end while the player
// holds a selection: it stays on the same text and never names a lost row.
TEST_F(ChatChannelControllerTest, TheSelectionStaysOnItsTextWhileRowsComeAndGo)
{
    addEntries(5, *m_pChannel);
    m_Model.setChatChannel(m_pChannel);
    m_Model.startNewSelection(3, 0);
    m_Model.updateSelection(1, 6);
    EXPECT_EQ(m_Model.selectedText(), QStringLiteral("line 1\nline 2\nline 3"));
    addEntries(2, *m_pChannel);
    EXPECT_EQ(m_Model.selectedText(), QStringLiteral("line 2\nline 3")) << "line 1 left the channel";
    addEntries(5, *m_pChannel);
    EXPECT_EQ(m_Model.rowCount(), 5);
    m_Model.updateSelection(0, 2);
    EXPECT_TRUE(m_Model.hasSelection());
}

TEST_F(ChatChannelControllerTest, CallsForRowsThatAreGoneAreIgnored)
{
    addEntries(2, *m_pChannel);
    m_Model.setChatChannel(m_pChannel);
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    QSignalSpy published(&m_Model, &TChatChannelController::publishGameAction);
    m_Model.onChannelClicked(7, Qt::RightButton, 0);
    m_Model.startNewSelection(-1, 0);
    // With two rows, 2 is the first index past the end, the value an off-by-one check would let
    // through. The other calls use -1 and numbers well beyond.
    m_Model.updateSelection(2, 0);
    m_Model.selectTextPassage(9, 0, 3);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(published.count(), 0);
    EXPECT_FALSE(m_Model.data(m_Model.index(5), Role::ChatTextRole).isValid());
}

TEST_F(ChatChannelControllerTest, TheTutorialMarkerObjectIsKeptPerRow)
{
    TChatEntry entry = plainEntry(QStringLiteral("Say {hi} or {bye}."));
    entry.kind = EChatEntryKind::NAMED;
    entry.speakerName = QStringLiteral("Alma");
    m_pChannel->addEntry(entry);
    m_Model.setChatChannel(m_pChannel);
    EXPECT_FALSE(m_Model.data(m_Model.index(0), Role::TutorialMarkerRole).isValid());

    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(m_pChannel->setKeywordTutorialMarker(7, QStringLiteral("bye")));
    ASSERT_EQ(changed.count(), 1);
    // A QPointer turns null when its object is destroyed, which is how the end of the test sees
    // the release.
    QPointer<QObject> pMarker = m_Model.data(m_Model.index(0), Role::TutorialMarkerRole).value<QObject *>();
    ASSERT_TRUE(pMarker);
    // A second read has to return the same object: the row keeps its marker instead of making a
    // new one per data() call.
    EXPECT_EQ(m_Model.data(m_Model.index(0), Role::TutorialMarkerRole).value<QObject *>(), pMarker.data());
    EXPECT_EQ(pMarker->property("tutorialMarkerID").toInt(), 7);
    // The index counts in the text as shown, with the speaker's name and without braces: "Alma:
    // Say hi or " is 16 characters long, so "bye" starts at 16.
    EXPECT_EQ(pMarker->property("startIndex").toInt(), QStringLiteral("Alma: Say hi or ").size());
    EXPECT_EQ(pMarker->property("length").toInt(), 3);

    m_pChannel->removeTutorialMarker();
    EXPECT_FALSE(m_Model.data(m_Model.index(0), Role::TutorialMarkerRole).isValid());
    // The marker is released through a deferred delete. No event loop runs here, so the event is
    // delivered by hand; without this the pointer would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pMarker.isNull()) << "the replaced marker is released";
}

TEST_F(ChatChannelControllerTest, PropertiesWithoutAChannelWriteToTheLocalChat)
{
    EXPECT_TRUE(m_Model.writesToLocalChat());
    EXPECT_FALSE(m_Model.canBeClosed());
    EXPECT_FALSE(m_Model.canSubscribeToServerLog());
    EXPECT_EQ(m_Model.channelName(), QString());
    m_Model.setChatChannel(m_pChannel);
    EXPECT_TRUE(m_Model.writesToLocalChat());
    EXPECT_FALSE(m_Model.canBeClosed());
    QSignalSpy close(&m_Model, &TChatChannelController::requestCloseChannel);
    // The request goes out even though canBeClosed is false: closeChannel just passes the wish on.
    m_Model.closeChannel();
    EXPECT_EQ(close.count(), 1);
}

// A server may send a line as long as the protocol's string length allows,
// without a blank: a row shows its start and an ellipsis, so that laying it
// out stays cheap, and copies the whole line. Where braces become links or
// colours, the cut never falls inside one.
struct TLongLineCase {
    const char *name;
    EChatEntryKind kind;
    QString text;
    // What a copy gives: the whole line, with the speaker's name where the kind shows one and with
    // the braces and colour codes taken out.
    QString copied;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// dump the bytes of the struct.
void PrintTo(const TLongLineCase &row, std::ostream *os)
{
    *os << row.name;
}

QString run(char letter, int length)
{
    return QString(length, QLatin1Char(letter));
}

// A line of 1000 characters still shows whole, so the groups are laid across that point: {bridge}
// covers positions 995 to 1002 of its text, and the ruby group 990 to 1003.
const TLongLineCase LongLineCases[] = {
    { "a channel line without blanks", EChatEntryKind::PLAIN, run('a', 60000), run('a', 60000) },
    { "a keyword across the cut", EChatEntryKind::NAMED,
        run('x', 995) + QStringLiteral("{bridge}") + run('y', 59000),
        QStringLiteral("Alma: ") + run('x', 995) + QStringLiteral("bridge") + run('y', 59000) },
    { "a colour across the cut", EChatEntryKind::LOOT,
        run('a', 990) + QStringLiteral("{#ff0000|ruby}") + run('b', 60000),
        run('a', 990) + QStringLiteral("ruby") + run('b', 60000) },
};

class ChatChannelControllerLongLineTest : public ChatChannelControllerTest,
                                          public ::testing::WithParamInterface<TLongLineCase> { };

TEST_P(ChatChannelControllerLongLineTest, ARowShowsTheStartOfALongLineAndCopiesItWhole)
{
    const TLongLineCase &row = GetParam();
    TChatEntry entry = plainEntry(row.text);
    entry.kind = row.kind;
    // Set for all cases, but it shows for NAMED alone: the copied text of the other two has no
    // name in front.
    entry.speakerName = QStringLiteral("Alma");
    m_pChannel->addEntry(entry);
    // A second, newer line puts the long one at row 1, so the copies below also show that it joins
    // its neighbour in the right order.
    m_pChannel->addEntry(plainEntry(QStringLiteral("after it")));
    m_Model.setChatWidth(300);
    m_Model.setChatChannel(m_pChannel);

    const QString shown = plainText(1);
    // An upper bound, not the exact length: it leaves room for the speaker's name and for a cut
    // moved away from a brace group.
    EXPECT_LE(shown.size(), 1100);
    // This has to stop the test on failure, since the next line takes off the last character as
    // the ellipsis.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.right(20).toStdString();
    const QString shownStart = shown.left(shown.size() - 1);
    EXPECT_EQ(row.copied.left(shownStart.size()), shownStart) << "the row shows the line's start";
    // Laid out whole, some 60000 characters at width 300 would wrap into many times the lines of
    // the part shown.
    EXPECT_LT(m_Model.data(m_Model.index(1), Qt::SizeHintRole).toSize().height(), 2000);

    m_Model.selectAll();
    EXPECT_EQ(m_Model.selectedText(), row.copied + QStringLiteral("\nafter it"));
    // A passage inside the part shown copies just that passage; one that
    // takes in the ellipsis copies the rest of the line.
    m_Model.selectTextPassage(1, 2, 9);
    // The end is exclusive, so 2 to 9 is seven characters.
    EXPECT_EQ(m_Model.selectedText(), row.copied.mid(2, 7));
    // An end at shown.size() takes in the ellipsis, which stands for everything cut off, so the
    // copy runs from 10 to the end of the full line.
    m_Model.selectTextPassage(1, 10, shown.size());
    EXPECT_EQ(m_Model.selectedText(), row.copied.mid(10));
    EXPECT_EQ(m_Model.plainTextOfAllRows(), (QStringList { row.copied, QStringLiteral("after it") }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChatChannelControllerLongLineTest, ::testing::ValuesIn(LongLineCases),
    [](const ::testing::TestParamInfo<TLongLineCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, and the names
        // must differ: "a keyword across the cut" becomes "a_keyword_across_the_cut".
        std::string name = info.param.name;
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A speaker's name may be as long as the protocol allows, too: the row shows
// its start and an ellipsis before the line, as it does of a long line.
TEST_F(ChatChannelControllerTest, ARowShowsTheStartOfALongSpeakersName)
{
    TChatEntry entry = plainEntry(QStringLiteral("hello"));
    entry.kind = EChatEntryKind::NAMED_WITH_LEVEL;
    entry.speakerName = run('n', 65000);
    m_pChannel->addEntry(entry);
    m_Model.setChatWidth(300);
    m_Model.setChatChannel(m_pChannel);

    const QString shown = plainText(0);
    EXPECT_LE(shown.size(), 1100);
    EXPECT_TRUE(shown.startsWith(run('n', 100))) << shown.left(20).toStdString();
    // The name is cut on its own, so the short line behind it stays readable. Levels are off,
    // hence no bracket before the colon.
    EXPECT_TRUE(shown.endsWith(QString(QChar(0x2026)) + QStringLiteral(": hello")))
        << shown.right(20).toStdString();
    EXPECT_LT(m_Model.data(m_Model.index(0), Qt::SizeHintRole).toSize().height(), 2000);
}

// A line of ordinary length is shown as it is, ellipsis-free.
TEST_F(ChatChannelControllerTest, ALineOfTheShownLengthIsNotShortened)
{
    // Exactly 1000 characters is the edge: this length must still come through without an
    // ellipsis.
    m_pChannel->addEntry(plainEntry(run('a', 1000)));
    m_Model.setChatChannel(m_pChannel);
    EXPECT_EQ(plainText(0), run('a', 1000));
}

} // namespace
