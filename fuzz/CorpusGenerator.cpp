// Writes the seed corpus of one fuzz target as one binary file per entry into
// the directory given on the command line:
//   fuzz_corpus_generator <directory> [server|client|worldmap|sessiondump|exportcode|packet|packedstream]
//   (server by default)
#include "ClientMessageCorpus.h"
#include "ExportCodeCorpus.h"
#include "PackedStreamCorpus.h"
#include "PacketStreamCorpus.h"
#include "ServerMessageCorpus.h"
#include "SessiondumpCorpus.h"
#include "WorldMapMessageCorpus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct TSeed {
    QString name;
    QByteArray bytes;
};

template<std::size_t N>
std::vector<TSeed> seeds(const TCorpusEntry (&corpus)[N])
{
    std::vector<TSeed> out;
    for (const TCorpusEntry &entry : corpus)
        out.push_back({ QString::fromLatin1(entry.name), QByteArray::fromHex(entry.hex) });
    return out;
}

// Every opcode with an empty body, so that each writer is reached from the
// start, not only those the fuzzer happens upon.
std::vector<TSeed> clientSeeds()
{
    std::vector<TSeed> out = seeds(kClientMessageCorpus);
    for (int opcode = 0; opcode <= 0xFF; ++opcode)
        out.push_back({ QStringLiteral("opcode-%1").arg(opcode),
            QByteArray(1, static_cast<char>(opcode)) + QByteArray(2, '\0') });
    return out;
}

std::vector<TSeed> worldMapSeedFiles()
{
    std::vector<TSeed> out;
    for (const TWorldMapSeed &seed : worldMapSeeds())
        out.push_back({ seed.name, seed.bytes });
    return out;
}

std::vector<TSeed> sessiondumpSeedFiles()
{
    std::vector<TSeed> out;
    for (const TSessiondumpSeed &seed : sessiondumpSeeds())
        out.push_back({ seed.name, seed.bytes });
    return out;
}

std::vector<TSeed> exportCodeSeedFiles()
{
    std::vector<TSeed> out;
    for (const TExportCodeSeed &seed : exportCodeSeeds())
        out.push_back({ seed.name, seed.bytes });
    return out;
}

std::vector<TSeed> packetStreamSeedFiles()
{
    std::vector<TSeed> out;
    for (const TPacketStreamSeed &seed : packetStreamSeeds())
        out.push_back({ seed.name, seed.bytes });
    return out;
}

std::vector<TSeed> packedStreamSeedFiles()
{
    std::vector<TSeed> out;
    for (const TPackedStreamSeed &seed : packedStreamSeeds())
        out.push_back({ seed.name, seed.bytes });
    return out;
}

std::vector<TSeed> seedsOf(const char *target)
{
    if (std::strcmp(target, "client") == 0)
        return clientSeeds();
    if (std::strcmp(target, "worldmap") == 0)
        return worldMapSeedFiles();
    if (std::strcmp(target, "sessiondump") == 0)
        return sessiondumpSeedFiles();
    if (std::strcmp(target, "exportcode") == 0)
        return exportCodeSeedFiles();
    if (std::strcmp(target, "packet") == 0)
        return packetStreamSeedFiles();
    if (std::strcmp(target, "packedstream") == 0)
        return packedStreamSeedFiles();
    return seeds(kServerMessageCorpus);
}

bool isTarget(const char *name)
{
    return std::strcmp(name, "server") == 0 || std::strcmp(name, "client") == 0 ||
        std::strcmp(name, "worldmap") == 0 || std::strcmp(name, "sessiondump") == 0 ||
        std::strcmp(name, "exportcode") == 0 || std::strcmp(name, "packet") == 0 ||
        std::strcmp(name, "packedstream") == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3 || (argc == 3 && !isTarget(argv[2]))) {
        std::fprintf(stderr,
            "usage: %s <corpus directory> "
            "[server|client|worldmap|sessiondump|exportcode|packet|packedstream]\n",
            argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const TSeed &seed : seedsOf(argc == 3 ? argv[2] : "server")) {
        QFile file(directory.filePath(seed.name));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(seed.name));
            return 1;
        }
    }
    return 0;
}
