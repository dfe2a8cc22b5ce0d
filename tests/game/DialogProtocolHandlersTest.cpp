/*
 * Feeds server messages, written as hex strings, through the protocol queue into the handlers for
 * text editing, modal dialogs and blessings. The rig's deliver call makes the queue emit a
 * received signal, the connected handler slot turns it into a dialog request, and a signal spy
 * keeps the arguments. Answers go the other way: a send signal of the handler reaches the queue,
 * and the bytes end up in sentPayloads. Messages that must fail go through refusal, which returns
 * the error text.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "game/blessings/TBlessingsProtocolMessageHandler.h"
#include "game/blessings/TQmlBlessingDialogData.h"
#include "game/edittext/TEditTextProtocolMessageHandler.h"
#include "game/modaldialog/TServerModalDialogProtocolMessageHandler.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "support/GeneratedAppearances.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::game;
using dravo::protocol::TProtocolMessageQueue;

class EditTextHandlerTest : public ::testing::Test {
protected:
    EditTextHandlerTest()
    {
        // The constructor body runs after the members are built, so queue and handler both exist
        // here. The last connection points from handler to queue; without it an answer would not
        // reach sentPayloads.
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedEditTextMessage, m_pHandler.get(),
            &TEditTextProtocolMessageHandler::handleEditTextMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedEditListMessage, m_pHandler.get(),
            &TEditTextProtocolMessageHandler::handleEditListMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedEditGuildMessageMessage,
            m_pHandler.get(), &TEditTextProtocolMessageHandler::handleEditGuildMessageMessage);
        QObject::connect(m_pHandler.get(), &TEditTextProtocolMessageHandler::sendEditList, &m_Rig.queue,
            &TProtocolMessageQueue::sendEditList);
    }

    TProtocolRig m_Rig;
    // Must stay above m_pHandler, whose initialiser passes this pointer on.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pHandler =
        std::make_shared<TEditTextProtocolMessageHandler>(makeGeneratedAppearanceFactory(), m_pClock);
};

TEST_F(EditTextHandlerTest, HandsTheTextOfAnObjectToTheDialogAsItWasWritten)
{
    QSignalSpy requested(m_pHandler.get(), &TEditTextProtocolMessageHandler::requestEditTextDialog);
    m_pClock->now = 4242;

    // After the type byte come the id in four bytes, the object type, its count 05, 500, the text,
    // the name, a flag and the date. The signal orders them differently: the text precedes 500,
    // and type and count arrive merged into the object in argument 3.
    m_Rig.deliver("96" + uintHex(7, 4) + uintHex(dravo::assetgenerator::generatedappearances::GoldCoin, 2) +
        "05" + uintHex(500, 2) + textHex("<b>Dear</b> Anna") + textHex("Bob") + "01" + textHex("2024-01-02"));

    ASSERT_EQ(requested.count(), 1);
    // Refers into the spy's own list, so it is read in full before the next message adds an entry.
    const QList<QVariant> &arguments = requested.at(0);
    EXPECT_EQ(arguments.at(0).value<TEditIdentifier>(), 7u);
    EXPECT_EQ(arguments.at(1).toString(), "<b>Dear</b> Anna");
    EXPECT_EQ(arguments.at(2).value<std::size_t>(), 500u);
    const auto pInstance =
        arguments.at(3).value<std::shared_ptr<dravo::appearances::TObjectAppearanceInstance>>();
    // A failed cast gives null, and the assertion below ends the test before getCount would be
    // called on it.
    const auto pCoins =
        std::dynamic_pointer_cast<dravo::appearances::TCumulativeObjectAppearanceInstance>(pInstance);
    ASSERT_TRUE(pCoins);
    EXPECT_EQ(pCoins->getCount(), 5);
    EXPECT_EQ(arguments.at(4).toString(), "Bob");
    EXPECT_TRUE(arguments.at(5).toBool());
    EXPECT_EQ(arguments.at(6).toString(), "2024-01-02");
    // The tags arrive unescaped, so the text has to be displayed as plain; as rich text they would
    // turn into formatting.
    EXPECT_EQ(TEditTextProtocolMessageHandler::TextFormat, Qt::PlainText);

    // A request without an object still gets one, of no known type.
    m_pHandler->handleEditTextMessage({});
    ASSERT_EQ(requested.count(), 2);
    EXPECT_TRUE(
        requested.at(1).at(3).value<std::shared_ptr<dravo::appearances::TObjectAppearanceInstance>>());
}

TEST_F(EditTextHandlerTest, AListOfAnUnknownTypeIsRefused)
{
    QSignalSpy requested(m_pHandler.get(), &TEditTextProtocolMessageHandler::requestEditListDialog);

    // Kind 04 is unknown, and the message has to fail before a dialog is requested. The same
    // handler then accepts kind 03, so a refusal leaves it usable.
    EXPECT_THAT(m_Rig.refusal("97"
                              "04" +
                    uintHex(9, 4) + textHex("Anna")),
        testing::HasSubstr("unhandled enum value of EEditListType"));
    EXPECT_EQ(requested.count(), 0);

    m_Rig.deliver("97"
                  "03" +
        uintHex(9, 4) + textHex("Anna\nBob"));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).value<TEditIdentifier>(), 9u);
    EXPECT_EQ(requested.at(0).at(1).toString(), "Anna\nBob");
    EXPECT_EQ(requested.at(0).at(2).value<EEditListType>(), EditListType3);
}

TEST_F(EditTextHandlerTest, AnswersTravelTheSendSignalsToTheServer)
{
    QSignalSpy requested(m_pHandler.get(), &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog);
    m_Rig.deliver("ae" + textHex("Meet at noon"));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "Meet at noon");

    dravo::protobuf::protocol::GameclientMessageEditList answer;
    answer.set_list_kind(toEditListType(2));
    answer.set_value_2(9);
    answer.set_text("Anna");
    // The queue writes the type byte 8a, the kind in one byte, the id in four and the text, which
    // is the layout of the incoming list request as well.
    emit m_pHandler->sendEditList(answer);
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "8a"
                                    "02" +
            uintHex(9, 4) + textHex("Anna") }));
    // Kind 3 was accepted in the test above, so 4 is the first value past it; -1 would slip
    // through a check of the upper bound alone.
    EXPECT_THROW(toEditListType(4), dravo::shared::TUnhandledEnumValue);
    EXPECT_THROW(toEditListType(-1), dravo::shared::TUnhandledEnumValue);
}

TEST(ServerModalDialogHandlerTest, KeepsButtonsAndChoicesInOrderAndTheTextRaw)
{
    TProtocolRig rig;
    TServerModalDialogProtocolMessageHandler handler;
    QObject::connect(&rig.queue, &TProtocolMessageQueue::receivedShowModalDialogMessage, &handler,
        &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage);
    QSignalSpy opened(&handler, &TServerModalDialogProtocolMessageHandler::openModalDialog);

    // On the wire a button or choice is its label followed by a one-byte id, while the data holds
    // the id first. Of the two 02 bytes in a row, the first is the id of button B and the second
    // the number of choices. The closing bytes carry the escape and enter buttons and the flag to
    // stay open.
    rig.deliver("fa" + uintHex(77, 4) + textHex("Ferry") + textHex("<i>Where</i> to?") + "02" + textHex("A") +
        "01" + textHex("B") + "02" + "02" + textHex("X") + "07" + textHex("Y") + "09" +
        "01"
        "00"
        "01");

    ASSERT_EQ(opened.count(), 1);
    const auto dialog = opened.at(0).at(0).value<TServerModalDialogData>();
    EXPECT_EQ(dialog.dialogId, 77u);
    EXPECT_EQ(dialog.title, "Ferry");
    EXPECT_EQ(dialog.text, "<i>Where</i> to?");
    EXPECT_EQ(dialog.textFormat, Qt::PlainText);
    using TEntries = std::vector<std::pair<std::uint32_t, QString>>;
    EXPECT_EQ(dialog.buttons, (TEntries { { 1, "A" }, { 2, "B" } }));
    EXPECT_EQ(dialog.choices, (TEntries { { 7, "X" }, { 9, "Y" } }));
    // Escape and enter get different values, so mixing them up would show.
    EXPECT_EQ(dialog.defaultEscapeButtonIndex, 1);
    EXPECT_EQ(dialog.defaultEnterButtonIndex, 0);
    EXPECT_TRUE(dialog.keepOpenWhenSessionEnds);
}

class BlessingsHandlerTest : public ::testing::Test {
protected:
    BlessingsHandlerTest()
    {
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedBlessingsDialogMessage, &m_Handler,
            &TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage);
        QObject::connect(&m_Handler, &TBlessingsProtocolMessageHandler::sendBlessingsDialog, &m_Rig.queue,
            &TProtocolMessageQueue::sendBlessingsDialog);
    }

    // Blessing counts, then promoted, reduction, PvP, PvE, backpack and item
    // loss, skull, amulet of loss and the history.
    static std::string message(const std::string &counts, const std::string &history, bool skull = false,
        bool amulet = false, const std::string &pvp = "1e1e")
    {
        // The fixed bytes are hex: 1e is a reduction of 30, 0f is 15 for PvE, 64 and 0a are losses
        // of 100 and 10. Both counts and history must begin with their number of entries, so an
        // empty list is 00, not an empty string.
        return "9b" + counts +
            "01"
            "1e" +
            pvp +
            "0f"
            "64"
            "0a" +
            (skull ? "01" : "00") + (amulet ? "01" : "00") + history;
    }

    TProtocolRig m_Rig;
    TBlessingsProtocolMessageHandler m_Handler;
    QSignalSpy m_Requested { &m_Handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog };
};

TEST_F(BlessingsHandlerTest, TurnsTheMessageIntoTheDialogData)
{
    // A blessing is a two-byte value, its charges and its charges from the store: 0302 gives 3 and
    // 2. A history entry is a four-byte time, a kind and a text; kind 00 reads as lost, 06 as
    // gained.
    m_Rig.deliver(message("02" + uintHex(1, 2) + "0302" + uintHex(256, 2) + "0000",
        "02" + uintHex(0, 4) + "00" + textHex("lost") + uintHex(1700000000, 4) + "06" + textHex("gained")));

    ASSERT_EQ(m_Requested.count(), 1);
    const auto data = m_Requested.at(0).at(0).value<TBlessingDialogData>();
    ASSERT_EQ(data.blessings.size(), 2u);
    EXPECT_EQ(data.blessings[0].blessing, 1);
    EXPECT_EQ(data.blessings[0].charges, 3);
    EXPECT_EQ(data.blessings[0].chargesFromStore, 2);
    EXPECT_EQ(data.blessings[1].blessing, 256);
    EXPECT_TRUE(data.promoted);
    EXPECT_EQ(data.promotionLossReduction, 30);
    EXPECT_EQ(data.pveDeath, 15);
    // The message has just two loss bytes, yet four figures come out of them: 100, 10, 10 and 1.
    EXPECT_EQ(data.backpackLossFirst, 100);
    EXPECT_EQ(data.itemLossFirst, 10);
    EXPECT_EQ(data.backpackLossSecond, 10);
    EXPECT_EQ(data.itemLossSecond, 1);

    TQmlBlessingDialogData qml(data, false);
    const auto blessings = qml.getBlessingsWithCharges();
    ASSERT_EQ(blessings.size(), 1) << "the adventurer's blessing has no tile";
    EXPECT_EQ(blessings[0]->property("blessingImage").toString(), "image://blessings-icons/7");
    const auto history = qml.getBlessingHistory();
    ASSERT_EQ(history.size(), 2);
    EXPECT_FALSE(history[0]->property("blessingWasGained").toBool());
    EXPECT_TRUE(history[1]->property("blessingWasGained").toBool());
    // The local date and time of the epoch's start, with the local zone's name.
    EXPECT_TRUE(QRegularExpression(R"(^(1970-01-01|1969-12-31), \d\d:\d\d:00 \S+$)")
                    .match(history[0]->property("timestamp").toString())
                    .hasMatch())
        << history[0]->property("timestamp").toString().toStdString();

    EXPECT_EQ(qml.getPromotionLossReductionText(), "blessings_dialog_nopremium_promoted");
    QSignalSpy premiumChanged(&qml, &TQmlBlessingDialogData::premiumStatusChanged);
    qml.setPremium(true);
    // Setting the same value again must stay silent, hence a count of 1.
    qml.setPremium(true);
    EXPECT_EQ(premiumChanged.count(), 1);
    EXPECT_EQ(qml.getPromotionLossReductionText(), "blessings_dialog_premium_promoted");
    // Equal PvP bytes, 1e and 1e, select the single-chance sentence. Blessing 1, which got no
    // tile, shows up here as the last sentence.
    EXPECT_EQ(qml.getDeathPenaltyText(),
        (QStringList { "blessings_dialog_pvp_death_single_chance", "blessings_dialog_pve_death",
            "blessings_dialog_backpack_loss_pvp_pve", "blessings_dialog_items_loss_pvp_pve",
            "blessings_dialog_adventurers_blessing" }));
}

TEST_F(BlessingsHandlerTest, SkullAndAmuletAddTheirSentences)
{
    // The PvP bytes 0a and 14 are 10 and 20; as they differ, the range sentence replaces the
    // single chance.
    m_Rig.deliver(message("01" + uintHex(1, 2) + "0000", "00", true, true, "0a14"));
    ASSERT_EQ(m_Requested.count(), 1);
    TQmlBlessingDialogData qml(m_Requested.at(0).at(0).value<TBlessingDialogData>(), true);
    EXPECT_EQ(qml.getDeathPenaltyText(),
        (QStringList { "blessings_dialog_pvp_death_range_chance", "blessings_dialog_pve_death",
            "blessings_dialog_backpack_loss_pvp_pve", "blessings_dialog_items_loss_pvp_pve",
            "blessings_dialog_amulet_of_loss_disabled_by_skull", "blessings_dialog_has_skull" }));
}

TEST_F(BlessingsHandlerTest, UnknownBlessingsAndEventsDropTheWholeMessage)
{
    // Value 3 fits the two-byte field but is no known blessing. EndsWith tells the two refusals
    // apart, because the first text is also the beginning of the second.
    EXPECT_THAT(m_Rig.refusal(message("01" + uintHex(3, 2) + "0000", "00")),
        testing::EndsWith("unhandled enum value of blessing"));
    EXPECT_THAT(m_Rig.refusal(message("00", "01" + uintHex(5, 4) + "07" + textHex("?"))),
        testing::EndsWith("unhandled enum value of blessing event kind"));
    EXPECT_EQ(m_Requested.count(), 0);

    // Two zero counts form a valid message, so the dialog opens without blessings or history. The
    // answer below has no fields and consists of its type byte cf.
    m_Rig.deliver(message("00", "00"));
    EXPECT_EQ(m_Requested.count(), 1);
    emit m_Handler.sendBlessingsDialog({});
    EXPECT_EQ(m_Rig.sentPayloads, (std::vector<std::string> { "cf" }));
}

} // namespace
