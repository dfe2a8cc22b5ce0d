/*
 * Checks the highscores protocol handler in both directions. Replies travel as hex bytes through
 * the message queue, or as ready messages straight into the handler, and end up in the storage,
 * which signals an update or an error; requests go from the handler through the queue and are
 * compared byte by byte. A reply is stored step by step as it is read, so the tests also fix what
 * remains when a value is refused halfway.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "highscores/handlers/THighscoresProtocolMessageHandler.h"
#include "highscores/storage/THighscoresStorage.h"
#include "proto/SocialMessages.pb.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::highscores::EValueType;
using dravo::highscores::THighscoresProtocolMessageHandler;
using dravo::highscores::THighscoresStorage;

// The server's highscores reply as it travels: opcode 177, then the fields
// in the order the translator reads them.
std::string replyHex(const std::string &entriesHex, int entryCount)
{
    // Lists carry a count ahead of their items: 02 before the two worlds, 01 before the one world
    // type. The selected world, vocation and category each follow their list, so Aurelia appears
    // again after the worlds and 0c (12) again after the categories. The vocation -1 travels as
    // 0xffffffff in four bytes; page and page count take two bytes each, the entry count one.
    return "b1"
           "00" // data follows
           "02" +
        textHex("Aurelia") + textHex("Brinmoor") + textHex("Aurelia") +
        "01"
        "02" // world types: hardcore
        "00" // unused filter
        "02" +
        uintHex(0xffffffff, 4) + textHex("All") + uintHex(1, 4) + textHex("Knights") + uintHex(1, 4) +
        "02"
        "05" +
        textHex("Experience") + "0c" + textHex("Magic") + "0c" + uintHex(2, 2) + uintHex(3, 2) +
        uintHex(entryCount, 1) + entriesHex +
        "01" // select the second row
        "01" // loyalty titles shown
        "02" // score
        + uintHex(300, 4); // worked out five minutes ago
}

// One row of the list, without a count: replyHex writes that, so its caller must pass the number
// of rows joined together. The level takes two bytes, and the 01 after it marks the player's own
// character.
std::string entryHex(unsigned rank, const std::string &name, unsigned vocationByte, unsigned long long score)
{
    return uintHex(rank, 4) + textHex(name) + textHex("Warden") + uintHex(vocationByte, 1) +
        textHex("Aurelia") + uintHex(48, 2) + "01" + uintHex(score, 8);
}

class HighscoresProtocolHandlerTest : public testing::Test {
protected:
    HighscoresProtocolHandlerTest()
    {
        using Queue = dravo::protocol::TProtocolMessageQueue;
        // The queue and the handler are joined both ways, so a delivered reply reaches the storage
        // and a request reaches the rig as bytes.
        QObject::connect(&m_Rig.queue, &Queue::receivedHighscoresMessage, &m_Handler,
            &THighscoresProtocolMessageHandler::handleHighscoresMessage);
        QObject::connect(&m_Handler, &THighscoresProtocolMessageHandler::sendHighscoresMessage, &m_Rig.queue,
            &Queue::sendHighscoresMessage);
    }

    // Static, because it runs as a member initialiser and needs nothing of the fixture.
    static std::shared_ptr<TManualClock> makeClock()
    {
        auto pClock = std::make_shared<TManualClock>();
        // Converted before multiplying, since 1700000000 * 1000 does not fit in 32 bits.
        pClock->now = ::shared::TMilliseconds(Now) * 1000;
        return pClock;
    }

    // Calls the handler directly, not through the queue, so an exception reaches the test. Returns
    // the error text, or an empty one when the reply was accepted.
    std::string refusal(const pp::GameserverMessageHighscores &message)
    {
        try {
            m_Handler.handleHighscoresMessage(message);
        } catch (const std::exception &error) {
            return error.what();
        }
        return {};
    }

    static constexpr std::uint32_t Now = 1700000000;

    TProtocolRig m_Rig;
    std::shared_ptr<TManualClock> m_pClock = makeClock();
    std::shared_ptr<THighscoresStorage> m_pStorage = std::make_shared<THighscoresStorage>();
    THighscoresProtocolMessageHandler m_Handler { m_pClock, m_pStorage };
    // Both spies watch the storage, not the handler, so the storage has to be declared before
    // them.
    QSignalSpy m_Updated { m_pStorage.get(), &THighscoresStorage::highScoresUpdated };
    QSignalSpy m_Errors { m_pStorage.get(), &THighscoresStorage::highScoresError };
};

TEST_F(HighscoresProtocolHandlerTest, AReplyIsStoredWholeAndAnnouncedOnce)
{
    // The texts checked below show the mapping of the vocation byte: 11 is a promoted knight, 3 a
    // sorcerer.
    m_Rig.deliver(replyHex(entryHex(21, "Mira Stonehand", 11, 1234567) + entryHex(22, "Tomas", 3, 7), 2));
    EXPECT_EVENTUALLY_EQ(m_Updated.count(), 1);
    EXPECT_EQ(m_Errors.count(), 0);
    const THighscoresStorage &storage = *m_pStorage;
    EXPECT_EQ(storage.worldNames(), (QStringList { "Aurelia", "Brinmoor" }));
    EXPECT_EQ(storage.selectedWorldName(), "Aurelia");
    EXPECT_EQ(storage.selectedWorldTypes(), std::vector<int> { 2 });
    ASSERT_EQ(storage.vocationFilters().size(), 2u);
    // The four bytes ffffffff come back as -1, so the value is read as signed.
    EXPECT_EQ(storage.vocationFilters()[0].value, -1);
    EXPECT_EQ(storage.vocationFilters()[1].name, "Knights");
    EXPECT_EQ(storage.selectedVocationFilter(), 1);
    ASSERT_EQ(storage.categories().size(), 2u);
    EXPECT_EQ(storage.categories()[1].value, 12);
    EXPECT_EQ(storage.selectedCategory(), 12);
    EXPECT_EQ(storage.currentPage(), 2u);
    EXPECT_EQ(storage.totalPages(), 3u);
    ASSERT_EQ(storage.entries().size(), 2u);
    EXPECT_EQ(storage.entries()[0].rank, 21u);
    EXPECT_EQ(storage.entries()[0].characterName, "Mira Stonehand");
    EXPECT_EQ(storage.entries()[0].vocationText, qtTrId("knight_promoted"));
    EXPECT_EQ(storage.entries()[1].vocationText, qtTrId("sorcerer"));
    EXPECT_EQ(storage.entries()[0].score, 1234567);
    EXPECT_EQ(storage.entries()[0].level, 48);
    EXPECT_TRUE(storage.entries()[0].ownCharacter);
    // Counted from 0: the byte 01 selects the second entry, rank 22.
    EXPECT_EQ(storage.selectedIndex(), 1);
    EXPECT_TRUE(storage.showLoyaltyTitle());
    EXPECT_EQ(storage.valueType(), EValueType::Score);
    EXPECT_EQ(storage.lastUpdate(), Now - 300);
}

TEST_F(HighscoresProtocolHandlerTest, AnErrorReplyChangesOnlyTheResultCode)
{
    m_Rig.deliver(replyHex(entryHex(1, "Mira Stonehand", 1, 5), 1));
    // Opcode b1 and result code 01 are the whole message: an error carries no further fields, so
    // the page stored before has to stay.
    m_Rig.deliver("b101");
    EXPECT_EVENTUALLY_EQ(m_Errors.count(), 1);
    EXPECT_EQ(m_Updated.count(), 1);
    EXPECT_EQ(m_pStorage->resultCode(), 1);
    ASSERT_EQ(m_pStorage->entries().size(), 1u);
    EXPECT_EQ(m_pStorage->totalPages(), 3u);
}

TEST_F(HighscoresProtocolHandlerTest, AReplyWithoutEntriesStoresAnEmptyPage)
{
    m_Rig.deliver(replyHex(entryHex(1, "Mira Stonehand", 1, 5), 1));
    // The new page replaces the old one; rows that were merely appended would leave Mira in the
    // list.
    m_Rig.deliver(replyHex("", 0));
    EXPECT_EVENTUALLY_EQ(m_Updated.count(), 2);
    EXPECT_TRUE(m_pStorage->entries().empty());
}

// A value outside its range stops the reply where it stands: what was stored
// before keeps its new value and no signal tells of a half-stored reply.
TEST_F(HighscoresProtocolHandlerTest, AnOutOfRangeValueStopsTheReplyWithoutASignal)
{
    // Accepted first, so that there is an entry whose survival can be checked after a refused
    // reply.
    pp::GameserverMessageHighscores earlier;
    earlier.add_entries()->set_name("Tomas");
    ASSERT_EQ(refusal(earlier), "");
    struct TCase {
        const char *what;
        // A plain function pointer is enough because the lambdas capture nothing; each spoils one
        // field of a message that would otherwise be accepted.
        void (*spoil)(pp::GameserverMessageHighscores &);
        const char *error;
        // Tells how far the handler got: the result code is checked before the worlds are stored,
        // the other values after.
        bool worldsStored;
    } const cases[] = {
        { "result code 3", [](auto &m) { m.set_error_code(3); }, "unhandled enum value", false },
        { "vocation filter 5", [](auto &m) { m.add_vocations()->set_vocation_id(5); }, "unhandled enum value",
            true },
        { "selected vocation 5", [](auto &m) { m.set_selected_vocation(5); }, "unhandled enum value", true },
        { "entry vocation 5", [](auto &m) { m.add_entries()->set_vocation(5); }, "unhandled enum value",
            true },
        { "world type 5", [](auto &m) { m.add_world_types(5); }, "invalid protocol world type enum value",
            true },
        { "value type 3", [](auto &m) { m.set_value_type(3); }, "unhandled enum value", true },
    };
    for (const TCase &c : cases) {
        pp::GameserverMessageHighscores message;
        // The row's own name serves as world name, so the storage shows whether this very message
        // got that far.
        message.add_worlds(c.what);
        c.spoil(message);
        // Drops the update signal of the accepted reply above. m_Errors is not cleared, as no row
        // may raise an error signal.
        m_Updated.clear();
        EXPECT_EQ(refusal(message), c.error) << c.what;
        EXPECT_EQ(m_Updated.count() + m_Errors.count(), 0) << c.what;
        EXPECT_EQ(m_pStorage->worldNames().contains(QString::fromLatin1(c.what)), c.worldsStored) << c.what;
        // The vocation filters are read before the entries, so this refusal leaves the earlier
        // entry in place.
        if (std::string(c.what) == "vocation filter 5") {
            ASSERT_EQ(m_pStorage->entries().size(), 1u);
            EXPECT_EQ(m_pStorage->entries()[0].characterName, "Tomas");
        }
    }
}

TEST_F(HighscoresProtocolHandlerTest, AnEntryLevelKeepsItsLowSixteenBits)
{
    pp::GameserverMessageHighscores message;
    // 70000 - 65536 = 4464. The message field is wider than the two bytes a level has on the wire,
    // so just the low part is kept.
    message.add_entries()->set_level(70000);
    ASSERT_EQ(refusal(message), "");
    EXPECT_EQ(m_pStorage->entries().at(0).level, 4464);
}

// The reply tells the list's age; the storage keeps when it was worked out,
// never before 1970 however old the server says it is.
TEST_F(HighscoresProtocolHandlerTest, TheAgeOfAReplyDatesTheList)
{
    // An age equal to Now gives exactly 0. The largest age exceeds Now, where plain 32-bit
    // subtraction would wrap to 1700000001, one second in the future; the result has to stop at 0.
    const std::pair<std::uint32_t, std::uint32_t> ages[] { { 0, Now }, { 300, Now - 300 }, { Now, 0 },
        { 0xffffffff, 0 } };
    for (const auto &[age, lastUpdate] : ages) {
        pp::GameserverMessageHighscores message;
        message.set_data_age_seconds(age);
        ASSERT_EQ(refusal(message), "");
        EXPECT_EQ(m_pStorage->lastUpdate(), lastUpdate) << "age " << age;
    }
}

// Opcode 177: request type, category, vocation filter, world, world types,
// a byte the dialog leaves 0, the page (for page requests) and 20 entries.
TEST_F(HighscoresProtocolHandlerTest, RequestsCarryTheFiltersAndTwentyEntries)
{
    // Kind 0 asks for a page, so page 3 is written as 0300, low byte first. World types 0 and 4
    // become the count 02 and one byte each, and 14 is 20 in hex.
    m_Handler.requestHighscores(0, 3, 12, QString(), -1, { 0, 4 });
    // Kind 1 leaves the page out: the 2 passed here is not written. After the world come 00 for no
    // world types, 00 for the unused byte and 14.
    m_Handler.requestHighscores(1, 2, 5, QStringLiteral("Aurelia"), 4, {});
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(2));
    EXPECT_EQ(m_Rig.sentPayloads[0], "b1000cffffffff" + textHex("") + "020004" + "00" + "0300" + "14");
    EXPECT_EQ(m_Rig.sentPayloads[1], "b1010504000000" + textHex("Aurelia") + "00" + "00" + "14");
}

TEST_F(HighscoresProtocolHandlerTest, ARequestWithAnInvalidFilterSendsNothing)
{
    QSignalSpy sent(&m_Handler, &THighscoresProtocolMessageHandler::sendHighscoresMessage);
    // World types run from 0 to 4, so 5 and -1 are the nearest values outside. The valid 0 in
    // front shows that one bad type stops the whole request.
    for (const int worldType : { 5, -1 }) {
        // The inner catch checks the text and throws again, so that EXPECT_THROW can still check
        // the type.
        EXPECT_THROW(
            try {
                m_Handler.requestHighscores(0, 1, 0, {}, -1, { 0, worldType });
            } catch (const std::invalid_argument &error) {
                EXPECT_STREQ(error.what(), "invalid game world type enum value");
                throw;
            },
            std::invalid_argument);
    }
    // Vocation filters run from -1 to 4. They fail with runtime_error, world types with
    // invalid_argument, which is a logic_error, so one catch for both has to name std::exception.
    for (const int vocation : { 5, -2 }) {
        EXPECT_THROW(
            try { m_Handler.requestHighscores(0, 1, 0, {}, vocation, {}); } catch (
                const std::runtime_error &error) {
                EXPECT_STREQ(error.what(), "unhandled enum value");
                throw;
            },
            std::runtime_error);
    }
    // Covers all four calls above: the filters are checked before the signal is emitted, so no
    // partly filled request goes out.
    EXPECT_EQ(sent.count(), 0);
}

} // namespace
