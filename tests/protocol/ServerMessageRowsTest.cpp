#include "ServerMessageRows.h"

#include "TranslatorFixture.h"

#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;

pp::GameserverMessage expectedMessage(const TMessageRow &row, const QByteArray &bytes)
{
    pp::GameserverMessage expected;
    expected.set_type(static_cast<quint8>(bytes.at(0)));
    row.expected(expected);
    return expected;
}

} // namespace

// The body is read completely and nothing beyond it: a trailing marker byte
// stays in the stream for the next message.
TEST_P(ServerMessageBodyTest, ReadsTheWholeBodyIntoItsTypedMessage)
{
    const TMessageRow &row = GetParam();
    const QByteArray bytes = fromHex(row.hex);
    TranslatorFixture f(bytes + '\x5a');
    const auto pMessage = f.pTranslator->readGameserverMessage();
    EXPECT_EQ(pMessage->SerializeAsString(), expectedMessage(row, bytes).SerializeAsString());
    EXPECT_EQ(f.pDeviceReader->pos(), static_cast<quint32>(bytes.size()));
}

// Every byte of the body is needed: a packet that ends anywhere inside it
// fails instead of yielding a message that lacks the rest.
TEST_P(ServerMessageBodyTest, EveryCutOfTheBodyFailsToRead)
{
    const QByteArray bytes = fromHex(GetParam().hex);
    for (int length = 1; length < bytes.size(); ++length) {
        TranslatorFixture f(bytes.left(length));
        EXPECT_THROW(f.pTranslator->readGameserverMessage(), std::runtime_error) << "cut after " << length;
    }
}

// A valid message follows the failing one: it must not be reached.
TEST_P(ServerMessageFailureTest, EndsThePacketWithItsError)
{
    const TFailureRow &row = GetParam();
    TranslatorFixture f(fromHex(row.hex) + QByteArray::fromHex("1d1d1d1d"));
    try {
        f.pTranslator->readGameserverMessage();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), row.error);
    }
}
