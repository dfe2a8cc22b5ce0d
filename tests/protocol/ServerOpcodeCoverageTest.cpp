// Every server opcode of the opcode table has a reader, and the translator's
// dispatch reaches it.
#include "TranslatorFixture.h"
#include "proto/GameserverMessageExtensions.pb.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Opcode -> body reader ("-" for a message without a body).
std::map<int, QString> serverReaders()
{
    std::map<int, QString> readers;
    QFile file(QStringLiteral(DRAVO_OPCODE_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return readers;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() == 5 && f[0] == QLatin1String("server")) {
            readers[f[1].toInt()] = f[4];
        }
    }
    return readers;
}

TEST(ServerOpcodeCoverageTest, EveryServerOpcodeHasAReaderThatTheDispatchReaches)
{
    const auto readers = serverReaders();
    ASSERT_FALSE(readers.empty()) << DRAVO_OPCODE_TABLE;
    for (const auto &[opcode, reader] : readers) {
        EXPECT_NE(reader, QLatin1String("pending")) << opcode;

        // The opcode alone: a reader either reads an empty body or runs out of
        // bytes, but never reports that there is no reader.
        TranslatorFixture f(QByteArray(1, static_cast<char>(opcode)));
        try {
            const auto pMessage = f.pTranslator->readGameserverMessage();
            EXPECT_FALSE(pMessage->HasExtension(dravo::protobuf::protocol::gameserver_unknown)) << opcode;
        } catch (const std::runtime_error &error) {
            EXPECT_NE(std::string(error.what()), "no reader for server message " + std::to_string(opcode));
        }
    }
}

} // namespace
