#include "MessageBodyCases.h"

#include <stdexcept>
#include <string>

namespace pp = dravo::protobuf::protocol;

// A trailing marker byte stays in the stream: the reader takes the whole body
// and nothing beyond it.
TEST_P(MessageBodyTest, ReadsTheWholeBodyIntoItsTypedMessage)
{
    const MessageBodyRow &row = GetParam();
    const QByteArray bytes = hexBytes(row.hex);
    TranslatorFixture f(bytes + '\x5a');
    const auto pMessage = f.pTranslator->readGameserverMessage();
    pp::GameserverMessage expected;
    expected.set_type(static_cast<quint8>(bytes.at(0)));
    row.expected(expected);
    EXPECT_EQ(pMessage->SerializeAsString(), expected.SerializeAsString());
    EXPECT_EQ(f.pDeviceReader->pos(), static_cast<quint32>(bytes.size()));
}

TEST_P(MessageBodyTest, EveryCutBodyThrowsTheReadersError)
{
    const QByteArray bytes = hexBytes(GetParam().hex);
    for (int length = 1; length < bytes.size(); ++length) {
        TranslatorFixture f(bytes.left(length));
        try {
            f.pTranslator->readGameserverMessage();
            ADD_FAILURE() << "no error when cut to " << length << " bytes";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(std::string(error.what()).rfind("not enough bytes", 0), 0u) << error.what();
        }
    }
}

TEST_P(RejectedBodyTest, FailsInsteadOfMisreadingWhatFollows)
{
    const RejectedBodyRow &row = GetParam();
    TranslatorFixture f(hexBytes(row.hex));
    try {
        f.pTranslator->readGameserverMessage();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), row.error);
    }
}
