// Message modes and the speech bubbles of the text storage: which talk gets a
// bubble of which colour and header, how lines join bubbles and run out.
#include "chat/modes/ChatmessageMode.h"
#include "chat/textstorage/TTextStorage.h"
#include "network/ManualClock.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

namespace {

using namespace dravo::chat;
using dravo::worldmap::TWorldMapCoordinate;

// The accepted numbers are not one closed range: 41 and 45 to 47 are holes between accepted modes,
// so a plain bounds check up to 54 would let them through.
TEST(ChatmessageModeTest, OnlyTheValidTalkModesConvert)
{
    for (const int valid : { 0, 1, 40, 42, 44, 48, 54 })
        EXPECT_EQ(static_cast<int>(convertTalkModeToChatmessageMode(valid)), valid);
    for (const int invalid : { 41, 45, 46, 47, 55, 255, -1 }) {
        // The call sits in a try block because the text of the error is checked as well as its
        // type. ADD_FAILURE is reached only when nothing was thrown, and names the mode that
        // slipped through.
        try {
            convertTalkModeToChatmessageMode(invalid);
            ADD_FAILURE() << invalid << " converted";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(std::string(error.what()),
                "EChatmessageMode " + std::to_string(invalid) + " couldn't be converted");
        }
    }
}

TEST(ChatmessageModeTest, OverlayColoursAndSpeechVolumesByMode)
{
    struct TRow {
        int mode;
        QColor color;
    };
    for (const TRow &row : { TRow { 1, QColor(0xf0, 0xf0, 0x00) }, TRow { 9, QColor(0xf0, 0xf0, 0x00) },
             TRow { 4, QColor(0x60, 0xf8, 0xf8) }, TRow { 15, QColor(0xf8, 0x60, 0x60) },
             TRow { 21, QColor(0xf0, 0xf0, 0xf0) }, TRow { 54, QColor(0xf0, 0xf0, 0xf0) },
             TRow { 39, QColor(0x00, 0xf0, 0x00) }, TRow { 36, QColor(0xff, 0x66, 0x00) },
             TRow { 53, QColor(0xff, 0x66, 0x00) } })
        EXPECT_EQ(getTextOverlayColor(static_cast<EChatmessageMode>(row.mode)), row.color) << row.mode;
    // Mode 8 does have a channel colour, 0xf0b400 in the next test, so the two colour tables cover
    // different modes and a colour in one says nothing about the other.
    EXPECT_THROW(getTextOverlayColor(static_cast<EChatmessageMode>(8)), std::runtime_error);

    EXPECT_EQ(convertChatmessageModeToSpeechVolume(EChatmessageMode::Whisper), ESpeechVolume::Whisper);
    EXPECT_EQ(convertChatmessageModeToSpeechVolume(EChatmessageMode::Yell), ESpeechVolume::Yell);
    EXPECT_EQ(convertChatmessageModeToSpeechVolume(EChatmessageMode::Spell), ESpeechVolume::Cast);
    EXPECT_EQ(convertChatmessageModeToSpeechVolume(EChatmessageMode::Potion), ESpeechVolume::Headerless);
    try {
        convertChatmessageModeToSpeechVolume(static_cast<EChatmessageMode>(4));
        ADD_FAILURE() << "a private message has no volume";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "EChatmessageMode 4 has no speech volume!");
    }
}

TEST(ChatmessageModeTest, ChannelColoursByMode)
{
    struct TRow {
        int mode;
        QRgb color;
    };
    const TRow rows[] = { { 7, 0xf0f000 }, { 8, 0xf0b400 }, { 4, 0x60f8f8 }, { 5, 0xa0a0ff },
        { 16, 0xa0a0ff }, { 31, 0x00f000 }, { 14, 0xf86060 }, { 48, 0xf0f0f0 }, { 53, 0xff6600 } };
    for (const TRow &row : rows) {
        // The rows give colours without alpha, but QColor::rgb() returns an opaque colour with
        // 0xff in the top byte, so the comparison adds it: 0xf0f000 is expected as 0xfff0f000.
        EXPECT_EQ(getChatChannelColor(static_cast<EChatmessageMode>(row.mode)).rgb(), 0xff000000 | row.color)
            << row.mode;
    }
    // Modes 21, 36 and 54 have an overlay colour in the test above but no channel colour. 55 is no
    // valid mode at all and gets here only through the cast, so the lookup has to refuse it
    // itself.
    for (const int none : { 0, 21, 36, 37, 52, 54, 55 }) {
        try {
            getChatChannelColor(static_cast<EChatmessageMode>(none));
            ADD_FAILURE() << none << " has a channel colour";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(std::string(error.what()),
                "No chat channel color selected for EChatmessageMode " + std::to_string(none) + "!");
        }
    }
    EXPECT_EQ(getTextOverlayColor(static_cast<EChatmessageMode>(21)).rgb(), 0xfff0f0f0u)
        << "no channel colour, but an overlay colour";
}

TEST(ChatmessageModeTest, TheSendingSideConvertsVolumesAndModesBack)
{
    EXPECT_EQ(convertSpeechVolumeToChatmessageMode(0), EChatmessageMode::Whisper);
    EXPECT_EQ(convertSpeechVolumeToChatmessageMode(1), EChatmessageMode::Say);
    EXPECT_EQ(convertSpeechVolumeToChatmessageMode(2), EChatmessageMode::Yell);
    for (const std::int32_t volume : { 3, 4, -1 }) {
        try {
            convertSpeechVolumeToChatmessageMode(volume);
            ADD_FAILURE() << volume << " converted";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(std::string(error.what()),
                "ESpeechVolume " + std::to_string(volume) + " should not be converted to EChatmessageMode!");
        }
    }
    EXPECT_EQ(convertChatmessageModeToTalkMode(EChatmessageMode::GamemasterPrivateTo), 16);
    EXPECT_THROW(convertChatmessageModeToTalkMode(static_cast<EChatmessageMode>(45)), std::runtime_error);
}

// Storage and manual clock are new for each test, as gtest builds one fixture object per test.
// Adding a text takes its start from the clock's now, whereas update is given its time as an
// argument. A test may therefore call update with start plus an offset and leave the clock alone,
// but must move the clock before adding a text that is to start later.
class TextStorageTest : public testing::Test {
protected:
    void say(const QString &speaker, const QString &text, const TWorldMapCoordinate &position = Here,
        ESpeechVolume volume = ESpeechVolume::Say)
    {
        m_Storage.addSpeechBubbleText(speaker, volume, text, Yellow, position);
    }
    QStringList linesOf(std::size_t index) const
    {
        QStringList lines;
        for (const TSpeechBubbleLine &line : m_Storage.getSpeechBubble(index)->getLines())
            lines << line.text;
        return lines;
    }

    // Static because say uses it as a default argument, which cannot name a non-static member.
    static inline const TWorldMapCoordinate Here { 100, 100, 7 };
    static inline const QColor Yellow { 0xf0, 0xf0, 0x00 };
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // Declared after the clock it is built with: members are initialised in the order of
    // declaration, and the other way round the storage would be handed a pointer not yet
    // constructed.
    TTextStorage m_Storage { m_pClock };
};

// A line joins a bubble only if speaker, position and volume agree. Of the five lines, the second
// joins the first; the third differs in position, the fourth in volume and the fifth in speaker,
// which makes 2 + 1 + 1 + 1 lines in four bubbles.
TEST_F(TextStorageTest, OneSpeakerAtOnePlaceTalksIntoOneBubble)
{
    say(QStringLiteral("Mira"), QStringLiteral("hello"));
    say(QStringLiteral("Mira"), QStringLiteral("again"));
    say(QStringLiteral("Mira"), QStringLiteral("moved"), { 101, 100, 7 });
    say(QStringLiteral("Mira"), QStringLiteral("louder"), Here, ESpeechVolume::Yell);
    say(QStringLiteral("Tom"), QStringLiteral("me too"));

    ASSERT_EQ(m_Storage.getNumberOfSpeechBubbles(), 4U);
    EXPECT_EQ(linesOf(0), (QStringList { QStringLiteral("hello"), QStringLiteral("again") }));
    EXPECT_EQ(linesOf(1), QStringList { QStringLiteral("moved") });
    EXPECT_EQ(linesOf(2), QStringList { QStringLiteral("LOUDER") }) << "yelled lines are upper case";
    EXPECT_EQ(m_Storage.getSpeechBubble(3)->getSpeaker(), QStringLiteral("Tom"));
    EXPECT_FALSE(m_Storage.getSpeechBubble(0)->getHeader().isEmpty());
    say(QStringLiteral("Rat"), QStringLiteral("Squeak!"), Here, ESpeechVolume::Headerless);
    EXPECT_TRUE(m_Storage.getSpeechBubble(4)->getHeader().isEmpty());
    EXPECT_THROW(m_Storage.getSpeechBubble(5), std::out_of_range);
}

TEST_F(TextStorageTest, LinesRunOutByTheirLengthAndEmptyBubblesGo)
{
    const ::shared::TMilliseconds start = m_pClock->now;
    // 3000 ms and 50 ms a character: 3500 ms for ten characters.
    say(QStringLiteral("Mira"), QStringLiteral("0123456789"));
    m_pClock->now += 1000;
    say(QStringLiteral("Mira"), QString());
    say(QStringLiteral("Tom"), QStringLiteral("a long line of thirty letters!"));

    // The end is exclusive: at 3499 the line still counts, at 3500 it is gone, while the empty
    // line added 1000 ms later remains.
    m_Storage.update(start + 3499);
    EXPECT_EQ(linesOf(0).size(), 2);
    m_Storage.update(start + 3500);
    EXPECT_EQ(linesOf(0), QStringList { QString() });
    // The empty line ends at 1000 + 3000.
    m_Storage.update(start + 4000);
    // Mira's bubble goes with its last line, and Tom's moves up from index 1 to 0. An index is
    // thus good only until the next update.
    ASSERT_EQ(m_Storage.getNumberOfSpeechBubbles(), 1U);
    EXPECT_EQ(m_Storage.getSpeechBubble(0)->getSpeaker(), QStringLiteral("Tom"));
    m_Storage.update(start + 1000 + 4500);
    EXPECT_FALSE(m_Storage.hasSpeechBubbles());
}

// The first line of 24 characters runs 3000 + 24 x 50 = 4200 ms, the second of two only 3100 ms.
// At 3200 the second is over, but it stays in the list with visible off because the line before it
// still runs. Code that walks the lines must look at visible, not just at their number.
TEST_F(TextStorageTest, AnEndedLineBehindARunningOneWaitsHidden)
{
    say(QStringLiteral("Mira"), QStringLiteral("a rather long first line"));
    say(QStringLiteral("Mira"), QStringLiteral("hi"));
    m_Storage.update(m_pClock->now + 3200);
    const auto &lines = m_Storage.getSpeechBubble(0)->getLines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_TRUE(lines[0].visible);
    EXPECT_FALSE(lines[1].visible);
}

TEST_F(TextStorageTest, BubblesAndLinesAreBounded)
{
    for (int i = 0; i < 12; ++i)
        say(QStringLiteral("Mira"), QString::number(i));
    EXPECT_EQ(linesOf(0).first(), QStringLiteral("2")) << "ten lines, the oldest dropped";
    EXPECT_EQ(linesOf(0).size(), 10);

    // Ten speakers; the one whose lines end first makes room for the eleventh.
    for (int i = 1; i < 10; ++i) {
        m_pClock->now += 10;
        // These 39 characters run 4950 ms, whereas the longest of Mira's lines, with two digits,
        // ends after 3100 ms. Her bubble is therefore the first to end and the one to go, which
        // brings Speaker 1 to index 0.
        say(QStringLiteral("Speaker %1").arg(i), QStringLiteral("a line long enough to outlast the first"));
    }
    say(QStringLiteral("Latecomer"), QStringLiteral("hello"));
    ASSERT_EQ(m_Storage.getNumberOfSpeechBubbles(), TTextStorage::MaximumNumberOfSpeechBubbles);
    EXPECT_EQ(m_Storage.getSpeechBubble(0)->getSpeaker(), QStringLiteral("Speaker 1"));
    EXPECT_EQ(m_Storage.getSpeechBubble(9)->getSpeaker(), QStringLiteral("Latecomer"));
}

TEST_F(TextStorageTest, AMessageArrivingAloneStaysTwiceAsLongAndTheNextWaits)
{
    const ::shared::TMilliseconds start = m_pClock->now;
    m_Storage.addMessageBeneathMiddleOfWorldMap(QStringLiteral("0123456789"), Yellow);
    m_pClock->now += 1000;
    m_Storage.addMessageBeneathMiddleOfWorldMap(QStringLiteral("abcdefghij"), Yellow);
    const TTextMessageQueue &queue = m_Storage.getMessagesBeneathMiddleOfWorldMap();
    EXPECT_EQ(queue.getCurrentText(), QStringLiteral("0123456789"));

    // 2 x (3000 + 10 x 50) for the first; the second, added while one shows, 3500.
    m_Storage.update(start + 6999);
    EXPECT_EQ(queue.getCurrentText(), QStringLiteral("0123456789"));
    // The same update that ends the first message puts up the second, so there is no gap between
    // them. The second's 3500 ms begin here, at 7000, not when it was added at 1000; otherwise it
    // would have ended before being seen.
    m_Storage.update(start + 7000);
    EXPECT_EQ(queue.getCurrentText(), QStringLiteral("abcdefghij"));
    EXPECT_TRUE(queue.isVisible());
    m_Storage.update(start + 7000 + 3499);
    EXPECT_TRUE(queue.isVisible());
    m_Storage.update(start + 7000 + 3500);
    EXPECT_FALSE(queue.isVisible());
}

TEST_F(TextStorageTest, ATenthWaitingMessageDropsTheOldestWaitingOne)
{
    // Message 0 shows at once and 1 to 9 wait. Message 10 would be the tenth waiting one, so the
    // queue gives up 1 and keeps 2 to 10.
    for (int i = 0; i <= 10; ++i)
        m_Storage.addMessageBeneathMiddleOfWorldMap(QString::number(i), Yellow);
    const TTextMessageQueue &queue = m_Storage.getMessagesBeneathMiddleOfWorldMap();
    EXPECT_EQ(queue.getCurrentText(), QStringLiteral("0")) << "the shown text is not touched";
    EXPECT_EQ(queue.getNumberOfWaitingTexts(), TTextMessageQueue::Capacity);
    // 0 shows for 2 x 3050 ms, then 2 comes: 1 was dropped.
    m_Storage.update(m_pClock->now + 6100);
    EXPECT_EQ(queue.getCurrentText(), QStringLiteral("2"));
}

TEST_F(TextStorageTest, TextsAtFixedPlacesRunForTheirOwnTimes)
{
    const ::shared::TMilliseconds start = m_pClock->now;
    m_Storage.addPrivateMessage(QStringLiteral("Tom"), QStringLiteral("hi"), Yellow);
    m_Storage.setStatusLine(QStringLiteral("You are hungry."), Yellow, false);
    m_Storage.setMessageInMiddleOfWorldMap(QStringLiteral("0123456789"), Yellow, true);
    m_Storage.addSpeakerMessageBeneathMiddleOfWorldMap(QStringLiteral("GM"), QStringLiteral("hello"), Yellow);
    EXPECT_EQ(m_Storage.getPrivateMessages().getCurrentText(), QStringLiteral("Tom:\nhi"));
    EXPECT_EQ(m_Storage.getMessagesBeneathMiddleOfWorldMap().getCurrentText(), QStringLiteral("GM:\nhello"));
    EXPECT_TRUE(m_Storage.getMessageInMiddleOfWorldMap().richText);

    struct TEnd {
        ::shared::TMilliseconds time;
        std::function<bool()> visible;
    };
    // Private: 2 x (1500 + 2 x 25); status 5000; middle 3000 + 10 x 50;
    // beneath: 2 x (3000 + 5 x 50), the speaker's name not counted.
    const TEnd ends[] = {
        { 3100, [this] { return m_Storage.getPrivateMessages().isVisible(); } },
        { 5000, [this] { return m_Storage.getStatusLine().visible; } },
        { 3500, [this] { return m_Storage.getMessageInMiddleOfWorldMap().visible; } },
        { 6500, [this] { return m_Storage.getMessagesBeneathMiddleOfWorldMap().isVisible(); } },
    };
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        m_Storage.update(start + ends[i].time - 1);
        EXPECT_TRUE(ends[i].visible()) << i;
        m_Storage.update(start + ends[i].time);
        EXPECT_FALSE(ends[i].visible()) << i;
    }
}

TEST_F(TextStorageTest, ACharactersLinesShowOneAfterTheOtherWithTheirKeywordsInBlue)
{
    const ::shared::TMilliseconds start = m_pClock->now;
    // Text for a character without a bubble is dropped, not kept for later: after the start, the
    // first text to show is the next one added, not this.
    m_Storage.addNpcSpeechBubbleText(QStringLiteral("Alma"), QStringLiteral("lost"));
    EXPECT_EQ(m_Storage.getNumberOfNpcSpeechBubbles(), 0U) << "no line without a started bubble";

    m_Storage.startNpcSpeechBubble(QStringLiteral("Alma"), Yellow, Here);
    // 21 characters: 4000 + 21 x 4000 / 256 = 4328 ms.
    m_Storage.addNpcSpeechBubbleText(QStringLiteral("Alma"), QStringLiteral("Ask me for a {trade}."));
    m_Storage.addNpcSpeechBubbleText(QStringLiteral("Alma"), QStringLiteral("<b>bye</b>"));
    const TNpcSpeechBubble &alma = m_Storage.getNpcSpeechBubble(0);
    // The braces mark a keyword and are replaced by the font tag. The 21 characters that set the
    // time include the braces but not the tag.
    EXPECT_EQ(alma.getCurrentText(), QStringLiteral("Ask me for a <font color=\"#20a0ff\">trade</font>."));
    EXPECT_EQ(alma.getCurrentColor(), Yellow);
    EXPECT_TRUE(m_Storage.hasVisibleNpcSpeechBubble());

    m_Storage.update(start + 4327);
    EXPECT_TRUE(alma.getCurrentText().endsWith(QStringLiteral("</font>.")));
    m_Storage.update(start + 4328);
    EXPECT_EQ(alma.getCurrentText(), QStringLiteral("&lt;b&gt;bye&lt;/b&gt;"));

    // Starting again drops what waits and moves the bubble to the front.
    m_Storage.startNpcSpeechBubble(QStringLiteral("Bo"), Yellow, Here);
    m_Storage.startNpcSpeechBubble(QStringLiteral("Alma"), Yellow, { 101, 100, 7 });
    EXPECT_EQ(m_Storage.getNpcSpeechBubble(0).getName(), QStringLiteral("Alma"));
    // Restarted, the bubble has no text yet and so is not visible, although it exists and holds
    // the new position. Bo and Alma are the two bubbles, which makes index 2 the first bad one.
    EXPECT_FALSE(m_Storage.getNpcSpeechBubble(0).isVisible());
    EXPECT_EQ(m_Storage.getNpcSpeechBubble(0).getPosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_THROW(m_Storage.getNpcSpeechBubble(2), std::out_of_range);
}

// A character's words are shown as rich text: every character that markup
// could read is escaped, and the line is read for as long as the escaped text.
TEST_F(TextStorageTest, ACharactersLineIsEscapedWholeAndTimedByWhatIsShown)
{
    const ::shared::TMilliseconds start = m_pClock->now;
    m_Storage.startNpcSpeechBubble(QStringLiteral("Alma"), Yellow, Here);
    // The raw line has 20 characters and would end at 4000 + 20 x 4000 / 256 = 4312 ms, so the
    // test fails if the escaped form is not the one counted. The braces count among the 37, the
    // font tag does not.
    m_Storage.addNpcSpeechBubbleText(QStringLiteral("Alma"), QStringLiteral("Tom & \"Jo\" <3 {deal}"));
    m_Storage.addNpcSpeechBubbleText(QStringLiteral("Alma"), QStringLiteral("next"));

    const TNpcSpeechBubble &alma = m_Storage.getNpcSpeechBubble(0);
    // The font tag has to be put in after escaping, or its own brackets and quotes would be
    // escaped too.
    EXPECT_EQ(alma.getCurrentText(),
        QStringLiteral("Tom &amp; &quot;Jo&quot; &lt;3 <font color=\"#20a0ff\">deal</font>"));
    // 37 escaped characters: 4000 + 37 x 4000 / 256 = 4578 ms.
    m_Storage.update(start + 4577);
    EXPECT_TRUE(alma.getCurrentText().startsWith(QStringLiteral("Tom")));
    m_Storage.update(start + 4578);
    EXPECT_EQ(alma.getCurrentText(), QStringLiteral("next"));
}

// The server's texts and names over the map are as long as the protocol
// allows; each is kept shortened to what a view shows, and shows for as long
// as its shortened form takes to read.
TEST_F(TextStorageTest, LongServerTextsAreShownShortenedAndForABoundedTime)
{
    // At 50 ms a character the full text would keep a speech bubble up for 3000 + 60000 x 50 ms,
    // some 50 minutes, so the two-minute check below fails if the time is taken before shortening.
    const QString longText(60000, QLatin1Char('w'));
    const QString longName(60000, QLatin1Char('n'));
    struct TRow {
        const char *where;
        std::function<void()> show;
        std::function<QString()> shown;
        std::function<bool()> visible;
    };
    const TRow rows[] = {
        { "status line", [&] { m_Storage.setStatusLine(longText, Yellow, false); },
            [&] { return m_Storage.getStatusLine().text; },
            [&] { return m_Storage.getStatusLine().visible; } },
        { "middle", [&] { m_Storage.setMessageInMiddleOfWorldMap(longText, Yellow, false); },
            [&] { return m_Storage.getMessageInMiddleOfWorldMap().text; },
            [&] { return m_Storage.getMessageInMiddleOfWorldMap().visible; } },
        { "beneath the middle",
            [&] { m_Storage.addSpeakerMessageBeneathMiddleOfWorldMap(longName, longText, Yellow); },
            [&] { return m_Storage.getMessagesBeneathMiddleOfWorldMap().getCurrentText(); },
            [&] { return m_Storage.getMessagesBeneathMiddleOfWorldMap().isVisible(); } },
        { "private", [&] { m_Storage.addPrivateMessage(longName, longText, Yellow); },
            [&] { return m_Storage.getPrivateMessages().getCurrentText(); },
            [&] { return m_Storage.getPrivateMessages().isVisible(); } },
        { "speech bubble", [&] { say(longName, longText); },
            [&]() -> QString {
                // The header is joined in so that a name left at full length breaks the bound as
                // well as a text would.
                return m_Storage.getSpeechBubble(0)->getHeader() + linesOf(0).join(QString());
            },
            [&] { return m_Storage.hasSpeechBubbles(); } },
        { "character's bubble",
            [&] {
                // Both calls pass the name at full length. If the bubble keeps a shortened name,
                // the text must still find it by the long one, otherwise no text would show.
                m_Storage.startNpcSpeechBubble(longName, Yellow, Here);
                m_Storage.addNpcSpeechBubbleText(longName, longText);
            },
            [&] { return m_Storage.getNpcSpeechBubble(0).getDisplayText(); },
            [&] { return m_Storage.hasVisibleNpcSpeechBubble(); } },
    };
    for (const TRow &row : rows) {
        const ::shared::TMilliseconds start = m_pClock->now;
        row.show();
        const QString shown = row.shown();
        EXPECT_LT(shown.size(), 2100) << row.where;
        // U+2026, the ellipsis, is the sign that the text was cut. Neither input contains it.
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << row.where;
        EXPECT_TRUE(row.visible()) << row.where;
        m_Storage.update(start + 120000);
        EXPECT_FALSE(row.visible()) << row.where << " still shows after two minutes";
        // Brings the clock level with the last update. Left behind, it would start the next row's
        // text two minutes before the time the storage has already reached.
        m_pClock->now = start + 120000;
    }
}

TEST_F(TextStorageTest, ClearingTheOldestMessageTakesTheOneThatStartedFirst)
{
    m_Storage.setStatusLine(QStringLiteral("status"), Yellow, false);
    m_Storage.clearOldestMessage();
    EXPECT_TRUE(m_Storage.getStatusLine().visible) << "the status line never takes part";

    m_Storage.addPrivateMessage(QStringLiteral("Tom"), QStringLiteral("first"), Yellow);
    m_pClock->now += 10;
    say(QStringLiteral("Mira"), QStringLiteral("second"));
    m_pClock->now += 10;
    m_Storage.setMessageInMiddleOfWorldMap(QStringLiteral("third"), Yellow, false);

    m_Storage.clearOldestMessage();
    EXPECT_FALSE(m_Storage.getPrivateMessages().isVisible());
    EXPECT_TRUE(m_Storage.getPrivateMessages().getCurrentText().isEmpty());
    m_Storage.clearOldestMessage();
    // Clearing empties the line but leaves it and its bubble in place, unlike the private message,
    // which is gone at once. Code that reads the lines before the next update meets an empty text.
    EXPECT_TRUE(linesOf(0).constFirst().isEmpty());
    // The time has not moved, and the line of six characters would otherwise have run 3300 ms:
    // clearing has also ended it.
    m_Storage.update(m_pClock->now);
    EXPECT_FALSE(m_Storage.hasSpeechBubbles()) << "the cleared line goes with the next update";
    m_Storage.clearOldestMessage();
    EXPECT_FALSE(m_Storage.getMessageInMiddleOfWorldMap().visible);
    EXPECT_TRUE(m_Storage.getStatusLine().visible);
}

} // namespace
