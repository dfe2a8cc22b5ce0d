/*
 * Checks the small helpers behind the input dialogs: number texts in several lengths, offer types,
 * name lists, removing a selection and the chat input history. The helpers are plain functions
 * tested by their results, except for the removal, which is observed through a fake text field
 * that records its calls. The history keeps state between calls, so its tests start from a known
 * filling and browse position.
 */
#include "input/dialoghelpers/DialogTextHelpers.h"
#include "input/dialoghelpers/TChatInputHistory.h"

#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo::input;

// Stands between the variants within one string, which run from the longest to the shortest.
const QChar VariantSeparator(0x009C);

QStringList variants(std::uint32_t count)
{
    return formatNumberWithLengthVariants(count).split(VariantSeparator);
}

TEST(LengthVariantsTest, EveryThousandsStepAddsTwoShorterVariants)
{
    EXPECT_EQ(variants(0), QStringList { QStringLiteral("0") });
    EXPECT_EQ(variants(999), QStringList { QStringLiteral("999") });
    EXPECT_EQ(variants(1000), (QStringList { "1,000", "1 k", "1k" }));
    EXPECT_EQ(variants(1000000), (QStringList { "1,000,000", "1,000 k", "1,000k", "1 kk", "1kk" }));
    // Shorter variants are cut, not rounded: 1,234,567 becomes 1,234 k and then 1 kk.
    EXPECT_EQ(variants(1234567), (QStringList { "1,234,567", "1,234 k", "1,234k", "1 kk", "1kk" }));
    // The largest 32-bit value passes three thousands steps, which gives 1 + 3 * 2 = 7 variants.
    EXPECT_EQ(variants(4294967295u),
        (QStringList {
            "4,294,967,295", "4,294,967 k", "4,294,967k", "4,294 kk", "4,294kk", "4 kkk", "4kkk" }));
}

TEST(OfferTypeTest, OnlyTheExactWordsAreOfferTypes)
{
    EXPECT_EQ(offerTypeFromString(QStringLiteral("buy")), 0);
    EXPECT_EQ(offerTypeFromString(QStringLiteral("sell")), 1);
    for (const char *text : { "Buy", "SELL", "", " buy" }) {
        try {
            offerTypeFromString(QString::fromLatin1(text));
            // Reached only if nothing was thrown, so a text that is wrongly accepted fails the
            // test.
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument &error) {
            EXPECT_EQ(std::string(error.what()), std::string("Invalid offer type ") + text);
        }
    }
}

TEST(NameLinesTest, NamesMakeOneLineEachAndComeBackFromThem)
{
    EXPECT_EQ(joinLinesFromSet({}), QString());
    const std::set<QString> names { QStringLiteral("Bea"), QStringLiteral("Ana") };
    // The set is sorted, so Ana comes first, and the last name ends with a line break too.
    EXPECT_EQ(joinLinesFromSet(names), QStringLiteral("Ana\nBea\n"));
    EXPECT_EQ(setFromLines(joinLinesFromSet(names)), names);
    // An empty field names nobody, not a player without name.
    EXPECT_TRUE(setFromLines(QString()).empty());
    EXPECT_EQ(setFromLines(QStringLiteral("\nAna\n\n")), std::set<QString> { QStringLiteral("Ana") });
}

// Stands in for a QML text field. It takes its arguments as QVariant, the type QML methods have
// for untyped parameters, and logs the calls in order.
class FakeTextInput : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectionStart MEMBER m_start)
    Q_PROPERTY(int selectionEnd MEMBER m_end)

public:
    Q_INVOKABLE void remove(const QVariant &start, const QVariant &end)
    {
        calls << QStringLiteral("remove %1 %2").arg(start.toInt()).arg(end.toInt());
    }
    Q_INVOKABLE void deselect() { calls << QStringLiteral("deselect"); }

    int m_start = 0;
    int m_end = 0;
    QStringList calls;
};

TEST(RemoveSelectedTextTest, RemovesTheSelectionThenDeselects)
{
    FakeTextInput input;
    input.m_start = 2;
    input.m_end = 5;
    removeSelectedText(&input);
    EXPECT_EQ(input.calls, (QStringList { "remove 2 5", "deselect" }));

    FakeTextInput nothingSelected;
    nothingSelected.m_start = nothingSelected.m_end = 4;
    removeSelectedText(&nothingSelected);
    // Without a selection, start and end are equal and the removal is still called, with an empty
    // range.
    EXPECT_EQ(nothingSelected.calls, (QStringList { "remove 4 4", "deselect" }));
}

// Lists are written newest first, the order in which the history returns its entries.
std::deque<QString> entries(std::initializer_list<const char *> texts)
{
    std::deque<QString> result;
    for (const char *text : texts)
        result.push_back(QString::fromLatin1(text));
    return result;
}

class ChatInputHistoryTest : public ::testing::Test {
protected:
    ChatInputHistoryTest()
    {
        for (const char *text : { "a", "b", "c" })
            m_history.addEntry(QString::fromLatin1(text));
        // Any position but 0 will do, so that a reset to 0 can be seen. The three entries also
        // fill the history.
        m_history.setBrowsePosition(2);
    }

    TChatInputHistory m_history { 3 };
};

TEST_F(ChatInputHistoryTest, ANewTextPushesOutTheOldest)
{
    m_history.addEntry(QStringLiteral("d"));
    EXPECT_EQ(m_history.getEntries(), entries({ "d", "c", "b" }));
    EXPECT_EQ(m_history.getBrowsePosition(), 0u);
}

// The oldest goes before the comparison, so a full history shrinks.
TEST_F(ChatInputHistoryTest, RepeatingTheNewestTextOnlyDropsTheOldestWhenFull)
{
    // The full history first drops "a", then finds "c" to be the newest already and adds nothing,
    // which leaves two of three.
    m_history.addEntry(QStringLiteral("c"));
    EXPECT_EQ(m_history.getEntries(), entries({ "c", "b" }));
    EXPECT_EQ(m_history.getBrowsePosition(), 0u);
}

TEST_F(ChatInputHistoryTest, AnEmptyTextChangesNothing)
{
    m_history.addEntry(QString());
    EXPECT_EQ(m_history.getEntries(), entries({ "c", "b", "a" }));
    EXPECT_EQ(m_history.getBrowsePosition(), 2u);
}

TEST(ChatInputHistoryRepeatTest, RepeatingTheNewestTextOnlyResetsTheBrowsePosition)
{
    // With room for five nothing has to be dropped, so the repeated text leaves the entries alone.
    TChatInputHistory history(5);
    history.addEntry(QStringLiteral("hi"));
    history.setBrowsePosition(1);
    history.addEntry(QStringLiteral("hi"));
    EXPECT_EQ(history.getEntries(), entries({ "hi" }));
    EXPECT_EQ(history.getBrowsePosition(), 0u);
    // Letter case counts.
    history.addEntry(QStringLiteral("Hi"));
    EXPECT_EQ(history.getEntries(), entries({ "Hi", "hi" }));
}

} // namespace

#include "DialogHelpersTest.moc"
