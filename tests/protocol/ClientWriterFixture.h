#pragma once

#include "network/connection/TUnencryptedRawMessageStream.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/processor/TProtocolClientMessageProcessor.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QByteArray>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// Runs typed client messages through the real processor and translator and
// hands back the payload that would be sent.
namespace clientwriter {

namespace pp = dravo::protobuf::protocol;

// The one object type that carries an upgrade tier in every table.
constexpr quint16 UpgradeableTypeId = 0x0BB8;

using TMake = std::function<std::shared_ptr<pp::GameclientMessage>()>;

// A message of the extension's type; the extension number is the opcode.
template<typename TExtension, typename TFill>
TMake make(const TExtension &extension, TFill fill)
{
    return [&extension, fill] {
        auto pMessage = std::make_shared<pp::GameclientMessage>();
        pMessage->set_type(extension.number());
        fill(pMessage->MutableExtension(extension));
        return pMessage;
    };
}

template<typename TExtension>
TMake make(const TExtension &extension)
{
    return make(extension, [](auto *) {});
}

inline void setCoordinate(pp::Coordinate *pCoordinate, quint32 x, quint32 y, quint32 z)
{
    pCoordinate->set_x(x);
    pCoordinate->set_y(y);
    pCoordinate->set_z(z);
}

inline std::string repeatedHex(const std::string &hex, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += hex;
    return out;
}

struct WriterRow {
    const char *name;
    TMake make;
    // Hex digits; blanks only group the fields.
    std::string payload;
};

struct RefusedRow {
    const char *name;
    TMake make;
    const char *error;
};

class ClientWriterTest : public ::testing::Test {
protected:
    ClientWriterTest()
    {
        m_pStream->open(QIODevice::ReadWrite);
        dravo::protocol::TSpecialAppearancesForProtocolParsing specialAppearances;
        specialAppearances.upgradeable = { UpgradeableTypeId };
        m_pTranslator->setSpecialAppearances(specialAppearances);
    }

    std::optional<dravo::network::TGameserverNetworkPacket> process(
        const std::shared_ptr<pp::GameclientMessage> &pMessage)
    {
        return m_processor.processMessage(pMessage);
    }

    void expectPayload(const WriterRow &row)
    {
        const auto packet = process(row.make());
        ASSERT_TRUE(packet) << row.name;
        EXPECT_EQ(packet->data.toHex(), QByteArray::fromHex(QByteArray::fromStdString(row.payload)).toHex())
            << row.name;
    }

    // The writer's error names the fault; the processor sends nothing and
    // keeps no bytes of the refused message for the next one.
    void expectRefused(const RefusedRow &row)
    {
        try {
            m_pTranslator->translate(row.make());
            ADD_FAILURE() << row.name << " was written";
        } catch (const std::exception &error) {
            EXPECT_STREQ(error.what(), row.error) << row.name;
        }
        m_pStream->seek(0);
        m_pStream->readAllData();
        m_pStream->discardReadData();
        EXPECT_FALSE(process(row.make())) << row.name;
        EXPECT_EQ(m_pStream->size(), 0) << row.name;
    }

    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pStream =
        std::make_shared<dravo::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<dravo::protocol::TProtobufClientMessageTranslator> m_pTranslator =
        std::make_shared<dravo::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolWriter>(
                std::make_shared<dravo::shared::TIODeviceWriter>(m_pStream)),
            nullptr, std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>());
    dravo::protocol::TProtocolClientMessageProcessor m_processor { m_pTranslator, m_pStream };
};

class WriterTableTest : public ClientWriterTest, public ::testing::WithParamInterface<WriterRow> { };

class RefusedTableTest : public ClientWriterTest, public ::testing::WithParamInterface<RefusedRow> { };

struct RowName {
    template<typename TInfo>
    std::string operator()(const TInfo &info) const
    {
        return info.param.name;
    }
};

} // namespace clientwriter
