#include "gameservertestserver/TTestServerKey.h"
#include "network/connection/TUnencryptedRawMessageStream.h"
#include "network/packet/ConnectionTypes.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/processor/TProtocolClientMessageProcessor.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/writer/TLoginEncryptionSettings.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/crypto/TRsaHelper.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <functional>
#include <gtest/gtest.h>

using dravo::network::EConnectionsUsed;
using dravo::network::TGameserverNetworkPacket;
using dravo::protocol::TProtobufClientMessageTranslator;
using dravo::protocol::TProtocolClientMessageProcessor;
namespace pp = dravo::protobuf::protocol;

namespace {

// One key for the whole suite: making it takes a while.
const dravo::testserver::TTestServerKey &testKey()
{
    static const dravo::testserver::TTestServerKey key;
    return key;
}

template<typename TExtension, typename TFill>
std::shared_ptr<pp::GameclientMessage> message(int type, const TExtension &extension, TFill fill)
{
    auto pMessage = std::make_shared<pp::GameclientMessage>();
    pMessage->set_type(type);
    fill(pMessage->MutableExtension(extension));
    return pMessage;
}

template<typename TExtension>
std::shared_ptr<pp::GameclientMessage> message(int type, const TExtension &extension)
{
    return message(type, extension, [](auto *) {});
}

class ClientMessageProcessorTest : public ::testing::Test {
protected:
    ClientMessageProcessorTest() { m_pStream->open(QIODevice::ReadWrite); }

    std::optional<TGameserverNetworkPacket> process(const std::shared_ptr<pp::GameclientMessage> &pMessage)
    {
        return m_processor.processMessage(pMessage);
    }

    QByteArray written(const std::function<void(TProtobufClientMessageTranslator &)> &write)
    {
        write(*m_pTranslator);
        m_pStream->seek(0);
        const QByteArray bytes = m_pStream->readAllData();
        m_pStream->discardReadData();
        return bytes;
    }

    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pStream =
        std::make_shared<dravo::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<dravo::shared::TRsaHelper> m_pRsa =
        dravo::protocol::TLoginEncryptionSettings { QString::fromLatin1(testKey().modulus().toHex()) }
            .makeRsaHelper();
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator =
        std::make_shared<TProtobufClientMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolWriter>(
                std::make_shared<dravo::shared::TIODeviceWriter>(m_pStream)),
            m_pRsa, std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>());
    TProtocolClientMessageProcessor m_processor { m_pTranslator, m_pStream };
};

struct PacketRow {
    const char *name;
    std::function<std::shared_ptr<pp::GameclientMessage>()> make;
    QByteArray payload;
    EConnectionsUsed connectionsUsed;
};

class ClientPacketTest : public ClientMessageProcessorTest,
                         public ::testing::WithParamInterface<PacketRow> { };

TEST_P(ClientPacketTest, WritesOpcodeAndBodyAndChoosesTheConnections)
{
    const std::optional<TGameserverNetworkPacket> packet = process(GetParam().make());
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->data.toHex(), GetParam().payload.toHex());
    EXPECT_EQ(packet->kind, TGameserverNetworkPacket::Enciphered);
    EXPECT_EQ(packet->connectionsUsed, GetParam().connectionsUsed);
    EXPECT_EQ(packet->sequence, 0u);
    EXPECT_EQ(m_pStream->size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Messages, ClientPacketTest,
    ::testing::Values(PacketRow { "GoNorth", [] { return message(101, pp::gameclient_go_north); },
                          QByteArray::fromHex("65"), EConnectionsUsed::BothConnections },
        PacketRow { "Ping", [] { return message(29, pp::gameclient_ping); }, QByteArray::fromHex("1d"),
            EConnectionsUsed::BothConnections },
        PacketRow { "ConnectionPingBackUnprotected",
            [] {
                return message(28, pp::gameclient_connection_ping_back, [](auto *p) {
                    p->set_connection_type(dravo::network::protocolConnectionType(
                        dravo::network::EConnectionType::UnprotectedConnection));
                });
            },
            QByteArray::fromHex("1c"), EConnectionsUsed::UnprotectedOnly },
        PacketRow { "ConnectionPingBackProtected",
            [] {
                return message(28, pp::gameclient_connection_ping_back, [](auto *p) {
                    p->set_connection_type(dravo::network::protocolConnectionType(
                        dravo::network::EConnectionType::ProtectedConnection));
                });
            },
            QByteArray::fromHex("1c"), EConnectionsUsed::ProtectedOnly },
        PacketRow { "BuyToContainerChanged",
            [] {
                return message(
                    16, pp::gameclient_buy_to_container_changed, [](auto *p) { p->set_enabled(true); });
            },
            QByteArray::fromHex("1001"), EConnectionsUsed::BothConnections },
        // The extension decides what is written, also under a wrong type.
        PacketRow { "TypeDisagreeingWithItsExtension", [] { return message(102, pp::gameclient_stop); },
            QByteArray::fromHex("66"), EConnectionsUsed::BothConnections }),
    [](const auto &info) { return std::string(info.param.name); });

struct UnwritableRow {
    const char *name;
    std::function<std::shared_ptr<pp::GameclientMessage>()> make;
};

class UnwritableMessageTest : public ClientMessageProcessorTest,
                              public ::testing::WithParamInterface<UnwritableRow> { };

TEST_P(UnwritableMessageTest, IsNotSentAndLeavesNothingBehind)
{
    EXPECT_FALSE(process(GetParam().make()));
    EXPECT_EQ(m_pStream->size(), 0);
    const std::optional<TGameserverNetworkPacket> next = process(message(30, pp::gameclient_ping_back));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->data, QByteArray::fromHex("1e"));
}

INSTANTIATE_TEST_SUITE_P(Messages, UnwritableMessageTest,
    ::testing::Values(UnwritableRow { "TypeWithoutExtension",
                          [] {
                              auto pMessage = std::make_shared<pp::GameclientMessage>();
                              pMessage->set_type(140);
                              return pMessage;
                          } },
        UnwritableRow { "EmptyContainer", [] { return std::make_shared<pp::GameclientMessage>(); } },
        UnwritableRow { "ExtensionWithoutWriter", [] { return message(169, pp::gameclient_disband_party); } },
        UnwritableRow { "LoginBlockTooLongForTheKey",
            [] {
                return message(10, pp::gameclient_login,
                    [](auto *p) { p->mutable_block()->set_session_key(std::string(120, 's')); });
            } }),
    [](const auto &info) { return std::string(info.param.name); });

class LoginMessageTest : public ClientMessageProcessorTest {
protected:
    static std::shared_ptr<pp::GameclientMessage> login(quint32 clientType)
    {
        return message(10, pp::gameclient_login, [clientType](pp::GameclientMessageLogin *p) {
            p->set_client_type(clientType);
            p->set_protocol_version(0x0514);
            p->set_client_version(13100);
            p->set_connection_type(dravo::network::protocolConnectionType(
                dravo::network::EConnectionType::UnprotectedConnection));
            pp::LoginRSAEncryptedBlock *pBlock = p->mutable_block();
            pBlock->set_xtea_key(QByteArray::fromHex("00112233445566778899aabbccddeeff").toStdString());
            pBlock->set_session_key(std::string(30, 'k'));
            pBlock->set_character_name("Sir Knight");
            pBlock->set_email_address("a@b.c");
            pBlock->set_password("secret");
            pBlock->set_challenge_timestamp(0x0A0B0C0D);
            pBlock->set_challenge_random_number(0x1FF);
        });
    }
};

TEST_F(LoginMessageTest, WritesTheHeaderAndTheSessionKeyFormOfTheBlock)
{
    const std::optional<TGameserverNetworkPacket> packet = process(login(2));
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->kind, TGameserverNetworkPacket::Login);
    EXPECT_EQ(packet->connectionsUsed, EConnectionsUsed::NoConnection);
    ASSERT_EQ(packet->data.size(), 142);
    EXPECT_EQ(packet->data.left(14).toHex(), QByteArray("0a020014052c3300000000000001"));

    const QByteArray plaintext = testKey().decrypt(packet->data.right(128));
    const QByteArray expected = QByteArray::fromHex("00") +
        QByteArray::fromHex("00112233445566778899aabbccddeeff") + QByteArray::fromHex("001e00") +
        QByteArray(30, 'k') + QByteArray::fromHex("0a00") + "Sir Knight" + QByteArray::fromHex("0d0c0b0aff");
    ASSERT_EQ(expected.size(), 67);
    EXPECT_EQ(plaintext.left(67).toHex(), expected.toHex());
}

TEST_F(LoginMessageTest, ClientTypeFourSendsTheCredentials)
{
    const std::optional<TGameserverNetworkPacket> packet = process(login(4));
    ASSERT_TRUE(packet);
    const QByteArray plaintext = testKey().decrypt(packet->data.right(128));
    const QByteArray strings = QByteArray::fromHex("0500") + "a@b.c" + QByteArray::fromHex("0a00") +
        "Sir Knight" + QByteArray::fromHex("0600") + "secret" + QByteArray::fromHex("0000");
    EXPECT_EQ(plaintext.mid(18, strings.size()).toHex(), strings.toHex());
    EXPECT_EQ(plaintext.mid(18 + strings.size(), 5).toHex(), "0d0c0b0aff");
}

TEST_F(LoginMessageTest, TheSameBlockEnciphersDifferentlyEachTime)
{
    const std::optional<TGameserverNetworkPacket> first = process(login(2));
    const std::optional<TGameserverNetworkPacket> second = process(login(2));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->data.right(128), second->data.right(128));
    EXPECT_EQ(first->data.left(14), second->data.left(14));
}

TEST_F(LoginMessageTest, TheSecondaryLoginCarriesItsConnectionAndBlock)
{
    const std::optional<TGameserverNetworkPacket> packet =
        process(message(11, pp::gameclient_secondary_login, [](pp::GameclientMessageSecondaryLogin *p) {
            p->set_connection_type(dravo::network::protocolConnectionType(
                dravo::network::EConnectionType::UnprotectedConnection));
            p->mutable_block()->set_session_key_digest(std::string(40, 'A'));
            p->mutable_block()->set_secondary_login_text("ready");
        }));
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->kind, TGameserverNetworkPacket::Login);
    ASSERT_EQ(packet->data.size(), 130);
    EXPECT_EQ(packet->data.left(2).toHex(), "0b01");
    const QByteArray expected =
        QByteArray::fromHex("002800") + QByteArray(40, 'A') + QByteArray::fromHex("0500") + "ready";
    EXPECT_EQ(testKey().decrypt(packet->data.right(128)).left(expected.size()).toHex(), expected.toHex());
}

TEST(LoginEncryptionSettingsTest, AModulusThatIsNot256HexDigitsIsRefused)
{
    for (const QString &modulus : { QString(255, '7'), QString(256, 'g'), QString() }) {
        try {
            dravo::protocol::TLoginEncryptionSettings { modulus }.makeRsaHelper();
            ADD_FAILURE() << "accepted " << modulus.toStdString();
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "The game server's public modulus must be 256 hexadecimal digits");
        }
    }
}

struct TripleRow {
    const char *name;
    std::function<void(pp::ObjectPosition &, pp::ObjectIdentifier &)> fill;
    QByteArray bytes;
};

class ObjectTripleTest : public ClientMessageProcessorTest,
                         public ::testing::WithParamInterface<TripleRow> { };

TEST_P(ObjectTripleTest, WritesPositionTypeAndStackPosition)
{
    pp::ObjectPosition position;
    pp::ObjectIdentifier identifier;
    identifier.set_type_id(0x0BB8);
    GetParam().fill(position, identifier);
    EXPECT_EQ(written([&](auto &translator) { translator.writeObjectTriple(position, identifier); }).toHex(),
        GetParam().bytes.toHex());
}

INSTANTIATE_TEST_SUITE_P(Positions, ObjectTripleTest,
    ::testing::Values(TripleRow { "ContainerSlot",
                          [](auto &p, auto &) {
                              p.mutable_container()->set_container_id(3);
                              p.mutable_container()->set_slot(5);
                          },
                          QByteArray::fromHex("ffff430005b80b05") },
        TripleRow { "ContainerSpecialSlot254",
            [](auto &p, auto &) {
                p.mutable_container()->set_container_id(255);
                p.mutable_container()->set_special_slot_254(true);
            },
            QByteArray::fromHex("ffff3f01feb80b00") },
        TripleRow { "InventorySlot", [](auto &p, auto &) { p.mutable_inventory()->set_slot(6); },
            QByteArray::fromHex("ffff060000b80b06") },
        TripleRow { "MapFieldWithStackPosition",
            [](auto &p, auto &) {
                auto *pMap = p.mutable_worldmap();
                pMap->mutable_coordinate()->set_x(32000);
                pMap->mutable_coordinate()->set_y(31000);
                pMap->mutable_coordinate()->set_z(7);
                pMap->set_stack_position(2);
            },
            QByteArray::fromHex("007d187907b80b02") },
        TripleRow { "UnknownLocationTakesTheDataByte",
            [](auto &p, auto &i) {
                p.set_unknown_location(true);
                i.set_data(9);
            },
            QByteArray::fromHex("ffff000000b80b09") },
        TripleRow { "DepotSearchInbox", [](auto &p, auto &) { p.mutable_depot_search_inbox()->set_index(7); },
            QByteArray::fromHex("ffff210007b80b00") },
        TripleRow { "NoPosition", [](auto &, auto &) {}, QByteArray::fromHex("0000000000b80b00") }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientMessageProcessorTest, AContainerNumberAboveAByteIsRejectedNotWrapped)
{
    pp::ObjectPosition position;
    position.mutable_container()->set_container_id(256);
    position.mutable_container()->set_slot(1);
    try {
        written([&](auto &translator) { translator.writeObjectPosition(position); });
        FAIL() << "container 256 was written";
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "Container number 256 is out of range");
    }
    m_pStream->seek(0);
    EXPECT_EQ(m_pStream->readAllData(), QByteArray());
}

} // namespace
