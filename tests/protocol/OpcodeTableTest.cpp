// The queue's signals, send slots and their meta-types are generated from
// proto/opcodes.table; these tests hold the built meta-object and the wire
// form of the messages against that table.
#include "TranslatorFixture.h"
#include "WireBytes.h"
#include "protocol/queue/TProtocolMessageQueue.h"

#include <QFile>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTextStream>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::protocol::TProtocolMessageQueue;

struct TableRow {
    QString direction;
    int opcode = 0;
    QString message;
    QString member;
    QString reader;
};

std::vector<TableRow> readTable()
{
    QFile file(QStringLiteral(DRAVO_OPCODE_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    std::vector<TableRow> rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        rows.push_back({ f.value(0), f.value(1).toInt(), f.value(2), f.value(3), f.value(4) });
    }
    return rows;
}

std::vector<TableRow> rowsOf(const QString &direction, bool withMemberOnly)
{
    std::vector<TableRow> result;
    for (const TableRow &row : readTable()) {
        if (row.direction == direction && (!withMemberOnly || row.member != QLatin1String("-"))) {
            result.push_back(row);
        }
    }
    return result;
}

QByteArray qualified(const QString &prefix, const QString &message)
{
    return "dravo::protobuf::protocol::" + (prefix + message).toLatin1();
}

std::vector<QMetaMethod> ownMethods(const QMetaObject &meta, QMetaMethod::MethodType type)
{
    std::vector<QMetaMethod> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == type) {
            methods.push_back(meta.method(i));
        }
    }
    return methods;
}

class OpcodeTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(readTable().empty()) << DRAVO_OPCODE_TABLE; }

    TProtocolMessageQueue m_queue { nullptr };
};

TEST_F(OpcodeTableTest, SignalsAreDeclaredInTableOrderBetweenTheUntypedOnes)
{
    const auto signalMethods = ownMethods(TProtocolMessageQueue::staticMetaObject, QMetaMethod::Signal);
    const auto rows = rowsOf(QStringLiteral("server"), false);
    ASSERT_EQ(signalMethods.size(), rows.size() + 3);
    EXPECT_EQ(signalMethods.front().name(), "sendMessage");
    EXPECT_EQ(signalMethods[1].name(), "receivedMessage");
    EXPECT_EQ(signalMethods.back().name(), "clientMessageReadyToProcess");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QMetaMethod &method = signalMethods[i + 2];
        EXPECT_EQ(method.name(), rows[i].member.toLatin1()) << rows[i].opcode;
        ASSERT_EQ(method.parameterCount(), 1);
        EXPECT_EQ(
            method.parameterTypes().front(), qualified(QStringLiteral("GameserverMessage"), rows[i].message));
        EXPECT_NE(QMetaType::type(method.parameterTypes().front()), QMetaType::UnknownType);
    }
}

TEST_F(OpcodeTableTest, SendSlotsAreDeclaredInTableOrder)
{
    std::vector<QMetaMethod> sendSlots;
    for (const QMetaMethod &method : ownMethods(TProtocolMessageQueue::staticMetaObject, QMetaMethod::Slot)) {
        if (method.access() == QMetaMethod::Public && method.name().startsWith("send")) {
            sendSlots.push_back(method);
        }
    }
    const auto rows = rowsOf(QStringLiteral("client"), true);
    ASSERT_EQ(sendSlots.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(sendSlots[i].name(), rows[i].member.toLatin1());
        EXPECT_EQ(sendSlots[i].parameterTypes().value(0),
            qualified(QStringLiteral("GameclientMessage"), rows[i].message));
    }
}

// The extension and the type field are wire numbers: a record made by the
// queue today must read back the same in a later version.
TEST_F(OpcodeTableTest, EverySendSlotWrapsItsMessageAsTypeAndExtensionOfItsOpcode)
{
    QSignalSpy ready(&m_queue, &TProtocolMessageQueue::clientMessageReadyToProcess);
    for (const TableRow &row : rowsOf(QStringLiteral("client"), true)) {
        const QByteArray typeName = qualified(QStringLiteral("GameclientMessage"), row.message);
        const int typeId = QMetaType::type(typeName);
        ASSERT_NE(typeId, QMetaType::UnknownType) << typeName.constData();
        void *argument = QMetaType::create(typeId);
        const QMetaObject &meta = TProtocolMessageQueue::staticMetaObject;
        const QByteArray signature = row.member.toLatin1() + '(' + typeName + ')';
        const QMetaMethod slot = meta.method(meta.indexOfSlot(signature.constData()));
        ASSERT_TRUE(slot.isValid()) << signature.constData();
        ready.clear();
        EXPECT_TRUE(
            slot.invoke(&m_queue, Qt::DirectConnection, QGenericArgument(typeName.constData(), argument)));
        QMetaType::destroy(typeId, argument);

        ASSERT_EQ(ready.count(), 1) << signature.constData();
        const auto pMessage = ready.front().front().value<std::shared_ptr<pp::GameclientMessage>>();
        EXPECT_EQ(pMessage->SerializeAsString(),
            wirebytes::varintField(1, row.opcode) + wirebytes::lengthDelimitedField(row.opcode, {}))
            << signature.constData();
    }
}

TEST_F(OpcodeTableTest, EveryServerOpcodeReachesExactlyItsTypedSignal)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const auto signalMethods = ownMethods(TProtocolMessageQueue::staticMetaObject, QMetaMethod::Signal);
    for (const QMetaMethod &method : signalMethods) {
        spies.push_back(
            std::make_unique<QSignalSpy>(&m_queue, QByteArray("2" + method.methodSignature()).constData()));
    }
    for (const TableRow &row : rowsOf(QStringLiteral("server"), false)) {
        for (auto &spy : spies) {
            spy->clear();
        }
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        ASSERT_TRUE(pMessage->ParseFromString(
            wirebytes::varintField(1, row.opcode) + wirebytes::lengthDelimitedField(row.opcode, {})));
        m_queue.enqueueGameserverMessage(pMessage);

        for (std::size_t i = 0; i < signalMethods.size(); ++i) {
            const QByteArray name = signalMethods[i].name();
            const int expected = (name == "receivedMessage" || name == row.member.toLatin1()) ? 1 : 0;
            EXPECT_EQ(spies[i]->count(), expected) << row.opcode << " " << name.constData();
        }
    }
}

// The translator's dispatch comes from the same table: a message without a
// body is its opcode alone and yields the empty extension of that number; an
// opcode whose reader is not in the client yet ends the read.
TEST_F(OpcodeTableTest, TranslatorDispatchFollowsTheTable)
{
    for (const TableRow &row : rowsOf(QStringLiteral("server"), false)) {
        QByteArray bytes;
        bytes.append(static_cast<char>(row.opcode));
        TranslatorFixture f(bytes);
        if (row.reader == QLatin1String("-")) {
            const auto pMessage = f.pTranslator->readGameserverMessage();
            EXPECT_EQ(pMessage->SerializeAsString(),
                wirebytes::varintField(1, row.opcode) + wirebytes::lengthDelimitedField(row.opcode, {}))
                << row.opcode;
        } else if (row.reader == QLatin1String("pending")) {
            try {
                f.pTranslator->readGameserverMessage();
                ADD_FAILURE() << row.opcode << ": no exception";
            } catch (const std::runtime_error &error) {
                EXPECT_EQ(
                    std::string(error.what()), "no reader for server message " + std::to_string(row.opcode));
            }
        }
    }
}

} // namespace
