// Every server opcode that the client handles has a reader in the opcode
// table, and the translator's dispatch reaches it. Each family of messages
// lists its opcodes; a family whose readers land adds its row.
#include "TranslatorFixture.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct FamilyRow
{
    const char *family;
    std::vector<int> opcodes;
};

void PrintTo(const FamilyRow &row, std::ostream *os)
{
    *os << row.family;
}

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

class ServerOpcodeCoverageTest : public ::testing::TestWithParam<FamilyRow>
{
};

TEST_P(ServerOpcodeCoverageTest, EveryOpcodeHasAReaderThatTheDispatchReaches)
{
    const auto readers = serverReaders();
    ASSERT_FALSE(readers.empty()) << DRAVO_OPCODE_TABLE;
    for (const int opcode : GetParam().opcodes) {
        const auto found = readers.find(opcode);
        ASSERT_NE(found, readers.end()) << opcode;
        EXPECT_NE(found->second, QLatin1String("pending")) << opcode;

        // The opcode alone: a reader either reads an empty body or runs out of
        // bytes, but never reports that there is no reader.
        TranslatorFixture f(QByteArray(1, static_cast<char>(opcode)));
        try {
            f.pTranslator->readGameserverMessage();
        } catch (const std::runtime_error &error) {
            EXPECT_NE(std::string(error.what()), "no reader for server message " + std::to_string(opcode));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, ServerOpcodeCoverageTest,
    ::testing::Values(
        FamilyRow{"CharacterInformation", {218}},
        FamilyRow{"CyclopediaMapAndHouses", {195, 198, 199, 221}},
        FamilyRow{"BestiaryBosscodexAndTrackers", {97, 98, 115, 185, 189, 213, 214, 215, 216, 217, 230}},
        FamilyRow{"Analysers", {43, 204, 206, 207, 209}},
        FamilyRow{"DailyRewardsAndRestingArea", {169, 222, 226, 227, 228, 229}},
        FamilyRow{"QuestsAndLocateOptions", {201, 202, 208, 240, 241}},
        FamilyRow{"FriendsAndVips", {116, 210, 211, 212}},
        FamilyRow{"TeamFinderAndHighscores", {44, 45, 177}}));

} // namespace
