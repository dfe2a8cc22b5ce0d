// Talk and messages from the server turned into the texts over the map:
// which modes and options give a bubble or a fixed text, whose talk the
// white and black list keeps out, and the records the map's overlay reads.
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/providers/TTextOverlayRenderProvider.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "network/ManualClock.h"
#include "proto/ChatMessages.pb.h"
#include "shared/urltools/TDravoUrlTools.h"
#include "shared/valuetypes/ProtocolValues.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace dravo {
namespace {
using chat::TChatProtocolMessageHandler;
using config::EClientOption;
using worldmap::TTextOverlayRecord;

namespace pp = protobuf::protocol;

// Builds server messages, passes them to TChatProtocolMessageHandler and reads the result as the
// overlay would. The handler writes texts into m_pTexts and rising numbers into m_pEffects;
// m_Provider turns the same m_pTexts into records for bubbles, positioned texts and fixed slots.
// Options are shared with the handler, which is told after each change. The clock itself never
// moves: a test lets time pass by giving update() a later time.
class TalkMessageTest : public testing::Test {
protected:
    // The handler needs the player's name to tell own spells from those of others. The text
    // storage is not told of the player here, so distance removes no character's bubble until a
    // test registers the player there.
    TalkMessageTest()
    {
        m_pPlayer->setName(QStringLiteral("Mira Stonehand"));
        m_Handler.onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    }

    // The mode goes in unchecked, so a test can send a number that is no mode; what the handler
    // throws then passes out through this helper.
    void talk(int mode, const QString &speaker, const QString &text, quint32 x = 103, quint32 y = 100,
        quint32 z = 7)
    {
        pp::GameserverMessageTalk message;
        message.set_mode(mode);
        message.set_speaker_name(speaker.toStdString());
        message.set_text(text.toStdString());
        message.mutable_position()->set_x(x);
        message.mutable_position()->set_y(y);
        message.mutable_position()->set_z(z);
        m_Handler.handleTalkMessage(message);
    }
    // Both steps belong together: the shared options take the value, then the handler is told, so
    // that the next message is judged by it.
    void setOption(EClientOption option, bool value)
    {
        m_pOptions->setBoolOption(option, value);
        m_Handler.onChatProtocolMessageHandlerOptionsChanged();
    }
    // A fresh snapshot on each call; one taken before an update() does not follow the storage.
    std::vector<TTextOverlayRecord> bubbles() const { return m_Provider.speechBubbles(); }
    // The two values carry different colour indexes, 180 and 30, so a test can tell which of them
    // became a number.
    void message(int mode, const QString &text, std::int64_t value = 0, std::int32_t secondValue = 0)
    {
        pp::GameserverMessageMessage message;
        message.set_mode(mode);
        message.set_text(text.toStdString());
        message.mutable_position()->set_x(103);
        message.mutable_position()->set_y(100);
        message.mutable_position()->set_z(7);
        message.set_value(value);
        message.set_value_color(180);
        message.set_second_value(secondValue);
        message.set_second_value_color(30);
        m_Handler.handleMessageMessage(message);
    }
    // The fixed texts that show now, by slot.
    std::map<int, TTextOverlayRecord> shownFixedTexts()
    {
        std::map<int, TTextOverlayRecord> shown;
        // Taking the changes also uses them up: a second call finds nothing until a slot changes
        // again. Tests therefore call this helper once per step and keep the result.
        for (const TTextOverlayRecord &record : m_Provider.takeChangedFixedTexts()) {
            // A slot that has become empty is a change too and comes with shown false; it is left
            // out here.
            if (record.shown)
                shown[record.slotKind] = record;
        }
        return shown;
    }

    // The order of these members matters, since each initialiser may use only those above it: the
    // clock feeds the texts and the channels, m_Creatures makes the player, and the handler takes
    // nearly all of them.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<chat::TTextStorage> m_pTexts = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    creatures::TCreatureStorage m_Creatures;
    std::shared_ptr<creatures::TCreature> m_pPlayer = m_Creatures.createCreature(1);
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<chat::TChatChannelStorage> m_pChannels = std::make_shared<chat::TChatChannelStorage>(
        1000, std::make_shared<chat::TClientChatEntryFactory>(m_pClock));
    // Works without a white and black list until setWhiteBlacklist hands one over, which one test
    // does.
    TChatProtocolMessageHandler m_Handler { m_pEffects, m_pTexts, m_pChannels, nullptr, m_pClock, m_pOptions,
        std::make_shared<dravo::shared::TDravoUrlTools>(), {} };
    // Reads the very storage the handler writes to, so nothing has to be passed on between them.
    chat::TTextOverlayRenderProvider m_Provider { m_pTexts };
};

TEST_F(TalkMessageTest, ABubbleHangsOverTheSpeakersFieldWithTheTextAsSent)
{
    talk(36, QStringLiteral("Rat"), QStringLiteral("<b>Squeak</b> & run"));
    // Another speaker on another field and floor, so this talk gets a record of its own after the
    // first.
    talk(1, QStringLiteral("Tom"), QStringLiteral("hello"), 101, 99, 6);

    const std::vector<TTextOverlayRecord> records = bubbles();
    ASSERT_EQ(records.size(), 2U);
    // A monster's words have no header; markup stays as typed for the overlay to escape.
    EXPECT_EQ(records[0].text, QStringLiteral("<b>Squeak</b> & run"));
    EXPECT_FALSE(records[0].isHtml);
    EXPECT_EQ(records[0].color, QColor(0xff, 0x66, 0x00));
    EXPECT_EQ(records[0].slotKind, TTextOverlayRecord::PositionedSlot);
    // The top centre of the speaker's field.
    EXPECT_EQ(records[0].mapPosition, worldmap::TWorldMapSubfieldCoordinate(32 * 103 + 16, 32 * 100, 7));
    // Field (101, 99) gives 32 * 101 + 16 = 3248 and 32 * 99 = 3168; the floor is carried over
    // unscaled.
    EXPECT_EQ(records[1].mapPosition, worldmap::TWorldMapSubfieldCoordinate(32 * 101 + 16, 32 * 99, 6));
    EXPECT_EQ(records[1].color, QColor(0xf0, 0xf0, 0x00));
    // Only the end is compared, so the test does not depend on the wording of the header.
    EXPECT_TRUE(records[1].text.endsWith(QStringLiteral("\nhello"))) << "the header line comes first";
}

TEST_F(TalkMessageTest, TheBubbleGoesWhenItsLinesHaveRunOut)
{
    talk(2, QStringLiteral("Tom"), QStringLiteral("psst"));
    // The same speaker, mode and field: the line joins the open bubble under the one header
    // instead of starting a second bubble.
    talk(2, QStringLiteral("Tom"), QStringLiteral("listen"));
    ASSERT_EQ(bubbles().size(), 1U);
    EXPECT_TRUE(bubbles()[0].text.endsWith(QStringLiteral("\npsst\nlisten")));

    m_pTexts->update(m_pClock->now + 3200);
    // One line break is left, between the header and "listen"; before the update there were two.
    // Each line has its own end: the four letters of "psst" are over by 3200, the six of "listen"
    // only after that.
    EXPECT_EQ(bubbles()[0].text.count(QLatin1Char('\n')), 1) << "the shorter line ran out first";
    m_pTexts->update(m_pClock->now + 3300);
    // The header does not outlive the last line.
    EXPECT_TRUE(bubbles().empty());
}

// One row is one talk with one option set; the other options keep their defaults.
struct TModeRow {
    const char *name;
    int mode;
    QString speaker;
    EClientOption option;
    bool optionValue;
    bool bubble;
};

class TalkModeTest : public TalkMessageTest, public testing::WithParamInterface<TModeRow> { };

TEST_P(TalkModeTest, GivesABubbleOnlyWhenTheModeAndTheOptionsAllowIt)
{
    const TModeRow &row = GetParam();
    // Set before the talk, because the handler decides on a bubble while it handles the message.
    setOption(row.option, row.optionValue);
    talk(row.mode, row.speaker, QStringLiteral("words"));
    EXPECT_EQ(bubbles().size(), row.bubble ? 1U : 0U);
}

// Written in other case than the fixture's "Mira Stonehand": the rows for own spells hold only if
// the handler compares names without regard to case.
const QString Player = QStringLiteral("mira STONEHAND");
const QString Other = QStringLiteral("Tom");

// Mode 9 is tried with both speakers against both spell options, since each option may silence
// only its own side: with own spells off, the player's spell gives no bubble and Tom's still does.
// Modes 4 and 7 give none even with messages on, as their talk is shown elsewhere or not over the
// map at all.
INSTANTIATE_TEST_SUITE_P(Modes, TalkModeTest,
    testing::Values(TModeRow { "Say", 1, Other, EClientOption::gameWindowShowMessages, true, true },
        TModeRow { "SayWithMessagesOff", 1, Other, EClientOption::gameWindowShowMessages, false, false },
        TModeRow {
            "MonsterYellWithMessagesOff", 37, Other, EClientOption::gameWindowShowMessages, false, false },
        TModeRow { "Yell", 3, Other, EClientOption::gameWindowShowMessages, true, true },
        TModeRow { "HeaderlessToLocalChat", 53, Other, EClientOption::gameWindowShowMessages, true, true },
        TModeRow { "PotionShown", 52, Other, EClientOption::gameWindowShowPotionMessages, true, true },
        TModeRow { "PotionHidden", 52, Other, EClientOption::gameWindowShowPotionMessages, false, false },
        TModeRow {
            "OwnSpellWithOwnSpellsOff", 9, Player, EClientOption::gameWindowShowOwnSpells, false, false },
        TModeRow {
            "OthersSpellWithOwnSpellsOff", 9, Other, EClientOption::gameWindowShowOwnSpells, false, true },
        TModeRow { "OwnSpellWithOthersSpellsOff", 9, Player, EClientOption::gameWindowShowOthersSpells, false,
            true },
        TModeRow { "OthersSpellWithOthersSpellsOff", 9, Other, EClientOption::gameWindowShowOthersSpells,
            false, false },
        TModeRow { "PrivateMessage", 4, Other, EClientOption::gameWindowShowMessages, true, false },
        TModeRow { "ChannelTalk", 7, Other, EClientOption::gameWindowShowMessages, true, false }),
    [](const testing::TestParamInfo<TModeRow> &info) { return std::string(info.param.name); });

TEST_F(TalkMessageTest, ATalkModeThatIsNoModeThrowsAndChangesNothing)
{
    EXPECT_THROW(talk(41, QStringLiteral("Tom"), QStringLiteral("words")), std::runtime_error);
    // The mode has to be turned down before the text is stored, or a bubble would be left behind
    // by the failed call.
    EXPECT_FALSE(m_pTexts->hasSpeechBubbles());
}

// The slot is compared only in rows that show; in rows with shown false the test returns before
// reading it.
struct TFixedTextRow {
    const char *name;
    int mode;
    int slot;
    EClientOption option;
    bool optionValue;
    bool shown;
};

class FixedTextModeTest : public TalkMessageTest, public testing::WithParamInterface<TFixedTextRow> { };

TEST_P(FixedTextModeTest, ShowsAtItsPlaceAsPlainTextWhenTheOptionsAllow)
{
    const TFixedTextRow &row = GetParam();
    setOption(row.option, row.optionValue);
    message(row.mode, QStringLiteral("<b>Mind</b> the gap"));
    const auto shown = shownFixedTexts();
    // Must stop the test on a wrong count, since begin() is dereferenced below.
    ASSERT_EQ(shown.size(), row.shown ? 1U : 0U);
    if (!row.shown)
        return;
    const TTextOverlayRecord &record = shown.begin()->second;
    EXPECT_EQ(record.slotKind, row.slot);
    EXPECT_EQ(record.text, QStringLiteral("<b>Mind</b> the gap"));
    EXPECT_FALSE(record.isHtml) << "server text goes to the overlay as plain text";
    // The expected colour comes from the same function the overlay texts use, so this checks that
    // the mode is carried through and fixes no shade.
    EXPECT_EQ(record.color, chat::getTextOverlayColor(static_cast<chat::EChatmessageMode>(row.mode)));
}

// Slot 0 is the status line, 1 the middle and 2 the place beneath it. Some modes obey an option of
// their own, such as 39 for hotkey usage. Modes 48 and 33 stay off the map though messages are on.
INSTANTIATE_TEST_SUITE_P(Modes, FixedTextModeTest,
    testing::Values(TFixedTextRow { "StatusEvent", 17, 0, EClientOption::gameWindowShowMessages, true, true },
        TFixedTextRow { "StatusOnly", 21, 0, EClientOption::gameWindowShowMessages, true, true },
        TFixedTextRow { "StatusWithMessagesOff", 54, 0, EClientOption::gameWindowShowMessages, false, false },
        TFixedTextRow { "Middle", 22, 1, EClientOption::gameWindowShowMessages, true, true },
        TFixedTextRow { "HotkeyUsage", 39, 1, EClientOption::gameWindowShowHotkeyUsageMessages, true, true },
        TFixedTextRow {
            "HotkeyUsageOff", 39, 1, EClientOption::gameWindowShowHotkeyUsageMessages, false, false },
        TFixedTextRow { "BeneathMiddle", 18, 2, EClientOption::gameWindowShowMessages, true, true },
        TFixedTextRow { "ChannelTextBeneath", 34, 2, EClientOption::gameWindowShowMessages, true, true },
        TFixedTextRow {
            "BoostedCreatureOff", 49, 2, EClientOption::gameWindowShowBoostedCreatureMessages, false, false },
        TFixedTextRow { "StoreOff", 51, 2, EClientOption::gameWindowShowStoreMessages, false, false },
        TFixedTextRow { "ServerLogOnly", 48, 0, EClientOption::gameWindowShowMessages, true, false },
        TFixedTextRow { "ChannelOnly", 33, 0, EClientOption::gameWindowShowMessages, true, false }),
    [](const testing::TestParamInfo<TFixedTextRow> &info) { return std::string(info.param.name); });

TEST_F(TalkMessageTest, PrivateMessagesAndStatementsShowWithTheSpeakersName)
{
    talk(4, QStringLiteral("Tom"), QStringLiteral("<i>hi</i>"));
    talk(13, QStringLiteral("GM"), QStringLiteral("Server save soon."));
    // Both talks are read in one go: the private message fills slot 3 and the statement slot 2, so
    // neither replaces the other.
    const auto shown = shownFixedTexts();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown.at(3).text, QStringLiteral("Tom:\n<i>hi</i>"));
    EXPECT_FALSE(shown.at(3).isHtml);
    EXPECT_EQ(shown.at(2).text, QStringLiteral("GM:\nServer save soon."));
    EXPECT_TRUE(shownFixedTexts().empty()) << "a slot is reported again only when it changes";

    setOption(EClientOption::gameWindowShowPrivateMessages, false);
    talk(4, QStringLiteral("Tom"), QStringLiteral("again"));
    // Goes far past the first message's time, so that "again" would come up here had it been let
    // in and kept waiting behind it.
    m_pTexts->update(m_pClock->now + 10000);
    EXPECT_TRUE(shownFixedTexts().empty());
}

TEST_F(TalkMessageTest, NumbersRiseOverTheirFieldAndZeroesAreLeftOut)
{
    // The first value is 0 and gives no number, so the 17 stands alone and must have the second
    // colour, index 30, not 180.
    message(23, QString(), 0, 17);
    const worldmap::TWorldMapCoordinate field(103, 100, 7);
    ASSERT_EQ(m_pEffects->numericalEffectCount(), 1U);
    // The iterator yields pointers to the effects on this field; the count above is asserted first
    // so that there is one to dereference.
    const auto &pNumber = *m_pEffects->numericalEffectsBegin(field);
    EXPECT_EQ(pNumber->value(), 17);
    EXPECT_EQ(pNumber->color(), dravo::shared::colorFromEightBitIndex(30));

    setOption(EClientOption::gameWindowShowTextualEffects, false);
    message(25, QString(), 5);
    // Still the 17 from before: with textual effects off, the 5 adds nothing.
    EXPECT_EQ(m_pEffects->numericalEffectCount(), 1U);
}

// Gives the header of a character's bubble its English text.
class TNpcHeaderTranslator : public QTranslator {
public:
    // A translator with no file loaded counts as empty, and installTranslator reports failure for
    // an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // A null string means no translation here, so Qt goes on to other translators or the
        // source text for every other key.
        return qstrcmp(sourceText, "speech_npc_header") == 0 ? QStringLiteral("%1 says:") : QString();
    }
};

TEST_F(TalkMessageTest, ACharactersWordsHangWhereItSpokeWithKeywordsAndNoMarkup)
{
    TNpcHeaderTranslator translator;
    // The header is translated while a talk is handled, so the translator is needed only around
    // the three calls and can go before the texts are read.
    QCoreApplication::installTranslator(&translator);
    // Mode 11 continues a bubble that mode 10 has started. None is open yet, so this line is
    // dropped and must not turn up below.
    talk(11, QStringLiteral("<i>Alma</i>"), QStringLiteral("lost line"), 98, 103);
    talk(10, QStringLiteral("<i>Alma</i>"), QStringLiteral("<b>Hi</b>, ask for a {trade}."), 98, 103);
    // This time a bubble is open; the line waits its turn and is not part of the text checked
    // first.
    talk(11, QStringLiteral("<i>Alma</i>"), QStringLiteral("Next."), 98, 103);
    QCoreApplication::removeTranslator(&translator);

    const std::vector<TTextOverlayRecord> records = m_Provider.positionedTexts();
    ASSERT_EQ(records.size(), 1U);
    // Name and words are escaped before the keyword gets its font tag, or the tag would be escaped
    // too. The braces around "trade" give way to the colour, and the record is marked as HTML,
    // unlike the bubbles of players and monsters.
    EXPECT_EQ(records[0].text,
        QStringLiteral("&lt;i&gt;Alma&lt;/i&gt; says:\n&lt;b&gt;Hi&lt;/b&gt;, ask for a "
                       "<font color=\"#20a0ff\">trade</font>."));
    EXPECT_TRUE(records[0].isHtml);
    EXPECT_EQ(records[0].color, QColor(0x60, 0xf8, 0xf8));
    EXPECT_EQ(records[0].mapPosition, worldmap::textOverlayPositionOf({ 98, 103, 7 }));

    // The second line follows the first, which is read as long as its 41
    // escaped characters take; a character out of sight of the player goes.
    m_pTexts->update(m_pClock->now + 4000 + 41 * 4000 / 256);
    // 41 * 4000 / 256 is 640 in whole numbers, so the update stands at 4640 past now. The 41
    // counts the braces of {trade} and each escaped bracket as four characters; the text as sent
    // has only 29.
    ASSERT_EQ(m_Provider.positionedTexts().size(), 1U);
    EXPECT_TRUE(m_Provider.positionedTexts()[0].text.endsWith(QStringLiteral("\nNext.")));
    // From here on the storage knows a player and can measure the distance to it.
    m_pTexts->onPlayerCreatureAddedToGameSession(m_pPlayer);
    // The character spoke at y 103, so the player is now 4 fields away, one more than a bubble
    // allows.
    m_pPlayer->setPosition({ 98, 99, 7 });
    // Just one tick later, so "Next." goes because of the distance and not because its time is up.
    m_pTexts->update(m_pClock->now + 4000 + 41 * 4000 / 256 + 1);
    EXPECT_TRUE(m_Provider.positionedTexts().empty());
}

TEST_F(TalkMessageTest, TheWhiteAndBlackListKeepsIgnoredSpeakersOut)
{
    const auto pList = std::make_shared<chat::TWhiteBlacklist>();
    m_Handler.setWhiteBlacklist(pList);
    // Entries made after the list was handed over still count, because the handler shares it. Case
    // is ignored: "tom" stops Tom, and "Ann" lets ANN through.
    pList->addToBlacklist(QStringLiteral("tom"), false);
    pList->addToBlacklist(QStringLiteral("Alma"), false);
    pList->addToWhitelist(QStringLiteral("Ann"), false);
    pList->setIgnoreYelling(true);
    pList->setIgnorePrivateMessages(true);
    // Must watch before the first talk, as a spy counts only signals sent after it was made.
    QSignalSpy filtered(pList.get(), &chat::TWhiteBlacklist::messageFiltered);

    talk(1, QStringLiteral("Tom"), QStringLiteral("blocked"));
    // Bob is on neither list; his yell and his private message are stopped by the two general
    // settings alone.
    talk(3, QStringLiteral("Bob"), QStringLiteral("yelled"));
    talk(4, QStringLiteral("Bob"), QStringLiteral("private"));
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(shownFixedTexts().empty());
    EXPECT_EQ(filtered.count(), 3);

    // Characters, monsters and whitelisted players are heard.
    talk(10, QStringLiteral("Alma"), QStringLiteral("Welcome!"), 101, 100);
    talk(36, QStringLiteral("Tom"), QStringLiteral("Squeak"));
    talk(3, QStringLiteral("ANN"), QStringLiteral("hey"));
    // Alma is on the blacklist, but mode 10 is a character's speech, which the list does not
    // touch.
    EXPECT_EQ(m_Provider.positionedTexts().size(), 1U);
    // The monster named Tom, and ANN, whose place on the whitelist outweighs the setting against
    // yelling.
    EXPECT_EQ(bubbles().size(), 2U);
    // Unchanged from above: talk that is let through sends no signal.
    EXPECT_EQ(filtered.count(), 3);
}

} // namespace
} // namespace dravo
