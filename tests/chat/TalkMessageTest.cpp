// Talk from the server turned into the speech bubbles over the map: which
// modes and options give a bubble, and the records the map's overlay reads.
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/providers/TTextOverlayRenderProvider.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/storage/TCreatureStorage.h"
#include "network/ManualClock.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo;
using chat::TChatProtocolMessageHandler;
using config::EClientOption;
using worldmap::TTextOverlayRecord;

namespace pp = protobuf::protocol;

class TalkMessageTest : public testing::Test {
protected:
    TalkMessageTest()
    {
        m_pPlayer->setName(QStringLiteral("Mira Stonehand"));
        m_Handler.onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    }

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
    void setOption(EClientOption option, bool value)
    {
        m_pOptions->setBoolOption(option, value);
        m_Handler.onChatProtocolMessageHandlerOptionsChanged();
    }
    std::vector<TTextOverlayRecord> bubbles() const { return m_Provider.speechBubbles(); }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<chat::TTextStorage> m_pTexts = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    creatures::TCreatureStorage m_Creatures;
    std::shared_ptr<creatures::TCreature> m_pPlayer = m_Creatures.createCreature(1);
    TChatProtocolMessageHandler m_Handler { nullptr, nullptr, m_pTexts, nullptr, nullptr, m_pClock,
        m_pOptions, std::make_shared<dravo::shared::TDravoUrlTools>(), {} };
    chat::TTextOverlayRenderProvider m_Provider { m_pTexts };
};

TEST_F(TalkMessageTest, ABubbleHangsOverTheSpeakersFieldWithTheTextAsSent)
{
    talk(36, QStringLiteral("Rat"), QStringLiteral("<b>Squeak</b> & run"));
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
    EXPECT_EQ(records[1].mapPosition, worldmap::TWorldMapSubfieldCoordinate(32 * 101 + 16, 32 * 99, 6));
    EXPECT_EQ(records[1].color, QColor(0xf0, 0xf0, 0x00));
    EXPECT_TRUE(records[1].text.endsWith(QStringLiteral("\nhello"))) << "the header line comes first";
}

TEST_F(TalkMessageTest, TheBubbleGoesWhenItsLinesHaveRunOut)
{
    talk(2, QStringLiteral("Tom"), QStringLiteral("psst"));
    talk(2, QStringLiteral("Tom"), QStringLiteral("listen"));
    ASSERT_EQ(bubbles().size(), 1U);
    EXPECT_TRUE(bubbles()[0].text.endsWith(QStringLiteral("\npsst\nlisten")));

    m_pTexts->update(m_pClock->now + 3200);
    EXPECT_EQ(bubbles()[0].text.count(QLatin1Char('\n')), 1) << "the shorter line ran out first";
    m_pTexts->update(m_pClock->now + 3300);
    EXPECT_TRUE(bubbles().empty());
}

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
    setOption(row.option, row.optionValue);
    talk(row.mode, row.speaker, QStringLiteral("words"));
    EXPECT_EQ(bubbles().size(), row.bubble ? 1U : 0U);
}

const QString Player = QStringLiteral("mira STONEHAND");
const QString Other = QStringLiteral("Tom");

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
    EXPECT_FALSE(m_pTexts->hasSpeechBubbles());
}

} // namespace
